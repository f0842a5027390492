#include "Helpers/HttpsServer.h"
#include "Helpers/Testing.h"
#include "Platform/Linux/BoundedNetworkFetch.h"

#include <QTcpServer>

#include <future>

namespace wexla::test {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::Not;

class BoundedNetworkFetchTest : public testing::Test {
protected:
    /// The time-out is beyond the test's own, so a load that ends has ended for another reason.
    static HttpsRequest request(const QString& url)
    {
        return {.url = url, .timeout = 1h, .maximumBodyBytes = 1000, .allowRedirect = [](const QUrl&) {
                    return true;
                }};
    }

    std::optional<QByteArray> load(const HttpResponse& response)
    {
        server.serve("/", response);
        return client.data(request(server.url("/")), {});
    }

    CertificateAuthority authority;
    HttpsServer server{authority.issue(HttpsServer::loopback)};
    BoundedNetworkFetch client{authority.certificate()};
};

TEST_F(BoundedNetworkFetchTest, SendsTheHeadersAndKeepsNoCookie)
{
    server.serve("/old", {.status = 301, .headers = {"Location: new", "Set-Cookie: visitor=1"}});
    server.serve("/new", {.headers = {"Set-Cookie: visitor=2"}, .body = "page"});
    HttpsRequest withAgent = request(server.url("/old"));
    withAgent.headers = {{"User-Agent", "Agent/1"}};

    EXPECT_EQ(client.data(withAgent, {}), "page");
    EXPECT_EQ(client.data(withAgent, {}), "page");

    EXPECT_EQ(server.requests().size(), 4);
    EXPECT_THAT(server.requests(), Each(HasText("User-Agent: Agent/1")));
    EXPECT_THAT(server.requests(), Each(Not(HasText("visitor"))));
}

TEST_F(BoundedNetworkFetchTest, SendsNothingToAServerItCannotTrust)
{
    const HttpsServer impostor(CertificateAuthority().issue(HttpsServer::loopback));
    const HttpsServer misnamed(authority.issue("DNS:elsewhere.test"));

    EXPECT_FALSE(client.data(request(impostor.url("/")), {}));
    EXPECT_FALSE(client.data(request(misnamed.url("/")), {}));
    EXPECT_FALSE(BoundedNetworkFetch().data(request(server.url("/")), {}));

    EXPECT_THAT(impostor.requests() + misnamed.requests() + server.requests(), testing::IsEmpty());
}

TEST_F(BoundedNetworkFetchTest, NeverLeavesHttps)
{
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));

    for (const QString& url : {"http://127.0.0.1:" + QString::number(plain.serverPort()),
                               "file://" + writeFile(scratchPath("secret"), "secret")}) {
        EXPECT_FALSE(client.data(request(url), {})) << url;
        EXPECT_FALSE(load(HttpResponse::redirect(url))) << url;
    }
    EXPECT_FALSE(plain.hasPendingConnections() || plain.waitForNewConnection(0));
}

TEST_F(BoundedNetworkFetchTest, FollowsOnlyTheRedirectsThatTheCallerAllows)
{
    server.serve("/first", HttpResponse::redirect("/second"));
    server.serve("/second", HttpResponse::redirect("/third"));
    server.serve("/third", {.body = "page"});
    HttpsRequest picky = request(server.url("/first"));

    picky.allowRedirect = [&](const QUrl& target) { return target == QUrl(server.url("/second")); };
    EXPECT_FALSE(client.data(picky, {}));
    EXPECT_EQ(server.requests().size(), 2);

    picky.allowRedirect = nullptr;
    EXPECT_FALSE(client.data(picky, {}));
    EXPECT_EQ(server.requests().size(), 3);

    EXPECT_FALSE(load(HttpResponse::redirect("/"))) << "a loop";
}

TEST_F(BoundedNetworkFetchTest, GivesOnlyAWholeSuccessfulBody)
{
    EXPECT_EQ(load({.status = 204}), QByteArray());
    EXPECT_FALSE(load({.status = 304}));
    EXPECT_FALSE(
        load({.status = 401, .headers = {"WWW-Authenticate: Basic realm=\"shop\""}, .body = "page"}));
    EXPECT_FALSE(load({.status = 500, .body = "page"}));
    EXPECT_FALSE(load({.headers = {"Content-Length: 100"}, .body = "cut short"}));

    server.stop();
    EXPECT_FALSE(load({.body = "page"}));
}

TEST_F(BoundedNetworkFetchTest, StopsReadingAtTheLimit)
{
    const auto deflated = [](const QByteArray& body) {
        return HttpResponse{.headers = {"Content-Encoding: deflate"}, .body = qCompress(body).sliced(4)};
    };
    const QByteArray full(1000, 'x');

    EXPECT_EQ(load({.body = full}), full);
    EXPECT_EQ(load(deflated(full)), full);
    EXPECT_FALSE(load({.body = full + 'x'}));
    EXPECT_FALSE(load({.body = full, .drips = true}));
    EXPECT_FALSE(load(deflated(QByteArray(500'000, 'x'))));
}

TEST_F(BoundedNetworkFetchTest, LoadsABodyOfManyBuffers)
{
    const QByteArray body = QByteArray("0123456789").repeated(300'000);
    server.serve("/plain", {.body = body});
    server.serve("/packed", {.headers = {"Content-Encoding: deflate"}, .body = qCompress(body).sliced(4)});

    for (const char* path : {"/plain", "/packed"}) {
        HttpsRequest large = request(server.url(path));
        large.maximumBodyBytes = body.size();
        EXPECT_TRUE(client.data(large, {}) == body) << path;
    }
}

TEST_F(BoundedNetworkFetchTest, TheTimeOutOrAStopRequestEndsALoadThatNeverWould)
{
    server.serve("/", {.drips = true});
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));

    for (const QString& url : {server.url("/"), "https://127.0.0.1:" + QString::number(mute.serverPort())}) {
        HttpsRequest endless = request(url);
        endless.maximumBodyBytes = 1'000'000;
        std::stop_source stop;
        auto load = std::async(std::launch::async, [&] { return client.data(endless, stop.get_token()); });
        EXPECT_EQ(load.wait_for(200ms), std::future_status::timeout) << url;
        stop.request_stop();
        EXPECT_FALSE(load.get()) << url;

        endless.timeout = 200ms;
        EXPECT_FALSE(client.data(endless, {})) << url;
    }
}

} // namespace
} // namespace wexla::test
