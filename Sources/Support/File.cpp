/*
 * Wraps a file descriptor in an owning object and builds two kinds of advisory lock on it. A path
 * goes through `nativePath` to `open`, and later calls work on the descriptor, keeping the path
 * for error messages. Most system calls run through `checked`, which turns failure into an
 * exception. The locks use `flock`, which belongs to the open file, so two lock objects on one
 * path exclude each other even within one process.
 */
#include "Support/File.h"

#include "Support/Error.h"
#include "Support/HugePages.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace wexla {
namespace {

/// Makes a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto checked(const QString& path, Call call)
{
    for (;;) {
        const auto result = call();
        // Calls that return a count or a descriptor succeed with any value from zero up, so only
        // negative results are failures.
        if (result >= 0)
            return result;
        if (errno != EINTR)
            throw PosixError(path);
    }
}

FileKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::regular;
    if (S_ISDIR(mode))
        return FileKind::directory;
    return S_ISLNK(mode) ? FileKind::symbolicLink : FileKind::other;
}

} // namespace

FileStatus FileStatus::from(const struct stat& status)
{
    // A double near 1.7 billion seconds has steps of about 0.24 microseconds, so the nanoseconds
    // are rounded. Code that must keep exact times has to use the `stat` fields.
    const double seconds =
        static_cast<double>(status.st_mtim.tv_sec) + static_cast<double>(status.st_mtim.tv_nsec) / 1e9;
    return {kindOf(status.st_mode), status.st_size, status.st_mode, Date::fromUnixSeconds(seconds)};
}

QByteArray nativePath(const QString& path)
{
    if (path.isEmpty() || path.contains(QChar::Null))
        throw PosixError(path, path.isEmpty() ? ENOENT : EINVAL);
    return path.toUtf8();
}

File::File(const QString& path, int flags, mode_t mode) : m_path(path)
{
    const QByteArray native = nativePath(path);
    m_descriptor = checked(path, [&] { return ::open(native.constData(), flags | O_CLOEXEC, mode); });
}

File::File(File&& other) noexcept
    : m_path(std::move(other.m_path)), m_descriptor(std::exchange(other.m_descriptor, -1))
{}

// Swapping hands the old descriptor to `other`, whose destructor closes it. Assigning an object to
// itself changes nothing.
File& File::operator=(File&& other) noexcept
{
    std::swap(m_path, other.m_path);
    std::swap(m_descriptor, other.m_descriptor);
    return *this;
}

File::~File()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

File File::openRegular(const QString& path, Links links)
{
    // `O_NONBLOCK` keeps the open from waiting for a pipe's writer, and `O_NOCTTY` keeps a
    // terminal from becoming the controlling one. The kind is checked on the open descriptor, so
    // the check and later reads concern the same file even if the path is replaced meanwhile.
    File file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | (links == Links::follow ? 0 : O_NOFOLLOW));
    if (file.status().kind != FileKind::regular)
        throw Error("Not a regular file: " + path);
    return file;
}

FileStatus File::status() const
{
    struct stat status {};
    checked(m_path, [&] { return ::fstat(m_descriptor, &status); });
    return FileStatus::from(status);
}

qsizetype File::readAt(qint64 offset, std::span<char> buffer) const
{
    qsizetype total = 0;
    while (total < std::ssize(buffer)) {
        const std::span rest = buffer.subspan(total);
        // One `pread` may deliver less than asked. With 10 bytes wanted at offset 100 and 6
        // delivered, the next call asks for 4 at 106; zero means the end. The descriptor's own
        // position is not moved.
        const ssize_t count =
            checked(m_path, [&] { return ::pread(m_descriptor, rest.data(), rest.size(), offset + total); });
        if (count == 0)
            break;
        total += count;
    }
    return total;
}

QByteArray File::readAt(qint64 offset, qsizetype count) const
{
    QByteArray bytes(count, Qt::Uninitialized);
    preferHugePages(bytes.data(), bytes.size());
    // The bytes start uninitialized, so the part that was not filled must be cut off.
    bytes.truncate(readAt(offset, std::span(bytes.data(), bytes.size())));
    return bytes;
}

void File::write(QByteArrayView bytes) const
{
    // Writing goes on at the descriptor's position. A partial write drops only the bytes taken,
    // and an empty view makes no call.
    while (!bytes.isEmpty())
        bytes =
            bytes.sliced(checked(m_path, [&] { return ::write(m_descriptor, bytes.data(), bytes.size()); }));
}

void File::sync() const
{
    checked(m_path, [&] { return ::fsync(m_descriptor); });
}

FileLock::FileLock(const QString& path) : m_file(path, O_RDWR | O_CREAT | O_NOFOLLOW)
{
    checked(path, [&] { return ::flock(m_file.descriptor(), LOCK_EX); });
}

FileLock::~FileLock()
{
    // Closing is not enough while a child between fork and exec shares the descriptor.
    ::flock(m_file.descriptor(), LOCK_UN);
}

InstanceLock::InstanceLock(const QString& path) : m_path(path), m_file(path, O_RDWR | O_CREAT | O_NOFOLLOW)
{
    // This must not wait, so it bypasses `checked`, and any failure counts as not being alone. If
    // A holds the exclusive lock, B waits in `share` until A calls `share` too; then both hold it
    // shared, and a later C fails here but gets its shared lock at once.
    m_isAlone = ::flock(m_file.descriptor(), LOCK_EX | LOCK_NB) == 0;
    if (!m_isAlone)
        share();
}

InstanceLock::~InstanceLock()
{
    ::flock(m_file.descriptor(), LOCK_UN);
}

void InstanceLock::share()
{
    // Cleared first, so the answer is already false when the exclusive lock is given up, even if
    // the call then throws.
    m_isAlone = false;
    checked(m_path, [&] { return ::flock(m_file.descriptor(), LOCK_SH); });
}

} // namespace wexla
