#include "Helpers/Disks.h"
#include "Helpers/Testing.h"
#include "Platform/Locations.h"
#include "PluginScanCore/FileOperations/Quarantine.h"
#include "Support/FileTree.h"
#include "Support/Files.h"
#include "Support/Json.h"
#include "Support/Paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <thread>

namespace wexla::test {
namespace {

using Kind = QuarantineError::Kind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const Date noon = Date::fromIso8601("2025-03-01T12:00:00Z").value();

Plugin installed(const QString& name)
{
    return {.name = name, .manufacturer = "Acme", .path = writeBundle(scratchPath("VST3/" + name + ".vst3"))};
}

class UnusedFolder : public testing::Test {
protected:
    std::optional<Kind> restoreError(const QuarantineRecord& record) const
    {
        return thrownKind<QuarantineError>([&] { unused.restore(record); });
    }

    std::optional<Kind> moveError(const Plugin& plugin) const
    {
        return thrownKind<QuarantineError>([&] { unused.moveToUnused(plugin, noon); });
    }

    void writeJournal(const QString& holder, const QuarantineRecord& record) const
    {
        writeFile(unused.dir() + '/' + holder + "/recovery.json", Json::encode(record, JsonLayout::pretty));
    }

    const Quarantine unused;
    const QString manifest = unused.dir() + "/manifest.json";
    const Plugin verb = installed("Verb");
    const QMap<QString, QByteArray> whole = snapshot(verb.path);
    LogCapture log;
};

TEST_F(UnusedFolder, KeepsABundleAndGivesItBackAgainAndAgain)
{
    const QuarantineRecord record = unused.moveToUnused(verb, noon);
    const QString keptPath = Locations::inSupportFolder("Unused/" + record.id + "/Verb.vst3");
    EXPECT_EQ(record, (QuarantineRecord{record.id, "Verb", "VST3", "Acme", verb.path, keptPath,
                                        "2025-03-01T12:00:00Z"}));
    EXPECT_THAT(Quarantine().load(), ElementsAre(record));
    EXPECT_EQ(snapshot(keptPath), whole);

    FileTree::remove(scratchPath("VST3"));
    unused.restore(record);
    EXPECT_EQ(snapshot(verb.path), whole);
    EXPECT_THAT(namesIn(unused.dir()), ElementsAre("manifest.json", "manifest.json.lock"));
    EXPECT_EQ(restoreError(record), Kind::sourceMissing);

    const QuarantineRecord again = unused.reQuarantine(record, noon.plusSeconds(1));
    EXPECT_NE(again.id, record.id);
    EXPECT_THAT(unused.load(), ElementsAre(again));
}

TEST_F(UnusedFolder, ListsTheNewestFirstEvenWithinOneSecond)
{
    const auto first = unused.moveToUnused(verb, noon);
    const auto second = unused.moveToUnused(installed("Delay"), noon);
    const auto backdated = unused.moveToUnused(installed("Chorus"), noon.plusSeconds(-60));
    EXPECT_THAT(unused.load(), ElementsAre(second, first, backdated));
}

TEST_F(UnusedFolder, NeverOverwritesWhatHasTakenTheBundlesPlace)
{
    const auto record = unused.moveToUnused(verb, noon);
    makeLink(verb.path, "nowhere");
    EXPECT_EQ(restoreError(record), Kind::destinationExists);
    EXPECT_THAT(unused.load(), ElementsAre(record));
}

TEST_F(UnusedFolder, MovesALinkAndNotWhatItLeadsTo)
{
    const auto record =
        unused.moveToUnused({.path = makeLink(scratchPath("VST3/Link.vst3"), verb.path)}, noon);
    unused.restore(record);
    EXPECT_EQ(Files::status(record.originalPath)->kind, FileKind::symbolicLink);
    EXPECT_EQ(snapshot(verb.path), whole);
}

TEST_F(UnusedFolder, RefusesPathsThatAreNoBundles)
{
    EXPECT_EQ(moveError({.path = ""}), Kind::sourceMissing);
    EXPECT_EQ(moveError({.path = scratchPath("Gone.vst3")}), Kind::sourceMissing);
    for (const QString& path :
         {QString("/"), QString("Verb.vst3"), verb.path + "/..", Locations::home(), manifest})
        EXPECT_EQ(moveError({.path = path}), Kind::unsafeRecord) << path;
    EXPECT_EQ(thrownKind<QuarantineError>([&] { Quarantine("").moveToUnused(verb, noon); }),
              Kind::unsafeRecord);
}

TEST_F(UnusedFolder, ReadsADamagedManifestAsEmptyButNeverWritesOverIt)
{
    const auto record = unused.moveToUnused(installed("Delay"), noon);
    writeFile(manifest, "[{\"id\": ");

    EXPECT_THAT(unused.load(), IsEmpty());
    EXPECT_EQ(unused.read(), (KeptRecords<QuarantineRecord>{.unreadableManifest = manifest}));
    EXPECT_EQ(moveError(verb), Kind::unsafeRecord);
    EXPECT_EQ(restoreError(record), Kind::unsafeRecord);
    EXPECT_EQ(Files::read(manifest), "[{\"id\": ");
    EXPECT_EQ(snapshot(verb.path), whole);
}

TEST_F(UnusedFolder, WorksOutAMissingPlaceAndKeepsARecordItCannotReadAsItStands)
{
    const auto kept = unused.moveToUnused(verb, noon);
    const auto other = unused.moveToUnused(installed("Delay"), noon);
    QJsonArray entries = QJsonDocument::fromJson(Files::read(manifest)).array();
    QJsonObject withoutPlace = entries[0].toObject();
    withoutPlace.remove("quarantinePath");
    entries[0] = withoutPlace;
    const QJsonValue unreadable = QJsonObject{{"id", "B"}, {"name", "Lost"}};
    const QJsonValue unsafe = QJsonObject{{"id", "../B"}, {"originalPath", verb.path}};
    entries.append(unreadable);
    entries.append(unsafe);
    writeFile(manifest, QJsonDocument(entries).toJson());

    EXPECT_THAT(unused.load(), ElementsAre(other, kept));
    unused.restore(kept);
    EXPECT_EQ(snapshot(verb.path), whole);
    EXPECT_THAT(unused.load(), ElementsAre(other));
    EXPECT_THAT(QJsonDocument::fromJson(Files::read(manifest)).array(),
                ElementsAre(unreadable, unsafe, JsonWriter::valueOf(other, {})));
}

TEST_F(UnusedFolder, LetsNoTamperedRecordTakeAnythingFromOutsideItsHolder)
{
    makeLink(unused.dir() + "/LINK", scratchPath("VST3"));
    const QString loot = scratchPath("loot/Verb.vst3");
    const std::tuple<QString, QString, Kind> cases[] = {
        {"../../../../../VST3", verb.path, Kind::unsafeID},
        {"", verb.path, Kind::unsafeID},
        {"A", verb.path, Kind::unsafeRecord},
        {"LINK", unused.dir() + "/LINK/Verb.vst3", Kind::unsafeRecord},
        {"VST3", verb.path, Kind::sourceMissing},
    };
    for (const auto& [id, quarantinePath, kind] : cases)
        EXPECT_EQ(restoreError({.id = id, .originalPath = loot, .quarantinePath = quarantinePath}), kind)
            << id;
    EXPECT_EQ(snapshot(verb.path), whole);
}

TEST_F(UnusedFolder, IgnoresAJournalThatIsDamagedOrSpeaksOfAnotherHolder)
{
    const auto record = unused.moveToUnused(verb, noon);
    QuarantineRecord impostor = record;
    impostor.originalPath = scratchPath("Other.vst3");
    writeJournal("A", impostor);
    writeFile(unused.dir() + "/B/recovery.json", "{");

    EXPECT_THAT(unused.load(), ElementsAre(record));
    EXPECT_THAT(log.lines(), SizeIs(2));
}

TEST_F(UnusedFolder, RecoveryRemovesNothingThatIsNotADuplicate)
{
    QuarantineRecord record = unused.moveToUnused(verb, noon);
    writeFile(writeBundle(verb.path) + "/Contents/Binary", "c0de");
    const QString itself =
        makeLink(scratchPath("alias"), Paths::parent(record.quarantinePath)) + "/Verb.vst3";

    for (const QString& originalPath : {verb.path, itself}) {
        record.originalPath = originalPath;
        writeJournal(record.id, record);
        EXPECT_THAT(unused.load(), SizeIs(1));
        EXPECT_EQ(snapshot(record.quarantinePath), whole);
    }
    EXPECT_EQ(Files::read(verb.path + "/Contents/Binary"), "c0de");
}

TEST_F(UnusedFolder, CanBeCarriedToAnotherPlace)
{
    unused.moveToUnused(verb, noon);
    FileTree::copy(unused.dir(), scratchPath("carried"));
    qputenv("QUENDREL_UNUSED", scratchPath("carried").toUtf8());
    FileTree::remove(unused.dir());

    Quarantine().restore(Quarantine().load().at(0));
    EXPECT_EQ(snapshot(verb.path), whole);
}

TEST_F(UnusedFolder, LosesNoRecordWhenInstancesMoveAtOnce)
{
    std::vector<std::jthread> instances;
    for (int number = 0; number < 12; ++number)
        instances.emplace_back(
            [plugin = installed(QString::number(number))] { Quarantine().moveToUnused(plugin, noon); });
    instances.clear();
    EXPECT_THAT(unused.load(), SizeIs(12));
}

TEST_F(UnusedFolder, CopesWithReadOnlyFoldersAcrossVolumes)
{
    const OtherVolume volume;
    if (!volume.isAvailable())
        GTEST_SKIP() << "This machine has no second volume.";
    const Quarantine elsewhere(volume.path("Unused"));

    asOrdinaryUser(
        [&] {
            ::chmod(qUtf8Printable(scratchPath("VST3")), 0555);
            EXPECT_EQ(thrownKind<QuarantineError>([&] { elsewhere.moveToUnused(verb, noon); }), Kind::move);
            EXPECT_THAT(namesIn(elsewhere.dir()), ElementsAre("manifest.json.lock"));
            ::chmod(qUtf8Printable(scratchPath("VST3")), 0755);

            ::chmod(qUtf8Printable(verb.path + "/Contents"), 0555);
            const auto readOnly = snapshot(verb.path);
            elsewhere.restore(elsewhere.moveToUnused(verb, noon));
            EXPECT_EQ(snapshot(verb.path), readOnly);
            EXPECT_THAT(namesIn(scratchPath("VST3")), ElementsAre("Verb.vst3"));
            FileTree::remove(verb.path);
        },
        {volume.path({})});
}

} // namespace
} // namespace wexla::test
