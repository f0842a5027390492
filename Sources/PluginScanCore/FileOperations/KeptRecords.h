#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace wexla {

/// What a manifest of the Unused folder or of the downloads quarantine lists, or that it cannot be read.
template <class Record>
struct KeptRecords {
    std::vector<Record> records;
    /// The manifest, while it cannot be read: its items stay in their holders, listed nowhere, and
    /// nothing writes over it.
    std::optional<QString> unreadableManifest;

    bool operator==(const KeptRecords&) const = default;
};

} // namespace wexla
