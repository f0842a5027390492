/*
 * Moves plug-in bundles to the Trash and back, either directly or through an authorised move by
 * Finder. Paths are checked against the scope, and the item for presence, before anything moves;
 * the record returned tells where the item landed, which `restore` depends on. The direct way
 * takes one record and throws on failure, while the Finder way takes a batch and returns its
 * failure beside the records that moved. `restore` tries the direct way first and turns to Finder
 * only on a permission error.
 */
#include "PluginScanCore/FileOperations/TrashUninstall.h"

#include "Support/Collections.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Uuid.h"

namespace wexla {
namespace {

/// What is known before the move.
TrashRecord draftFor(const Plugin& plugin)
{
    return {.productKey = plugin.productKey(),
            .name = plugin.name,
            .format = rawValue(plugin.format),
            .manufacturer = plugin.manufacturer,
            .originalPath = plugin.path};
}

enum class Mover { user, finder };

// A record that was in the Trash before gets a new id, Trash path, time and mover; the rest is
// kept.
TrashRecord completed(TrashRecord record, const QString& trashPath, Date now, Mover mover)
{
    record.id = newUuid();
    record.trashPath = trashPath;
    record.trashedAt = now.iso8601();
    record.finderMediated = mover == Mover::finder;
    return record;
}

/// A link counts even if it leads nowhere.
bool isOccupied(const QString& path)
{
    return Files::exists(path, Links::noFollow);
}

/// An item that cannot be examined is not known to be gone; moving it will tell what is wrong.
bool isGone(const QString& path)
{
    const auto status = attempt([&] { return Files::status(path); });
    return status && !*status;
}

bool isPermissionError(const Error& error)
{
    const auto* posixError = dynamic_cast<const PosixError*>(&error);
    return posixError && posixError->isPermissionDenied();
}

TrashUninstallError errorFor(const AuthorisedMove::Failure& failure)
{
    using Kind = AuthorisedMove::Failure::Kind;
    if (failure.kind == Kind::notStarted)
        return TrashUninstallError::scriptBuildFailed();
    if (failure.kind == Kind::notAuthorised) {
        return failure.message ? TrashUninstallError::automationDenied(*failure.message)
                               : TrashUninstallError::automationDeniedNoMessage();
    }
    return failure.message ? TrashUninstallError::trash(*failure.message)
                           : TrashUninstallError::finderFailedNoMessage();
}

} // namespace

TrashUninstall::TrashUninstall(PluginOperationScope scope, std::shared_ptr<Trash> trash,
                               std::shared_ptr<AuthorisedMove> authorisedMove)
    : m_scope(std::move(scope)), m_trash(std::move(trash)), m_authorisedMove(std::move(authorisedMove))
{}

std::vector<Plugin> TrashUninstall::uninstallCandidates(const std::vector<Plugin>& selection,
                                                        const std::vector<Plugin>& installed)
{
    // One selected plug-in stands for its product, so every installed plug-in with its key is
    // returned. Several, or none, are returned as they are.
    if (selection.size() != 1)
        return selection;
    const QString productKey = selection.front().productKey();
    return filtered(installed, [&](const Plugin& plugin) { return plugin.productKey() == productKey; });
}

TrashRecord TrashUninstall::moveToTrash(const Plugin& plugin, Date now) const
{
    return reTrash(draftFor(plugin), now);
}

TrashRecord TrashUninstall::reTrash(const TrashRecord& record, Date now) const
{
    requireInstalled(record);

    QString trashPath;
    try {
        trashPath = m_trash->put(record.originalPath);
    } catch (const Error& error) {
        // A lack of rights is kept apart from other failures, so that a caller can tell the two
        // apart.
        throw isPermissionError(error) ? TrashUninstallError::permissionDenied(record.originalPath)
                                       : TrashUninstallError::trash(errorDescription(error));
    }
    // `put` did not fail, but without a Trash path `restore` would have nothing to work from.
    if (trashPath.isEmpty())
        throw TrashUninstallError::trashNoResultingLocation();
    return completed(record, trashPath, now, Mover::user);
}

TrashBatch TrashUninstall::moveToTrashViaFinder(const std::vector<Plugin>& plugins, Date now) const
{
    return reTrashViaFinder(mapped<std::vector<TrashRecord>>(plugins, draftFor), now);
}

TrashBatch TrashUninstall::reTrashViaFinder(const std::vector<TrashRecord>& records, Date now) const
{
    // All records are checked before Finder is asked, so a single bad one means that none moves.
    try {
        for (const TrashRecord& record : records)
            requireInstalled(record);
    } catch (const TrashUninstallError& error) {
        return {.failure = error};
    }

    auto paths = mapped<QStringList>(records, &TrashRecord::originalPath);
    // Several plug-ins can share one bundle, which can be moved only once.
    paths.removeDuplicates();
    AuthorisedMove::Outcome outcome = m_authorisedMove->moveToTrash(paths);

    TrashBatch batch;
    for (const TrashRecord& record : records) {
        // `take` removes the path from the outcome, so of the records that share a bundle only the
        // first is completed and returned.
        if (const QString trashPath = outcome.trashPaths.take(record.originalPath); !trashPath.isEmpty())
            batch.records.push_back(completed(record, trashPath, now, Mover::finder));
    }
    // Measured against distinct paths, not records: three records in two bundles are done when two
    // come back. If fewer do and the outcome gives no failure, a default one is used.
    if (std::ssize(batch.records) < paths.size())
        batch.failure = errorFor(outcome.failure.value_or(AuthorisedMove::Failure()));
    return batch;
}

void TrashUninstall::restore(const TrashRecord& record) const
{
    // Both ends must be within the scope before the disk is examined; then the item must be in the
    // Trash and its old place free.
    requireInScope(record);
    if (record.trashPath.isEmpty())
        throw TrashUninstallError::trashNoResultingLocation();
    if (!m_scope.allowsTrashItem(record.trashPath))
        throw TrashUninstallError::unsafePath(record.trashPath);
    if (isGone(record.trashPath))
        throw TrashUninstallError::sourceMissing(record.trashPath);
    if (isOccupied(record.originalPath))
        throw TrashUninstallError::destinationExists(record.originalPath);

    try {
        Files::createDirectories(Paths::parent(record.originalPath), Files::Access::ordinary);
        m_trash->putBack(record.trashPath, record.originalPath);
    } catch (const Error& error) {
        // Covers making the parent folder as well as the move: a lack of rights for either leads
        // to Finder, and any other error ends the restore.
        if (!isPermissionError(error))
            throw TrashUninstallError::move(errorDescription(error));
        restoreViaFinder(record);
    }
}

void TrashUninstall::requireInScope(const TrashRecord& record) const
{
    // A format text that is not known has no folders to check the path against, so the path is
    // refused.
    const auto format = fromRawValue<PluginFormat>(record.format);
    if (!format || !m_scope.allowsPlugin(record.originalPath, *format))
        throw TrashUninstallError::unsafePath(record.originalPath);
}

void TrashUninstall::requireInstalled(const TrashRecord& record) const
{
    requireInScope(record);
    if (isGone(record.originalPath))
        throw TrashUninstallError::sourceMissing(record.originalPath);
}

void TrashUninstall::restoreViaFinder(const TrashRecord& record) const
{
    if (const auto failure = m_authorisedMove->putBack(record.trashPath, record.originalPath))
        throw errorFor(*failure);
    // Finder reporting no failure is not enough: the item must be in its old place and gone from
    // the Trash.
    if (!isOccupied(record.originalPath) || isOccupied(record.trashPath))
        throw TrashUninstallError::restoreDidNotLand(record.originalPath);
}

} // namespace wexla
