/*
 * Offers operations on paths rather than on open files: looking up, listing, reading, replacing,
 * renaming and removing. Lookups rest on `status`, which tells an absent item from a failed look,
 * while `kindAt` merges the two for callers that must not throw. Changes that must survive a crash
 * follow one order: the content is synced, the entry is renamed, then its folder is synced.
 * Temporary files carry a recognisable name, by which leftovers are found later.
 */
#include "Support/Files.h"

#include "Support/Paths.h"
#include "Support/Text.h"
#include "Support/Uuid.h"

#include <QScopeGuard>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace wexla::Files {
namespace {

void check(int result, const QString& path)
{
    if (result != 0)
        throw PosixError(path);
}

std::optional<FileKind> kindAt(const QString& path, Links links)
{
    const auto found = attempt([&] { return status(path, links); });
    // Two layers are unwrapped: the outer one is empty when `status` threw, the inner one when
    // nothing is at the path.
    return found && *found ? std::optional((*found)->kind) : std::nullopt;
}

FileKind kindOf(const dirent& entry, const QString& folder, const QString& name)
{
    switch (entry.d_type) {
    case DT_REG:
        return FileKind::regular;
    case DT_DIR:
        return FileKind::directory;
    case DT_LNK:
        return FileKind::symbolicLink;
    case DT_UNKNOWN:
        // Some file systems do not report the type while listing, so the entry itself is examined.
        // One that has vanished by then counts as `other`.
        return kindAt(Paths::join(folder, name), Links::noFollow).value_or(FileKind::other);
    default:
        return FileKind::other;
    }
}

/// `QString::fromUtf8` alone drops a leading byte-order mark, which can leave no name at all.
QString nameOf(const dirent& entry)
{
    const char* const bytes = entry.d_name;
    const std::optional<QString> exact = Text::fromUtf8(bytes);
    return exact ? *exact : QString::fromUtf8(bytes);
}

QString folderOf(const QString& path)
{
    const QString parent = Paths::parent(path);
    // A bare file name has no parent part, and `nativePath` refuses an empty path, so the working
    // folder is named explicitly.
    return parent.isEmpty() ? "." : parent;
}

void rename(const QString& from, const QString& to)
{
    check(::rename(nativePath(from).constData(), nativePath(to).constData()), to);
    // Only the target's folder is synced, which is enough because both callers rename within one
    // folder.
    syncDirectory(folderOf(to));
}

QString temporaryName()
{
    // `isTemporaryName` must recognise exactly this form; change the two together, or leftovers
    // will stay behind.
    return '.' + newUuid() + ".tmp";
}

bool isTemporaryName(const QString& name)
{
    return name.startsWith(u'.') && name.endsWith(u".tmp") && isUuid(name.sliced(1, name.size() - 5));
}

} // namespace

std::optional<FileStatus> status(const QString& path, Links links)
{
    // `nativePath` would throw for an empty path, whereas here it simply means that nothing is
    // there.
    if (path.isEmpty())
        return std::nullopt;

    struct stat found {};
    const int flags = links == Links::follow ? 0 : AT_SYMLINK_NOFOLLOW;
    if (::fstatat(AT_FDCWD, nativePath(path).constData(), &found, flags) == 0)
        return FileStatus::from(found);
    // A dangling link lands here when links are followed, and so counts as absent.
    if (errno == ENOENT)
        return std::nullopt;
    throw PosixError(path);
}

bool exists(const QString& path, Links links)
{
    return kindAt(path, links).has_value();
}

bool isDirectory(const QString& path, Links links)
{
    return kindAt(path, links) == FileKind::directory;
}

bool isRegularFile(const QString& path, Links links)
{
    return kindAt(path, links) == FileKind::regular;
}

QString resolved(const QString& path)
{
    // Given a null buffer, `realpath` allocates the result with `malloc`, so it must be released
    // with `free`.
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(nativePath(path).constData(), nullptr),
                                                           std::free);
    if (!real)
        throw PosixError(path);
    return QString::fromUtf8(real.get());
}

std::vector<DirectoryEntry> list(const QString& folder)
{
    DIR* const directory = ::opendir(nativePath(folder).constData());
    if (!directory)
        throw PosixError(folder);
    const QScopeGuard close([&] { ::closedir(directory); });

    std::vector<DirectoryEntry> entries;
    for (;;) {
        // `readdir` returns null both at the end and on failure, and only `errno` tells them
        // apart. It is reset on every pass because the work on the previous entry may have set it.
        errno = 0;
        const dirent* const entry = ::readdir(directory);
        if (!entry)
            break;
        if (const QString name = nameOf(*entry); name != u"." && name != u"..")
            entries.push_back({name, kindOf(*entry, folder, name)});
    }
    // Nothing may come between the failing `readdir` and this check that could change `errno`.
    check(errno, folder);
    return entries;
}

std::vector<DirectoryEntry> listIfReadable(const QString& folder)
{
    // Scans ask for many folders that are not there, and a look is much cheaper than an exception.
    if (!isDirectory(folder))
        return {};
    // The folder can still vanish after the look, or refuse to be listed, so the exception is
    // caught as well.
    return attempt([&] { return list(folder); }).value_or(std::vector<DirectoryEntry>());
}

QByteArray read(const QString& path, qint64 limit, Links links)
{
    const File file = File::openRegular(path, links);
    const qint64 size = file.status().size;
    // Checked before the buffer is allocated. The size comes from the open file, and bytes
    // appended after this look are not read.
    if (size > limit)
        throw FileTooLargeError(path);
    return file.readAt(0, size);
}

void writeAtomically(const QString& path, QByteArrayView bytes, Access access)
{
    writeAtomically(
        path, [&](const File& file) { file.write(bytes); }, access);
}

void writeAtomically(const QString& path, const std::function<void(const File&)>& write, Access access)
{
    // The temporary lies in the target's own folder, because a rename cannot cross file systems.
    const QString temporary = Paths::join(folderOf(path), temporaryName());
    try {
        // Called only for its check: an unusable path is refused before a temporary is created.
        nativePath(path);
        const File file(temporary, O_WRONLY | O_CREAT | O_EXCL, access == Access::ownerOnly ? 0600 : 0666);
        write(file);
        // Must precede the rename. Otherwise a crash could leave the new name pointing at content
        // that never reached the disk.
        file.sync();
        // If syncing the folder fails after the rename, the caller gets an error although the new
        // content is in place.
        rename(temporary, path);
    } catch (const PosixError& error) {
        ::unlink(temporary.toUtf8().constData());
        // The caller knows nothing of the temporary, so the error names the requested path. The
        // code comes from the exception, as `unlink` may have changed `errno`.
        throw PosixError(path, error.code());
    } catch (...) {
        ::unlink(temporary.toUtf8().constData());
        throw;
    }
}

int removeAbandonedTemporaries(const QString& folder)
{
    int count = 0;
    for (const DirectoryEntry& entry : listIfReadable(folder)) {
        // Files that cannot be removed are passed over and not counted.
        if (entry.kind == FileKind::regular && isTemporaryName(entry.name)
            && ::unlink(nativePath(Paths::join(folder, entry.name)).constData()) == 0)
            ++count;
    }
    return count;
}

void createDirectories(const QString& folder, Access access)
{
    if (isDirectory(folder))
        return;
    // With only "a" present, "a/b/c" first recurses to create "a/b", then creates "c". Parents
    // created on the way get the same access.
    if (const QString parent = Paths::parent(folder); !parent.isEmpty())
        createDirectories(parent, access);

    if (::mkdir(nativePath(folder).constData(), access == Access::ownerOnly ? 0700 : 0777) != 0) {
        // Another instance may have been quicker.
        const int code = errno;
        // The error code was saved beforehand because this look can overwrite `errno`.
        if (!isDirectory(folder))
            throw PosixError(folder, code);
    }
    syncDirectory(folderOf(folder));
}

void syncDirectory(const QString& folder)
{
    try {
        File(folder, O_RDONLY | O_DIRECTORY).sync();
    } catch (const PosixError& error) {
        // Some file systems cannot sync a folder, and a drop box cannot be opened.
        if (error.code() != EINVAL && !error.isPermissionDenied())
            throw;
    }
}

QString moveAside(const QString& path, Date now)
{
    const QString base = path + ".corrupt-" + QString::number(static_cast<qint64>(now.unixSeconds()));
    QString destination = base;
    // `status` does not follow links, so even a dangling link counts as taken; `exists` would miss
    // it. For second 1700000000 the names tried end in "1700000000", "1700000000-2",
    // "1700000000-3".
    for (int number = 2; status(destination); ++number)
        destination = base + '-' + QString::number(number);
    rename(path, destination);
    return destination;
}

void removeFile(const QString& path)
{
    check(::unlink(nativePath(path).constData()), path);
}

} // namespace wexla::Files
