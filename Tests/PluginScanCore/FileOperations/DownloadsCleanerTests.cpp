/*
 * Checks how installers in the downloads folder are recognized, put into a quarantine and brought
 * back. InstallerName and InstallerMatcher read a version and a plugin out of a file name, and
 * DownloadsCleaner uses both in its scan. A move takes the file first and saves the manifest
 * afterwards, so the tests replace the saving step, and once the rollback too, to fail between the
 * two. A cleaner made anew then shows what a later start would find on disk.
 */
#include "Helpers/Plugins.h"
#include "Helpers/Testing.h"
#include "Platform/Locations.h"
#include "PluginScanCore/FileOperations/DownloadsCleaner.h"
#include "PluginScanCore/FileOperations/InstallerName.h"
#include "Support/Collections.h"
#include "Support/Files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wexla::test {
namespace {

using Kind = DownloadsCleanerError::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

QString download(const QString& name, const QByteArray& contents = "bytes")
{
    return writeFile(Locations::inHome("Downloads/" + name), contents);
}

// Gives an item from a real scan, so it passes the checks of moveToQuarantine. It throws if the
// scan finds nothing, as at(0) checks its index.
DownloadsItem foundInstaller()
{
    download("Verb 2.1.dmg");
    return DownloadsCleaner().scan({makePlugin("Verb 2")}).at(0);
}

// Gives the kind of the error, or nothing if the move went through.
std::optional<Kind> moveError(const DownloadsCleaner& cleaner, const DownloadsItem& item)
{
    return thrownKind<DownloadsCleanerError>([&] { cleaner.moveToQuarantine(item); });
}

std::optional<Kind> restoreError(const DownloadsItem& item)
{
    return thrownKind<DownloadsCleanerError>([&] { DownloadsCleaner().restore(item); });
}

// Takes the place of saving the manifest, which runs when the file is already in the quarantine.
void failToSave(const std::vector<DownloadsItem>&)
{
    throw Error("disk full");
}

TEST(InstallerName, GivesTheVersionAndNotTheOtherNumbers)
{
    // A number with dots wins over the "3" of a product name, a copy number "(1)" or the "64" of
    // an architecture. A system version such as macOS10.15 gives way to 1.4 but is used when it is
    // the only candidate. A whole number counts only with a "v" before it: "V12" gives 12, "Verb
    // 3" gives nothing.
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"Big Verb 3 3.21.0 (1).dmg", "3.21.0"}, {"Verb_v2_1_0_x86_64.zip", "2.1.0"},
        {"Surround 5.1 v2.0.3.pkg", "2.0.3"},    {"Verb-macOS10.15-1.4.pkg", "1.4"},
        {"Verb_macOS_10.2.1.pkg", "10.2.1"},     {"Verb V12.mpkg", "12"},
        {"Rev2 64bit.zip", std::nullopt},        {"Verb 3.zip", std::nullopt},
    };
    for (const auto& [fileName, version] : cases)
        EXPECT_EQ(InstallerName::version(fileName), version) << fileName;
}

TEST(InstallerName, MatchesTheLongestPluginNameButNoShortOne)
{
    // Case, spaces and separators do not matter in a match. "bigverb-PRO" contains both names and
    // gets the longer one, while the four letters of "Gate" are too few to be matched even when
    // they fit exactly.
    const InstallerMatcher matcher({makePlugin("Big Verb"), makePlugin("Big Verb Pro"), makePlugin("Gate")});
    EXPECT_EQ(matcher.pluginName("acme_bigverb-PRO_1.0.dmg"), "Big Verb Pro");
    EXPECT_EQ(matcher.pluginName("BigVerb.dmg"), "Big Verb");
    EXPECT_EQ(matcher.pluginName("Gate 1.0.dmg"), std::nullopt);
}

TEST(DownloadsCleaner, FindsTheInstallersDirectlyInsideEachFolderOnce)
{
    const QString path = download("Big Verb 2.1.DMG");
    // An installer can be a folder. It is listed as one item, with the 2 and 3 bytes of its files
    // added up to 5.
    download("Suite.mpkg/Contents/one", "12");
    download("Suite.mpkg/Contents/two", "345");
    download("notes.txt");
    download("older/Delay.zip");

    // The last two entries spell the same folder in two ways, so its items must not come twice. A
    // missing folder and an empty name are passed over.
    const QStringList folders = {scratchPath("missing"), "", "~/Downloads", Locations::inHome("Downloads/")};
    install({.name = "Big Verb"});
    const auto items = DownloadsCleaner(folders).scan();
    ASSERT_THAT(mapped<QStringList>(items, &DownloadsItem::fileName),
                ElementsAre("Big Verb 2.1.DMG", "Suite.mpkg"));
    EXPECT_EQ(items[0], (DownloadsItem{items[0].id, "Big Verb 2.1.DMG", path, 5, "Big Verb", "2.1"}));
    EXPECT_EQ(items[1].size, 5);
    // An empty list of folders means that nothing is scanned, not that the default folders are.
    EXPECT_THAT(DownloadsCleaner(QStringList()).scan({}), IsEmpty());
}

TEST(DownloadsCleaner, RestoresAnInstallerWhoseFolderIsNoLongerScanned)
{
    const DownloadsItem item = foundInstaller();
    // The folders given to a cleaner limit what it scans and moves away, but not what it lists and
    // restores.
    const DownloadsCleaner elsewhere(QStringList{scratchPath()});
    // The second round shows that a restored item leaves nothing behind that blocks the same id
    // and name.
    for (int round = 0; round < 2; ++round) {
        DownloadsCleaner().moveToQuarantine(item);
        EXPECT_FALSE(Files::exists(item.path));
        EXPECT_THAT(elsewhere.loadManifest(), ElementsAre(item));

        elsewhere.restore(item);
        EXPECT_EQ(Files::read(item.path), "bytes");
        EXPECT_THAT(elsewhere.loadManifest(), IsEmpty());
    }
}

TEST(DownloadsCleaner, RefusesAnItemThatItCouldNotHaveFound)
{
    const DownloadsItem good = foundInstaller();
    // Besides the empty and mismatched names, an item is refused if it lies one folder deeper or
    // if its path takes a detour through "..", even when that leads to the right file. The id
    // becomes a folder name in the quarantine, so "../A" would lead out of it. The name
    // recovery.json is refused although the file exists directly in the folder.
    const DownloadsItem items[] = {
        {"A", "", good.path},
        {"A", good.fileName, ""},
        {"A", "Other.dmg", good.path},
        {"A", "Deep.dmg", download("older/Deep.dmg")},
        {"A", good.fileName, Locations::inHome("Downloads/older/../" + good.fileName)},
        {"A", "recovery.json", download("recovery.json")},
        {"../A", good.fileName, good.path},
    };
    for (const DownloadsItem& item : items)
        EXPECT_EQ(moveError(DownloadsCleaner(), item), Kind::invalidInput) << item.path;
    // Restoring must check the id as well, because this one would climb from the quarantine to the
    // downloads folder and take a file there for the kept one.
    EXPECT_EQ(restoreError({"../../../../Downloads", good.fileName, scratchPath(good.fileName)}),
              Kind::invalidInput);
}

TEST(DownloadsCleaner, OverwritesNothingInEitherDirection)
{
    const DownloadsItem item = foundInstaller();
    EXPECT_EQ(restoreError(item), Kind::sourceMissing);
    DownloadsCleaner().moveToQuarantine(item);
    EXPECT_EQ(moveError(DownloadsCleaner(), item), Kind::sourceMissing);

    download(item.fileName, "newer");
    // Now both ends are occupied, by the new download and by the kept file of the same id, so
    // neither direction may go ahead.
    EXPECT_EQ(restoreError(item), Kind::destinationExists);
    EXPECT_EQ(moveError(DownloadsCleaner(), item), Kind::destinationExists);
    EXPECT_EQ(Files::read(item.path), "newer");
}

TEST(DownloadsCleaner, TakesTheMoveBackWhenTheManifestCannotBeSaved)
{
    const DownloadsItem item = foundInstaller();
    // The error of the failed save reaches the caller as it is, because the rollback worked and
    // nothing else needs telling.
    EXPECT_EQ(thrownDescription([&] { DownloadsCleaner(std::nullopt, failToSave).moveToQuarantine(item); }),
              "disk full");
    EXPECT_TRUE(Files::exists(item.path));
    EXPECT_THAT(DownloadsCleaner().loadManifest(), IsEmpty());
}

TEST(DownloadsCleaner, SaysWhereTheInstallerIsWhenTheRollbackFailsToo)
{
    const DownloadsItem item = foundInstaller();
    // The third argument replaces the move that takes the file back, so both the save and its
    // undoing fail.
    const DownloadsCleaner cleaner(std::nullopt, failToSave,
                                   [](const auto&, const auto&) { throw Error("stuck"); });

    const auto error = thrown<DownloadsCleanerError>([&] { cleaner.moveToQuarantine(item); }).value();
    EXPECT_EQ(errorDescription(error),
              "Save failed and rollback also failed (stuck); payload retained at: " + error.payload());
    EXPECT_EQ(Files::read(error.payload()), "bytes");
    // The manifest was never saved, yet the item is listed: reading must find a kept file without
    // its entry, or the user could not restore it.
    EXPECT_THAT(DownloadsCleaner().loadManifest(), ElementsAre(item));
}

TEST(DownloadsCleaner, DoesNotRollBackOverANewDownload)
{
    const DownloadsItem item = foundInstaller();
    // The new download appears after the file has moved away and before the rollback, which then
    // finds its destination taken.
    const DownloadsCleaner cleaner(std::nullopt, [&](const auto& manifest) {
        download(item.fileName, "newer");
        failToSave(manifest);
    });

    EXPECT_EQ(moveError(cleaner, item), Kind::payloadRetained);
    EXPECT_EQ(Files::read(item.path), "newer");
    EXPECT_THAT(DownloadsCleaner().loadManifest(), ElementsAre(item));
}

TEST(DownloadsCleaner, WorksOutAMissingFileNameAndLosesNoItemToAnUnreadableOne)
{
    const DownloadsItem item = foundInstaller();
    DownloadsCleaner().moveToQuarantine(item);
    const QString manifest = Locations::inSupportFolder("DownloadsQuarantine/manifest.json");
    QJsonArray entries = QJsonDocument::fromJson(Files::read(manifest)).array();
    QJsonObject withoutName = entries[0].toObject();
    withoutName.remove("fileName");
    // The first entry lost only a field that can be worked out again. The second has no path and
    // is left out, without taking the first down with it.
    entries = {withoutName, QJsonObject{{"id", "B"}, {"fileName", item.fileName}}};
    writeFile(manifest, QJsonDocument(entries).toJson());

    EXPECT_THAT(DownloadsCleaner().loadManifest(), ElementsAre(item));
    DownloadsCleaner().restore(item);
    EXPECT_EQ(Files::read(item.path), "bytes");
    EXPECT_THAT(DownloadsCleaner().loadManifest(), IsEmpty());
}

} // namespace
} // namespace wexla::test
