#include "Helpers/FakeDesktop.h"
#include "Helpers/Testing.h"
#include "Platform/Locations.h"
#include "QuendrelApp/Model/AppUpdater.h"
#include "QuendrelApp/Model/VendorUpdater.h"

namespace wexla::test {

TEST(VendorUpdater, PrefersTheIdentifiedApplicationThenTheUsualPathThenTheWeb)
{
    FakeWorkspace workspace;
    workspace.applications["com.WavesAudio.central"] = scratchPath("Moved.app");
    EXPECT_EQ(VendorUpdater::actionLabel(workspace, "Waves"), "Open downloads page");
    VendorUpdater::open(workspace, "Waves", "Q10");
    EXPECT_EQ(workspace.openedURLs, QList{QUrl("https://www.waves.com/downloads")});

    makeFolder(Locations::inSystem("/Applications/Waves Central.app"));
    EXPECT_EQ(VendorUpdater::actionLabel(workspace, "Waves"), "Open Waves Central");

    makeFolder(scratchPath("Moved.app"));
    VendorUpdater::open(workspace, "Waves", "Q10");
    EXPECT_EQ(workspace.openedApplications, QStringList{scratchPath("Moved.app")});
    EXPECT_EQ(workspace.openedURLs.size(), 1);
}

TEST(AppUpdater, OpensTheDownloadsPageWithoutAFramework)
{
    FakeWorkspace workspace;
    AppUpdater updater(workspace);
    EXPECT_TRUE(updater.canCheckForUpdates());

    updater.checkForDuvEziridiUpdates();
    ASSERT_EQ(workspace.openedURLs.size(), 1);
    EXPECT_TRUE(workspace.openedURLs.first().toString().endsWith("/downloads/#manager"));
}

} // namespace wexla::test
