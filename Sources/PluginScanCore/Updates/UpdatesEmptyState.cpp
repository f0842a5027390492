/*
 * Picks the one message that explains an empty updates list, testing the possible reasons in a
 * fixed order.
 */
#include "PluginScanCore/Updates/UpdatesEmptyState.h"

namespace wexla {

std::optional<UpdatesEmptyState> UpdatesEmptyState::resolve(bool hasEverChecked, qsizetype totalUpdateCount,
                                                            qsizetype visibleUpdateCount,
                                                            qsizetype manualCheckCount)
{
    if (visibleUpdateCount > 0)
        return std::nullopt;
    if (!hasEverChecked)
        return UpdatesEmptyState{Kind::notChecked};
    // Hidden updates come before manual checks: with 3 updates, none visible, and 2 manual checks,
    // the result is `updatesFiltered` with a count of 3.
    if (totalUpdateCount > 0)
        return UpdatesEmptyState{Kind::updatesFiltered, totalUpdateCount};
    if (manualCheckCount > 0)
        return UpdatesEmptyState{Kind::needsManualCheck, manualCheckCount};
    return UpdatesEmptyState{Kind::everythingUpToDate};
}

} // namespace wexla
