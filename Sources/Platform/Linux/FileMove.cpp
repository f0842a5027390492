/*
 * Moves a file or folder to a destination that must be vacant: by a rename within a volume, and by
 * copy, rename and removal across volumes. Work in progress lies beside either end under a name
 * made from the `workId`, so after an interruption `removeLeftovers` with the same identifier can
 * find it. The order of steps keeps a whole item at one end at least until the move is settled.
 */
#include "Platform/FileMove.h"

#include "Support/FileTree.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

namespace wexla::FileMove {
namespace {

QString workPathBeside(const QString& path, const QString& workId)
{
    // For "/a/Verb.vst3" and the identifier "X" this is "/a/.X.moving". The same folder means the
    // same volume, so a rename to it needs no copy. The item's own name plays no part, so moves
    // under way together need different identifiers.
    return Paths::join(Paths::parent(path), '.' + workId + ".moving");
}

void requireVacant(const QString& path)
{
    if (Files::status(path))
        throw PosixError(path, EEXIST);
}

void renameWithoutReplacing(const QString& source, const QString& destination)
{
    const QByteArray from = nativePath(source);
    const QByteArray to = nativePath(destination);
    int result = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL) {
        // Some network volumes cannot test and rename in one step.
        requireVacant(destination);
        result = ::rename(from.constData(), to.constData());
    }
    if (result != 0)
        throw PosixError(errno == EEXIST ? destination : source);
}

void setAside(const QString& path, const QString& workId)
{
    // An earlier attempt's remains would occupy the name and make the rename below fail.
    removeLeftovers(path, workId);
    renameWithoutReplacing(path, workPathBeside(path, workId));
}

void removeSetAside(const QString& path, const QString& workId)
{
    // The rename must reach the disk before the deletion starts, or a crash could bring back the
    // old name with half its contents.
    Files::syncDirectory(Paths::parent(path));
    removeLeftovers(path, workId);
}

/// Finds out before a long copy what would stop the move after it.
void requireMovable(const QString& source, const QString& destination)
{
    requireVacant(destination);
    // Taking an item out of a folder needs rights on the folder, not on the item.
    if (::access(nativePath(Paths::parent(source)).constData(), W_OK | X_OK) != 0)
        throw PosixError(source);
    FileTree::requireRemovable(source);
}

void copyIntoPlace(const QString& source, const QString& destination, const QString& workId)
{
    const QString copy = workPathBeside(destination, workId);
    try {
        FileTree::remove(copy);
        FileTree::copy(source, copy);
        renameWithoutReplacing(copy, destination);
    } catch (const Error&) {
        // A failed cleanup is swallowed so that the caller sees the error that stopped the copy.
        attempt([&] { FileTree::remove(copy); });
        throw;
    }
}

void moveAcrossVolumes(const QString& source, const QString& destination, const QString& workId)
{
    requireMovable(source, destination);
    copyIntoPlace(source, destination, workId);
    try {
        // The new name must be on disk before the source gives up its own.
        Files::syncDirectory(Paths::parent(destination));
        setAside(source, workId);
    } catch (const Error&) {
        // The source could not be put aside, so the finished copy goes and the item is left in one
        // place.
        attempt([&] { discard(destination, workId); });
        throw;
    }
    // The item has moved, so what fails from here on is no failure of the move.
    attempt([&] { removeSetAside(source, workId); });
}

} // namespace

void move(const QString& source, const QString& destination, const QString& workId)
{
    try {
        renameWithoutReplacing(source, destination);
    } catch (const PosixError& error) {
        // Only a rename between volumes is retried as a copy; a taken destination, for one, is
        // final.
        if (error.code() != EXDEV)
            throw;
        moveAcrossVolumes(source, destination, workId);
        return;
    }
    // The item has already moved, so a failed sync is not reported as a failed move.
    attempt([&] {
        Files::syncDirectory(Paths::parent(destination));
        Files::syncDirectory(Paths::parent(source));
    });
}

void discard(const QString& path, const QString& workId)
{
    // Renaming first takes the whole item from its path in one step, so no half-deleted folder is
    // seen there.
    setAside(path, workId);
    removeSetAside(path, workId);
}

void removeLeftovers(const QString& path, const QString& workId)
{
    const QString folder = Paths::parent(path);
    // A folder that is away, as on an unmounted volume, is an error, since it cannot show that
    // nothing was left behind.
    if (const auto status = Files::status(folder, Links::follow);
        !status || status->kind != FileKind::directory)
        throw PosixError(folder, status ? ENOTDIR : ENOENT);
    FileTree::remove(workPathBeside(path, workId));
}

void removeLeftoversAtEnds(const QString& source, const QString& destination, const QString& workId)
{
    // A failure at the source must not keep the destination from being cleaned, so the first error
    // waits until both were tried.
    std::exception_ptr failure;
    for (const QString& end : {source, destination}) {
        try {
            removeLeftovers(end, workId);
        } catch (const Error&) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace wexla::FileMove
