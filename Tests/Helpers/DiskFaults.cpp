#include "Helpers/DiskFaults.h"

#include "Support/Error.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace wexla::test {
namespace {

constexpr unsigned watchedCalls[] = {
    SYS_openat,   SYS_write,     SYS_fsync,    SYS_mkdirat,   SYS_renameat, SYS_renameat2,
    SYS_unlinkat, SYS_symlinkat, SYS_fchmodat, SYS_utimensat,
#ifdef SYS_rename
    SYS_mkdir,    SYS_rename,    SYS_unlink,   SYS_rmdir,     SYS_symlink,  SYS_chmod,
#endif
};

/// From now on each watched call of this thread waits for an answer on the returned descriptor.
int interceptThisThread()
{
    std::vector<sock_filter> filter = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const unsigned call : watchedCalls) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));

    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    return static_cast<int>(
        ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

bool changesDisk(const seccomp_data& call)
{
    if (call.nr == SYS_openat)
        return (call.args[2] & O_CREAT) != 0;
    if (call.nr != SYS_write)
        return true;

    const int descriptor = static_cast<int>(call.args[0]);
    struct stat status {};
    return descriptor > STDERR_FILENO && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

void answerNextCall(int listener, const std::function<bool()>& stepFails)
{
    pollfd waiting{listener, POLLIN, 0};
    seccomp_notif call{};
    if (::poll(&waiting, 1, 1) <= 0 || !(waiting.revents & POLLIN)
        || ::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0)
        return;

    seccomp_notif_resp answer{.id = call.id};
    if (changesDisk(call.data) && stepFails())
        answer.error = -EIO;
    else if (call.data.nr != SYS_fsync) // No power is cut here, so really syncing would only be slow.
        answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
}

} // namespace

bool canInjectDiskFaults()
{
    return attempt([] { runWithDiskFault(DiskFault::crash, 1, [] {}); });
}

bool runWithDiskFault(DiskFault fault, int step, const std::function<void()>& action)
{
    std::atomic<int> listener = -1;
    int steps = 0;
    const auto stepFails = [&] { return ++steps == step || (steps > step && fault == DiskFault::crash); };

    // A sanitizer makes watched calls of its own at any moment, also while the thread ends, so they
    // are answered from before the thread starts until it has been joined.
    std::jthread supervisor([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            answerNextCall(listener, stepFails);
    });
    std::thread([&] {
        listener = interceptThisThread();
        if (listener >= 0)
            action();
    }).join();
    supervisor = {};

    if (listener < 0)
        throw Error("System calls cannot be intercepted here.");
    ::close(listener);
    return steps >= step;
}

} // namespace wexla::test
