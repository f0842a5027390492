#include "QuendrelApp/Model/MoveBatch.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {
namespace {

using Records = std::vector<QuarantineRecord>;

/// The records of the Unused folder as an Undo finds them: a bundle that was restored by hand, and
/// moved back by undoing that, has a newer record than the one that the undo step of its first move
/// remembers.
class CurrentRecords {
public:
    explicit CurrentRecords(const Records& newestFirst)
    {
        for (const QuarantineRecord& record : newestFirst) {
            m_ids.insert(record.id);
            if (!m_newestAt.contains(record.originalPath))
                m_newestAt.insert(record.originalPath, &record);
        }
    }

    const QuarantineRecord& of(const QuarantineRecord& remembered) const
    {
        if (m_ids.contains(remembered.id))
            return remembered;
        const QuarantineRecord* successor = m_newestAt.value(remembered.originalPath);
        return successor && successor->movedAt >= remembered.movedAt ? *successor : remembered;
    }

private:
    QSet<QString> m_ids;
    QHash<QString, const QuarantineRecord*> m_newestAt;
};

/// Collects a batch's failures as lines of its report.
Quarantine::Batch reportingTo(QStringList& failures)
{
    return {.failed = [&failures](const QuarantineRecord& record, const Error& error) {
        failures += MoveBatch::failureLine(record.name, error);
    }};
}

} // namespace

QSet<QString> ScanModel::moveAllToUnused(const Records& records, const QString& name)
{
    QStringList failures;
    const Records moved =
        m_quarantine.moveAllToUnused(MoveBatch::onePerBundle(records), Date::now(), reportingTo(failures));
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
    return moveAllToUnused(mapped<Records>(plugins, &Quarantine::recordOf), name);
}

void ScanModel::reMoveForRedo(const Records& records, const QString& name)
{
    moveAllToUnused(records, name);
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
    const CurrentRecords current(m_unused);
    QStringList failures;
    const Records restored = m_quarantine.restoreAll(
        mapped<Records>(records, [&](const QuarantineRecord& record) { return current.of(record); }),
        reportingTo(failures));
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
