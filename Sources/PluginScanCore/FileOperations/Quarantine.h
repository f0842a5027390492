#pragma once

#include "PluginScanCore/FileOperations/KeptRecords.h"
#include "PluginScanCore/FileOperations/QuarantineError.h"
#include "PluginScanCore/FileOperations/QuarantineRecord.h"
#include "PluginScanCore/FileOperations/ReversibleFileMove.h"
#include "PluginScanCore/Inventory/Plugin.h"

#include <vector>

namespace wexla {

/// The Unused folder: bundles taken out of service, kept until the user wants them back.
/// A failure is a `QuarantineError` or a file-system error.
class Quarantine {
public:
    /// What a batch reports as it goes, on the thread that runs it.
    using Batch = ReversibleFileMove<QuarantineRecord>::Batch;

    /// By default `QUENDREL_UNUSED`, or "Unused" in the support folder.
    explicit Quarantine(const std::optional<QString>& dir = std::nullopt);

    const QString& dir() const { return m_dir; }

    /// Newest first, interrupted moves recovered; none, and the manifest named, if it cannot be read.
    KeptRecords<QuarantineRecord> read() const;
    /// For callers to whom records that cannot be read are none, such as a scan that leaves them out.
    std::vector<QuarantineRecord> load() const { return read().records; }

    /// What a move of the plug-in's bundle starts from.
    static QuarantineRecord recordOf(const Plugin& plugin);

    QuarantineRecord moveToUnused(const Plugin& plugin, Date now) const;
    /// Moves a restored bundle in again, under a new record.
    QuarantineRecord reQuarantine(const QuarantineRecord& record, Date now) const;
    void restore(const QuarantineRecord& record) const;

    /// As `reQuarantine` and `restore` of each, with one read of the manifest and one save for all.
    /// A failure is reported to the batch, and those that moved are returned: for a move in, under
    /// their new records.
    std::vector<QuarantineRecord> moveAllToUnused(const std::vector<QuarantineRecord>& records, Date now,
                                                  const Batch& batch) const;
    std::vector<QuarantineRecord> restoreAll(const std::vector<QuarantineRecord>& records,
                                             const Batch& batch) const;

private:
    QString m_dir;
};

} // namespace wexla
