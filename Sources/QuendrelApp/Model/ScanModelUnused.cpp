#include "QuendrelApp/Model/MoveBatch.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {
namespace {

using Records = std::vector<QuarantineRecord>;

/// A bundle that was restored by hand, and moved back by undoing that, has a newer record than the
/// one that the undo step of its first move remembers.
const QuarantineRecord& currentRecord(const QuarantineRecord& remembered, const Records& newestFirst)
{
    if (contains(newestFirst, remembered))
        return remembered;
    const auto* successor = findFirst(newestFirst, [&](const QuarantineRecord& record) {
        return record.originalPath == remembered.originalPath && record.movedAt >= remembered.movedAt;
    });
    return successor ? *successor : remembered;
}

} // namespace

template <class Item, class Move>
QSet<QString> ScanModel::moveAllToUnused(const std::vector<Item>& items, Move move, const QString& name)
{
    Records moved;
    QStringList failures;
    for (const Item& item : MoveBatch::onePerBundle(items)) {
        try {
            moved.push_back(std::invoke(move, m_quarantine, item, Date::now()));
        } catch (const Error& error) {
            failures += MoveBatch::failureLine(item.name, error);
        }
    }
    if (!failures.isEmpty())
        setLastError(MoveBatch::failureReport(localizationKey("Couldn't move %lld plugin(s) to Unused.\n%@"),
                                              failures));
    if (moved.empty())
        return {};

    const QSet<QString> paths = MoveBatch::installedPaths(moved);
    const QSet<QString> ids = inventory().idsAt(paths);
    reloadUnused();
    removeFromInventory(paths);
    registerUndo(name, [=, this] { restoreForUndo(moved, name); });
    return ids;
}

QSet<QString> ScanModel::performMoveToUnused(const std::vector<Plugin>& plugins, const QString& name)
{
    return moveAllToUnused(plugins, &Quarantine::moveToUnused, name);
}

void ScanModel::reMoveForRedo(const Records& records, const QString& name)
{
    moveAllToUnused(records, &Quarantine::reQuarantine, name);
}

bool ScanModel::restore(const QuarantineRecord& record)
{
    try {
        m_quarantine.restore(record);
    } catch (const Error& error) {
        setLastError(localized("Couldn't restore “%@”.\n%@", record.name, errorMessage(error)));
        // The records may have become unreadable since they were read.
        reloadUnused();
        return false;
    }
    finishRestore({record}, localized("Restore"));
    return true;
}

void ScanModel::restoreForUndo(const Records& records, const QString& name)
{
    Records restored;
    QStringList failures;
    for (const QuarantineRecord& record : records) {
        try {
            m_quarantine.restore(currentRecord(record, m_unused));
            restored.push_back(record);
        } catch (const Error& error) {
            failures += MoveBatch::failureLine(record.name, error);
        }
    }
    if (!failures.isEmpty())
        setLastError(
            MoveBatch::failureReport(localizationKey("Couldn't restore %lld plugin(s).\n%@"), failures));
    m_isScanForUndo = true;
    finishRestore(restored, name);
}

/// Only what did come back may be moved again: anything else at those paths is the user's new install.
void ScanModel::finishRestore(const Records& restored, const QString& name)
{
    reloadUnused();
    rescanAfterRestore();
    registerUndo(name, [=, this] { reMoveForRedo(restored, name); });
}

void ScanModel::reloadUnused()
{
    KeptRecords<QuarantineRecord> kept = m_quarantine.read();
    publish(m_unused, std::move(kept.records), Change::unused);
    publish(m_unreadableUnusedManifest, kept.unreadableManifest, Change::unused);
}

std::optional<UnreadableRecords> ScanModel::unreadableUnused() const
{
    return unreadableRecords(
        m_unreadableUnusedManifest,
        localizationKey(
            "The bundles in the Unused folder stay where they are. Until %@ can be read, they can't be "
            "listed or restored, and nothing more can be moved there."));
}

} // namespace wexla
