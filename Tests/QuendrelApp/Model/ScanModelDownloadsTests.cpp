/*
 * Exercises the list of installers found in the watched downloads folders, and their way into
 * quarantine and back. The fixture puts one installer in the home's Downloads folder and another
 * in a folder that is not watched until a test adds it. The later tests hold one scan at scanGate
 * while another runs, which fixes the order in which results arrive.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Platform/Locations.h"
#include "Support/Collections.h"
#include "Support/Files.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

namespace wexla::test {
namespace {

// The member initialisers run before the constructor body, so both installers are on disk by the
// time of the first scan. otherInstaller is built from otherFolder and must stay declared after
// it.
class DownloadsTest : public ModelTest {
protected:
    DownloadsTest()
    {
        install({.name = "Big Verb"});
        scan();
    }

    QStringList found() { return mapped<QStringList>(model().downloadsItems(), &DownloadsItem::fileName); }

    const QString installer = writeFile(Locations::inHome("Downloads/Big Verb 1.0.dmg"));
    const QString otherFolder = makeFolder(scratchPath("Installers"));
    const QString otherInstaller = writeFile(otherFolder + "/Comp.pkg");
};

} // namespace

TEST_F(DownloadsTest, AnInstallerGoesToTheQuarantineAndBackAcrossScans)
{
    // Taken before the second scan, to check that an item from an older result can still be moved.
    const DownloadsItem shownEarlier = model().downloadsItems().at(0);
    EXPECT_EQ(shownEarlier.matchedPlugin, "Big Verb");
    scan();

    model().moveDownloadToQuarantine(shownEarlier);
    EXPECT_THAT(found(), IsEmpty());
    EXPECT_FALSE(Files::exists(installer));
    restart();
    // After the restart the record must come from storage. The assertion also guards the front()
    // call that follows.
    ASSERT_THAT(model().quarantinedDownloads(), ElementsAre(shownEarlier));

    model().restoreDownload(model().quarantinedDownloads().front());
    EXPECT_THAT(found(), ElementsAre("Big Verb 1.0.dmg"));
    EXPECT_THAT(model().quarantinedDownloads(), IsEmpty());
    EXPECT_TRUE(Files::exists(installer));
}

TEST_F(DownloadsTest, AFailedMoveIsReportedAndChangesNoList)
{
    const DownloadsItem item = model().downloadsItems().at(0);
    model().moveDownloadToQuarantine(item);

    // The file has already left its folder, so the second move of the same item fails.
    model().moveDownloadToQuarantine(item);
    EXPECT_THAT(model().lastError(), Optional(HasText("Couldn't move “Big Verb 1.0.dmg” to quarantine.\n")));
    // Occupies the original location, so the restore has to refuse rather than overwrite the new
    // file.
    writeFile(installer);
    model().restoreDownload(item);
    EXPECT_EQ(model().lastError(),
              "Couldn't restore “Big Verb 1.0.dmg”.\nSomething is already at the original location.");

    EXPECT_THAT(found(), IsEmpty());
    EXPECT_THAT(model().quarantinedDownloads(), SizeIs(1));
}

// The absolute path and "~/Downloads" name the same folder, so adding it again makes no second
// entry. Removing the sole folder is ignored; once another has been added, the first can go, and
// that choice survives a restart.
TEST_F(DownloadsTest, FoldersAreListedOnceAndTheLastOneStays)
{
    model().addDownloadsFolder(Locations::inHome("Downloads"));
    model().removeDownloadsFolder("~/Downloads");
    EXPECT_THAT(model().downloadsFolders(), ElementsAre("~/Downloads"));

    model().addDownloadsFolder(otherFolder);
    model().removeDownloadsFolder(model().downloadsFolders().front());
    restart();

    EXPECT_THAT(model().downloadsFolders(), ElementsAre(otherFolder));
    EXPECT_THAT(found(), ElementsAre("Comp.pkg"));
}

TEST_F(DownloadsTest, AnOlderScanNeverReplacesANewerResult)
{
    scanGate.close();
    model().scanDownloads();
    scanGate.waitForArrival();
    // The held scan stays at the gate while later ones pass, so the newer result with two items is
    // published first.
    scanGate.admitLaterArrivals();
    model().addDownloadsFolder(otherFolder);
    ASSERT_TRUE(waitUntil([&] { return found().size() == 2; }));

    // Releases the older scan, which started with one folder. Had it been published, Comp.pkg
    // would vanish from the list.
    scanGate.open();
    settle();

    EXPECT_THAT(found(), ElementsAre("Big Verb 1.0.dmg", "Comp.pkg"));
}

TEST_F(DownloadsTest, AMoveDuringAScanIsFollowedByAFreshOne)
{
    scanGate.close();
    model().addDownloadsFolder(otherFolder);
    scanGate.waitForArrival();
    scanGate.admitLaterArrivals();

    model().moveDownloadToQuarantine(model().downloadsItems().at(0));

    // The gate is still closed for the first scan, so this result has to come from one started
    // after the move.
    EXPECT_TRUE(waitUntil([&] { return found() == QStringList{"Comp.pkg"}; }));
}

} // namespace wexla::test
