#include "EndToEnd/User.h"
#include "Helpers/PamStack.h"
#include "Helpers/Plugins.h"
#include "Helpers/PrivateKeyring.h"
#include "Helpers/Testing.h"
#include "Platform/LicenseVault.h"
#include "Platform/UserDefaults.h"
#include "PluginScanCore/Store/PluginStore.h"
#include "PluginScanCore/Updates/UpdatePreferences.h"
#include "QuendrelApp/Model/TutorialState.h"
#include "Support/Files.h"
#include "Support/Paths.h"

#include <QDirIterator>

namespace wexla::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr auto serial = "VERB-4711-0815";
constexpr auto password = "open sesame";

/// Makes the executable check passwords against a file of this test, in place of the machine's accounts.
User::Variables withOwnAccounts()
{
    const PamPasswordCheck check = pamCheck();
    writeFile(pamAccountsPath(),
              (PamPasswordCheck::currentAccount().value() + ':' + password + ":login\n").toUtf8());
    return {
        {"LD_PRELOAD", "libpam_wrapper.so"},
        {"PAM_WRAPPER", "1"},
        {"PAM_WRAPPER_SERVICE_DIR", *check.configurationFolder},
        // A sanitized executable has to be told to put up with a preloaded library.
        {"ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0"},
        {"UID_WRAPPER_DISABLE_DEEPBIND", "1"},
    };
}

QStringList filesThatHold(const QByteArray& bytes)
{
    QStringList paths;
    for (QDirIterator files(scratchPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (Files::read(files.next()).contains(bytes))
            paths << files.filePath();
    }
    return paths;
}

/// A user with three plug-ins, who has seen the tour and stays offline.
struct Studio : User {
    Studio()
    {
        UpdatePreferences::setCheckOnlineEnabled(false);
        UserDefaults::standard().set(TutorialState::doneKey, true);
        EXPECT_TRUE(UserDefaults::standard().synchronize());
    }

    void select(const QString& plugin) const
    {
        waitForFocus();
        press("ctrl+f");
        waitForFocusOn("Search name or vendor");
        // In lower case, so that the field is not mistaken for the row.
        type(plugin.toLower());
        waitToSee(plugin);
        moveTo("Library");
        press("ctrl+a");
        waitToSee(plugin + ".vst3");
    }

    void star(const QString& plugin) const
    {
        select(plugin);
        choose("Star");
        waitForFocusOn("Unstar");
    }

    void moveToUnused(const QString& plugin) const
    {
        select(plugin);
        choose("Move to Unused…");
        waitForFocusOn("Cancel");
        choose("Move to Unused");
        waitUntilGone(plugin);
    }

    void storeSerial(const QString& plugin) const
    {
        select(plugin);
        choose("Add");
        waitForFocusOn("Serial");
        enter(serial);
        waitForFocusOn("Edit");
    }

    void dismissAlert(const QString& message) const
    {
        waitToSee(message);
        waitForFocusOn("OK");
        press("Return");
        waitUntilGone(message);
    }

    const QString bigVerb = install({.name = "Big Verb"});
    const QString oldChorus = install({.name = "Old Chorus"});
    const QString tapeEcho = install({.name = "Tape Echo"});
    const PluginStore store;
};

TEST(EverydayUse, NothingIsLostWhenTheProcessIsKilled)
{
    withPrivateDesktop([] {
        Studio user;
        user.start();
        user.waitForFocusOn("Library");
        user.star("Big Verb");
        user.storeSerial("Big Verb");

        user.moveToUnused("Tape Echo");
        EXPECT_FALSE(Files::exists(user.tapeEcho));
        user.moveTo("Library");
        user.press("ctrl+z");
        user.waitToSee("Tape Echo");
        EXPECT_TRUE(Files::exists(user.tapeEcho));

        user.moveToUnused("Old Chorus");
        user.kill();

        EXPECT_FALSE(Files::exists(user.oldChorus));
        EXPECT_THAT(LicenseVault::readAll(user.store.keychainService()).values(), Contains(HasText(serial)));
        EXPECT_THAT(filesThatHold(serial), IsEmpty());

        user.start(withOwnAccounts());
        user.waitToSee("Tape Echo");
        user.select("Big Verb");
        user.waitToSee("Unstar");

        user.choose("Show");
        user.waitForFocusOn("Password");
        user.enter("a guess");
        user.waitToSee("That password was not accepted.");
        EXPECT_FALSE(user.sees(serial));
        user.waitForFocusOn("Password");
        user.enter(password);
        user.waitToSee(serial);

        user.moveTo("All Plugins");
        user.moveTo("Unused", "Down");
        user.waitToSee("Old Chorus");
        // On to the list of the same name, and to the button in its only row.
        user.moveTo("Hide Sidebar");
        user.moveTo("Unused");
        user.press("Tab");
        user.press("space");
        user.waitUntil("the restore", [&] { return Files::exists(user.oldChorus + "/Contents/Info.plist"); });
        user.quit();
    });
}

TEST(EverydayUse, AnEditWithoutAKeyringIsRefusedAndDestroysNothing)
{
    withPrivateDesktop([] {
        Studio user;
        user.start();
        user.storeSerial("Big Verb");
        user.quit();
        const QByteArray dataFile = Files::read(user.store.path());

        // The keyring's library looks for it under this name, to which nothing answers.
        user.start({{"SECRET_SERVICE_BUS_NAME", "org.example.NoKeyring"}});
        user.select("Tape Echo");
        user.choose("Star");
        user.dismissAlert("Couldn't save the stars.\nRefusing to delete Keychain secrets");
        user.waitForFocusOn("Star");
        user.quit();

        EXPECT_EQ(Files::read(user.store.path()), dataFile);
        EXPECT_THAT(LicenseVault::readAll(user.store.keychainService()).values(), Contains(HasText(serial)));
    });
}

TEST(EverydayUse, ADamagedDataFileIsSetAsideAndItsSerialsComeBack)
{
    withPrivateDesktop([] {
        Studio user;
        user.start();
        user.storeSerial("Big Verb");
        user.quit();
        const QByteArray damaged = Files::read(user.store.path()).chopped(9) + "cut off";
        writeFile(user.store.path(), damaged);

        user.start();
        user.waitToSee("Data file damaged");
        const QStringList backups = filesThatHold(damaged);
        ASSERT_THAT(backups, testing::ElementsAre(HasText(".corrupt-")));
        user.dismissAlert("The damaged file was moved to:\n\n" + backups.first());
        user.star("Tape Echo");
        user.quit();

        const UserData data = user.store.load();
        EXPECT_EQ(data.starred, QStringList{makePlugin("Tape Echo").productKey()});
        EXPECT_EQ(data.licenses.value(makePlugin("Big Verb").productKey()).serial, serial);
        EXPECT_EQ(Files::read(backups.first()), damaged);
    });
}

/// Opens the list of languages and picks one with the arrow keys. Letters of another script would be
/// typed through a key that is remapped for each, and a busy X server can take that back before the
/// application reads the key.
void pickLanguage(const Studio& user, const QString& from, const QString& to)
{
    user.choose(from);
    user.waitForFocus([](const Element& focus) { return focus.role == "list"; });
    const QStringList languages = user.namesOf("list item");
    ASSERT_TRUE(languages.contains(from) && languages.contains(to)) << languages.join(", ").toStdString();
    const qsizetype steps = languages.indexOf(to) - languages.indexOf(from);
    for (qsizetype step = 0; step < std::abs(steps); ++step)
        user.press(steps < 0 ? "Up" : "Down");
    user.press("Return");
}

/// Chooses another language until a new process has taken over. The new process has eight seconds,
/// which a busy machine can miss; a user would try again, too.
void changeLanguage(const Studio& user, const QString& from, const QString& to,
                    const std::function<bool()>& hasHandedOver, const QString& tooSlow)
{
    for (int attempt = 0; attempt < 5 && !hasHandedOver(); ++attempt) {
        pickLanguage(user, from, to);
        user.waitUntil("the handover", [&] { return hasHandedOver() || user.sees(tooSlow); });
        if (!hasHandedOver())
            user.dismissAlert(tooSlow);
    }
    ASSERT_TRUE(hasHandedOver());
}

TEST(EverydayUse, ChoosingALanguageHandsOverToANewProcessThatSpeaksIt)
{
    withPrivateDesktop([] {
        Studio user;
        user.start();
        user.press("ctrl+comma");
        user.waitForFocusOn("General");
        changeLanguage(
            user, "English", "Deutsch", [&] { return user.hasExited(); },
            "Please try changing the language again.");
        user.waitToSee("Alle Plug-ins");
        user.waitToSee("Big Verb");

        // The process that took over was started with a token, and hands over with one of its own.
        user.press("ctrl+comma");
        user.waitForFocusOn("Allgemein");
        changeLanguage(
            user, "Deutsch", "日本語",
            [&] { return !user.sees("Alle Plug-ins") && user.sees("すべてのプラグイン"); },
            "Bitte versuchen Sie erneut, die Sprache zu ändern.");
        user.waitToSee("Big Verb");
        user.quit();
        user.waitUntilGone("すべてのプラグイン");
    });
}

} // namespace
} // namespace wexla::test
