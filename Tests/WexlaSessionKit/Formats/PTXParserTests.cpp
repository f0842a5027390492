#include "Helpers/Sessions.h"
#include "Helpers/Testing.h"
#include "Support/Collections.h"
#include "WexlaSessionKit/Formats/PTXParser.h"

namespace wexla::test {
namespace {

TEST(PTXParser, ParseTestsTheFirstByteBeforeTheTypeAndDeobfuscateAfterIt)
{
    const struct {
        QByteArray bytes;
        QString parsing, deobfuscating;
    } cases[] = {
        {QByteArray(19, '\2'), "tooShort", "tooShort"},
        {QByteArray(20, '\2'), "notProToolsSession", "unknownXorType(2)"},
        {QByteArray(20, '\1'), "notProToolsSession", "notProToolsSession"},
        {'\3' + QByteArray(19, '\xC8'), "unknownXorType(200)", "unknownXorType(200)"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(thrownDescription([&] { PTXParser::parse(row.bytes); }), row.parsing);
        EXPECT_EQ(thrownDescription([&] { PTXParser::deobfuscate(row.bytes); }), row.deobfuscating);
    }
}

TEST(PTXParser, ATokenIsTwoTo128PrintableBytesInsideTheData)
{
    const QString longest(128, u'x');
    const QByteArray clear =
        "?" + proToolsTokens({"ok", "1", "tab\t", "é!", longest + "x", longest, "cut"}).chopped(1);

    EXPECT_EQ(PTXParser::lengthPrefixedTokens(clear),
              (std::vector<PTXParser::Token>{{5, "ok"}, {163, longest}}));
    EXPECT_TRUE(PTXParser::lengthPrefixedTokens(QByteArrayView("\2\0\0", 3)).empty());
}

TEST(PTXParser, EachIdentifierIsOnePluginAtItsFirstPlace)
{
    const QByteArray body =
        QByteArray(5000, '\0')
        + proToolsTokens({"com.acme.Verb.VST3", "com.avid.aax.fela.x", "com.short", "org.a.b",
                          "com.acme.Verb.VST3", "com..acme.aax.2", "com.b.c.aaxplugin.12"});
    const std::vector<ParsedPlugin> plugins{{"com.acme.Verb.VST3", {5024, 5042}, "acme", "Verb"},
                                            {"com..acme.aax.2", {5115, 5130}, "acme", "acme aax 2"},
                                            {"com.b.c.aaxplugin.12", {5134, 5154}, "b", "aaxplugin"}};

    EXPECT_EQ(PTXParser::parse(proToolsFile(body, 1, 3)),
              (PTXParsedSession{{1, 159, PTXVersionFamily::pt5_9}, plugins}));
    EXPECT_EQ(PTXParser::parse(proToolsFile(body, 5, 200)),
              (PTXParsedSession{{5, 104, PTXVersionFamily::pt10_12}, plugins}));
}

TEST(PTXParser, AudioNamesAreSortedByTheirEnding)
{
    using File = PTXParser::AudioFileNameToken;
    const auto scan = PTXParser::audioFileNameTokens(
        proToolsFile(proToolsTokens({"Take 1.WAV", "Audio Files/.wav", ".WAV", "Loop.aiff", "a/Pad.MXF",
                                     "Notes.txt", "wav", "aif", "Disk:Audio:Kick.wav"})));

    EXPECT_EQ(mapped<QStringList>(scan.wavTokens, &File::basename), (QStringList{"Take 1.WAV", "Kick.wav"}));
    EXPECT_EQ(mapped<QStringList>(scan.nonWavAudioTokens, &File::name),
              (QStringList{"Loop.aiff", "a/Pad.MXF"}));
    EXPECT_EQ(scan.degenerateWavTokens, (QStringList{"Audio Files/.wav", ".WAV"}));
    EXPECT_EQ(scan.wavTokens.at(0).contentRange, (ContentRange{24, 34}));
}

} // namespace
} // namespace wexla::test
