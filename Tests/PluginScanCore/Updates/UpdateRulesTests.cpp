/*
 * Pins the rules behind the updates view: how two versions are ordered, where a vendor's link
 * leads, how stored preferences are read, and which message an empty list shows. The preference
 * test writes to the standard user defaults, and the order of its steps matters; the other tests
 * call functions on literal values.
 */
#include "Helpers/Testing.h"
#include "Platform/UserDefaults.h"
#include "PluginScanCore/Updates/UpdatePreferences.h"
#include "PluginScanCore/Updates/UpdatesEmptyState.h"
#include "PluginScanCore/Updates/VendorLinks.h"
#include "PluginScanCore/Updates/VersionCompare.h"

namespace wexla::test {
namespace {

TEST(VersionCompare, ComparesRunsOfDigitsAsNumbers)
{
    using Pairs = std::initializer_list<std::pair<const char*, const char*>>;
    // As numbers 10 beats 9, where a text comparison would put 1.9 first. The letters in v1.2b3
    // only separate its runs 1, 2 and 3, so it beats 1.2.
    for (const auto& [newer, older] :
         Pairs{{"1.10", "1.9"}, {"2", "1.99.9"}, {"1.0.0.1", "1"}, {"v1.2b3", "1.2"}}) {
        EXPECT_TRUE(VersionCompare::isNewer(newer, older)) << newer;
        EXPECT_FALSE(VersionCompare::isNewer(older, newer)) << newer;
    }
    // Neither side is newer here. Missing runs count as zero, while leading zeros and the kind of
    // separator don't matter. A run of twenty nines, too long for 64 bits, must not win by
    // overflowing.
    for (const auto& [one, other] :
         Pairs{{"2.0", "2"}, {"", "0"}, {"1..02", "1-2"}, {"1.99999999999999999999", "1"}})
        EXPECT_FALSE(VersionCompare::isNewer(one, other) || VersionCompare::isNewer(other, one)) << one;
}

TEST(VendorLinks, LeadToTheDownloadsPageOrElseToASearch)
{
    EXPECT_EQ(VendorLinks::updateURL("waves audio", "Comp").toString(), "https://www.waves.com/downloads");
    EXPECT_EQ(VendorLinks::curatedHost("waves audio"), "www.waves.com");

    // Left bare, the & would end the value, the # would end the query, and the + could be read as
    // a space.
    EXPECT_EQ(VendorLinks::updateURL("UVI", "A&B+ #1").query(QUrl::FullyEncoded),
              "q=UVI%20A%26B%2B%20%231%20update%20download");
    EXPECT_EQ(VendorLinks::updateURL(std::nullopt, "Comp").query(), "q=Comp update download");
    EXPECT_EQ(VendorLinks::curatedHost("UVI"), std::nullopt);
}

TEST(UpdatePreferences, AValueThatMakesNoSenseReadsAsTheDefault)
{
    UpdatePreferences::setCheckOnlineEnabled(false);
    UpdatePreferences::setCheckInterval(UpdateCheckInterval::weekly);
    // Registering defaults after the user has chosen must not overwrite the choices.
    UpdatePreferences::registerDefaults();
    EXPECT_FALSE(UpdatePreferences::checkOnlineEnabled());
    EXPECT_EQ(UpdatePreferences::checkInterval(), UpdateCheckInterval::weekly);

    // The text is no switch, interval or time, so reading gives on, daily and no last check.
    for (const char* key : {"checkUpdatesOnline", "checkUpdatesInterval", "checkUpdatesLastCheckedAt"})
        UserDefaults::standard().set(key, "never");
    EXPECT_TRUE(UpdatePreferences::checkOnlineEnabled());
    EXPECT_EQ(UpdatePreferences::checkInterval(), UpdateCheckInterval::daily);
    EXPECT_EQ(UpdatePreferences::lastCheckedAt(), std::nullopt);
}

TEST(UpdatesEmptyState, SaysUpToDateOnlyWhenNothingElseApplies)
{
    using enum UpdatesEmptyState::Kind;
    // A third argument above zero means there is no empty state, even before a check. With zero
    // there, the cases are tried in order: not checked, 3 filtered updates, 2 manual checks, up to
    // date.
    EXPECT_EQ(UpdatesEmptyState::resolve(false, 3, 1, 2), std::nullopt);
    EXPECT_EQ(UpdatesEmptyState::resolve(false, 3, 0, 2), UpdatesEmptyState{notChecked});
    EXPECT_EQ(UpdatesEmptyState::resolve(true, 3, 0, 2), (UpdatesEmptyState{updatesFiltered, 3}));
    EXPECT_EQ(UpdatesEmptyState::resolve(true, 0, 0, 2), (UpdatesEmptyState{needsManualCheck, 2}));
    EXPECT_EQ(UpdatesEmptyState::resolve(true, 0, 0, 0), UpdatesEmptyState{everythingUpToDate});
}

} // namespace
} // namespace wexla::test
