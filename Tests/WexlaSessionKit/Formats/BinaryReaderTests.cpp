#include "Helpers/Sessions.h"
#include "Helpers/Testing.h"
#include "WexlaSessionKit/Formats/CprReader.h"
#include "WexlaSessionKit/Formats/LogicReader.h"
#include "WexlaSessionKit/Formats/SessionReadError.h"

namespace wexla::test {
namespace {

using Plugins = std::vector<SessionParsedPlugin>;

TEST(CprReader, ARenamedInstanceCountsUnderItsOriginalNameAndFixturesNotAtAll)
{
    const auto session =
        CprReader::read(cubaseFile(cubaseInstance("Input Filter") + cubaseInstance("Sphère", "Solo Vocalist")
                                   + "other data" + cubaseInstance("EQ") + cubaseInstance("StudioEQ")
                                   + cubaseInstance("Standard Panner") + cubaseInstance("Sphère")));

    EXPECT_EQ(session.plugins, (Plugins{{"", "Sphère", 2}, {"", "StudioEQ", 1}}));
    EXPECT_EQ(session.note, std::nullopt);
}

TEST(CprReader, ARecordThatOverrunsTheFileIsNotedAndCostsNoOther)
{
    QByteArray damaged = cubaseInstance("Lost");
    damaged.replace(damaged.indexOf("Lost") - 4, 4, "\xFF\xFF\xFF\xFF");
    const auto session = CprReader::read(cubaseFile(damaged + cubaseInstance("Kept")));

    EXPECT_EQ(session.plugins, (Plugins{{"", "Kept"}}));
    EXPECT_EQ(session.note, "1 plug-in record(s) could not be read and were not checked.");
}

TEST(LogicReader, OnlyPluginSlotsCount)
{
    const auto session = LogicReader::read(logicFile(
        logicSlot("Klopfgeist", "MELC") + logicSlot("Channel EQ", "GAME") + logicSlot("Send", "GAME", 0)
        + logicChunk("karT", logicSlot("Nested", "GAME")) + logicChunk("UCuA", QByteArray(143, '\1'))
        + logicSlot("Scripter", "MELC", 2) + logicSlot("Channel EQ", "GAME")));

    EXPECT_EQ(session.plugins, (Plugins{{"Apple", "Channel EQ", 2}, {"Apple", "Scripter", 1}}));
    EXPECT_EQ(session.note, std::nullopt);
}

TEST(LogicReader, AThirdPartyPluginHasNoVendorAndANoteAboutItsName)
{
    const auto session = LogicReader::read(logicProject({{"Acme", "Mountain Reverb"}}));

    EXPECT_EQ(session.plugins, (Plugins{{"", "Mountain Rev"}}));
    EXPECT_THAT(session.note, testing::Optional(HasText("cut short")));
}

TEST(LogicReader, AChunkLargerThanTheFileIsAnError)
{
    const QByteArray file = logicFile(logicChunk("karT", "body").replace(28, 8, QByteArray(8, '\xFF')));
    EXPECT_EQ(thrownKind<SessionReadError>([&] { LogicReader::read(file); }), SessionReadError::Kind::cutOff);
}

} // namespace
} // namespace wexla::test
