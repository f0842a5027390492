/*
 * Takes the password prompt through a wrong and a right answer, a cancelled check, a missing
 * account and a requester that has gone. ask() starts a request whose callbacks append to
 * outcomes, submit() fills in and confirms the open dialog, and the tests then turn the event
 * loop. Comparing the whole list also catches a callback that runs twice.
 */
#include "Helpers/PamStack.h"
#include "Helpers/Screens/Driving.h"
#include "Platform/LinuxDesktop/PasswordAuthentication.h"

#include <QApplication>

namespace wexla::test {

namespace {

class PasswordAuthenticationTest : public testing::Test {
protected:
    void ask(OwnerAuthentication& service)
    {
        service.authenticate(
            "Authenticate to <b>unlock</b>.", guard.get(), [this] { outcomes << "success"; },
            [this] { outcomes << "failure"; });
    }

    static QWidget& dialog() { return *QApplication::activeModalWidget(); }

    // Call this only while a prompt is open, since dialog() dereferences the active modal widget.
    static void submit(const QString& password)
    {
        typeText(dialog(), "password", password);
        find<QPushButton>(dialog(), "confirm").click();
    }

    PasswordAuthentication authentication{pamCheck()};
    std::unique_ptr<QObject> guard = std::make_unique<QObject>();
    QStringList outcomes;
};

} // namespace

TEST_F(PasswordAuthenticationTest, AWrongPasswordAsksAgainAndTheRightOneSucceedsOnce)
{
    ask(authentication);
    submit("guess");
    ASSERT_TRUE(waitUntil([] { return visibleTexts(dialog()).contains("That password was not accepted."); }));
    EXPECT_THAT(outcomes, testing::IsEmpty());

    submit("sésame");
    ASSERT_TRUE(waitUntil([&] { return !outcomes.isEmpty(); }));
    // Gives a second callback the chance to run; without this the list could be compared before a
    // duplicate arrived.
    flushEvents();
    EXPECT_EQ(outcomes, QStringList{"success"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PasswordAuthenticationTest, CancellingDuringTheCheckFailsEvenWithTheRightPassword)
{
    {
        // The service is destroyed at the end of this block, so the test also covers an answer
        // that would come after its end.
        PasswordAuthentication service(pamCheck());
        ask(service);
        submit("sésame");
        // Closed before the result is waited for: cancelling has to win over the correct password.
        dialog().close();
        flushEvents();
    }
    flushEvents();
    EXPECT_EQ(outcomes, QStringList{"failure"});
}

TEST_F(PasswordAuthenticationTest, RefusesWithoutAPromptWhereItCannotAsk)
{
    // Without an account there is nobody to check, so the request fails and no dialog appears.
    PasswordAuthentication nameless({.account = std::nullopt});
    ask(nameless);
    flushEvents();
    EXPECT_EQ(outcomes, QStringList{"failure"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PasswordAuthenticationTest, RunsNothingForAScreenThatHasGone)
{
    ask(authentication);
    // The guard goes while the prompt is still open. The prompt takes the password and closes, but
    // neither callback may run, as both could refer to the lost screen.
    guard.reset();
    submit("sésame");
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    flushEvents();
    EXPECT_THAT(outcomes, testing::IsEmpty());
}

} // namespace wexla::test
