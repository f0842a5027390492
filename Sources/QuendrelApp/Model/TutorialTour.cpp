/*
 * Searches the tour's steps forwards or backwards for the first one whose id is among the given
 * anchors.
 */
#include "QuendrelApp/Model/TutorialTour.h"

namespace wexla::TutorialTourNav {

std::optional<int> findValidStepAtOrAfter(int startIndex, const QSet<QString>& anchors)
{
    // A start past the last step skips the loop, which goNext() takes as the end of the tour.
    for (int index = std::max(startIndex, 0); index < TutorialTour::stepCount; ++index) {
        if (anchors.contains(TutorialTour::steps[index].id))
            return index;
    }
    return std::nullopt;
}

std::optional<int> findValidStepAtOrBefore(int endIndex, const QSet<QString>& anchors)
{
    // Clamped to the last index, so a large end cannot read past the array.
    for (int index = std::min(endIndex, TutorialTour::stepCount - 1); index >= 0; --index) {
        if (anchors.contains(TutorialTour::steps[index].id))
            return index;
    }
    return std::nullopt;
}

} // namespace wexla::TutorialTourNav
