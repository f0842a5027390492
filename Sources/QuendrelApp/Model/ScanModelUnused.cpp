#include "QuendrelApp/Model/MoveBatch.h"
#include "QuendrelApp/Model/ScanModel.h"

#include <atomic>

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

/// How far a batch has got, for the main thread, to which one queued call at a time carries it.
struct Progress {
    std::atomic<qsizetype> tried = 0;
    std::atomic_flag isPosted;
};

} // namespace

struct ScanModel::UnusedOutcome {
    /// For a move in, under their new records.
    Records moved;
    QStringList failures;
};

void ScanModel::performMoveToUnused(const std::vector<Plugin>& plugins, const QString& name,
                                    const QObject* context, MoveCompletion moved)
{
    const auto complete = [receiver = QPointer(context), moved = std::move(moved)](const QSet<QString>& ids) {
        if (receiver && moved)
            moved(ids);
    };
    if (plugins.empty() || isMovingPlugins()) {
        QMetaObject::invokeMethod(
            this, [complete] { complete({}); }, Qt::QueuedConnection);
        return;
    }
    moveAllToUnused(mapped<Records>(plugins, &Quarantine::recordOf),
                    [this, name, complete](const Records& done, const QSet<QString>& ids) {
                        if (!done.empty())
                            registerUndo(name, [=, this] { restoreForUndo(done, name); });
                        complete(ids);
                    });
}

void ScanModel::moveAllToUnused(const Records& records, UnusedMoveFinish finish)
{
    runUnusedMove(UnusedMove::Direction::in, MoveBatch::onePerBundle(records),
                  [this, finish = std::move(finish)](const UnusedOutcome& outcome) {
                      reportUnusedFailures(localizationKey("Couldn't move %lld plugin(s) to Unused.\n%@"),
                                           outcome.failures);
                      if (outcome.moved.empty())
                          return finish({}, {});

                      const QSet<QString> paths = MoveBatch::installedPaths(outcome.moved);
                      const QSet<QString> ids = inventory().idsAt(paths);
                      reloadUnused();
                      removeFromInventory(paths);
                      finish(outcome.moved, ids);
                  });
}

void ScanModel::reMoveForRedo(const Records& records, const QString& name)
{
    // As with the restore, only a step registered now becomes the undo step. It learns later which
    // bundles went, and goes itself if none did.
    const auto moved = std::make_shared<Records>();
    const RegisteredStep undoStep = registerUndo(name, [=, this] { restoreForUndo(*moved, name); });
    moveAllToUnused(records, [this, moved, undoStep](const Records& done, const QSet<QString>&) {
        *moved = done;
        if (done.empty())
            return undoStep.withdraw();
        // Only an Undo or a Redo moves a bundle again, and what it brings into Unused comes now.
        announce(Change::undone);
    });
}

bool ScanModel::restore(const QuarantineRecord& record)
{
    if (isMovingPlugins())
        return false;
    try {
        m_quarantine.restore(record);
    } catch (const Error& error) {
        setLastError(localized("Couldn't restore “%@”.\n%@", record.name, errorMessage(error)));
        // The records may have become unreadable since they were read.
        reloadUnused();
        return false;
    }
    const QString name = localized("Restore");
    registerUndo(name, [=, this, restored = Records{record}] { reMoveForRedo(restored, name); });
    reloadUnused();
    rescanAfterRestore();
    return true;
}

void ScanModel::restoreForUndo(const Records& records, const QString& name)
{
    // Only a step registered now becomes the redo step. It learns later which bundles came back, and
    // only those may move again: anything else at those paths is the user's new install.
    const auto restored = std::make_shared<Records>();
    registerUndo(name, [=, this] { reMoveForRedo(*restored, name); });

    const CurrentRecords current(m_unused);
    runUnusedMove(
        UnusedMove::Direction::out,
        mapped<Records>(records, [&](const QuarantineRecord& record) { return current.of(record); }),
        [this, restored](const UnusedOutcome& outcome) {
            *restored = outcome.moved;
            reportUnusedFailures(localizationKey("Couldn't restore %lld plugin(s).\n%@"), outcome.failures);
            m_isScanForUndo = true;
            reloadUnused();
            rescanAfterRestore();
        });
}

/// The batch holds the Unused folder's lock throughout, so what else takes the lock waits until it
/// has ended: no other move starts, and neither does a scan.
void ScanModel::runUnusedMove(UnusedMove::Direction direction, const Records& records,
                              std::function<void(const UnusedOutcome&)> finish)
{
    if (records.empty())
        return finish({});

    publish(m_unusedMove, UnusedMove{direction, 0, std::ssize(records)}, Change::unusedMove);
    // On the background thread. The call on its way shows the count as it is when the call arrives.
    const auto reportProgress = [this, progress = std::make_shared<Progress>()](qsizetype tried) {
        progress->tried = tried;
        if (progress->isPosted.test_and_set())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, progress] {
                progress->isPosted.clear();
                showUnusedMoveProgress(progress->tried);
            },
            Qt::QueuedConnection);
    };
    runMove<UnusedOutcome>(
        [quarantine = m_quarantine, records, direction, now = Date::now(), reportProgress] {
            UnusedOutcome outcome;
            Quarantine::Batch batch = reportingTo(outcome.failures);
            batch.progressed = reportProgress;
            outcome.moved = direction == UnusedMove::Direction::in
                                ? quarantine.moveAllToUnused(records, now, batch)
                                : quarantine.restoreAll(records, batch);
            return outcome;
        },
        [this, finish = std::move(finish)](const UnusedOutcome& outcome) {
            publish(m_unusedMove, std::nullopt, Change::unusedMove);
            finish(outcome);
            if (std::exchange(m_isScanWaiting, false)) {
                // A scan from now finds all that one superseded would have.
                m_isScanSuperseded = false;
                startScan();
            }
        });
}

void ScanModel::showUnusedMoveProgress(qsizetype tried)
{
    if (m_unusedMove)
        publish(m_unusedMove, UnusedMove{m_unusedMove->direction, tried, m_unusedMove->total},
                Change::unusedMove);
}

void ScanModel::reportUnusedFailures(const QString& format, const QStringList& failures)
{
    if (!failures.isEmpty())
        setLastError(MoveBatch::failureReport(format, failures));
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
