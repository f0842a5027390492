/*
 * Checks how audio file references are pulled from Digital Performer, REAPER and LUNA sessions,
 * and how the audio folder of a session is located. Documents are built in memory or written under
 * scratch paths, then passed to audioFileReferences or audioFolder. A reference pairs a base name
 * with its stored path, and a result holds two lists that must stay distinct.
 */
#include "Helpers/Sessions.h"
#include "Helpers/Testing.h"
#include "WexlaSessionKit/Formats/PrepSessionIntake.h"
#include "WexlaSessionKit/Formats/SessionAudioReferences.h"

namespace wexla::test {
namespace {

using Reference = SessionAudioReference;
using SessionAudioReferenceFetcher::audioFileReferences;
using testing::ElementsAre;

TEST(SessionAudioReferences, DigitalPerformerRecordsAreSplitByTheirFolder)
{
    const QByteArray longPath = QByteArray(200, 'd') + "/Audio Files/Pad";
    // Only a file directly inside "Audio Files" joins the first list, with ":" or "/" as
    // separator; "Audio Files:Old:Mix.aiff" and the folderless "Bare.caf" go to the second. The
    // mp3, the "#FFFFFFFF" name, the path with a lone \xE9 byte and the empty path yield nothing.
    const QByteArray document =
        dpRecord("Disk:Audio Files:Kick.WAV", "Kick.WAV") + dpRecord("Audio Files:Old:Mix.aiff", "Mix.aiff")
        + dpRecord("Bare.caf", "Bare.caf") + dpRecord("Audio Files:a.mp3", "a.mp3")
        + dpRecord("Audio Files:x", QByteArray(18, 'x') + "#FFFFFFFF.wav")
        + dpRecord("Audio Files:\xE9", "e.wav") + dpRecord("", "empty.wav") + dpRecord(longPath, "Padaif");

    EXPECT_EQ(audioFileReferences("DPDOC", document, {}),
              (SessionAudioReferences{{{"Kick.WAV", "Disk:Audio Files:Kick.WAV"}, {"Padaif", longPath}},
                                      {{"Mix.aiff", "Audio Files:Old:Mix.aiff"}, {"Bare.caf", "Bare.caf"}}}));
    EXPECT_FALSE(audioFileReferences("dpdoc", "something else", {}));
}

TEST(SessionAudioReferences, ACutDigitalPerformerRecordIsIgnored)
{
    const QByteArray record = dpRecord("Audio Files:a.wav", "a.wav");
    // The loop stops one byte short of the full record, so even a single missing byte must leave
    // both lists empty.
    for (qsizetype size = 4; size < record.size(); ++size)
        EXPECT_EQ(DpReader::audioFileReferences(record.first(size)), SessionAudioReferences{}) << size;
}

TEST(SessionAudioReferences, ReaperFileLinesAreFoundWhateverWroteTheProject)
{
    // Lines end here in CRLF, CR, U+2028 and LF. The unclosed quote before U+2028 yields nothing
    // and must not swallow the FILE line after it; the empty name and RENDER_FILE are ignored too.
    const QByteArray project = "  FILE \"Media/kick.wav\" 1\r\n"
                               "\tFILE \"C:\\Audio\\snare.wav\"\r"
                               "FILE \"open\u2028FILE \"kick.wav\"\n"
                               "FILE \"\"\nRENDER_FILE \"mix.wav\"\n";
    const auto found = audioFileReferences("rpp", project, {}).value();

    EXPECT_THAT(found.references, ElementsAre(Reference{"kick.wav", "Media/kick.wav"},
                                              Reference{"snare.wav", "C:\\Audio\\snare.wav"},
                                              Reference{"kick.wav", "kick.wav"}));
    EXPECT_THAT(found.distinctBasenames(), ElementsAre("kick.wav", "snare.wav"));
    EXPECT_FALSE(audioFileReferences("ptx", project, {}));
    EXPECT_FALSE(audioFileReferences("rpp", {}, scratchPath()));
}

TEST(SessionAudioReferences, LunaDescriptionsAreReadInOrderAndBadOnesSkipped)
{
    const QString bundle = scratchPath("Song.luna");
    // With no descriptions written yet, the result is present but empty, unlike the absent result
    // for an unsupported extension.
    EXPECT_EQ(audioFileReferences("luna", {}, bundle), SessionAudioReferences{});

    const auto describe = [&](const QString& file, const QByteArray& json) {
        return writeFile(bundle + "/audio/" + file, json);
    };
    describe("b.json", R"({"name": " Takes/Bass.wav\n"})");
    describe("Z.JSON", R"({"name": "Vocal.wav"})");
    describe("blank.json", R"({"name": "  "})");
    describe("folder.json", R"({"name": "Takes/"})");
    describe("number.json", R"({"name": 1})");
    describe("list.json", "[]");
    // Trailing spaces are valid JSON, so only the size, just over 1 MiB, can rule this description
    // out.
    describe("large.json", R"({"name": "Large.wav"})" + QByteArray(1024 * 1024, ' '));
    // The link's target holds a usable name, so the missing "Other.wav" below shows that links are
    // not followed.
    makeLink(bundle + "/audio/link.json", describe("other.txt", R"({"name": "Other.wav"})"));

    // Order follows the description file names case-sensitively: "Z.JSON" sorts before "b.json",
    // although "Bass" precedes "Vocal". Surrounding whitespace is trimmed from the stored path.
    EXPECT_THAT(audioFileReferences("luna", {}, bundle).value().references,
                ElementsAre(Reference{"Vocal.wav", "Vocal.wav"}, Reference{"Bass.wav", "Takes/Bass.wav"}));
}

TEST(SessionAudioReferences, HashApartWhenAReferenceStandsInTheOtherList)
{
    const Reference kick{"kick.wav", "Audio Files:kick.wav"};
    EXPECT_EQ(QSet<Reference>({kick, kick, {"kick.wav", "Old:kick.wav"}}).size(), 2);

    const SessionAudioReferences delivered{{kick}, {}};
    const SessionAudioReferences left{{}, {kick}};
    EXPECT_EQ(qHash(delivered, 7), qHash(SessionAudioReferences{{kick}, {}}, 7));
    // Both values hold the same single reference, so the hash has to depend on which list it is
    // in. The seed is equal on both sides, as hashes are comparable only under one seed.
    EXPECT_NE(qHash(delivered, 7), qHash(left, 7));
    EXPECT_EQ(QSet<SessionAudioReferences>({delivered, left, delivered}).size(), 2);
}

TEST(PrepSessionIntake, FindsTheAudioFolderOfTheFormatsItAccepts)
{
    using namespace PrepSessionIntake;
    const AudioFolder beside{AudioFolder::Kind::sibling, makeFolder(scratchPath("a/Audio Files"))};
    const AudioFolder inside{AudioFolder::Kind::bundle, makeFolder(scratchPath("a/Song.luna/audio"))};
    // A plain file takes the folder's name here, so "b/Song.ptx" must find nothing.
    writeFile(scratchPath("b/Audio Files"));

    // None of these session files is created; the folder is found from the path alone, and the
    // extension's case does not matter.
    for (const QString name : {"a/Song.PTX", "a/Song.dpdoc", "a/Song.rpp"})
        EXPECT_EQ(audioFolder(scratchPath(name)), beside) << name;
    EXPECT_EQ(audioFolder(scratchPath("a/Song.luna")), inside);
    // "Song.ptf" is refused even though "Audio Files" lies beside it, and "Other.luna" has no
    // audio folder inside.
    for (const QString name : {"a/Song.ptf", "a/Other.luna", "b/Song.ptx"})
        EXPECT_FALSE(audioFolder(scratchPath(name))) << name;
}

} // namespace
} // namespace wexla::test
