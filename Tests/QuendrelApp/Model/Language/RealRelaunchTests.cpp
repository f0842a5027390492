/*
 * Runs the language relaunch with real processes and a real local socket in place of the fakes. A
 * helper executable plays the new instance; it leaves its language and a locked file in a folder
 * that it learns from the environment. Small shell scripts provide the instances that go wrong.
 */
#include "Helpers/Testing.h"
#include "Platform/Linux/DetachedProcessLauncher.h"
#include "Platform/Linux/LocalSocketNotifications.h"
#include "QuendrelApp/Model/Language/LanguageSelection.h"
#include "Support/Files.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/file.h>

namespace wexla::test {
namespace {

using namespace std::chrono_literals;
using Kind = AppRelaunchError::Kind;

class RealRelaunch : public testing::Test {
protected:
    // A launched process inherits the variable, so it must be set before a relaunch. The folder
    // member is already initialised when this body runs.
    RealRelaunch() { qputenv("RELAUNCHED_INSTANCE_FOLDER", folder.toUtf8()); }

    /// Changes to Japanese by way of the executable, and says why that failed if it did.
    std::optional<Kind> failureOfRelaunch(const QString& executable)
    {
        bool hasQuit = false;
        // With an hour's limit, a failure has to be noticed from the process or its answer, or the
        // wait below would fail first.
        AppRelauncher relauncher(launcher, notifications, 1h);
        LanguageSelection selection(relauncher, executable, [&] { hasQuit = true; });
        selection.change(AppLanguage::japanese);

        EXPECT_TRUE(waitUntil([&] { return hasQuit || selection.relaunchError(); }));
        EXPECT_EQ(AppLanguage::selected(), hasQuit ? AppLanguage::japanese : AppLanguage::english);
        return hasQuit ? std::nullopt : std::optional(selection.relaunchError().value().kind());
    }

    static QString executableWith(const QString& contents)
    {
        // The same path is used again on a later call, replacing the earlier script.
        const QString path = writeFile(scratchPath("application"), contents.toUtf8());
        ::chmod(nativePath(path).constData(), 0700);
        return path;
    }

    bool isInstanceRunning() const
    {
        // A lock is released by the system when its holder ends, so being refused it shows that
        // the instance lives. LOCK_NB makes the try return instead of waiting.
        return ::flock(File(folder + "/running", O_RDONLY).descriptor(), LOCK_EX | LOCK_NB) != 0;
    }

    const QString instance = QCoreApplication::applicationDirPath() + "/RelaunchedInstance";
    const QString folder = makeFolder(scratchPath("instance"));
    LogCapture log;
    DetachedProcessLauncher launcher;
    LocalSocketNotifications notifications;
};

TEST_F(RealRelaunch, ASecondProcessTakesOverInTheNewLanguage)
{
    ASSERT_EQ(failureOfRelaunch(instance), std::nullopt);

    EXPECT_EQ(Files::read(folder + "/language"), "ja");
    // The wait is meant to run out: the new instance has to stay alive after the old one has quit.
    EXPECT_FALSE(waitUntil([&] { return !isInstanceRunning(); }, 100ms));
}

TEST_F(RealRelaunch, AProcessThatComesUpInAnotherLanguageIsEnded)
{
    // Another home folder hides the saved choice, so the instance comes up in a different
    // language. exec keeps the process ID, so the language is what fails to match.
    const QString withoutPreferences = "#!/bin/sh\nHOME=\"$HOME/other\" exec '" + instance + "'";
    ASSERT_EQ(failureOfRelaunch(executableWith(withoutPreferences)), Kind::invalidAcknowledgement);

    EXPECT_TRUE(waitUntil([&] { return !isInstanceRunning(); }));
}

TEST_F(RealRelaunch, AProcessThatDiesOrCannotStartFailsWithoutTheWait)
{
    // Which of the two it is depends on how soon it dies.
    EXPECT_THAT(failureOfRelaunch(executableWith("#!/bin/sh\nsleep 0.2")),
                testing::AnyOf(Kind::acknowledgementTimedOut, Kind::applicationDidNotOpen));
    // The script is executable, but its interpreter does not exist, so starting it fails.
    EXPECT_EQ(failureOfRelaunch(executableWith("#!/no/such/interpreter\n")), Kind::applicationDidNotOpen);
    // Written without execute permission, so it is refused before a start.
    EXPECT_EQ(failureOfRelaunch(writeFile(scratchPath("document"))), Kind::notApplicationBundle);
}

} // namespace
} // namespace wexla::test
