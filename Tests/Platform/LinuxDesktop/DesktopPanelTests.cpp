/*
 * Drives modal file panels and alerts from inside their own event loops. save(), open() and run()
 * block until their dialog closes, so a test first queues what the user would do through
 * whenOpen(), and only then makes the blocking call.
 */
#include "Helpers/Screens/Driving.h"
#include "Platform/LinuxDesktop/DesktopAlerts.h"
#include "Platform/LinuxDesktop/DesktopFilePanels.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace wexla::test {

namespace {

void whenOpen(const std::function<void(QWidget& dialog)>& action)
{
    // A zero timer waits for an event loop, and the next one to run is the dialog's own. That is
    // why whenOpen() has to come before the call that opens the dialog.
    QTimer::singleShot(0, [action] { action(*QApplication::activeModalWidget()); });
}

/// A panel that has not closed a second later is cancelled.
void enterPathWhenOpen(const QString& path)
{
    whenOpen([path](QWidget& dialog) {
        // The QPointer turns null once the dialog is destroyed, so the timer of a panel that
        // closed in time does nothing, even if it fires while a later panel is open.
        QTimer::singleShot(1000, [open = QPointer(&dialog)] {
            if (open)
                open->close();
        });
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // accept() can leave the panel open when the path does not suit it; the timer above then
        // ends the wait.
        static_cast<QDialog&>(dialog).accept();
    });
}

} // namespace

TEST(DesktopFilePanels, ASavedNameGetsTheTypesExtensionAndCancellingGivesNothing)
{
    const SavePanel panel{"plugins.csv", FileType{"CSV", {"csv"}}};
    enterPathWhenOpen(scratchPath("mine"));
    EXPECT_EQ(DesktopFilePanels().save(panel), scratchPath("mine.csv"));

    whenOpen([](QWidget& dialog) { dialog.close(); });
    EXPECT_EQ(DesktopFilePanels().save(panel), std::nullopt);
}

TEST(DesktopFilePanels, ChoosesAFileOfTheTypeOrAnyFolder)
{
    const OpenPanel panel{OpenPanel::Choice::fileOrFolder, FileType{"Sessions", {"rpp", "logicx"}}};
    // Song.logicx is a folder with one of the type's extensions and Plain is a folder with none;
    // both may be chosen.
    for (const QString& path : {writeFile(scratchPath("Song.rpp")), makeFolder(scratchPath("Song.logicx")),
                                makeFolder(scratchPath("Plain"))}) {
        enterPathWhenOpen(path);
        EXPECT_EQ(DesktopFilePanels().open(panel), path);
    }

    // A file of another type is not taken, and the panel stays until it is cancelled.
    enterPathWhenOpen(writeFile(scratchPath("notes.txt")));
    EXPECT_EQ(DesktopFilePanels().open(panel), std::nullopt);
}

TEST(DesktopAlerts, ReturnChoosesTheFirstButtonAndEscapeTheLast)
{
    for (const auto& [key, button] : {std::pair(Qt::Key_Return, 0), std::pair(Qt::Key_Escape, 1)}) {
        whenOpen([key = key](QWidget& dialog) { QTest::keyClick(&dialog, key); });
        EXPECT_EQ(DesktopAlerts().run({.title = "Failed", .buttons = {"Retry", "Quit"}}), button);
    }
}

} // namespace wexla::test
