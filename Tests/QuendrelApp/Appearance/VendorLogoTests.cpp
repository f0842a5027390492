/*
 * Follows a vendor's logo from the addresses that may be asked, through the pictures that are
 * accepted, to the cell that shows it. The policy and decoder tests call single functions. The
 * fixture's tests put answers on a fake set of sites, ask the logo store for a vendor and wait
 * until it is idle. The list of requested addresses then shows the order of the attempts and that
 * none was repeated.
 */
#include "Helpers/Screens/ScreenTest.h"
#include "Platform/Locations.h"
#include "PluginScanCore/Updates/UpdatePreferences.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Appearance/Logos/VendorLogoPolicy.h"

#include <QBuffer>
#include <QScreen>

namespace wexla::test {

namespace {

const QString touchIcon = "https://www.waves.com/apple-touch-icon.png";
const QString favicon = "https://www.waves.com/favicon.ico";

QByteArray picture(int width, int height, const char* format = "PNG")
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

class VendorLogoTest : public ScreenTest {
protected:
    // The first call starts the fetch if one is needed, and its result is ignored. The second,
    // made once the store is idle, gives the outcome, which is empty when no logo was found.
    std::optional<QImage> fetched(const QString& vendor)
    {
        logos.logo(vendor);
        EXPECT_TRUE(waitUntil([&] { return !logos.isFetching(); }));
        return logos.logo(vendor);
    }
};

} // namespace

TEST(VendorLogoPolicy, AllowsOnlyPlainHttpsWithinTheVendorsDomain)
{
    for (const char* url :
         {"https://www.acme.example/a", "https://ACME.example:443/", "https://cdn.acme.example/"})
        EXPECT_TRUE(VendorLogoPolicy::allows(QUrl(url), "WWW.acme.example")) << url;
    // These differ from an allowed address in scheme, port, user name or host. "notacme.example"
    // only ends in the same letters, and "acme.example.evil.example" only begins with the domain.
    for (const char* url :
         {"http://acme.example/", "https://acme.example:8443/", "https://me@acme.example/",
          "https://notacme.example/", "https://acme.example.evil.example/", "file:///acme.example"})
        EXPECT_FALSE(VendorLogoPolicy::allows(QUrl(url), "www.acme.example")) << url;
    EXPECT_FALSE(VendorLogoPolicy::allows(QUrl("https://acme.example./"), "www."));
}

TEST(VendorLogoDecoder, ShrinksBitmapsAndRefusesAllElse)
{
    // The longer side is brought down to 256 and the other in proportion: 4096 by 64 is divided by
    // 16. Smaller pictures keep their size.
    EXPECT_EQ(VendorLogoDecoder::thumbnail(picture(4096, 64)).value().size(), QSize(256, 4));
    EXPECT_EQ(VendorLogoDecoder::thumbnail(picture(32, 32, "ICO")).value().size(), QSize(32, 32));
    for (const QByteArray& bytes :
         {picture(4097, 1), picture(64, 64).left(60), QByteArray(),
          QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'/>")})
        EXPECT_FALSE(VendorLogoDecoder::thumbnail(bytes));
}

TEST_F(VendorLogoTest, FallsBackToTheFaviconAndThenNeedsNoNetworkAgain)
{
    // A touch icon of 15 by 15 is passed over, so the favicon is asked for next.
    logoSites.serve(touchIcon, picture(15, 15));
    logoSites.serve(favicon, picture(32, 32, "ICO"));
    logos.logo("waves audio");
    EXPECT_EQ(fetched("Waves").value().width(), 32);

    // A second store finds the logo with no further request, and the two spellings of the vendor
    // above shared one fetch.
    EXPECT_TRUE(VendorLogoStore(logoSites, workspace).logo("Waves"));
    EXPECT_EQ(logoSites.requestedURLs(), (QStringList{touchIcon, favicon}));
}

TEST_F(VendorLogoTest, FollowsNoRedirectToAStrangerAndAsksOnlyOnce)
{
    logoSites.redirect(touchIcon, "https://evil.example/logo.png");
    // The stranger has a usable picture, so following the redirect would give a logo and add its
    // address to the list.
    logoSites.serve("https://evil.example/logo.png", picture(32, 32));
    EXPECT_FALSE(fetched("Waves"));
    EXPECT_FALSE(fetched("Waves"));
    EXPECT_EQ(logoSites.requestedURLs(), (QStringList{touchIcon, favicon}));
}

TEST_F(VendorLogoTest, UsesTheUpdatersIconWhileOffline)
{
    UpdatePreferences::setCheckOnlineEnabled(false);
    workspace.icons[makeFolder(Locations::inSystem("/Applications/Waves Central.app"))] = picture(48, 48);
    EXPECT_TRUE(fetched("Waves"));
    EXPECT_THAT(logoSites.requestedURLs(), testing::IsEmpty());
}

TEST_F(VendorLogoTest, AShownMonogramBecomesTheLogoWhenOnlineChecksAreTurnedOn)
{
    UpdatePreferences::setCheckOnlineEnabled(false);
    logoSites.serve(touchIcon, picture(64, 64));
    const QWidget& view = show(new CellView(Cells::vendorLogo(logos, "Waves", 40)), {40, 40});
    // An empty result while offline must not be final: turning the checks on has to lead to a new
    // attempt for a cell already shown.
    EXPECT_FALSE(fetched("Waves"));

    UpdatePreferences::setCheckOnlineEnabled(true);
    // What is on the screen: grabbing the widget would repaint it.
    EXPECT_TRUE(waitUntil(
        [&] { return view.screen()->grabWindow(view.winId()).toImage().pixelColor(20, 20) == Qt::red; }));
}

TEST_F(VendorLogoTest, QuittingDoesNotWaitForASlowSite)
{
    // The hold is never released. The request must be under way before the test ends, since what
    // is tested is that tearing down gets past it.
    logoSites.hold();
    logos.logo("Waves");
    ASSERT_TRUE(waitUntil([&] { return !logoSites.requestedURLs().isEmpty(); }));
}

TEST(VendorLogo, AMonogramsColourDependsOnTheNameAlone)
{
    // QColor keeps the hue in whole steps, hence the tolerance.
    EXPECT_NEAR(monogramColor("ABC").hsvHueF(), 0.3, 0.001);
}

} // namespace wexla::test
