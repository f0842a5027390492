#pragma once

#include "Platform/UserDefaults.h"
#include "QuendrelApp/Model/TutorialTour.h"

#include <QObject>

#include <chrono>

namespace wexla {

/// Whether the guided tour is running, and at which step.
class TutorialState : public QObject {
    Q_OBJECT

public:
    static constexpr auto doneKey = "tutorialTourDone";

    explicit TutorialState(UserDefaults& defaults = UserDefaults::standard());

    bool isActive() const { return m_isActive; }
    int currentIndex() const { return m_currentIndex; }
    const TutorialStep& currentStep() const { return TutorialTour::steps[m_currentIndex]; }

    /// From the first step, whether or not the user has seen the tour.
    void start();
    /// Once in a process, and only until the user has ended the tour.
    void tryAutoShowAfterLaunchDelay(std::chrono::milliseconds delay = std::chrono::milliseconds(800));
    /// While held, a start by itself waits, and comes once the hold ends.
    void holdAutomaticStart(bool held);
    /// For good: it will not start by itself again.
    void finish();

    /// Both pass over steps whose anchor is not on the screen; after the last, the tour ends.
    void goNext(const QSet<QString>& anchors);
    void goBack(const QSet<QString>& anchors);

Q_SIGNALS:
    void changed();

private:
    void show(int index);

    UserDefaults& m_defaults;
    bool m_isActive = false;
    int m_currentIndex = 0;
    bool m_hasAutoShownThisProcess = false;
    bool m_isAutomaticStartHeld = false;
    bool m_isAutomaticStartDue = false;
};

} // namespace wexla
