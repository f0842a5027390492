/*
 * Measures, copies, compares and removes whole trees by recursion. Each operation looks at an item
 * without following links, then handles a folder by calling itself for the sorted names inside,
 * and a file or link directly. Copying fills a folder before giving it its final attributes, while
 * removal empties a folder before deleting it. Nothing is undone when a step throws, so
 * `requireRemovable` exists to be called before `remove`.
 */
#include "Support/FileTree.h"

#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>

namespace wexla::FileTree {
namespace {

// Bounds the memory for a file of any size: one chunk at a time when copying, two when comparing.
constexpr qsizetype chunkSize = Files::mebibyte;

void check(int result, const QString& path)
{
    if (result != 0)
        throw PosixError(path);
}

struct stat examine(const QString& path)
{
    struct stat status {};
    check(::lstat(nativePath(path).constData(), &status), path);
    return status;
}

QStringList namesIn(const QString& folder)
{
    auto names = mapped<QStringList>(Files::list(folder), &DirectoryEntry::name);
    // Listing has no fixed order, and `haveDuplicateEntries` compares two of these lists position
    // by position.
    names.sort();
    return names;
}

QByteArray linkTarget(const QString& link)
{
    std::array<char, PATH_MAX> target{};
    const ssize_t length = ::readlink(nativePath(link).constData(), target.data(), target.size());
    if (length < 0)
        throw PosixError(link);
    // `readlink` adds no terminating NUL, so the length must be passed along.
    return {target.data(), length};
}

/// Some volumes know no owners, modes or times; a copy to one of those is still a copy.
void checkIfSupported(int result, const QString& path)
{
    // `errno` has a meaning only after a failure. After a success it may hold anything, but
    // `check` lets a zero result pass.
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS)
        check(result, path);
}

void copyAttributes(const struct stat& original, const QString& path)
{
    const QByteArray native = nativePath(path);
    // The owner comes before the mode because changing it can clear the set-user-ID and
    // set-group-ID bits. If the owner could not be kept, the mask drops those bits: 04755 becomes
    // 0755.
    const bool keptOwner = ::lchown(native.constData(), original.st_uid, original.st_gid) == 0;
    // A program that ran as its owner must not come to run as whoever moved it.
    const mode_t mode = original.st_mode & (keptOwner ? 07777 : 01777);
    // `chmod` follows links and would change the target's mode instead.
    if (!S_ISLNK(original.st_mode))
        checkIfSupported(::chmod(native.constData(), mode), path);

    const std::array times = {original.st_atim, original.st_mtim};
    checkIfSupported(::utimensat(AT_FDCWD, native.constData(), times.data(), AT_SYMLINK_NOFOLLOW), path);
}

void copyFile(const QString& source, const QString& destination, const struct stat& status)
{
    const File input = File::openRegular(source, Links::noFollow);
    // `O_EXCL` makes an existing destination an error, and the default mode keeps the copy private
    // until `copyAttributes` sets the final one.
    const File output(destination, O_WRONLY | O_CREAT | O_EXCL);
    for (qint64 offset = 0;; offset += chunkSize) {
        const QByteArray chunk = input.readAt(offset, chunkSize);
        output.write(chunk);
        // `readAt` returns less than a full chunk only at the end. A file of 2.5 MiB ends with a
        // half chunk; one of exactly 2 MiB takes a third, empty read, which writes nothing.
        if (chunk.size() < chunkSize)
            break;
    }
    // Must follow the last write, which would change the modification time again, and precede the
    // sync, which then covers the attributes too.
    copyAttributes(status, destination);
    output.sync();
}

void copyLink(const QString& source, const QString& destination, const struct stat& status)
{
    check(::symlink(linkTarget(source).constData(), nativePath(destination).constData()), destination);
    copyAttributes(status, destination);
}

void copyFolder(const QString& source, const QString& destination, const struct stat& status)
{
    // The folder starts out writable for its owner, whatever the original's mode, so that it can
    // be filled.
    check(::mkdir(nativePath(destination).constData(), 0700), destination);
    for (const QString& name : namesIn(source))
        copy(Paths::join(source, name), Paths::join(destination, name));
    // Earlier, a read-only mode could block the new entries, and each new entry would change the
    // folder's modification time.
    copyAttributes(status, destination);
    Files::syncDirectory(destination);
}

bool haveSameBytes(const QString& first, const QString& second)
{
    const File firstFile = File::openRegular(first, Links::noFollow);
    const File secondFile = File::openRegular(second, Links::noFollow);
    for (qint64 offset = 0;; offset += chunkSize) {
        const QByteArray chunk = firstFile.readAt(offset, chunkSize);
        if (chunk != secondFile.readAt(offset, chunkSize))
            return false;
        if (chunk.size() < chunkSize)
            return true;
    }
}

bool haveDuplicateEntries(const QString& first, const QString& second)
{
    const QStringList names = namesIn(first);
    // Equal name lists let one list serve for both folders. The walk stops at the first pair that
    // differs.
    return names == namesIn(second) && std::ranges::all_of(names, [&](const QString& name) {
               return areDuplicates(Paths::join(first, name), Paths::join(second, name));
           });
}

} // namespace

qint64 size(const QString& path)
{
    // Links and special files count as zero; a file with two hard links in the tree counts twice.
    const struct stat status = examine(path);
    if (!S_ISDIR(status.st_mode))
        return S_ISREG(status.st_mode) ? status.st_size : 0;

    qint64 total = 0;
    for (const QString& name : namesIn(path))
        total += size(Paths::join(path, name));
    return total;
}

// Pipes, sockets and devices end up in `copyFile` as well, where `openRegular` refuses them before
// a destination is created.
void copy(const QString& source, const QString& destination)
{
    const struct stat status = examine(source);
    if (S_ISDIR(status.st_mode))
        copyFolder(source, destination, status);
    else if (S_ISLNK(status.st_mode))
        copyLink(source, destination, status);
    else
        copyFile(source, destination, status);
}

bool areDuplicates(const QString& first, const QString& second)
{
    const struct stat one = examine(first);
    const struct stat other = examine(second);
    // Two hard links to one file share device and inode. They are one item, not duplicates,
    // although their bytes match.
    const bool isSameItem = one.st_dev == other.st_dev && one.st_ino == other.st_ino;
    if (isSameItem || (one.st_mode & S_IFMT) != (other.st_mode & S_IFMT))
        return false;

    if (S_ISDIR(one.st_mode))
        return haveDuplicateEntries(first, second);
    if (S_ISLNK(one.st_mode))
        return linkTarget(first) == linkTarget(second);
    // Comparing the sizes first spares reading files that cannot be equal.
    return one.st_size == other.st_size && haveSameBytes(first, second);
}

void requireRemovable(const QString& path)
{
    const struct stat status = examine(path);
    if (!S_ISDIR(status.st_mode))
        return;
    // Removing an entry takes write and search permission on its folder, not on the entry. The
    // user's own folders are not tested, since `remove` can change their mode itself.
    if (status.st_uid != ::geteuid())
        check(::access(nativePath(path).constData(), W_OK | X_OK), path);
    for (const QString& name : namesIn(path))
        requireRemovable(Paths::join(path, name));
}

void remove(const QString& path)
{
    const auto status = Files::status(path);
    if (!status)
        return;
    if (status->kind != FileKind::directory) {
        Files::removeFile(path);
        return;
    }

    // Without all three owner permissions the folder could not be listed or emptied. Only the
    // owner or a privileged user may change the mode; for others this throws.
    if ((status->mode & S_IRWXU) != S_IRWXU)
        check(::chmod(nativePath(path).constData(), S_IRWXU), path);
    for (const QString& name : namesIn(path))
        remove(Paths::join(path, name));
    check(::rmdir(nativePath(path).constData()), path);
}

} // namespace wexla::FileTree
