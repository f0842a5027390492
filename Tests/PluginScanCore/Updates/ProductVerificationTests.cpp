/*
 * Checks how ProductVerification::summarize groups the formats of a product into one item and puts
 * it under either verified or manualCheck. Its input is a list of plug-ins and a map from their
 * ids to update results, where an id without a result is allowed. The tests also fix what an item
 * shows and how items are sorted.
 */
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "PluginScanCore/Updates/ProductVerification.h"
#include "Support/Collections.h"

namespace wexla::test {
namespace {

using enum ManualCheckReason;
using enum UpdateStatus;

TEST(ProductVerification, AProductIsVerifiedOnlyAsFarAsItsFormatsAre)
{
    struct Case {
        std::optional<UpdateStatus> vst3;
        std::optional<UpdateStatus> au;
        bool isOnline;
        std::optional<ManualCheckReason> reason;
    };
    // An update in one format verifies the product even if the other is unavailable, but an
    // up-to-date format does not make up for an unavailable or missing one. In the last row the
    // unchecked format decides the reason, so being offline is named before the unreadable
    // version.
    const Case cases[]{
        {upToDate, upToDate, false, std::nullopt},
        {unavailable, updateAvailable, true, std::nullopt},
        {upToDate, unavailable, true, installedVersionUnavailable},
        {unavailable, unavailable, false, installedVersionUnavailable},
        {upToDate, std::nullopt, true, noVerifiedLatestVersionSource},
        {unchecked, unchecked, true, noVerifiedLatestVersionSource},
        {unchecked, unavailable, false, onlineCheckingDisabled},
    };
    const std::vector plugins{makePlugin("Verb"), makePlugin("Verb", "Acme", PluginFormat::au)};

    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        UpdateResults updates{{plugins[0].id(), {.status = *each.vst3}}};
        if (each.au)
            updates.insert(plugins[1].id(), {.status = *each.au});

        const auto [verified, manualCheck] = ProductVerification::summarize(plugins, updates, each.isOnline);
        EXPECT_THAT(each.reason ? verified : manualCheck, testing::IsEmpty());
        // One element is expected for two plug-ins, and a verified item must carry no reason.
        EXPECT_THAT(each.reason ? manualCheck : verified,
                    testing::ElementsAre(testing::Field(&ProductVerificationItem::reason, each.reason)));
    }
}

TEST(ProductVerification, AnItemShowsTheFormatThatHasTheUpdate)
{
    // The CLAP comes first and is already at 2.0, yet the item must show the AU's 1.0, because
    // that is the format to update.
    const std::vector plugins{makePlugin("Comp", "Waves Audio", PluginFormat::clap, "2.0"),
                              makePlugin("Comp", "Waves Audio", PluginFormat::au, "1.0")};
    const UpdateResults updates{{plugins[0].id(), {upToDate, "2.0", "2.0"}},
                                {plugins[1].id(), {updateAvailable, "1.0", "2.0"}}};

    const ProductVerificationItem expected{
        "wavesaudio|comp", "Comp", "Waves", "1.0", "2.0", {PluginFormat::au, PluginFormat::clap},
        updateAvailable};
    EXPECT_THAT(ProductVerification::summarize(plugins, updates, true).verified,
                testing::ElementsAre(expected));
}

TEST(ProductVerification, SortsByVendorAndThenByName)
{
    // Without results each product lands in manualCheck. A missing vendor sorts first, and case is
    // ignored: "b" and "C" share the vendor Acme, and a case-sensitive order would put "C" before
    // "b".
    const auto summary =
        ProductVerification::summarize({makePlugin("A", "Zeta"), makePlugin("C", "acme"),
                                        makePlugin("b", "Acme"), makePlugin("Z", std::nullopt)},
                                       {}, true);
    EXPECT_THAT(mapped<QStringList>(summary.manualCheck, &ProductVerificationItem::name),
                testing::ElementsAre("Z", "b", "C", "A"));
}

} // namespace
} // namespace wexla::test
