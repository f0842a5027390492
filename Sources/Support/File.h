#pragma once

#include "Support/Date.h"

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

#include <span>

namespace wexla {

enum class Links { follow, noFollow };
enum class FileKind { regular, directory, symbolicLink, other };

struct FileStatus {
    FileKind kind = FileKind::other;
    qint64 size = 0;
    mode_t mode = 0;
    Date modified;

    static FileStatus from(const struct stat& status);
};

/// The path as system calls take it. Refuses an empty path, which some of them read as the working
/// folder, and one with a NUL, at which all of them would cut it short.
QByteArray nativePath(const QString& path);

/// An open file, closed with this object and never inherited by a child process.
/// Every failure is an `Error`, usually a `PosixError`.
class File {
public:
    /// With the flags of `open(2)`.
    File(const QString& path, int flags, mode_t mode = 0600);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    /// Opens for reading and refuses anything but a regular file, without ever waiting on a pipe.
    static File openRegular(const QString& path, Links links = Links::follow);

    int descriptor() const { return m_descriptor; }
    FileStatus status() const;

    /// Fills the buffer and returns the number of bytes read, which is less only at the file's end.
    qsizetype readAt(qint64 offset, std::span<char> buffer) const;
    QByteArray readAt(qint64 offset, qsizetype count) const;

    void write(QByteArrayView bytes) const;
    /// Returns once the content is on the disk.
    void sync() const;

private:
    QString m_path;
    int m_descriptor = -1;
};

/// Excludes every other holder of the same lock file, in this process or another, until destroyed.
class FileLock {
public:
    /// Creates the file if need be and waits for the lock. A symbolic link is refused.
    explicit FileLock(const QString& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    File m_file;
};

/// Held by every running instance of the program. Whoever comes while no other instance holds it may
/// clear up after one that crashed, and shares it from `share` on.
class InstanceLock {
public:
    /// Creates the file if need be. Waits only while another instance is clearing up.
    explicit InstanceLock(const QString& path);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// Whether no other instance runs, until `share` is called.
    bool isAlone() const { return m_isAlone; }
    void share();

private:
    QString m_path;
    File m_file;
    bool m_isAlone = false;
};

} // namespace wexla
