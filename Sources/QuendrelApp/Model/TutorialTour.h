#pragma once

#include "WexlaLocalizationKit/Localized.h"

#include <QSet>

#include <array>
#include <optional>

namespace wexla {

struct TutorialStep {
    /// Names the anchor that the step points at.
    const char* id;
    const char* titleKey;
    const char* bodyKey;

    /// The sidebar scrolls such a step's row into view.
    bool isInSidebar() const { return QLatin1StringView(id).startsWith(QLatin1StringView("sidebar-")); }
};

namespace TutorialTour {

inline constexpr auto steps = std::to_array<TutorialStep>({
    {"sidebar-all", localizationKey("All Plugins"), localizationKey("tutorial.step.all")},
    {"sidebar-updates", localizationKey("Updates"), localizationKey("tutorial.step.updates")},
    {"sidebar-session", localizationKey("Session Check"), localizationKey("tutorial.step.session")},
    {"sidebar-licenses", localizationKey("License vault"), localizationKey("tutorial.step.licenses")},
    {"sidebar-insights", localizationKey("Insights"), localizationKey("tutorial.step.insights")},
    {"toolbar-rescan", localizationKey("Rescan"), localizationKey("tutorial.step.rescan")},
});

inline constexpr int stepCount = steps.size();

} // namespace TutorialTour

/// Finds the nearest step whose anchor is among those on the screen.
namespace TutorialTourNav {

std::optional<int> findValidStepAtOrAfter(int startIndex, const QSet<QString>& anchors);
std::optional<int> findValidStepAtOrBefore(int endIndex, const QSet<QString>& anchors);

} // namespace TutorialTourNav

} // namespace wexla
