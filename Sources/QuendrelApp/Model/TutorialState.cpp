/*
 * Runs the guided tour: show() activates it at a step, finish() ends it and stores doneKey, and
 * both signal the change. An automatic start needs two things, in either order: the delay has
 * passed and no hold is in force.
 */
#include "QuendrelApp/Model/TutorialState.h"

#include <QTimer>

#include <utility>

namespace wexla {

namespace {

bool isSidebarStep(int index)
{
    return index >= 0 && index < TutorialTour::stepCount && TutorialTour::steps[index].isInSidebar();
}

} // namespace

TutorialState::TutorialState(UserDefaults& defaults) : m_defaults(defaults) {}

void TutorialState::start()
{
    show(0);
}

void TutorialState::tryAutoShowAfterLaunchDelay(std::chrono::milliseconds delay)
{
    if (m_hasAutoShownThisProcess || m_defaults.boolean(doneKey).value_or(false))
        return;
    // Set before the timer fires, so a second call during the delay starts no second timer.
    m_hasAutoShownThisProcess = true;
    QTimer::singleShot(delay, this, [this] {
        m_isAutomaticStartDue = true;
        // Passing the current hold back in starts the tour at once if nothing holds it; otherwise
        // the start stays due.
        holdAutomaticStart(m_isAutomaticStartHeld);
    });
}

void TutorialState::holdAutomaticStart(bool held)
{
    m_isAutomaticStartHeld = held;
    // The exchange uses up the due start, so a later release cannot start the tour again. While
    // held it is not reached, and the start stays due.
    if (held || !std::exchange(m_isAutomaticStartDue, false))
        return;
    // The user may have taken the tour by hand while the start waited.
    if (!m_isActive && !m_defaults.boolean(doneKey).value_or(false))
        start();
}

void TutorialState::finish()
{
    m_isActive = false;
    m_defaults.set(doneKey, true);
    Q_EMIT changed();
}

void TutorialState::goNext(const QSet<QString>& anchors)
{
    const int next = m_currentIndex + 1;
    // A sidebar step is taken even without its anchor, since the sidebar scrolls the row into
    // view.
    if (const auto index =
            isSidebarStep(next) ? next : TutorialTourNav::findValidStepAtOrAfter(next, anchors))
        show(*index);
    else
        finish();
}

void TutorialState::goBack(const QSet<QString>& anchors)
{
    const int previous = m_currentIndex - 1;
    // From step 0 the search begins at -1 and finds nothing, so the tour stays where it is.
    if (const auto index =
            isSidebarStep(previous) ? previous : TutorialTourNav::findValidStepAtOrBefore(previous, anchors))
        show(*index);
}

void TutorialState::show(int index)
{
    m_currentIndex = index;
    m_isActive = true;
    Q_EMIT changed();
}

} // namespace wexla
