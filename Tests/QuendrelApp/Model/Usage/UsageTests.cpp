#include "Helpers/Plugins.h"
#include "Helpers/Sessions.h"
#include "Helpers/Testing.h"
#include "QuendrelApp/Model/Usage/UsageStore.h"
#include "Support/Collections.h"
#include "Support/Files.h"

#include <filesystem>

namespace wexla::test {
namespace {

using SessionUsageScanner::Hit;
using SessionUsageScanner::productKey;
using testing::ElementsAre;

const Date january = *Date::fromIso8601("2026-01-05T09:30:00Z");
const Date march = *Date::fromIso8601("2026-03-01T12:00:00Z");

TEST(UsageStore, ReadsTheEnvelopeAndTheLegacyListAndNothingElse)
{
    const QByteArray entry =
        R"({"count":4,"lastSeen":"2026-01-05T09:30:00Z","name":"A","productKey":"|a","vendor":null})";
    const std::vector<UsageStore::UsageEntry> entries{{"|a", "A", std::nullopt, 4, january}};
    const std::pair<QByteArray, UsageStore> cases[] = {
        {R"({"sessionCount":7,"entries":[)" + entry + "]}", {entries, 7}},
        {'[' + entry + ']', {entries, 1}},
        {"[]", {}},
        {R"({"entries":[)" + entry + "]}", {}},
        {'[' + QByteArray(entry).replace("00Z", "00.5Z") + ']', {}},
        {'[' + entry, {}},
    };
    for (const auto& [document, expected] : cases) {
        writeFile(UsageStore::url(), document);
        EXPECT_EQ(UsageStore::load(), expected) << document.toStdString();
    }
}

TEST(UsageStore, MergesSortsAndSavesCompactly)
{
    UsageStore store{
        .entries = {{"a", "Twice", "V", 9, january},
                    {"a", "A", "V", 5, january},
                    {"c", "Old", "V", 2, january}},
        .sessionCount = 2,
    };
    store.merge({.hits = {{"d", "D", "W", 1}, {"c", "C", std::nullopt, 4}}, .sessionsParsed = 3}, march);

    EXPECT_EQ(Files::read(UsageStore::url()),
              R"({"entries":[{"count":6,"lastSeen":"2026-03-01T12:00:00Z","name":"C","productKey":"c"},)"
              R"({"count":5,"lastSeen":"2026-01-05T09:30:00Z","name":"A","productKey":"a","vendor":"V"},)"
              R"({"count":1,"lastSeen":"2026-03-01T12:00:00Z","name":"D","productKey":"d","vendor":"W"}],)"
              R"("sessionCount":5})");
}

TEST(UsageStore, StaysReadableAtTheLargestCount)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    UsageStore store{.entries = {{"a", "A", "V", largest - 1, january}}, .sessionCount = largest};
    store.merge({.hits = {{"a", "A", "V", 5}}, .sessionsParsed = 1}, march);

    EXPECT_EQ(UsageStore::load(), (UsageStore{{{"a", "A", "V", largest, march}}, largest}));
}

TEST(UsageStore, NamesTheMostUsedAsTheyAreInstalled)
{
    const UsageStore store{
        .entries = {{productKey("ACME", "Acme Big-Verb Vst3"), "Acme Big-Verb Vst3", "ACME", 9, january},
                    {productKey("", "Gone"), "Gone", std::nullopt, 5, january},
                    {productKey("", "Rare"), "Rare", std::nullopt, 1, january}}};

    const auto top = store.topUsed(2, {makePlugin("Big Verb"), makePlugin("BigVerb AU")});

    EXPECT_THAT(mapped<QStringList>(top, &UsageStore::UsageEntry::name), ElementsAre("Big Verb", "Gone"));
    EXPECT_EQ(top.front().vendor, "Acme");
    EXPECT_EQ(store.topUsed(10, {}), store.entries);
}

TEST(SessionUsageScanner, CountsEverySessionAtAnyDepthUnderOneKeyPerProduct)
{
    writeFile(scratchPath("s/A.PTX"), proToolsSession({{"Acme", "Verb", 1}}));
    writeFile(scratchPath("s/B/deep/Song.rpp"), reaperProject({{"Acme", "Verb VST3", 2}}));
    makeLink(scratchPath("s/C.cpr"), writeFile(scratchPath("elsewhere"), cubaseProject({{"", "Verb", 4}})));
    writeLogicPackage(scratchPath("s/D.logicx"), {{"", "Verb", 1}});
    writeLunaBundle(scratchPath("s/E.luna"));
    writeFile(scratchPath("s/notes.txt"));
    writeFile(scratchPath("s/.hidden.rpp"), reaperProject({{"Acme", "Verb"}}));
    writeFile(scratchPath("s/.hidden/Song.rpp"), reaperProject({{"Acme", "Verb"}}));
    makeLink(scratchPath("s/loop"), scratchPath("s"));

    QStringList progress;
    const auto summary =
        SessionUsageScanner::scan(scratchPath("s"), [&](const QString& text) { progress << text; });

    EXPECT_THAT(progress, ElementsAre("Parsing 1/5: A.PTX", "Parsing 2/5: Song.rpp", "Parsing 3/5: C.cpr",
                                      "Parsing 4/5: D.logicx", "Parsing 5/5: E.luna"));
    EXPECT_EQ(summary.sessionsParsed, 5);
    EXPECT_THAT(summary.hits, testing::UnorderedElementsAre(Hit{"acme|verb", "Verb VST3", "Acme", 3},
                                                            Hit{"|verb", "Verb", std::nullopt, 5}));
}

TEST(SessionUsageScanner, LosesOnlyWhatCannotBeRead)
{
    const QByteArray project = reaperProject({{"Acme", "Verb"}});
    writeFile(scratchPath("s/good.rpp"), project);
    writeFile(scratchPath("s/damaged.cpr"), "no project");
    makeFolder(scratchPath("s/folder.ptx"));
    makeFolder(scratchPath("s/empty.logicx"));
    makePipe(scratchPath("s/pipe.rpp"));
    makeLink(scratchPath("s/device.rpp"), "/dev/zero");
    std::filesystem::resize_file(writeFile(scratchPath("s/huge.rpp"), project).toStdString(),
                                 1024 * Files::mebibyte + 1);

    const auto summary = SessionUsageScanner::scan(scratchPath("s"), [](const QString&) {});

    EXPECT_EQ(summary, (SessionUsageScanner::Summary{{{"acme|verb", "Verb", "Acme", 1}}, 1}));
}

TEST(SessionUsageScanner, StopsAfterTheCurrentSessionWhenTheApplicationQuits)
{
    writeFile(scratchPath("s/1.rpp"), reaperProject({}));
    writeFile(scratchPath("s/2.rpp"), reaperProject({}));
    std::stop_source quit;

    const auto summary = SessionUsageScanner::scan(
        scratchPath("s"), [&](const QString&) { quit.request_stop(); }, quit.get_token());

    EXPECT_EQ(summary.sessionsParsed, 1);
}

} // namespace
} // namespace wexla::test
