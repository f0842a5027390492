/*
 * Feeds small REAPER projects to RppReader::read and compares the parsed session with expected
 * values. A table checks how one plug-in label is split, a nested project checks which blocks are
 * counted, and oversized input must end in a SessionReadError.
 */
#include "Helpers/Testing.h"
#include "WexlaSessionKit/Formats/RppReader.h"
#include "WexlaSessionKit/Formats/SessionReadError.h"

namespace wexla::test {
namespace {

using Plugins = std::vector<SessionParsedPlugin>;

TEST(RppReader, ALabelGivesVendorAndName)
{
    // The vendor is the last balanced parenthesised group once trailing channel and output groups
    // are dropped: "Shader (DEBUG) (Some Vendor) (16->48ch) (32 out)" gives "Some Vendor" and
    // keeps "(DEBUG)" in the name. For AU the second string can settle the vendor, so "(Old)"
    // stays in the name there.
    const struct {
        QByteArray line;
        SessionParsedPlugin plugin;
    } cases[] = {
        {R"x(<VST "VST: Verb (Acme)" verb.vst)x", {"Acme", "Verb"}},
        {R"x(<VST "VST3i: Shader (DEBUG) (Some Vendor) (16->48ch) (32 out)")x",
         {"Some Vendor", "Shader (DEBUG)"}},
        {R"x(<VST 'VST3: 12" Cone (Acme (Pro)) (mono)')x", {"Acme (Pro)", "12\" Cone"}},
        {R"x(<VST `VSTi: Plain (8ch)`)x", {"", "Plain"}},
        {R"x(<VST "VST: Delay: Tape (112dB)")x", {"112dB", "Delay: Tape"}},
        {R"x(<VST "VST: Odd)")x", {"", "Odd)"}},
        {R"x(<AU "AUi: Äcme: Keys (Old)" "Äcme: Keys")x", {"Äcme", "Keys (Old)"}},
        {R"x(<AU "AU: Keys (Acme)" "Acme: Keys")x", {"Acme", "Keys"}},
        {R"x(<CLAP "CLAPi: Synth (Acme)" org.acme.synth "")x", {"Acme", "Synth", 1, "org.acme.synth"}},
    };
    for (const auto& [line, plugin] : cases) {
        const QByteArray project = "<REAPER_PROJECT\n" + line + "\n>\n>";
        EXPECT_EQ(RppReader::read(project).plugins, Plugins{plugin}) << line.constData();
    }
}

TEST(RppReader, EffectsCountOnTheMasterOnTracksAndOnTakesButScriptsOnlyInTheNote)
{
    QByteArray project = R"x(stray line
<REAPER_PROJECT 0.1
  SAMPLERATE 96000 1 0
  <MASTERFXLIST
    <VST "VST3: Limiter (Acme)"
    >
  >
  <TRACK {1}
    NAME 'Lead "Vox"'
    <ITEM
      NAME take.wav
      SAMPLERATE 8000
      <TAKEFX
        <VST "VST: Verb (Acme)"
        >
        <VST "VST: Limiter (Acme)"
        >
        <JS loser/masterLimiter ""
        >
        <JS_SER
        >
      >
    >
  >
  <TRACK
    NAME ""
  >
  <PROJBAY
    NAME bay
  >
>
)x";
    const SessionParsedSession session = RppReader::read(project);

    // Plug-ins merge across formats and places: the VST3 Limiter on the master and the VST one on
    // the take make one entry with count 2.
    EXPECT_EQ(session.plugins, (Plugins{{"Acme", "Limiter", 2}, {"Acme", "Verb", 1}}));
    EXPECT_EQ(session.totalInstances, 3);
    EXPECT_EQ(session.note, "1 JS script effect(s) were not checked.");
    // The rate comes from the project's own SAMPLERATE, not the 8000 inside the ITEM.
    EXPECT_EQ(session.metadata, (SessionMetadata{.sampleRate = 96000, .trackCount = 2}));
    EXPECT_EQ(session.tracks, (std::vector<SessionTrack>{{.name = "Lead \"Vox\""}, {}}));
    // replace() edits project in place and runs left to right, so the second pattern has to
    // include the "\r" just added.
    EXPECT_EQ(RppReader::read(project.replace("\n", "\r\n").replace("stray line\r\n", "\xEF\xBB\xBF")),
              session);
}

TEST(RppReader, ACraftedCrowdOfTracksOrPluginsIsRefused)
{
    QByteArray plugins;
    // The <= yields one entry more than the limit, and the distinct numbers keep the plug-ins from
    // merging into one.
    for (std::size_t number = 0; number <= mostSessionEntries; ++number)
        plugins += "<VST " + QByteArray::number(qulonglong{number}) + "\n>\n";

    for (const QByteArray& crowd : {plugins, QByteArray("<TRACK\n>\n").repeated(mostSessionEntries + 1)})
        EXPECT_EQ(thrownKind<SessionReadError>([&] { RppReader::read("<REAPER_PROJECT\n" + crowd + ">"); }),
                  SessionReadError::Kind::overcrowded);
}

} // namespace
} // namespace wexla::test
