/*
 * Runs SessionParser over whole, empty, foreign, cut and damaged sessions, then over Logic and
 * LUNA packages on disk. The samples function supplies one session per format that can be built in
 * memory, and isRefused reduces a parse to accepted or refused. The cut and damage tests repeat
 * that for each position in a sample, so larger samples make them slower.
 */
#include "Helpers/Sessions.h"
#include "Helpers/Testing.h"
#include "SessionParseCore/SessionParser.h"

namespace wexla::test {
namespace {

struct Sample {
    QString ext;
    QByteArray bytes;
    // False for a format in which a file cut short can still pass as a whole session.
    bool showsItsEnd = true;
};

std::vector<Sample> samples(const std::vector<UsedPlugin>& plugins)
{
    // The Reaper text is trimmed because losing just a final line break would leave a complete
    // project, while every cut is expected to be refused.
    return {{"ptx", proToolsSession(plugins), false},  {"ptf", proToolsSession(plugins), false},
            {"cpr", cubaseProject(plugins)},           {"npr", cubaseProject(plugins)},
            {"rpp", reaperProject(plugins).trimmed()}, {"logicx", logicProject(plugins)}};
}

const std::vector<UsedPlugin> twoPlugins{{"Apple", "Verb", 2}, {"Apple", "Delay", 1}};

bool isRefused(const QByteArray& bytes, const QString& ext)
{
    // A copy of the exact size, so that the address sanitizer sees any read past the end.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    return !attempt([&] { SessionParser::parse(exact, ext); });
}

TEST(SessionParser, TheExtensionChoosesTheReaderInAnyCase)
{
    for (const Sample& sample : samples(twoPlugins)) {
        const auto session = SessionParser::parse(sample.bytes, sample.ext.toUpper());
        EXPECT_THAT(session.formatLabel, HasText("(." + sample.ext + ")"));
        EXPECT_EQ(session.plugins.size(), 2U) << sample.ext;
        EXPECT_EQ(session.totalInstances, 3) << sample.ext;
        // With plugins found, ptf alone still carries a note.
        EXPECT_EQ(session.note.has_value(), sample.ext == "ptf") << sample.ext;
    }
    EXPECT_EQ(SessionParser::supportedExtensions().join(u' '), "ptx ptf cpr npr rpp logicx dpdoc luna");
    // The extension "luna" is listed as supported, but bytes alone are refused; lunaSession reads
    // such a session from its folder.
    EXPECT_TRUE(thrown<SessionParser::ParseError>([] { SessionParser::parse("{}", "luna"); }));
}

TEST(SessionParser, OnlyATextFormatVouchesForAnEmptyList)
{
    // In the sampled formats other than rpp, a list without plugins comes with a note, so it isn't
    // taken as proof that none were used.
    for (const Sample& sample : samples({}))
        EXPECT_EQ(SessionParser::parse(sample.bytes, sample.ext).note.has_value(), sample.ext != "rpp")
            << sample.ext;
    for (const QByteArray& document : {digitalPerformerDocument(), QByteArray("…MOTU…")})
        EXPECT_THAT(SessionParser::parse(document, "dpdoc").note,
                    testing::Optional(HasText("Digital Performer")));
}

TEST(SessionParser, EmptyAndForeignFilesAreRefused)
{
    for (const QString& ext : SessionParser::supportedExtensions()) {
        // The last two come close to real signatures: one letter too many after REAPER_PROJECT,
        // and "MOTu" where "MOTU" is accepted above.
        for (const QByteArray& bytes :
             QByteArrayList{"", "<REAPER_PROJECTS\n>", "RIFF0000WAVEfmt and MOTu, at some length"})
            EXPECT_TRUE(isRefused(bytes, ext)) << ext << ": " << bytes.constData();
    }
}

TEST(SessionParser, AFileCutOffAnywhereIsRefusedIfItsFormatShowsIt)
{
    for (const Sample& sample : samples(twoPlugins)) {
        // The whole file is left out, as size stops one byte short. For ptx and ptf the cuts below
        // 20 bytes must be refused and the longer ones accepted.
        for (qsizetype size = 0; size < sample.bytes.size(); ++size)
            ASSERT_EQ(isRefused(sample.bytes.first(size), sample.ext), sample.showsItsEnd || size < 20)
                << sample.ext << " cut to " << size;
    }
}

TEST(SessionParser, ADamagedByteGivesASessionOrAReadersError)
{
    for (const Sample& sample : samples(twoPlugins)) {
        for (qsizetype offset = 0; offset < sample.bytes.size(); ++offset) {
            for (const char damage : {'\0', '\x7F', '\xFF', '\n', '(', ')'}) {
                QByteArray bytes = sample.bytes;
                bytes[offset] = damage;
                // Refused or accepted are both fine here; the test fails if an exception gets out
                // of isRefused.
                ASSERT_NO_THROW(isRefused(bytes, sample.ext)) << sample.ext << " at " << offset;
            }
        }
    }
}

TEST(SessionParser, ALogicPackageGivesItsFirstAlternativeWithData)
{
    const QString package = scratchPath("Song.logicx");
    EXPECT_EQ(SessionParser::logicProjectData(package), std::nullopt);

    makeFolder(package + "/Alternatives/000");
    // A pipe has the right name but is no regular file, and reading one without a writer could
    // block forever.
    makePipe(package + "/Alternatives/000/ProjectData");
    EXPECT_EQ(SessionParser::logicProjectData(package), std::nullopt);

    // Alternative 002 is written before 001, so getting "first" shows that the name decides and
    // not the time of writing. Folder 000 is passed over because it still holds just the pipe.
    writeFile(package + "/Alternatives/002/ProjectData", "later");
    writeFile(package + "/Alternatives/001/ProjectData", "first");
    EXPECT_EQ(SessionParser::logicProjectData(package), "first");
}

TEST(SessionParser, ALunaSessionHasAnAudioFolderOrADatabaseBesideItsJson)
{
    const auto session = SessionParser::lunaSession(writeLunaBundle(scratchPath("Audio.luna")));
    ASSERT_TRUE(session);
    EXPECT_EQ(session->formatLabel, "LUNA (.luna)");
    EXPECT_TRUE(session->note);

    const QString bundle = scratchPath("Data.luna");
    // Each name is a near miss: "audio" is a file rather than a folder, and the database isn't
    // named after the JSON file.
    for (const QString& name : QStringList{"audio", "Song.JSON", "Other.db"})
        writeFile(bundle + u'/' + name);
    EXPECT_FALSE(SessionParser::lunaSession(bundle));
    // This call gets the path of the database itself, which is no session. Writing it also gives
    // Song.JSON its matching database, so the folder is accepted next.
    EXPECT_FALSE(SessionParser::lunaSession(writeFile(bundle + "/Song.db")));
    EXPECT_TRUE(SessionParser::lunaSession(bundle));
}

} // namespace
} // namespace wexla::test
