#include "Helpers/PrivateKeyring.h"
#include "Helpers/Testing.h"
#include "Platform/LicenseVault.h"
#include "Platform/Linux/Keyring.h"

#include <QFile>
#include <QProcess>

#include <csignal>
#include <optional>

namespace wexla::test {
namespace {

using LicenseVault::Status;
using LicenseVault::VaultError;

void callKeyring(const QString& method, const QStringList& arguments)
{
    const QStringList call{"call", "--session", "--dest=org.freedesktop.secrets",
                           "--object-path=/org/freedesktop/secrets",
                           "--method=org.freedesktop.Secret.Service." + method};
    ASSERT_EQ(QProcess::execute("gdbus", call + arguments), 0);
}

void expectEverythingFails(Status status)
{
    const LogCapture log;
    SystemKeychainBackend keychain("test");
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"SecItemCopyMatching(listAccounts)", [&] { keychain.listAccounts(); }},
        {"SecItemCopyMatching(listAccounts)", [&] { keychain.readAll(); }},
        {"SecItemCopyMatching(listAccounts)", [&] { keychain.rereadAll(); }},
        {"SecItemAdd", [&] { keychain.store("new", "a"); }},
        {"SecItemDelete", [&] { keychain.remove("a"); }},
    };
    for (const auto& [operation, call] : calls) {
        const auto error = thrown<VaultError>(call);
        ASSERT_TRUE(error) << operation;
        EXPECT_EQ(error->operation(), operation);
        EXPECT_EQ(error->status(), status) << operation;
    }
    EXPECT_EQ(LicenseVault::read("a", "test"), std::nullopt);
    EXPECT_THAT(log.lines().last(), HasText("LicenseVault.read(a): OSStatus -"));
}

TEST(LicenseVault, KeepsOneSecretForEachAccountOfAService)
{
    withPrivateKeyring([] {
        SystemKeychainBackend keychain("test");
        EXPECT_EQ(keychain.readAll(), Secrets());

        LicenseVault::store("not ours", "a", "other");
        keychain.store("first", "a");
        keychain.store("zwölf 🎹\n", "müller|klang 2");
        keychain.store("second", "a");
        EXPECT_THAT(keychain.listAccounts(), testing::UnorderedElementsAre("a", "müller|klang 2"));
        EXPECT_EQ(keychain.readAll(), (Secrets{{"a", "second"}, {"müller|klang 2", "zwölf 🎹\n"}}));
        keychain.storeEach({{"a", "third"}, {"c", "new"}});
        EXPECT_EQ(keychain.readAll(),
                  (Secrets{{"a", "third"}, {"c", "new"}, {"müller|klang 2", "zwölf 🎹\n"}}));
        keychain.remove("c");

        keychain.remove("a");
        keychain.remove("a");
        EXPECT_EQ(LicenseVault::read("a", "test"), std::nullopt);
        EXPECT_EQ(LicenseVault::read("a", "other"), "not ours");
    });
}

TEST(LicenseVault, RefusesAnAccountThatWouldBeCutShort)
{
    withPrivateKeyring([] {
        SystemKeychainBackend keychain("test");
        keychain.store("kept", "a");
        EXPECT_THROW(keychain.store("other", QString("a") + QChar::Null + 'b'), VaultError);
        EXPECT_EQ(keychain.readAll(), (Secrets{{"a", "kept"}}));
    });
}

TEST(LicenseVault, OneUnreadableItemFailsTheWholeRead)
{
    withPrivateKeyring([] {
        LicenseVault::store("fine", "a", "test");
        Keyring().add("Bytes", {{"service", "test"}, {"account", "b"}}, "\xff\xfe");
        const auto result = LicenseVault::readAllResult("test");
        ASSERT_TRUE(std::holds_alternative<VaultError>(result));
        EXPECT_STREQ(std::get<VaultError>(result).what(),
                     "Keychain decodeSecret failed (OSStatus -26275) service=test account=b");
        EXPECT_EQ(thrownDescription([] { SystemKeychainBackend("test").readAll(); }),
                  std::get<VaultError>(result).what());
        EXPECT_EQ(LicenseVault::readAll("test"), Secrets());

        Keyring().add("Nameless", {{"service", "test"}, {"colour", "red"}}, "text");
        EXPECT_EQ(thrownDescription([] { LicenseVault::listAccounts("test"); }),
                  "Keychain decodeAccounts failed (OSStatus -26275) service=test account=<nil>");
    });
}

TEST(LicenseVault, ABatchThatFailsIsReadItemByItemToNameTheAccountThatFails)
{
    withPrivateKeyring([] {
        // Opened before the relay stands in, so it keeps to the keyring itself.
        const Keyring keyring;
        for (const char* account : {"a", "b", "c"})
            keyring.add("Item", {{"service", "test"}, {"account", account}}, QByteArray("for ") + account);
        const Keyring::ItemPaths unreadable = keyring.search({{"service", "test"}, {"account", "b"}});
        KeyringRelay relay(unreadable);

        const auto result = LicenseVault::readAllResult("test");
        ASSERT_TRUE(std::holds_alternative<VaultError>(result));
        EXPECT_STREQ(std::get<VaultError>(result).what(),
                     "Keychain readSecret failed (OSStatus -25291) service=test account=b");

        keyring.remove(unreadable.first());
        EXPECT_EQ(SystemKeychainBackend("test").readAll(), (Secrets{{"a", "for a"}, {"c", "for c"}}));
        EXPECT_THAT(relay.stop(), HasText("failed GetSecrets of 2 item(s)"));
    });
}

/// Changes the keyring as another program would, around everything that this one keeps.
struct OtherProgram {
    Keyring keyring;

    Keyring::ItemPath itemOf(const QString& account) const
    {
        const auto items = keyring.search({{"service", "test"}, {"account", account}});
        return items.isEmpty() ? Keyring::ItemPath() : items.first();
    }
};

TEST(LicenseVault, ReadsAgainWhatOthersHaveChanged)
{
    withPrivateKeyring([] {
        SystemKeychainBackend keychain("test");
        keychain.store("one", "a");
        keychain.store("one", "b");
        EXPECT_EQ(keychain.readAll(), (Secrets{{"a", "one"}, {"b", "one"}}));

        const OtherProgram other;
        other.keyring.add("Replaced", {{"service", "test"}, {"account", "a"}}, "two");
        other.keyring.add("New", {{"service", "test"}, {"account", "c"}}, "three");
        other.keyring.remove(other.itemOf("b"));
        const Secrets changed{{"a", "two"}, {"c", "three"}};
        EXPECT_EQ(keychain.rereadAll(), changed);
        EXPECT_EQ(keychain.readAll(), changed);

        // Setting a secret in place is not announced: only a read afresh sees it.
        other.keyring.update(other.itemOf("c"), "four");
        EXPECT_EQ(keychain.readAfresh({"c", "gone"}), (Secrets{{"c", "four"}}));
        other.keyring.update(other.itemOf("a"), "five");
        EXPECT_EQ(keychain.readAll(), (Secrets{{"a", "five"}, {"c", "four"}}));
        EXPECT_EQ(LicenseVault::read("c", "test"), "four");
    });
}

QByteArray busAnswer(const QStringList& call)
{
    QProcess process;
    process.start("gdbus", QStringList{"call", "--session"} + call);
    process.waitForFinished();
    return process.readAllStandardOutput().trimmed();
}

/// The keyring's process, which scripts/with-keyring started for this test.
struct KeyringProcess {
    pid_t pid;
    /// Its own, in place of the scratch home's.
    QProcessEnvironment environment;
};

/// The process that has the keyring's name on the bus, asked of the bus itself: a call to the keyring
/// while nobody has the name would have the bus start one of its own.
std::optional<qint64> keyringOwner()
{
    const QByteArray answer =
        busAnswer({"--dest=org.freedesktop.DBus", "--object-path=/org/freedesktop/DBus",
                   "--method=org.freedesktop.DBus.GetConnectionUnixProcessID", "org.freedesktop.secrets"});
    if (answer.isEmpty())
        return std::nullopt;
    return answer.mid(answer.indexOf(' ') + 1).chopped(2).toLongLong();
}

KeyringProcess runningKeyring()
{
    const std::optional<qint64> owner = keyringOwner();
    if (!owner)
        throw Error("The keyring is not on the bus.");
    const QByteArray pid = QByteArray::number(*owner);
    QFile file("/proc/" + pid + "/environ");
    if (!file.open(QFile::ReadOnly))
        throw Error("The keyring's process is out of reach.");
    KeyringProcess keyring{pid.toInt(), QProcessEnvironment::systemEnvironment()};
    for (const QByteArray& entry : file.readAll().split('\0')) {
        const auto name = entry.left(entry.indexOf('='));
        if (name == "HOME" || name.startsWith("XDG_"))
            keyring.environment.insert(name, entry.mid(name.size() + 1));
    }
    return keyring;
}

TEST(LicenseVault, ARestartedKeyringIsReachedAgain)
{
    withPrivateKeyring([] {
        SystemKeychainBackend keychain("test");
        keychain.store("kept", "a");
        EXPECT_EQ(keychain.readAll(), (Secrets{{"a", "kept"}}));

        const QStringList lockCall{
            "--dest=org.freedesktop.secrets", "--object-path=/org/freedesktop/secrets/collection/login",
            "--method=org.freedesktop.DBus.Properties.Get", "org.freedesktop.Secret.Collection", "Locked"};
        const KeyringProcess first = runningKeyring();
        ASSERT_EQ(::kill(first.pid, SIGTERM), 0);
        ASSERT_TRUE(waitUntil([&] { return !keyringOwner(); }));
        QProcess replacement;
        replacement.setProcessEnvironment(first.environment);
        // The password is that of the keyring that scripts/with-keyring made.
        replacement.start("bash",
                          {"-c", "exec gnome-keyring-daemon --foreground --unlock --components=secrets "
                                 "< <(printf sample)"});
        ASSERT_TRUE(waitUntil([&] { return keyringOwner() == replacement.processId(); }));
        ASSERT_TRUE(waitUntil([&] { return busAnswer(lockCall) == "(<false>,)"; }));

        EXPECT_EQ(keychain.rereadAll(), (Secrets{{"a", "kept"}}));
        keychain.store("new", "b");
        EXPECT_EQ(keychain.readAll(), (Secrets{{"a", "kept"}, {"b", "new"}}));
        replacement.terminate();
        replacement.waitForFinished();
    });
}

TEST(LicenseVault, ALockedKeyringIsAFailureAndNotAnEmptyOne)
{
    withPrivateKeyring([] {
        LicenseVault::store("secret", "a", "test");
        // What was read before the lock must not stand in for the keyring.
        SystemKeychainBackend("test").readAll();
        callKeyring("Lock", {"['/org/freedesktop/secrets/collection/login']"});
        expectEverythingFails(Status::interactionNotAllowed);
    });
}

TEST(LicenseVault, AnAbsentKeyringIsAFailure)
{
    expectEverythingFails(Status::notAvailable);
}

} // namespace
} // namespace wexla::test
