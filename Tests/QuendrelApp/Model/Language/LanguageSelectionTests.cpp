/*
 * Exercises a language change from both ends with a fake launcher and fake notifications. The
 * running application saves the choice, starts a new instance with a token and language in its
 * environment, and quits once that instance acknowledges both. If that fails, the instance is
 * ended, the saved choice is taken back and an error is kept. The later tests play the new
 * instance, which posts its acknowledgement when its main window is ready.
 */
#include "Helpers/FakeInstances.h"
#include "Helpers/Testing.h"
#include "Platform/Locations.h"
#include "Platform/UserDefaults.h"
#include "QuendrelApp/Model/Language/LanguageRelaunchAcknowledgement.h"
#include "QuendrelApp/Model/Language/LanguageSelection.h"
#include "Support/FileTree.h"

#include <QCoreApplication>

namespace wexla::test {
namespace {

using namespace std::chrono_literals;
using Acknowledgement = LanguageRelaunchAcknowledgement;
using Kind = AppRelaunchError::Kind;

// Member order matters: the relauncher refers to the launcher and notifications, and the selection
// to the relauncher, so they are declared in that order.
class LanguageChange : public testing::Test {
protected:
    /// Answers as the latest instance would, but for the entries given.
    void acknowledge(const QJsonObject& differences = {})
    {
        // Needs a launch to have been recorded, as back() on an empty vector is undefined.
        const FakeInstanceLauncher::Launch& launch = launcher.launches.back();
        QJsonObject userInfo{
            {"token", launch.environment.value("WEXLA_MANAGER_RELAUNCH_TOKEN")},
            {"processID", launch.processID},
            {"language", launch.environment.value("WEXLA_MANAGER_RELAUNCH_LANGUAGE")},
        };
        // An entry given as null replaces the value with null rather than removing the key.
        for (const QString& key : differences.keys())
            userInfo[key] = differences[key];
        notifications.post("com.tarvost.wexla.manager.language-relaunch-ready", userInfo);
    }

    // Waits for the relaunch to end, then checks that the error, the selection and the stored
    // preferences agree and that nothing has quit. A failed ASSERT leaves just this helper.
    void expectRolledBack(Kind cause, const LanguageSelection& failed) const
    {
        ASSERT_TRUE(waitUntil([&] { return !failed.isRelaunching(); }));
        ASSERT_TRUE(failed.relaunchError());
        EXPECT_EQ(failed.relaunchError()->kind(), cause);
        EXPECT_THAT(failed.relaunchErrorMessage(), HasText("Please try changing the language again."));
        EXPECT_EQ(failed.selectedLanguage(), AppLanguage::english);
        // Read from disk: the rollback must leave an empty dictionary, not a stored "en".
        EXPECT_EQ(PropertyList::dictionaryAt(PreferenceDomain::physicalPath(PreferenceDomain::applicationID)),
                  PropertyList(PropertyList::Dictionary()));
        EXPECT_EQ(quitCount, 0);
    }

    void expectRolledBack(Kind cause) const { expectRolledBack(cause, selection); }

    static void makePreferencesUnwritable()
    {
        // A plain file takes the folder's place, so nothing can be written beneath that path.
        FileTree::remove(Locations::inHome("Library/Preferences"));
        writeFile(Locations::inHome("Library/Preferences"));
    }

    LogCapture log;
    FakeInstanceLauncher launcher;
    FakeInstanceNotifications notifications;
    // An hour is far beyond a test's run, so no failure here can come from the time limit.
    AppRelauncher relauncher{launcher, notifications, 1h};
    int quitCount = 0;
    LanguageSelection selection{relauncher, "application", [this] { ++quitCount; }};
};

TEST_F(LanguageChange, QuitsOnceAndOnlyAfterTheAcknowledgement)
{
    // English is already in use and starts nothing; German comes while Japanese is pending and is
    // ignored. One launch remains.
    selection.change(AppLanguage::english);
    selection.change(AppLanguage::japanese);
    selection.change(AppLanguage::german);
    ASSERT_EQ(launcher.launches.size(), 1);

    // A foreign token, or one that is not even text, must neither complete the relaunch nor fail
    // it.
    acknowledge({{"token", "of another relaunch"}});
    acknowledge({{"token", 7}});
    drainEvents();
    EXPECT_TRUE(selection.isRelaunching());
    EXPECT_EQ(quitCount, 0);

    // The first answer completes the relaunch. The repeat and the wrong language arrive too late
    // to quit again or to end the new instance.
    acknowledge();
    acknowledge();
    acknowledge({{"language", "en"}});
    drainEvents();
    EXPECT_EQ(quitCount, 1);
    EXPECT_FALSE(launcher.launches[0].wasTerminated);
    EXPECT_EQ(AppLanguage::selected(), AppLanguage::japanese);
}

TEST_F(LanguageChange, TheWrongProcessOrLanguageIsEndedAndRolledBack)
{
    // The token is right in these cases, so the answer is taken as meant for this relaunch, and
    // the wrong value makes it fail. German was asked for, so "en" is wrong, and this process's
    // own ID is not that of the launched one.
    const QJsonObject cases[] = {
        {{"language", "en"}},
        {{"language", QJsonValue()}},
        {{"processID", QCoreApplication::applicationPid()}},
        {{"processID", "many"}},
    };
    for (const QJsonObject& differences : cases) {
        selection.change(AppLanguage::german);
        acknowledge(differences);
        expectRolledBack(Kind::invalidAcknowledgement);
        EXPECT_TRUE(launcher.launches.back().wasTerminated);
        // Clears the error so that the next round cannot pass on the previous one.
        selection.clearRelaunchError();
    }
}

TEST_F(LanguageChange, ASilentInstanceIsEndedAndRolledBack)
{
    // Shares the fixture's launcher and notifications but gives up after a millisecond.
    AppRelauncher impatient(launcher, notifications, 1ms);
    LanguageSelection hasty(impatient, "application", [this] { ++quitCount; });
    hasty.change(AppLanguage::french);
    ASSERT_TRUE(waitUntil([&] { return launcher.launches[0].wasTerminated; }));

    // An answer after the time limit must not revive the relaunch; the quit count is checked to be
    // still 0.
    acknowledge();
    drainEvents();
    expectRolledBack(Kind::acknowledgementTimedOut, hasty);
}

TEST_F(LanguageChange, AnInstanceThatNeverStartsIsRolledBack)
{
    launcher.losesInstance = true;
    selection.change(AppLanguage::korean);
    expectRolledBack(Kind::applicationDidNotOpen);

    launcher.failure = Error("No room.");
    selection.change(AppLanguage::korean);
    expectRolledBack(Kind::applicationDidNotOpen);
    // Index 1 is the second line, as the lost instance before it has logged the first.
    EXPECT_EQ(log.lines().value(1), "WEXLA Manager language relaunch failed: No room.");

    // The launch failure is still set, yet the bundle error is reported, so the bundle is looked
    // for before a start is tried.
    launcher.findsBundle = false;
    selection.change(AppLanguage::korean);
    expectRolledBack(Kind::notApplicationBundle);
}

TEST_F(LanguageChange, AChoiceThatCannotBeSavedStartsNothing)
{
    // The choice is saved before anything is launched, so a failed save ends the change at once
    // and no waiting is needed.
    makePreferencesUnwritable();
    selection.change(AppLanguage::spanish);

    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_FALSE(selection.isRelaunching());
    EXPECT_TRUE(selection.relaunchError());
}

TEST_F(LanguageChange, SaysSoWhenThePreviousChoiceCannotBeRestored)
{
    // The choice is saved while that still works; then the instance exits and the rollback cannot
    // write. Spanish therefore stays selected, and the message asks for a manual restart.
    selection.change(AppLanguage::spanish);
    makePreferencesUnwritable();
    Q_EMIT launcher.launches[0].instance->exited();

    EXPECT_FALSE(selection.isRelaunching());
    EXPECT_EQ(selection.selectedLanguage(), AppLanguage::spanish);
    EXPECT_THAT(selection.relaunchErrorMessage(), HasText("Quit and reopen it"));
}

TEST_F(LanguageChange, ANewerRelaunchReplacesThePendingOne)
{
    QStringList completed;
    relauncher.openNewInstance(AppLanguage::german, "application",
                               [&](const auto&) { completed.append("first"); });
    // Posted, but no events are drained before the second launch, so the first relaunch is still
    // pending when it is replaced. Its callback must not run, and its instance is ended.
    acknowledge();
    relauncher.openNewInstance(AppLanguage::french, "application",
                               [&](const auto&) { completed.append("second"); });
    acknowledge();
    drainEvents();

    EXPECT_EQ(completed, QStringList{"second"});
    EXPECT_TRUE(launcher.launches[0].wasTerminated);
}

class NewInstance : public testing::Test {
protected:
    NewInstance()
    {
        // These two variables mark a process as started by a relaunch; a test removes one to
        // imitate an ordinary launch.
        environment.insert(Acknowledgement::tokenVariable, "token");
        environment.insert(Acknowledgement::languageVariable, "de");
    }

    // The window counts as ready from the given look on, and the counter shows how often it was
    // asked for.
    void launchWithWindowAtLook(int look, int attempts)
    {
        Acknowledgement::postWhenMainWindowIsReady(
            notifications, [this, look] { return ++looks >= look; }, environment, attempts);
    }

    QProcessEnvironment environment;
    FakeInstanceNotifications notifications;
    int looks = 0;
};

TEST_F(NewInstance, WaitsForItsWindowAndReportsTheLanguageThatItReallyHas)
{
    // Two attempts allow two further looks after the first, so a window ready at the third is just
    // in time.
    launchWithWindowAtLook(3, 2);
    EXPECT_TRUE(notifications.posted.empty());

    ASSERT_TRUE(waitUntil([&] { return looks == 3; }));
    // The environment asks for "de", but the process runs in English and must say so; otherwise
    // the old instance could not notice a wrong language.
    const QJsonObject expected{
        {"token", "token"}, {"processID", QCoreApplication::applicationPid()}, {"language", "en"}};
    EXPECT_EQ(notifications.posted, std::vector<QJsonObject>(1, expected));
}

TEST_F(NewInstance, StaysSilentWithoutAWindowOrOnAnOrdinaryLaunch)
{
    // With no attempts left after the first look, a window ready at the second comes too late.
    launchWithWindowAtLook(2, 0);
    environment.remove(Acknowledgement::languageVariable);
    // The window is ready at once here, so the lacking variable alone keeps the instance silent.
    launchWithWindowAtLook(0, 100);

    EXPECT_FALSE(waitUntil([&] { return !notifications.posted.empty(); }, 150ms));
}

} // namespace
} // namespace wexla::test
