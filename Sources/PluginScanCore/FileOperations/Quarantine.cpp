#include "PluginScanCore/FileOperations/Quarantine.h"

#include "Platform/Locations.h"
#include "PluginScanCore/FileOperations/ReversibleFileMove.h"
#include "Support/Environment.h"
#include "Support/Paths.h"
#include "Support/Text.h"
#include "Support/Uuid.h"

#include <algorithm>

namespace wexla {
namespace {

QString defaultDir()
{
    return Text::nonEmpty(environmentValue("QUENDREL_UNUSED")).value_or(Locations::inSupportFolder("Unused"));
}

ReversibleFileMove<QuarantineRecord> movesIn(const QString& dir)
{
    return {dir, &QuarantineRecord::originalPath};
}

} // namespace

Quarantine::Quarantine(const std::optional<QString>& dir) : m_dir(dir.value_or(defaultDir())) {}

KeptRecords<QuarantineRecord> Quarantine::read() const
{
    KeptRecords<QuarantineRecord> kept = movesIn(m_dir).read();
    // Times are in whole seconds; within one, the manifest's order tells which came later.
    std::ranges::reverse(kept.records);
    std::ranges::stable_sort(kept.records, std::greater(), &QuarantineRecord::movedAt);
    return kept;
}

QuarantineRecord Quarantine::recordOf(const Plugin& plugin)
{
    return {.name = plugin.name,
            .format = rawValue(plugin.format),
            .manufacturer = plugin.manufacturer,
            .originalPath = plugin.path};
}

QuarantineRecord Quarantine::moveToUnused(const Plugin& plugin, Date now) const
{
    return reQuarantine(recordOf(plugin), now);
}

namespace {

using Records = std::vector<QuarantineRecord>;

/// Runs the single move as a batch of one, and throws what stopped it.
template <class Batched>
Records alone(const QuarantineRecord& record, Batched batched)
{
    std::exception_ptr failure;
    Records moved = batched({record}, Quarantine::Batch{.failed = [&](const QuarantineRecord&, const Error&) {
                                failure = std::current_exception();
                            }});
    if (failure)
        std::rethrow_exception(failure);
    return moved;
}

/// Hands the batch the records that `prepare` accepts, and reports the rest as refused by it.
Records prepared(const Records& records, const Quarantine::Batch& batch,
                 const std::function<QuarantineRecord(const QuarantineRecord&)>& prepare,
                 const std::function<Records(const Records&, const Quarantine::Batch&)>& move)
{
    Records accepted;
    qsizetype refused = 0;
    for (const QuarantineRecord& record : records) {
        try {
            accepted.push_back(prepare(record));
        } catch (const Error& error) {
            batch.failed(record, error);
            batch.progressed(++refused);
        }
    }
    Quarantine::Batch rest = batch;
    rest.progressed = [&](qsizetype tried) { batch.progressed(refused + tried); };
    return move(accepted, rest);
}

} // namespace

QuarantineRecord Quarantine::reQuarantine(const QuarantineRecord& record, Date now) const
{
    return alone(record, [&](const Records& records,
                             const Batch& batch) { return moveAllToUnused(records, now, batch); })
        .front();
}

void Quarantine::restore(const QuarantineRecord& record) const
{
    alone(record, [&](const Records& records, const Batch& batch) { return restoreAll(records, batch); });
}

Records Quarantine::moveAllToUnused(const Records& records, Date now, const Batch& batch) const
{
    const auto moves = movesIn(m_dir);
    return prepared(
        records, batch,
        [&](const QuarantineRecord& record) {
            // An Audio Unit need not have a file.
            if (record.originalPath.isEmpty())
                throw QuarantineError::sourceMissing(record.name);
            QuarantineRecord moved = record;
            moved.id = newUuid();
            moved.quarantinePath = moves.holderOf(moved).payloadPath();
            moved.movedAt = now.iso8601();
            return moved;
        },
        [&](const Records& accepted, const Batch& rest) { return moves.moveAllIn(accepted, rest); });
}

Records Quarantine::restoreAll(const Records& records, const Batch& batch) const
{
    const auto moves = movesIn(m_dir);
    return prepared(
        records, batch,
        [&](const QuarantineRecord& record) {
            // The item is only ever taken from its holder. The record must agree on the holder and the
            // name, but not on what is above them, so that an Unused folder can be carried to another disk.
            const Holder holder = moves.holderOf(record);
            if (!record.quarantinePath.endsWith('/' + holder.id() + '/'
                                                + Paths::lastComponent(holder.payloadPath())))
                throw QuarantineError::unsafeRecord(record.quarantinePath);
            return record;
        },
        [&](const Records& accepted, const Batch& rest) { return moves.moveAllOut(accepted, rest); });
}

} // namespace wexla
