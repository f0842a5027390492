#include "Helpers/PrivateKeyring.h"
#include "Helpers/Testing.h"
#include "Platform/LicenseVault.h"
#include "Platform/Linux/Keyring.h"

#include <QProcess>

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
        EXPECT_EQ(thrownDescription([] { LicenseVault::readAll("test"); }),
                  "Keychain decodeSecret failed (OSStatus -26275) service=test account=b");

        Keyring().add("Nameless", {{"service", "test"}, {"colour", "red"}}, "text");
        EXPECT_EQ(thrownDescription([] { LicenseVault::listAccounts("test"); }),
                  "Keychain decodeAccounts failed (OSStatus -26275) service=test account=<nil>");
    });
}

TEST(LicenseVault, ALockedKeyringIsAFailureAndNotAnEmptyOne)
{
    withPrivateKeyring([] {
        LicenseVault::store("secret", "a", "test");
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
