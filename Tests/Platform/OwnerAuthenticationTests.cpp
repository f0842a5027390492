/*
 * Puts the fake authentication through its three answers and checks that exactly one callback
 * runs, and that it runs from the event queue.
 */
#include "Helpers/FakeDesktop.h"
#include "Helpers/Testing.h"

#include <QCoreApplication>

namespace wexla::test {
namespace {

using Answer = FakeOwnerAuthentication::Answer;

TEST(OwnerAuthentication, RunsTheActionOnceAndOnlyOnALaterTurnAfterTheOwnerAgreed)
{
    for (const Answer answer : {Answer::grant, Answer::refuse, Answer::unavailable}) {
        FakeOwnerAuthentication authentication;
        authentication.answer = answer;
        QObject guard;
        int successes = 0;
        int failures = 0;
        authentication.authenticate(
            "Reason", &guard, [&] { ++successes; }, [&] { ++failures; });
        // Nothing may run inside authenticate() itself; callers can finish their own work first.
        EXPECT_EQ(successes + failures, 0);

        QCoreApplication::sendPostedEvents();
        // The second pass lets a repeated callback show itself.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(successes, answer == Answer::grant ? 1 : 0);
        EXPECT_EQ(failures, answer == Answer::grant ? 0 : 1);
        // Both refuse and unavailable end in failure, but unavailable records no reason.
        EXPECT_EQ(authentication.reasons.size(), answer == Answer::unavailable ? 0 : 1);
    }
}

} // namespace
} // namespace wexla::test
