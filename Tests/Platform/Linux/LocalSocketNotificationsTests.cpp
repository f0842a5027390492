/*
 * Sends named messages through a folder of local sockets and checks which callbacks hear them.
 * observe() appends each delivery to received as "name: text", so a test registers observers,
 * posts, and then waits until enough entries have come in.
 */
#include "Helpers/Testing.h"
#include "Platform/Linux/LocalSocketNotifications.h"
#include "Support/Files.h"

#include <QLocalSocket>

namespace wexla::test {
namespace {

class SocketNotifications : public testing::Test {
protected:
    void observe(const QString& name, QObject& context)
    {
        notifications.observe(name, context, [this, name](const QJsonObject& userInfo) {
            received.append(name + ": " + userInfo["text"].toString());
        });
    }

    const QString folder = scratchPath("run/com.tarvost.wexla.manager");
    LocalSocketNotifications notifications;
    QStringList received;
};

TEST_F(SocketNotifications, APostReachesEveryLivingObserverOfItsName)
{
    // No observer exists yet, so this message must be dropped; if it were kept, "ready: too early"
    // would turn up in received.
    notifications.post("ready", {{"text", "too early"}});
    {
        // Destroyed at the end of the block, which must also take its socket away: the 3 files
        // counted below belong to context alone.
        QObject gone;
        observe("ready", gone);
    }
    QObject context;
    for (const char* name : {"other", "ready", "ready"})
        observe(name, context);
    EXPECT_EQ(Files::list(folder).size(), 3);
    // A plain file with no listener behind it; post() has to pass over it and still reach the
    // others.
    writeFile(folder + "/left by a crash");

    notifications.post("ready", {{"text", "two\nlines"}});
    notifications.post("other", {{"text", "last"}});
    ASSERT_TRUE(waitUntil([&] { return received.size() >= 3; }));
    EXPECT_THAT(received,
                testing::UnorderedElementsAre("ready: two\nlines", "ready: two\nlines", "other: last"));
}

TEST_F(SocketNotifications, TheSocketIsPrivateAndOutlastsNonsense)
{
    QObject context;
    observe("ready", context);
    const QString path = folder + "/" + Files::list(folder).at(0).name;
    // The mask 0077 picks out the group and other bits, so any access beyond the owner fails.
    EXPECT_EQ(Files::status(path)->mode & 0077, 0);

    QLocalSocket stranger;
    stranger.connectToServer(path);
    stranger.write("not JSON\n" + QByteArray(100'000, '['));
    ASSERT_TRUE(stranger.waitForBytesWritten());

    notifications.post("ready", {{"text", "still here"}});
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received, QStringList{"ready: still here"});
}

} // namespace
} // namespace wexla::test
