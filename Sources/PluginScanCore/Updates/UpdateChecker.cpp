/*
 * Asks the sources in turn for candidates, keeps the best one per product key, and then compares
 * it with the installed version of each plug-in. Formats of one product share a candidate but are
 * assessed separately, since their installed versions may differ.
 */
#include "PluginScanCore/Updates/UpdateChecker.h"

#include "PluginScanCore/Updates/VersionCompare.h"
#include "Support/Collections.h"

namespace wexla {
namespace {

// A standard 2.0 beats a fallback 9.0. With equal priority and version the holder stays, so the
// order of the sources decides ties.
bool outranks(const UpdateCandidate& challenger, const UpdateCandidate& holder)
{
    if (challenger.priority != holder.priority)
        return challenger.priority > holder.priority;
    return VersionCompare::isNewer(challenger.version, holder.version);
}

void keepBest(QHash<QString, UpdateCandidate>& best, const UpdateCandidate& candidate)
{
    const auto holder = lookUp(best, candidate.productKey);
    // Text that is not a version must not take the place, or it would be what later candidates are
    // compared with.
    if (VersionCompare::isVersion(candidate.version) && (!holder || outranks(candidate, *holder)))
        best.insert(candidate.productKey, candidate);
}

UpdateInfo assess(const Plugin& plugin, const std::optional<UpdateCandidate>& latest)
{
    // Tested before the candidate: without a readable installed version there is nothing to
    // compare, even if a source named a latest one.
    if (!plugin.version || !VersionCompare::isVersion(*plugin.version))
        return {.status = UpdateStatus::unavailable};
    if (!latest)
        return {.status = UpdateStatus::unchecked, .installedVersion = plugin.version};

    const bool isOutdated = VersionCompare::isNewer(latest->version, *plugin.version);
    return {
        .status = isOutdated ? UpdateStatus::updateAvailable : UpdateStatus::upToDate,
        .installedVersion = plugin.version,
        .latestVersion = latest->version,
        .isPaidUpgrade = VersionCompare::hasHigherMajor(latest->version, *plugin.version),
        .source = latest->source,
    };
}

} // namespace

UpdateResults UpdateChecker::check(const std::vector<Plugin>& plugins, std::stop_token stop) const
{
    const auto ask = [&](const auto& source) { return source.candidates(plugins, stop); };

    QHash<QString, UpdateCandidate> best;
    for (const UpdateSource& source : m_sources) {
        // Later sources are skipped, but the loop below still gives every plug-in an entry.
        if (stop.stop_requested())
            break;
        for (const UpdateCandidate& candidate : std::visit(ask, source))
            keepBest(best, candidate);
    }

    UpdateResults results;
    for (const Plugin& plugin : plugins)
        results.insert(plugin.id(), assess(plugin, lookUp(best, plugin.productKey())));
    return results;
}

} // namespace wexla
