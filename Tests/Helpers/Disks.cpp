/*
 * Gives file tests a second volume, a bundle with telling metadata, comparable snapshots of a
 * tree, and a way to run code without root's privileges. `walk` is the shared core: it dates the
 * bundle, takes the snapshot and hands folders over to another user.
 */
#include "Helpers/Disks.h"

#include "Helpers/Scratch.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <QDir>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <future>

namespace wexla::test {
namespace {

constexpr uid_t nobody = 65534;

dev_t volumeOf(const QString& path)
{
    struct stat status {};
    ::stat(nativePath(path).constData(), &status);
    return status.st_dev;
}

/// Calls the visitor for the path and everything below it.
void walk(const QString& path, const std::function<void(const QString&)>& visit)
{
    visit(path);
    // A link to a folder is visited but not entered, so the walk stays within the tree and cannot
    // go round in circles.
    if (Files::isDirectory(path, Links::noFollow)) {
        for (const QString& name : namesIn(path))
            walk(Paths::join(path, name), visit);
    }
}

QByteArray describe(const QString& path)
{
    // The item must exist, as `value` throws on an empty status. Kinds other than files and links
    // are described by mode and date alone.
    const FileStatus status = Files::status(path).value();
    QByteArray description =
        QByteArray::number(status.mode, 8) + ' ' + status.modified.iso8601().toUtf8() + ' ';
    if (status.kind == FileKind::regular)
        description += Files::read(path);
    else if (status.kind == FileKind::symbolicLink)
        description += std::filesystem::read_symlink(path.toStdString()).c_str();
    return description;
}

void giveToNobody(const QString& path)
{
    // This changes a link itself and not the file that it points to.
    if (::lchown(nativePath(path).constData(), nobody, nobody) != 0)
        throw PosixError(path);
}

/// The C library's own calls would change the user of every thread, and for good.
void becomeNobodyOnThisThread()
{
    // The user goes last, because without root's user ID the thread could no longer change its
    // groups.
    if (::syscall(SYS_setgroups, 0, nullptr) != 0 || ::syscall(SYS_setresgid, nobody, nobody, nobody) != 0
        || ::syscall(SYS_setresuid, nobody, nobody, nobody) != 0)
        throw PosixError("nobody");
}

} // namespace

OtherVolume::OtherVolume() : m_folder("/dev/shm/wexla-XXXXXX") {}

bool OtherVolume::isAvailable() const
{
    // /dev/shm is usually a file system in memory, but the scratch may lie there too, so the
    // device numbers decide.
    return m_folder.isValid() && volumeOf(m_folder.path()) != volumeOf(scratchPath());
}

QString writeBundle(const QString& path)
{
    ::chmod(nativePath(writeFile(path + "/Contents/Binary", "code")).constData(), 0751);
    ::chmod(nativePath(writeFile(path + "/Info.plist", "facts")).constData(), 0444);
    makeLink(path + "/Current", "Contents/Binary");

    // One billion seconds is 9 September 2001, set as both access and modification time. It has to
    // follow all the writing, since a new entry would give its folder a fresh date.
    const std::array<timespec, 2> longAgo = {{{1'000'000'000, 0}, {1'000'000'000, 0}}};
    walk(path, [&](const QString& item) {
        ::utimensat(AT_FDCWD, nativePath(item).constData(), longAgo.data(), AT_SYMLINK_NOFOLLOW);
    });
    return path;
}

QMap<QString, QByteArray> snapshot(const QString& path)
{
    QMap<QString, QByteArray> items;
    // The key is what follows the root path, so the root itself has an empty key and copies in
    // different places compare as equal.
    if (Files::exists(path, Links::noFollow))
        walk(path, [&](const QString& item) { items.insert(item.sliced(path.size()), describe(item)); });
    return items;
}

QStringList namesIn(const QString& folder)
{
    // `System` is needed to list broken links as well.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

void asOrdinaryUser(const std::function<void()>& action, const QStringList& otherFolders)
{
    if (::geteuid() != 0) {
        action();
        return;
    }

    // Ownership has to change while this thread is still root.
    for (const QString& folder : otherFolders + QStringList{scratchPath()})
        walk(folder, giveToNobody);
    // A change of user bars debuggers and the leak checker from the whole process.
    const QScopeGuard readmit([] { ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0); });
    // `launch::async` forces a new thread, so the caller's stays root. `get` waits for the action
    // and passes on what it throws.
    std::async(std::launch::async, [&] {
        becomeNobodyOnThisThread();
        action();
    }).get();
}

} // namespace wexla::test
