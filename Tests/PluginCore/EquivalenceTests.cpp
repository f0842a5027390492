/*
 * Checks which plug-ins count as peers of another and where the table of such classes is loaded
 * from. Most cases load from a file and look at isEmpty() or at the peers of one plug-in, since a
 * failed load gives an empty table and no error.
 */
#include "Helpers/Testing.h"
#include "Platform/Locations.h"
#include "PluginCore/Equivalence.h"

#include <QScopeGuard>

namespace wexla::test {
namespace {

using Members = EquivalenceTable::Class;

// The unknown member "extra" must not make the table invalid.
const QByteArray validTable =
    R"([[{"vendor": "A", "name": "One", "extra": 1}, {"vendor": "B", "name": "Two"}]])";

TEST(EquivalenceTable, PeersAreTheOthersOfTheLastClassThatHoldsThePlugin)
{
    // The first plug-in is in all three classes. The second one answers: the third holds nothing
    // but the plug-in itself. "A One" is left out of the peers too, because a leading vendor does
    // not count.
    const EquivalenceTable table({{{"A", "One"}, {"B", "Two"}},
                                  {{"D", "Four"}, {"a", "ONE"}, {"C", "Three"}, {"A", "A One"}},
                                  {{"A", "One"}}});

    EXPECT_EQ(table.peers("A", "One"), (Members{{"D", "Four"}, {"C", "Three"}}));
    EXPECT_EQ(table.peers("B", "Two"), (Members{{"A", "One"}}));
    EXPECT_EQ(table.peers("Z", "One"), Members{});
}

TEST(EquivalenceTable, APathComesBeforeTheEnvironmentAndThatBeforeTheSupportFolder)
{
    const QString path =
        writeFile(Locations::inHome("Library/Application Support/Brenholt/equivalence.json"), validTable);
    qunsetenv("BRENHOLT_EQUIV");
    EXPECT_EQ(EquivalenceTable::load().peers("A", "One"), (Members{{"B", "Two"}}));

    // A variable that names a missing file gives an empty table; the valid file in the support
    // folder is not used instead.
    qputenv("BRENHOLT_EQUIV", scratchPath("missing.json").toUtf8());
    const auto restore = qScopeGuard([] { qunsetenv("BRENHOLT_EQUIV"); });
    EXPECT_TRUE(EquivalenceTable::load().isEmpty());
    EXPECT_FALSE(EquivalenceTable::load(path).isEmpty());
}

TEST(EquivalenceTable, ADamagedFileGivesAnEmptyTable)
{
    // In turn: no content, an object in place of the list, a lost closing bracket, a number as
    // name, and no vendor.
    for (const QByteArray& damaged :
         QByteArrayList{"", "{}", validTable.chopped(1), QByteArray(validTable).replace("\"Two\"", "2"),
                        QByteArray(validTable).replace("vendor", "maker")})
        EXPECT_TRUE(EquivalenceTable::load(writeFile(scratchPath("table.json"), damaged)).isEmpty())
            << damaged.constData();
}

} // namespace
} // namespace wexla::test
