/*
 * Starts an executable that outlives this process and returns an object that reports its exit and
 * can ask it to end. `open` starts it through `startDetached` and then exchanges the process
 * identifier for a descriptor, which `DetachedProcess` owns, watches and signals through. A
 * process that is gone before the exchange gives null, while any other failure throws.
 */
#include "Platform/Linux/DetachedProcessLauncher.h"

#include "Support/Error.h"
#include "Support/Files.h"

#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>

#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace wexla {
namespace {

/// Holds the process by a descriptor: unlike its identifier, that never comes to mean another one.
class DetachedProcess final : public RunningInstance {
public:
    // Takes over the descriptor, which becomes readable when the process ends.
    DetachedProcess(qint32 processID, int descriptor)
        : m_processID(processID), m_descriptor(descriptor), m_exitNotifier(descriptor, QSocketNotifier::Read)
    {
        connect(&m_exitNotifier, &QSocketNotifier::activated, this, [this] {
            // The descriptor stays readable after the exit, so an enabled notifier would fire
            // again and again.
            m_exitNotifier.setEnabled(false);
            Q_EMIT exited();
        });
    }

    ~DetachedProcess() override
    {
        // The notifier member is destroyed only after this body, so it must stop watching before
        // the descriptor's number is closed and free for reuse.
        m_exitNotifier.setEnabled(false);
        ::close(m_descriptor);
    }

    qint32 processID() const override { return m_processID; }
    void terminate() override { ::syscall(SYS_pidfd_send_signal, m_descriptor, SIGTERM, nullptr, 0); }

private:
    const qint32 m_processID;
    const int m_descriptor;
    QSocketNotifier m_exitNotifier;
};

qint32 startDetached(const QString& executable, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProgram(executable);
    process.setProcessEnvironment(environment);

    qint64 processID = 0;
    if (!process.startDetached(&processID))
        throw Error("Could not start " + executable + ": " + process.errorString());
    return static_cast<qint32>(processID);
}

} // namespace

bool DetachedProcessLauncher::isApplicationBundle(const QString& path) const
{
    return Files::isRegularFile(path) && QFileInfo(path).isExecutable();
}

std::unique_ptr<RunningInstance> DetachedProcessLauncher::open(const QString& bundlePath,
                                                               const QProcessEnvironment& environment)
{
    const qint32 processID = startDetached(bundlePath, environment);
    if (const auto descriptor = static_cast<int>(::syscall(SYS_pidfd_open, processID, 0)); descriptor >= 0)
        return std::make_unique<DetachedProcess>(processID, descriptor);

    // Kept at once, because `kill` below may overwrite `errno`.
    const int code = errno;
    if (code == ESRCH)
        return nullptr;
    // Nobody could end it later.
    ::kill(processID, SIGTERM);
    throw PosixError(bundlePath, code);
}

} // namespace wexla
