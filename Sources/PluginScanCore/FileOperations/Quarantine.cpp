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

QuarantineRecord Quarantine::moveToUnused(const Plugin& plugin, Date now) const
{
    return reQuarantine({.name = plugin.name,
                         .format = rawValue(plugin.format),
                         .manufacturer = plugin.manufacturer,
                         .originalPath = plugin.path},
                        now);
}

QuarantineRecord Quarantine::reQuarantine(const QuarantineRecord& record, Date now) const
{
    // An Audio Unit need not have a file.
    if (record.originalPath.isEmpty())
        throw QuarantineError::sourceMissing(record.name);

    const auto moves = movesIn(m_dir);
    QuarantineRecord moved = record;
    moved.id = newUuid();
    moved.quarantinePath = moves.holderOf(moved).payloadPath();
    moved.movedAt = now.iso8601();
    moves.moveIn(moved);
    return moved;
}

void Quarantine::restore(const QuarantineRecord& record) const
{
    const auto moves = movesIn(m_dir);
    // The item is only ever taken from its holder. The record must agree on the holder and the name, but
    // not on what is above them, so that an Unused folder can be carried to another disk.
    const Holder holder = moves.holderOf(record);
    if (!record.quarantinePath.endsWith('/' + holder.id() + '/' + Paths::lastComponent(holder.payloadPath())))
        throw QuarantineError::unsafeRecord(record.quarantinePath);
    moves.moveOut(record);
}

} // namespace wexla
