/*
 * Moves real files between their places and the scratch Trash, in two ways. `FakeTrash` refuses
 * protected paths before it moves anything; `FakeAuthorisedMove` notes the request, runs the
 * test's callback, and then moves even what the other refuses.
 */
#include "Helpers/FakeTrash.h"

#include "Helpers/Scratch.h"
#include "Platform/FileMove.h"
#include "Platform/Locations.h"
#include "Support/Error.h"
#include "Support/Paths.h"

namespace wexla::test {

QStringList FakeTrash::folders() const
{
    return {Locations::inHome(".Trash")};
}

QString FakeTrash::put(const QString& path)
{
    if (protectedPaths.contains(path))
        throw PosixError(path, EACCES);
    // The new UUID in front keeps two items of the same name apart in the one folder.
    QString trashPath =
        Paths::join(makeFolder(folders().constFirst()), newUuid() + ' ' + Paths::lastComponent(path));
    FileMove::move(path, trashPath);
    return trashPath;
}

void FakeTrash::putBack(const QString& trashPath, const QString& destination)
{
    if (protectedPaths.contains(destination))
        throw PosixError(destination, EACCES);
    FileMove::move(trashPath, destination);
}

AuthorisedMove::Outcome FakeAuthorisedMove::moveToTrash(const QStringList& paths)
{
    ask(paths);
    // Read after `ask`, so `whileAsking` can still decide the result.
    Outcome outcome{.failure = failure};
    // With three paths and `movesBeforeFailure` at 1, the outcome holds one Trash path and the
    // failure. A fresh `FakeTrash` has no protected paths.
    for (const QString& path : failure ? paths.mid(0, movesBeforeFailure) : paths)
        outcome.trashPaths.insert(path, FakeTrash().put(path));
    return outcome;
}

std::optional<AuthorisedMove::Failure> FakeAuthorisedMove::putBack(const QString& trashPath,
                                                                   const QString& destination)
{
    ask({trashPath, destination});
    if (!failure) {
        makeFolder(Paths::parent(destination));
        FileMove::move(trashPath, destination);
    }
    return failure;
}

void FakeAuthorisedMove::ask(const QStringList& paths)
{
    requests.push_back(paths);
    if (whileAsking)
        whileAsking();
}

} // namespace wexla::test
