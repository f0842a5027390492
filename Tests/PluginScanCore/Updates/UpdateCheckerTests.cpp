/*
 * Runs whole update checks with local installers, vendor pages and the catalog as sources, and
 * compares one line of text per plug-in. Most tests use a fixture with a real HTTPS client and a
 * local server. They change its members, such as the clock, digest or cacheOnly, and then call
 * check(), which builds a new checker each time, so what one check leaves for the next lies in the
 * cache files. The last two tests use a fake client to examine redirects and parallel requests.
 */
#include "Helpers/FakeHttpsClient.h"
#include "Helpers/HttpsServer.h"
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "Platform/Linux/BoundedNetworkFetch.h"
#include "Platform/Locations.h"
#include "PluginScanCore/Updates/CatalogHealth.h"
#include "PluginScanCore/Updates/ManagerNetworkIdentity.h"
#include "PluginScanCore/Updates/UpdateChecker.h"
#include "Support/Base64.h"
#include "Support/Collections.h"
#include "Support/Crypto.h"
#include "Support/FileTree.h"

#include <future>
#include <thread>

namespace wexla::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double day = 24 * 60 * 60;

// Comp 9.0 is a decoy: the tested Comp comes from Waves, so a version on Acme's page must not be
// offered for it.
const QByteArray vendorPage = "<li>Big Verb 1.2.0</li><li>Tape 1.1</li><li>Gate 1.0</li><li>Comp 9.0</li>";

const QByteArray catalog = R"({
    "schemaVersion": 1,
    "generatedAt": "2025-03-01T06:00:00Z",
    "vendors": [
        {"key": "acme", "checkedAt": "2025-03-01T05:00:00Z", "products": [
            {"name": "Big Verb", "version": "1.9"},
            {"name": "Tape", "version": "1.9"},
            {"name": "Obscure", "version": "latest"}]},
        {"key": "waves", "checkedAt": "2025-02-20T00:00:00Z", "products": [{"name": "Comp", "version": "1.5"}]}]
})";

/// One line per plug-in, in their order.
QStringList describe(const std::vector<Plugin>& plugins, const UpdateResults& results)
{
    return mapped<QStringList>(plugins, [&](const Plugin& plugin) {
        const UpdateInfo info = results[plugin.id()];
        QStringList parts{plugin.name, rawValue(info.status)};
        if (info.latestVersion)
            parts << *info.latestVersion << info.source.value_or("?");
        if (info.isPaidUpgrade)
            parts << "paid";
        return parts.join(u' ');
    });
}

QString download(const QString& fileName)
{
    return writeFile(Locations::inHome("Downloads/" + fileName));
}

/// The three sources with the real client, against a server that is both the vendor and the catalog.
class UpdateCheckerTest : public testing::Test {
protected:
    UpdateCheckerTest()
    {
        server.serve("/acme", {.body = vendorPage});
        server.serve("/catalog", {.body = catalog});
        qputenv("DUVEZIRIDI_CATALOG_URL", server.url("/catalog").toUtf8());
    }

    QStringList check()
    {
        const auto clock = [this] { return now; };
        // The clock lambda reads `now` when it is called, while the other settings are taken as
        // they stand at this moment. A test must therefore set them before it calls check().
        const UpdateChecker checker({
            LocalInstallerSource(),
            RemoteVersionSource{.cacheOnly = cacheOnly,
                                .fetch = client,
                                .now = clock,
                                .fetchTimeout = timeout,
                                .pages = {{"Acme", server.url("/acme")}, {"Absent", server.url("/absent")}}},
            CatalogSource{.cacheOnly = cacheOnly,
                          .networkFetch = client,
                          .expectedSHA256 = digest,
                          .now = clock,
                          .fetchTimeout = timeout},
        });
        return describe(plugins, checker.check(plugins));
    }

    // The vendor page cache comes first and the catalog cache last; tests rely on that order when
    // they call first() and last().
    static QByteArrayList caches()
    {
        return {Files::read(RemoteVersionCache::path()), Files::read(CatalogCache::path())};
    }

    /// With the same spoilt answer to both requests: first over good caches, then without any.
    void expectNoHarmFrom(
        const std::function<HttpResponse(const QByteArray& goodBody)>& spoil,
        const std::function<void()>& prepare = [] {})
    {
        // Fills both caches with good data, which the spoilt round below must neither lose nor
        // change.
        ASSERT_EQ(check(), found);
        const QByteArrayList before = caches();

        // After a full day both caches are out of date, so the sources really do ask the server
        // again.
        now = now.plusSeconds(day);
        // The page now says 1.3.0, so accepting the spoilt answer would show up as a different
        // version. The catalog is passed on unchanged: its digest still matches unless the spoiler
        // alters the body.
        server.serve("/acme", spoil(QByteArray(vendorPage).replace("1.2.0", "1.3.0")));
        server.serve("/catalog", spoil(catalog));
        // Runs after the good check on purpose: a short timeout or a changed client must not
        // disturb the filling of the caches.
        prepare();
        EXPECT_EQ(check(), found);
        EXPECT_EQ(caches(), before);

        // Without caches there is nothing to fall back on, so a version appearing now could come
        // from nowhere but the spoilt answer.
        FileTree::remove(Locations::inSupportFolder({}));
        EXPECT_EQ(check(), nothingFound);
    }

    // Must stay above server and client: members are initialized in order of declaration, and both
    // take their certificate from it.
    CertificateAuthority authority;
    HttpsServer server{authority.issue(HttpsServer::loopback)};
    BoundedNetworkFetch client{authority.certificate()};
    LogCapture log;

    Date now = *Date::fromIso8601("2025-03-01T12:00:00Z");
    QString digest = Crypto::sha256Hex(catalog);
    bool cacheOnly = false;
    std::chrono::milliseconds timeout = 1min;
    std::vector<Plugin> plugins{makePlugin("Big Verb"), makePlugin("Comp", "Waves Audio")};

    // The last part of the catalog's source text is the checkedAt of that vendor, not the time at
    // which the catalog was generated.
    const QStringList found{"Big Verb updateAvailable 1.2.0 127.0.0.1",
                            "Comp updateAvailable 1.5 catalog|current|2025-02-20T00:00:00Z"};
    const QStringList nothingFound{"Big Verb unchecked", "Comp unchecked"};
};

TEST_F(UpdateCheckerTest, FindsAnUpdateFromEachSourceAndStillDoesOnceTheServerIsGone)
{
    plugins.insert(plugins.end(), {makePlugin("Tape"), makePlugin("Gate"), makePlugin("Obscure"),
                                   makePlugin("Tape AU", "Acme", PluginFormat::au, std::nullopt)});
    // This installer wins over 1.1 from the page and 1.9 from the catalog. The next one loses,
    // because the page offers 1.2.0 for Big Verb.
    download("Tape 2.0.dmg");
    download("Big Verb 1.1.dmg");
    const QStringList expected =
        found
        + QStringList{"Tape updateAvailable 2.0 Downloads/Tape 2.0.dmg paid", "Gate upToDate 1.0 127.0.0.1",
                      "Obscure unchecked", "Tape AU unavailable"};

    EXPECT_EQ(check(), expected);
    // One request serves all Acme plug-ins, and the "Absent" page is not asked for because no
    // plug-in has that vendor.
    EXPECT_THAT(server.requests(), ElementsAre(HasText("GET /acme "), HasText("GET /catalog ")));
    EXPECT_THAT(server.requests(), testing::Each(HasText(ManagerNetworkIdentity::userAgent())));

    server.stop();
    // The caches are a day old and the server is gone, so the old answers are used. The catalog is
    // 30 hours old by now, which still counts as current, so its source text does not change.
    now = now.plusSeconds(day);
    EXPECT_EQ(check(), expected);
    cacheOnly = true;
    EXPECT_EQ(check(), expected);
}

TEST_F(UpdateCheckerTest, AnInstallerThatIsNoNewerThanEveryFormatHidesNoUpdate)
{
    plugins = {makePlugin("Comp", "Waves", PluginFormat::au, "1.0"),
               makePlugin("Comp", "Waves", PluginFormat::vst3, "1.2")};
    // 1.1 is newer than the AU at 1.0 but not than the VST3 at 1.2. Offering it would hide the
    // catalog's 1.5, so it is passed over for both formats.
    for (const char* fileName : {"Comp 0.9.dmg", "Comp 1.1.dmg", "Comp 1.2.0.dmg"})
        download(fileName);
    EXPECT_THAT(check(), testing::Each(found[1]));

    // 1.3 is newer than both formats and wins even over the catalog's 1.5. The source text says
    // Downloads although the file lies in the shared folder.
    writeFile(Locations::inSystem("/Users/Shared/Comp 1.3.pkg"));
    EXPECT_THAT(check(), testing::Each(QString("Comp updateAvailable 1.3 Downloads/Comp 1.3.pkg")));
}

TEST_F(UpdateCheckerTest, AsksAgainAfterADayAndNeverWhenCacheOnly)
{
    cacheOnly = true;
    EXPECT_EQ(check(), nothingFound);
    EXPECT_THAT(server.requests(), IsEmpty());

    cacheOnly = false;
    check();
    server.serve("/acme", {.body = "Big Verb 1.3"});
    // One second short of a day the caches are still fresh. Tape, which was not installed when the
    // page was fetched, is answered from the cached page, so the count stays at two requests.
    now = now.plusSeconds(day - 1);
    plugins.push_back(makePlugin("Tape"));
    EXPECT_EQ(check(), found + QStringList{"Tape updateAvailable 1.1 127.0.0.1"});
    EXPECT_EQ(server.requests().size(), 2);

    // At exactly one day the caches have expired, and both sources ask again.
    now = now.plusSeconds(1);
    EXPECT_EQ(check().first(), "Big Verb updateAvailable 1.3 127.0.0.1");
    EXPECT_EQ(server.requests().size(), 4);

    // The caches were just saved, so going back one second puts their time in the future. They
    // count as expired, or a clock once set wrong could keep them in use for long.
    now = now.plusSeconds(-1);
    check();
    EXPECT_EQ(server.requests().size(), 6) << "caches from the future are not fresh";
}

TEST_F(UpdateCheckerTest, AnUntrustedCertificateDoesNoHarm)
{
    // The server keeps its certificate; the client is replaced by one that trusts a different,
    // newly made authority.
    expectNoHarmFrom([](const QByteArray& body) { return HttpResponse{.body = body}; },
                     [&] { client = BoundedNetworkFetch(CertificateAuthority().certificate()); });
}

TEST_F(UpdateCheckerTest, ARedirectToPlainHttpDoesNoHarm)
{
    expectNoHarmFrom(
        [&](const QByteArray&) { return HttpResponse::redirect(server.url("/").replace("https", "http")); });
}

TEST_F(UpdateCheckerTest, ABodyOverTheLimitDoesNoHarm)
{
    expectNoHarmFrom([](const QByteArray& body) {
        // Padding with spaces leaves the versions readable at the start, so the page has to be
        // refused for its length, one byte over 5 MiB.
        return HttpResponse{.body = body.leftJustified(5 * Files::mebibyte + 1)};
    });
}

TEST_F(UpdateCheckerTest, AServerThatDripsForEverDoesNoHarm)
{
    expectNoHarmFrom([](const QByteArray& body) { return HttpResponse{.body = body, .drips = true}; },
                     [&] { timeout = 300ms; });
}

TEST_F(UpdateCheckerTest, AWrongDigestOrAPageWithoutVersionsDoesNoHarm)
{
    // Both addresses answer with the altered catalog. As a catalog it fails its digest, with 6.6
    // showing if it were accepted; as a vendor page it must yield no version for Big Verb.
    expectNoHarmFrom(
        [](const QByteArray&) { return HttpResponse{.body = QByteArray(catalog).replace("1.5", "6.6")}; });
    EXPECT_THAT(log.lines(), testing::Contains(HasText("digest")));
}

TEST_F(UpdateCheckerTest, ADamagedCacheGivesNoCandidateAndIsReplaced)
{
    check();
    // The cache holds the catalog as Base64, so swapping that text gives a well-formed cache file
    // whose content no longer matches the digest.
    const QByteArray forged = caches().last().replace(
        Base64::encode(catalog).toUtf8(), Base64::encode(QByteArray(catalog).replace("1.5", "6.6")).toUtf8());

    for (const QByteArray& damage :
         {forged, caches().first().left(40), QByteArray(R"({"pages": [1]})"), QByteArray()}) {
        // Each damage goes into both files, so each reader also meets content meant for the other.
        // Reading from the cache must then give nothing, and the next online check must recover.
        writeFile(RemoteVersionCache::path(), damage);
        writeFile(CatalogCache::path(), damage);
        cacheOnly = true;
        EXPECT_EQ(check(), nothingFound);
        EXPECT_EQ(CatalogRuntimeSnapshot::load(now, digest), CatalogRuntimeSnapshot());
        cacheOnly = false;
        EXPECT_EQ(check(), found);
    }
}

TEST_F(UpdateCheckerTest, CachesGoWhereTheEnvironmentSaysAndAreNotNeededForAnAnswer)
{
    // The first path lies in a folder that does not exist yet and has to be created. The second
    // lies below an ordinary file, so saving there must fail, which may cost one log line but not
    // the answer.
    qputenv("QUENDREL_REMOTE_CACHE", scratchPath("new/remote.json").toUtf8());
    qputenv("DUVEZIRIDI_CATALOG_CACHE", writeFile(scratchPath("file")).toUtf8() + "/catalog.json");

    EXPECT_EQ(check(), found);
    EXPECT_TRUE(Files::exists(scratchPath("new/remote.json")));
    EXPECT_THAT(log.lines(), ElementsAre(HasText("couldn't save")));
}

TEST_F(UpdateCheckerTest, OverlappingPassesAgreeAndLeaveWholeCaches)
{
    std::vector<std::future<QStringList>> passes(4);
    for (auto& pass : passes)
        pass = std::async(std::launch::async, [this] { return check(); });
    // Waiting for all four passes before cacheOnly changes below also keeps that write from racing
    // with their reads.
    for (auto& pass : passes)
        EXPECT_EQ(pass.get(), found);

    cacheOnly = true;
    // Reading from the caches alone shows that the parallel writers left files that still parse.
    EXPECT_EQ(check(), found);
}

TEST_F(UpdateCheckerTest, ACatalogOfAnotherSchemaIsRefusedDespiteItsDigest)
{
    const QByteArray future = QByteArray(catalog).replace(R"("schemaVersion": 1)", R"("schemaVersion": 2)");
    server.serve("/catalog", {.body = future});
    // The digest is made to fit the altered text, so the schema number is the one thing left to
    // refuse it for.
    digest = Crypto::sha256Hex(future);

    EXPECT_EQ(check().last(), "Comp unchecked");
    EXPECT_FALSE(Files::exists(CatalogCache::path()));
}

TEST_F(UpdateCheckerTest, WithoutADigestNoCatalogIsFetched)
{
    digest.clear();
    check();
    EXPECT_THAT(server.requests(), ElementsAre(HasText("GET /acme ")));
    EXPECT_EQ(CatalogRuntimeSnapshot::load(now, digest).health.freshness, CatalogFreshness::unavailable);
}

TEST_F(UpdateCheckerTest, TheCatalogIsGradedByWhenItWasGenerated)
{
    check();
    const Date generated = *Date::fromIso8601("2025-03-01T06:00:00Z");
    const auto [vendorKeys, health] = CatalogRuntimeSnapshot::load(now, digest);
    EXPECT_EQ(vendorKeys, (QSet<QString>{"acme", "waves"}));
    // The last value is the older of the two vendors' checkedAt times.
    EXPECT_EQ(health, (CatalogHealth{CatalogFreshness::current, generated, now, 2,
                                     Date::fromIso8601("2025-02-20T00:00:00Z")}));

    using enum CatalogFreshness;
    // The limits are inclusive: 36 hours is still current and one second more is delayed, and
    // three days is still delayed. A catalog generated in the future counts as current.
    for (const auto& [age, grade] : std::map<double, CatalogFreshness>{{-day, current},
                                                                       {1.5 * day, current},
                                                                       {1.5 * day + 1, delayed},
                                                                       {3 * day, delayed},
                                                                       {3 * day + 1, stale}})
        EXPECT_EQ(health.reevaluated(generated.plusSeconds(age)).freshness, grade) << age;
    EXPECT_EQ(CatalogHealth().reevaluated(now), CatalogHealth());

    // The catalog is now 3 days and 6 hours old. The server still sends the same one, so fetching
    // it again does not improve its grade.
    now = now.plusSeconds(3 * day);
    EXPECT_THAT(check().last(), HasText("catalog|stale|"));
}

TEST(RemoteVersionSource, FollowsARedirectOnlyWithinTheVendorsSite)
{
    const std::vector plugins{makePlugin("Big Verb")};
    // The page starts on the www host. The bare domain and another subdomain belong to the same
    // site, while "notacme.example" merely ends in the same letters, so a plain suffix comparison
    // would wrongly accept it.
    for (const auto& [host, isFollowed] : std::map<QString, bool>{
             {"acme.example", true}, {"get.acme.example", true}, {"notacme.example", false}}) {
        FakeHttpsClient web;
        web.redirect("https://www.acme.example/", "https://" + host);
        web.serve("https://" + host, vendorPage);
        const RemoteVersionSource source{.fetch = web,
                                         .saveCache = [](const RemoteVersionCache&) {},
                                         .pages = {{"Acme", "https://www.acme.example/"}}};
        EXPECT_EQ(!source.candidates(plugins, {}).empty(), isFollowed) << host;
    }
}

TEST(UpdateChecker, AsksAllVendorsAtOnceAndReturnsWhenStopped)
{
    const auto plugins =
        mapped<std::vector<Plugin>>(QStringList{"FabFilter", "Soundtoys", "UAD", "iZotope", "Waves"},
                                    [](const QString& vendor) { return makePlugin(vendor, vendor); });
    FakeHttpsClient web;
    web.hold();
    const UpdateChecker checker({RemoteVersionSource{.fetch = web},
                                 CatalogSource{.networkFetch = web, .expectedSHA256 = QString(64, u'0')}});
    {
        const std::jthread pass([&](std::stop_token stop) { checker.check(plugins, stop); });
        // The client holds back its answers, so the count can reach five only if no request waits
        // for another to finish.
        EXPECT_TRUE(waitUntil([&] { return web.requests().size() == plugins.size(); }));
    }
    // Leaving the block above made the jthread request a stop and join, so getting here shows that
    // check() returned with its requests unanswered. The unchanged count shows that the catalog
    // was not asked after the stop.
    EXPECT_EQ(web.requests().size(), plugins.size());
}

} // namespace
} // namespace wexla::test
