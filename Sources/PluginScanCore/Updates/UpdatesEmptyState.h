#pragma once

#include <QtGlobal>

#include <optional>

namespace wexla {

/// Why the updates screen has no row to show.
struct UpdatesEmptyState {
    enum class Kind { needsManualCheck, updatesFiltered, notChecked, everythingUpToDate };

    Kind kind = Kind::notChecked;
    /// The products that need a manual check, or the updates that are filtered out.
    qsizetype count = 0;

    /// Nothing while an update is visible.
    static std::optional<UpdatesEmptyState> resolve(bool hasEverChecked, qsizetype totalUpdateCount,
                                                    qsizetype visibleUpdateCount, qsizetype manualCheckCount);

    bool operator==(const UpdatesEmptyState&) const = default;
};

} // namespace wexla
