/*
 * Moves bundles to the Trash and back, and keeps the stored records and the inventory in step with
 * the disk. A move tries the bundles directly first; those refused for lack of permission go
 * through Finder as one batch, whose result is added to the direct one. The finishing methods then
 * save the records and report failures in a single message. Undo and Redo alternate between
 * `restoreFromTrashForUndo` and `reTrashForRedo`, each of which registers the opposite step before
 * its own work, with a shared list that is filled in afterwards.
 */
#include "QuendrelApp/Model/MoveBatch.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

using TrashRecords = std::vector<TrashRecord>;

/// What a batch of moves to the Trash, or back from it, has achieved so far.
struct ScanModel::TrashOutcome {
    /// Of the bundles that moved.
    TrashRecords records;
    QStringList failures;
    // Adds one paragraph of advice to the report, however many bundles were affected.
    bool automationBlocked = false;

    // Adds the result of the Finder batch. A batch can fail after moving some bundles, so the
    // items are checked against the paths that moved: if a, b and c were asked for and only a
    // moved, b and c are listed with the batch's reason.
    template <class Item>
    void addAuthorisedPass(const std::vector<Item>& items, const TrashBatch& batch)
    {
        records.insert(records.end(), batch.records.begin(), batch.records.end());
        const auto reason = batch.failure.value_or(TrashUninstallError::trashNoResultingLocation());
        automationBlocked = reason.isAutomationDenied();
        // Access to Finder was denied before anything moved, so the general advice stands for all
        // the items.
        if (automationBlocked && batch.records.empty())
            return;

        const QSet<QString> moved = MoveBatch::installedPaths(batch.records);
        for (const Item& item : items) {
            if (!moved.contains(MoveBatch::installedPath(item)))
                failures += MoveBatch::failureLine(item.name, reason);
        }
    }

    void addRestore(const TrashUninstall& uninstall, const TrashRecord& record)
    {
        try {
            uninstall.restore(record);
            // Reached only if `restore` did not throw, so `records` holds just the bundles that
            // are back.
            records.push_back(record);
        } catch (const TrashUninstallError& error) {
            const bool denied = error.isAutomationDenied();
            // Once set, the flag survives later successes. The line for the bundle speaks of
            // permission, as the advice about Finder is given separately.
            automationBlocked |= denied;
            failures += MoveBatch::failureLine(
                record.name, denied ? TrashUninstallError::permissionDenied(record.originalPath) : error);
        }
    }
};

// Returns the inventory ids of the bundles that moved directly; those left to Finder are not known
// yet and are not included. `finish` runs before the return if nothing was refused, otherwise when
// the Finder batch has ended.
template <class Item, class Move, class AuthorisedPass>
QSet<QString> ScanModel::moveAllToTrash(const std::vector<Item>& items, Move move,
                                        AuthorisedPass authorisedPass,
                                        std::function<void(const TrashOutcome&)> finish)
{
    TrashOutcome direct;
    std::vector<Item> refused;
    for (const Item& item : MoveBatch::onePerBundle(items)) {
        try {
            direct.records.push_back(std::invoke(move, m_trashUninstall, item, Date::now()));
        } catch (const TrashUninstallError& error) {
            if (error.kind() == TrashUninstallError::Kind::permissionDenied)
                refused.push_back(item);
            else
                direct.failures += MoveBatch::failureLine(item.name, error);
        }
    }

    // Looked up before `finish`, which may take these very rows out of the inventory.
    const QSet<QString> ids = inventory().idsAt(MoveBatch::installedPaths(direct.records));
    if (refused.empty()) {
        finish(direct);
        return ids;
    }
    runTrashOperation(
        [=, uninstall = m_trashUninstall] {
            // The captured `direct` is const inside the lambda, so the combined result is built in
            // a copy.
            TrashOutcome whole = direct;
            whole.addAuthorisedPass(refused, std::invoke(authorisedPass, uninstall, refused, Date::now()));
            return whole;
        },
        std::move(finish));
    return ids;
}

QSet<QString> ScanModel::performUninstallToTrash(const std::vector<Plugin>& plugins, const QString& name)
{
    if (isMovingPlugins())
        return {};
    return moveAllToTrash(plugins, &TrashUninstall::moveToTrash, &TrashUninstall::moveToTrashViaFinder,
                          [this, name](const TrashOutcome& outcome) { finishUninstall(outcome, name); });
}

void ScanModel::finishUninstall(const TrashOutcome& outcome, const QString& name)
{
    recordTrashMove(outcome);
    // The step holds only the bundles that moved. It is registered even if saving their records
    // failed, since they can still be put back.
    if (const TrashRecords& moved = outcome.records; !moved.empty())
        registerUndo(name, [=, this] { restoreFromTrashForUndo(moved, name); });
}

void ScanModel::reTrashForRedo(const TrashRecords& records, const QString& name)
{
    // As with the restore, only a step registered now becomes the undo step: one registered once an
    // authorised pass returns would be a new edit, and end the rest of Redo.
    const auto trashed = std::make_shared<TrashRecords>();
    // `trashed` is still empty here. The step shares the pointer and reads the list when it runs,
    // not now.
    const RegisteredStep undoStep =
        registerUndo(name, [=, this] { restoreFromTrashForUndo(*trashed, name); });

    moveAllToTrash(records, &TrashUninstall::reTrash, &TrashUninstall::reTrashViaFinder,
                   [this, trashed, undoStep](const TrashOutcome& outcome) {
                       finishReTrash(outcome, *trashed, undoStep);
                   });
}

/// The undo step learns which bundles went, and goes itself if none did.
void ScanModel::finishReTrash(const TrashOutcome& outcome, TrashRecords& trashed,
                              const RegisteredStep& undoStep)
{
    // Writes through the reference into the list that the undo step shares.
    trashed = outcome.records;
    if (trashed.empty())
        undoStep.withdraw();
    recordTrashMove(outcome);
}

void ScanModel::recordTrashMove(const TrashOutcome& outcome)
{
    const TrashRecords& moved = outcome.records;
    std::optional<QString> saveFailure;
    if (!moved.empty()) {
        saveFailure = saveTrashRecords("record the Trash move", [&](TrashRecords& all) {
            all.insert(all.end(), moved.begin(), moved.end());
        });
        // The rows go at once, without waiting for a scan, and also when the records could not be
        // saved.
        removeFromInventory(MoveBatch::installedPaths(moved));
    }
    reportTrashOutcome(outcome, localizationKey("Couldn't move %lld plugin(s) to the Trash.\n%@"),
                       saveFailure);
}

void ScanModel::restoreFromTrashForUndo(const TrashRecords& records, const QString& name)
{
    // Only a step registered now becomes the redo step. It learns later which bundles came back, and
    // cannot run before: anything else at those paths is the user's new install.
    const auto restored = std::make_shared<TrashRecords>();
    registerUndo(name, [=, this] { reTrashForRedo(*restored, name); });

    runTrashOperation(
        [records, uninstall = m_trashUninstall] {
            TrashOutcome outcome;
            // A failure is noted in the outcome and does not stop the records after it.
            for (const TrashRecord& record : records)
                outcome.addRestore(uninstall, record);
            return outcome;
        },
        [this, restored](const TrashOutcome& outcome) {
            *restored = outcome.records;
            finishRestoreFromTrash(outcome);
        });
}

void ScanModel::finishRestoreFromTrash(const TrashOutcome& outcome)
{
    // Matched by id and not by path, since a bundle that was reinstalled and trashed again can
    // have two records with the same path.
    const auto ids = mapped<QSet<QString>>(outcome.records, &TrashRecord::id);
    std::optional<QString> saveFailure;
    if (!ids.isEmpty()) {
        saveFailure = saveTrashRecords("update the Trash record", [&](TrashRecords& all) {
            std::erase_if(all, [&](const TrashRecord& record) { return ids.contains(record.id); });
        });
    }
    // Only an Undo restores from the Trash.
    m_isScanForUndo = true;
    // The flag above has to be set first, as `publishScan` clears it and announces the undo. This
    // happens even if nothing came back, so the undo is still announced as ended.
    rescanAfterRestore();
    reportTrashOutcome(outcome, localizationKey("Couldn't restore %lld plugin(s) from the Trash.\n%@"),
                       saveFailure);
}

void ScanModel::runTrashOperation(std::function<TrashOutcome()> work,
                                  std::function<void(TrashOutcome)> completion)
{
    // A count rather than a flag, so that one operation ending does not hide another. It drops
    // before the completion runs, which therefore no longer sees its own operation as running.
    publish(m_runningTrashOperations, m_runningTrashOperations + 1, Change::trash);
    // Bundles that moved are recorded even if the user has quit meanwhile.
    runMove<TrashOutcome>(std::move(work), [this, completion = std::move(completion)](TrashOutcome outcome) {
        publish(m_runningTrashOperations, m_runningTrashOperations - 1, Change::trash);
        completion(std::move(outcome));
    });
}

/// The bundles have moved whatever becomes of the save, so the published records change in any case.
/// Returns the message of a failure.
std::optional<QString> ScanModel::saveTrashRecords(const QString& action,
                                                   const std::function<void(TrashRecords&)>& change)
{
    // `change` may run twice, first on loaded data whose save then fails and again on the
    // published records. It must therefore act only on the vector it is given.
    TrashRecords records;
    const bool saved = edit(action, [&](UserData& data) {
        change(data.trashedUninstalls);
        records = data.trashedUninstalls;
        return true;
    });
    if (!saved) {
        records = m_trashedUninstalls;
        change(records);
    }
    publish(m_trashedUninstalls, std::move(records), Change::trash);
    // If writes are blocked, `loadForEditing` has already presented the warning, so no message is
    // returned. Otherwise `m_lastError` is what the failed `edit` has just set.
    return saved || m_storeLoadStatus.blocksWrites() ? std::nullopt : m_lastError;
}

void ScanModel::reportTrashOutcome(const TrashOutcome& outcome, const QString& failureFormat,
                                   const std::optional<QString>& saveFailure)
{
    // The parts are joined because a later `setLastError` would replace the save failure that
    // `edit` reported; `saveFailure` brings it back as the last paragraph.
    QStringList messages;
    if (!outcome.failures.isEmpty())
        messages += MoveBatch::failureReport(failureFormat, outcome.failures);
    if (outcome.automationBlocked) {
        messages += localized(
            "WEXLA Manager isn't allowed to control Finder, so plugins in system folders can't be moved to the Trash or restored. Allow WEXLA Manager under System Settings → Privacy & Security → Automation → Finder, then try again.");
    }
    if (saveFailure)
        messages += *saveFailure;
    if (!messages.isEmpty())
        setLastError(messages.join(u"\n\n"));
}

} // namespace wexla
