/*
 * Follows update checks from the moment they are due to the number on the Dock badge. The fixture
 * installs plug-ins and publishes a small catalog; tests then start a check by a scan, by the
 * timer or by hand, and look at the offers, the badge and the requests that reached the network.
 * Several hold the network back, so that a scan, a move or quitting can overtake a check that is
 * still waiting. Preferences decide whether a check starts at all, so a test that wants to start
 * its own turns the automatic one off before it scans.
 */
#include "Helpers/Model/ModelHarness.h"
#include "Platform/Locations.h"
#include "PluginScanCore/Updates/UpdatePreferences.h"

#include <QDir>
#include <QTimer>

using testing::IsEmpty;
using testing::SizeIs;

namespace wexla::test {
namespace {

// In seconds, and a double so that the cases can use parts of a day, such as 0.9.
constexpr double day = 86'400;

// Comp is installed in two formats and Verb in one. The badge counts installations, so all three
// give "3", while product verification counts two products.
class UpdateTest : public ModelTest {
protected:
    UpdateTest()
    {
        install({.name = "Comp"});
        install({.name = "Comp", .format = PluginFormat::au});
        install({.name = "Verb"});
        publishCatalog({{"Comp", "1.5.0"}, {"Verb", "2.0.0"}});
    }

    void scanWithoutChecking()
    {
        // The preference stays off after the scan, so later scans in the same test don't start a
        // check either.
        UpdatePreferences::setCheckInterval(UpdateCheckInterval::off);
        scan();
    }

    /// Starts a manual check and leaves it waiting for the network.
    void startSlowCheck()
    {
        // The hold has to come before the check, or the answer could arrive at once. Waiting for a
        // request makes sure that the check is really under way.
        https->hold();
        model().checkUpdates();
        ASSERT_TRUE(waitUntil([&] { return !https->requests().empty(); }));
    }

    std::optional<QString> offered(const QString& name)
    {
        // A plug-in without a result gets a default one, whose latest version is empty. So nullopt
        // also stands for "never checked".
        return model().updates().value(plugin(name).id()).latestVersion;
    }
};

} // namespace

TEST_F(UpdateTest, TheFirstScanChecksAndLaterStartsAnswerFromTheCache)
{
    EXPECT_EQ(model().catalogHealth().freshness, CatalogFreshness::unavailable);
    scan();
    EXPECT_TRUE(model().hasEverCheckedUpdates());
    EXPECT_EQ(model().catalogHealth().freshness, CatalogFreshness::current);
    EXPECT_THAT(model().productVerification().verified, SizeIs(2));

    restart();

    EXPECT_EQ(model().dockBadge(), "3");
    // One request for both runs: the badge after the restart comes from the cache.
    EXPECT_THAT(https->requests(), SizeIs(1));
}

TEST_F(UpdateTest, TheAutomaticCheckRunsOnlyWhenDue)
{
    // The limit itself counts as due: a daily check isn't due after 0.9 days but is after exactly
    // 1. Weekly means 7 days and monthly 30. A negative number puts the last check in the future,
    // which isn't due.
    const struct {
        bool online;
        UpdateCheckInterval interval;
        double daysAgo;
        bool isDue;
    } cases[] = {
        {true, UpdateCheckInterval::daily, 0.9, false},  {true, UpdateCheckInterval::daily, 1, true},
        {true, UpdateCheckInterval::weekly, 6.9, false}, {true, UpdateCheckInterval::weekly, 7, true},
        {true, UpdateCheckInterval::monthly, 29, false}, {true, UpdateCheckInterval::monthly, 30, true},
        {true, UpdateCheckInterval::daily, -2, false},   {true, UpdateCheckInterval::off, 99, false},
        {false, UpdateCheckInterval::daily, 99, false},
    };
    scanWithoutChecking();
    auto* timer = model().findChild<QTimer*>();
    EXPECT_EQ(timer->intervalAsDuration(), std::chrono::hours(1));

    for (const auto& [online, interval, daysAgo, isDue] : cases) {
        UpdatePreferences::setCheckOnlineEnabled(online);
        UpdatePreferences::setCheckInterval(interval);
        UpdatePreferences::setLastCheckedAt(Date::now().plusSeconds(-daysAgo * day));
        // Read back from the preferences, so that a difference further down means a new check and
        // not a value that was rounded when it was stored.
        const auto lastCheck = UpdatePreferences::lastCheckedAt();
        // Fires the timer's signal directly, as its real interval is an hour.
        QMetaObject::invokeMethod(timer, "timeout");
        settle();
        EXPECT_EQ(UpdatePreferences::lastCheckedAt() != lastCheck, isDue) << rawValue(interval) << daysAgo;
    }
}

TEST_F(UpdateTest, AManualCheckAlsoWeighsLocalInstallers)
{
    scan();
    EXPECT_EQ(offered("Verb"), "2.0.0");
    writeFile(Locations::inHome("Downloads/Verb 2.1.0.dmg"));

    model().checkUpdates();
    EXPECT_TRUE(model().isCheckingUpdates());
    settle();

    EXPECT_FALSE(model().isCheckingUpdates());
    // The installer's 2.1.0 beats the catalog's 2.0.0.
    EXPECT_EQ(offered("Verb"), "2.1.0");
}

TEST_F(UpdateTest, AnAutomaticCheckKeepsWhatTheInstallersInDownloadsVouchFor)
{
    const struct {
        const char* trigger;
        std::function<void()> check;
    } triggers[] = {
        {"the hourly tick", [&] { QMetaObject::invokeMethod(model().findChild<QTimer*>(), "timeout"); }},
        {"the refresh after a scan", [&] { model().scan(); }},
    };
    install({.name = "Delay"});
    // The catalog offers less than the installer of Verb, and knows nothing of Delay.
    writeFile(Locations::inHome("Downloads/Verb 2.1.0.dmg"));
    writeFile(Locations::inHome("Downloads/Delay 1.2.0.pkg"));
    scan();
    // Only a manual check weighs the local installers, so this one sets up the offers that the
    // automatic checks must then keep.
    model().checkUpdates();
    settle();
    ASSERT_EQ(offered("Verb"), "2.1.0");
    ASSERT_EQ(offered("Delay"), "1.2.0");
    // Two of Comp, one of Verb and one of Delay.
    ASSERT_EQ(model().dockBadge(), "4");

    for (const auto& [trigger, check] : triggers) {
        const Date dayAgo = Date::now().plusSeconds(-1.5 * day);
        UpdatePreferences::setLastCheckedAt(dayAgo);
        check();
        settle();

        // Shows that a check did run. Without this, offers that stay the same would prove nothing.
        EXPECT_NE(UpdatePreferences::lastCheckedAt(), dayAgo) << trigger;
        EXPECT_EQ(offered("Verb"), "2.1.0") << trigger;
        EXPECT_EQ(offered("Delay"), "1.2.0") << trigger;
        EXPECT_EQ(model().dockBadge(), "4") << trigger;
    }
}

TEST_F(UpdateTest, ABundleThatComesBackShowsTheUpdateItHadBeforeItLeft)
{
    writeFile(Locations::inHome("Downloads/Verb 2.1.0.dmg"));
    scanWithoutChecking();
    model().checkUpdates();
    settle();
    const Plugin verb = plugin("Verb");
    bool shownWithoutItsUpdate = false;
    const QObject observer;
    // Looks at every notification and not just at the end, so that even a short moment in which
    // Verb is listed without its update is caught.
    model().observe(Change::inventory | Change::updates, &observer, [&] {
        shownWithoutItsUpdate |= model().row(verb.id()) && !model().updates().contains(verb.id());
    });
    const std::function<void()> returns[] = {
        [&] {
            model().performMoveToUnused({verb}, "Move");
            settle();
            model().restore(model().unused().at(0));
        },
        [&] {
            model().performUninstallToTrash({verb}, "Uninstall");
            settle();
            undo();
        },
        [&] {
            const QString aside = verb.path + ".aside";
            // Moves the bundle behind the model's back. The scan between the two renames is what
            // makes the model see it leave.
            ASSERT_TRUE(QDir().rename(verb.path, aside));
            scan();
            ASSERT_TRUE(QDir().rename(aside, verb.path));
            scan();
        },
    };
    for (const auto& comeBack : returns) {
        comeBack();
        settle();
        EXPECT_EQ(offered("Verb"), "2.1.0");
        EXPECT_EQ(model().dockBadge(), "3");
    }
    EXPECT_FALSE(shownWithoutItsUpdate);

    // Nothing remembered: a new installation is answered from the caches and the local installers.
    install({.name = "Verb", .version = "1.1.0"});
    // The interval is still off, so the offer can't come from a new check.
    scan();
    EXPECT_EQ(offered("Verb"), "2.1.0");
}

TEST_F(UpdateTest, OfflineNothingIsRequestedAndWithoutPluginsNothingIsChecked)
{
    UpdatePreferences::setCheckOnlineEnabled(false);
    // Nothing has been scanned yet, so there are no plug-ins to check and the check doesn't start.
    model().checkUpdates();
    EXPECT_FALSE(model().isCheckingUpdates());
    scan();
    EXPECT_FALSE(model().hasEverCheckedUpdates());

    // Offline, a manual check still runs to its end and counts as a check, but without a request.
    model().checkUpdates();
    settle();

    EXPECT_TRUE(model().hasEverCheckedUpdates());
    EXPECT_THAT(https->requests(), IsEmpty());
    // Asked anew each time: the reason follows the preference at once, without another check.
    const auto reason = [&] { return model().productVerification().manualCheck.at(0).reason; };
    EXPECT_EQ(reason(), ManualCheckReason::onlineCheckingDisabled);
    UpdatePreferences::setCheckOnlineEnabled(true);
    EXPECT_EQ(reason(), ManualCheckReason::noVerifiedLatestVersionSource);
}

TEST_F(UpdateTest, ACheckSupersededByAScanPublishesNothing)
{
    scanWithoutChecking();
    startSlowCheck();

    // The scan ends the check straight away. The answer released afterwards comes too late and
    // must not be published.
    model().scan();
    EXPECT_FALSE(model().isCheckingUpdates());
    https->release();
    settle();

    EXPECT_EQ(offered("Verb"), std::nullopt);
    EXPECT_FALSE(model().hasEverCheckedUpdates());
}

TEST_F(UpdateTest, AnAutomaticCheckOfAnEarlierInventoryPublishesNothing)
{
    https->hold();
    model().scan();
    ASSERT_TRUE(waitUntil([&] { return !https->requests().empty(); }));
    const Plugin verb = plugin("Verb");

    model().performMoveToUnused({verb}, "Move");
    // Waits for the move alone, as the check is still held. Its answer then belongs to an
    // inventory that had Verb in it.
    ASSERT_TRUE(waitUntil([&] { return !model().isMovingPlugins(); }));
    https->release();
    settle();

    EXPECT_FALSE(model().updates().contains(verb.id()));
    EXPECT_FALSE(model().hasEverCheckedUpdates());
}

TEST_F(UpdateTest, QuittingDoesNotWaitForTheNetwork)
{
    scanWithoutChecking();
    startSlowCheck();

    // The request is still held here, so quitting has to give up the check. An abandoned check
    // leaves no date behind.
    quit();
    drainEvents();

    EXPECT_EQ(UpdatePreferences::lastCheckedAt(), std::nullopt);
}

TEST_F(UpdateTest, AResultLastsOnlyWhileItsPluginIsUnchanged)
{
    scan();
    install({.name = "Verb", .version = "2.0.0"});

    scan();

    // Verb now has the catalog's 2.0.0, so its old offer is void and only the two of Comp are left
    // on the badge.
    EXPECT_EQ(model().updates().value(plugin("Verb").id()).status, UpdateStatus::upToDate);
    EXPECT_EQ(model().dockBadge(), "2");
}

TEST_F(UpdateTest, TheBadgeLeavesOutWhatTheUserSilenced)
{
    scan();
    const Plugin comp = plugin("Comp");
    const std::function<void()> silencers[] = {
        [&] { model().snoozeUpdate(comp); },
        [&] { model().setManualUpToDate(comp.productKey(), comp.version, "Mark"); },
        [&] { model().hideProducts({comp}); },
    };
    // Each of these acts on the product, so both installations of Comp drop out and 3 becomes 1.
    // The undo brings them back.
    for (const auto& silence : silencers) {
        silence();
        EXPECT_EQ(model().dockBadge(), "1");
        undo();
        EXPECT_EQ(model().dockBadge(), "3");
    }

    // Neither of the next two silences Comp: the offer is 1.5.0 and not 1.4.0, and the installed
    // version isn't 0.9.0. Hiding paid upgrades takes out Verb, which leaves 2.
    model().setSnoozed(comp.productKey(), "1.4.0", "Snooze an earlier offer");
    model().setManualUpToDate(comp.productKey(), "0.9.0", "Mark an earlier install");
    model().setHidePaidUpgrades(true);
    EXPECT_EQ(model().dockBadge(), "2");
    restart();
    EXPECT_EQ(model().dockBadge(), "2");
    model().hideVendorKey("acme", "Hide");
    // With nothing left to count there is no badge at all, rather than a "0".
    EXPECT_EQ(model().dockBadge(), std::nullopt);
}

} // namespace wexla::test
