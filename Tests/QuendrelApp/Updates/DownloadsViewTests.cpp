#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "Platform/Locations.h"
#include "PluginScanCore/FileOperations/DownloadsCleaner.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Updates/DownloadsView.h"
#include "Support/Files.h"

#include <QClipboard>
#include <QTest>

namespace wexla::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class DownloadsViewTest : public ScreenTest {
protected:
    void open()
    {
        app.setScanned({makePlugin("Big Verb")});
        app.scan();
        view = &show(new DownloadsView(app.model(), screenServices));
    }

    static QString download(const QString& name)
    {
        return writeFile(Locations::expandingTilde("~/Downloads/" + name), "installer");
    }

    RowList& list() { return find<RowList>(*view, "downloadsList"); }

    void quarantine(const QString& path)
    {
        clickInRow(list(), path, "quarantine");
        click(sheet(), "confirm");
    }

    ModelHarness app;
    DownloadsView* view = nullptr;
};

TEST_F(DownloadsViewTest, AnInstallerMovesOnlyAfterConfirmationAndComesBackWithout)
{
    const QString path = download("Big Verb 1.5.0.dmg");
    open();
    EXPECT_EQ(rowText(list(), path),
              "Big Verb 1.5.0.dmg, v1.5.0, updates Big Verb, 9 bytes  ·  " + path + ", Move to Quarantine");

    clickInRow(list(), path, "quarantine");
    pressKey(sheet(), Qt::Key_Escape);
    EXPECT_TRUE(Files::exists(path));

    quarantine(path);
    EXPECT_FALSE(Files::exists(path));
    ASSERT_THAT(rowIDs(list()), ElementsAre("quarantined", testing::_));
    EXPECT_EQ(rowText(list(), "quarantined"), "Quarantined (1)");

    clickInRow(list(), rowIDs(list()).last(), "restore");
    EXPECT_TRUE(Files::exists(path));
    EXPECT_THAT(rowIDs(list()), ElementsAre("found", path));
}

TEST_F(DownloadsViewTest, AFailedMoveOrRestoreIsReportedAndChangesNeitherList)
{
    const QString vanished = download("Vanished.pkg");
    const QString replaced = download("Replaced.pkg");
    open();
    quarantine(replaced);
    const QStringList before = rowIDs(list());

    QFile::remove(vanished);
    quarantine(vanished);
    EXPECT_THAT(app.model().lastError().value_or(""), HasText("Couldn't move “Vanished.pkg” to quarantine."));

    download("Replaced.pkg");
    clickInRow(list(), before.last(), "restore");
    EXPECT_THAT(app.model().lastError().value_or(""), HasText("Couldn't restore “Replaced.pkg”."));
    EXPECT_EQ(rowIDs(list()), before);
}

TEST_F(DownloadsViewTest, AQuarantineWhoseRecordsCannotBeReadSaysSoAndOverwritesNothing)
{
    const QString kept = download("Kept.pkg");
    const QString other = download("Other.pkg");
    open();
    quarantine(kept);
    const QString manifest = DownloadsCleaner::quarantineFolder() + "/manifest.json";
    const QByteArray damaged = Files::read(manifest).chopped(3);
    writeFile(manifest, damaged);

    // As it happens while the screen is shown.
    clickInRow(list(), rowIDs(list()).last(), "restore");
    EXPECT_THAT(app.model().lastError().value_or(""), HasText("Couldn't restore “Kept.pkg”."));
    EXPECT_THAT(rowIDs(list()), ElementsAre("found", other, "quarantined", "unreadable"));
    EXPECT_EQ(rowText(list(), "quarantined"), "Quarantined");
    EXPECT_EQ(rowText(list(), "unreadable"),
              "Couldn't read manifest.json., The installers in the quarantine stay where they are. Until "
                  + manifest
                  + " can be read, they can't be listed or restored, and nothing more can be moved there.");

    quarantine(other);
    EXPECT_THAT(app.model().lastError().value_or(""), HasText("Couldn't move “Other.pkg” to quarantine."));
    EXPECT_EQ(Files::read(manifest), damaged);
    EXPECT_TRUE(Files::exists(other));
    EXPECT_FALSE(Files::exists(kept));
}

TEST_F(DownloadsViewTest, FoldersAreAddedAndRemovedButTheLastOneStays)
{
    open();
    EXPECT_THAT(visibleTexts(*view),
                testing::IsSupersetOf({"Downloads", "No installers found in Downloads"}));
    EXPECT_FALSE(isShown(*view, "removeFolder"));

    const QString archived = writeFile(scratchPath("Archive/Old.zip"));
    panels.answer = scratchPath("Archive");
    click(*view, "addFolder");
    app.settle();
    EXPECT_THAT(rowIDs(list()), ElementsAre("found", archived));

    click(find(*view, "folder-~/Downloads"), "removeFolder");
    EXPECT_THAT(app.model().downloadsFolders(), ElementsAre(scratchPath("Archive")));
    EXPECT_FALSE(isShown(*view, "removeFolder"));

    app.settle();
    const QString newer = writeFile(scratchPath("Archive/New.zip"));
    click(*view, "rescanDownloads");
    app.settle();
    EXPECT_THAT(rowIDs(list()), Contains(newer));
}

TEST_F(DownloadsViewTest, APathCanBeSelectedAndCopied)
{
    const QString path = download("Driver.pkg");
    open();

    const QRect row = list().rowRect(path);
    const QPoint start = row.bottomLeft() + QPoint(6, -14);
    const QPoint end(row.right(), start.y());
    QTest::mousePress(list().viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(list().viewport(), end);
    QTest::mouseRelease(list().viewport(), Qt::LeftButton, {}, end);
    pressKey(*view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_THAT(QApplication::clipboard()->text(), HasText(path));

    find(*view, "rescanDownloads").setFocus();
    EXPECT_FALSE(findWidget(*view, "selectionOverlay"));
}

} // namespace
} // namespace wexla::test
