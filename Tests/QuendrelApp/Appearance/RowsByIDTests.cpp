/*
 * Carries a row lookup table through changes of a list and compares its answers with plain id
 * lists. Both tests let RowsChange::between work out the difference between the old and the new
 * rows and hand that, with the new rows, to carriedOver. misplaced then asks the resulting table
 * about ids that are in the list and ids that are not, so a leftover entry shows as well as a
 * wrong position. One test walks through chosen changes, the other through a long seeded run.
 */
#include "Helpers/Testing.h"
#include "QuendrelApp/Appearance/Cells/RowsByID.h"

#include <random>

namespace wexla::test {
namespace {

std::vector<ListRow> rowsOf(const QStringList& ids)
{
    std::vector<ListRow> rows;
    for (const QString& id : ids)
        rows.push_back({.id = id, .content = {}});
    return rows;
}

/// Where the table puts each id that any of the lists had, where it is not where it stands in `ids`.
QStringList misplaced(const RowsByID& table, const QStringList& ids, const QStringList& everyID)
{
    // An id that is not in `ids` is expected to be unknown to the table as well. Both lookups fall
    // back to -1, so a leftover entry is reported as, for example, "40 at 40, not none".
    QHash<QString, int> positions;
    for (int row = 0; row < ids.size(); ++row)
        positions.insert(ids[row], row);
    QStringList faults;
    constexpr int none = -1;
    const auto text = [](int row) { return row == none ? QString("none") : QString::number(row); };
    for (const QString& id : everyID) {
        const int expected = positions.value(id, none);
        if (const int found = table.find(id).value_or(none); found != expected)
            faults << QString("%1 at %2, not %3").arg(id, text(found), text(expected));
    }
    return faults;
}

QStringList numbered(int first, int count, const QString& prefix = {})
{
    QStringList ids;
    for (int number = first; number < first + count; ++number)
        ids << prefix + QString::number(number);
    return ids;
}

TEST(RowsByIDTest, EveryChangeFindsEachRowWhereItStandsAndTheTableBeforeItStillFindsTheRowsAsTheyWere)
{
    const QStringList hundred = numbered(0, 100);
    QStringList twoGone = hundred;
    twoGone.remove(40, 2);
    QStringList runReplaced = hundred;
    runReplaced.remove(10, 5);
    // Each id goes in at 10, ahead of the one before it, so the run reads "new 2", "new 1", "new
    // 0" and the list has 98 rows.
    for (const QString& id : numbered(0, 3, "new "))
        runReplaced.insert(10, id);
    QStringList swapped = hundred;
    swapped.swapItemsAt(20, 70);
    QStringList cameBackElsewhere = twoGone;
    cameBackElsewhere.insert(90, "40");

    struct Change {
        const char* what;
        QStringList ids;
    };
    // The order counts: each list is the change from the one above it.
    const std::vector<Change> changes = {
        {"the first list", hundred},
        {"the same ids", hundred},
        {"two rows gone from the middle", twoGone},
        {"one of them back elsewhere", cameBackElsewhere},
        {"the rows as they were", hundred},
        {"one row in at the start", QStringList{"first"} + hundred},
        {"one row in at the end", hundred + QStringList{"last"}},
        {"a run replaced by a shorter one", runReplaced},
        {"two rows swapped far apart", swapped},
        {"every row another", numbered(0, 100, "other ")},
        {"emptied", {}},
        {"filled again", hundred},
    };

    // Ids of later lists are included, so a table is also asked for rows it has not had yet.
    QStringList everyID;
    for (const Change& change : changes)
        everyID += change.ids;
    everyID.removeDuplicates();

    RowsByID table;
    QStringList ids;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The old table is checked again after the change, against the old `ids`. That shows
        // whether carrying over altered anything the two tables share, and is why `ids` moves on
        // last.
        const RowsByID before = table;
        table = before.carriedOver(RowsChange::between(rowsOf(ids), rowsOf(change.ids)), rowsOf(change.ids));
        EXPECT_EQ(misplaced(table, change.ids, everyID), QStringList());
        EXPECT_EQ(misplaced(before, ids, everyID), QStringList()) << "the table before the change";
        ids = change.ids;
    }
}

TEST(RowsByIDTest, ManyChangesOfARowOrARunAreFoundAsAFreshTableFindsThem)
{
    // Far more changes than the table carries before it is made anew.
    std::mt19937 random(7);
    QStringList ids = numbered(0, 300);
    QStringList everyID = ids;
    RowsByID table(rowsOf(ids));
    for (int change = 0; change < 200; ++change) {
        QStringList next = ids;
        // Gives 0 to `size` inclusive, so a row can also go in after the last one. To pick an
        // element, pass the size less one.
        const auto at = [&](qsizetype size) { return qsizetype(random() % std::size_t(size + 1)); };
        const qsizetype start = at(next.size());
        // Takes out up to three rows, or fewer near the end; at the very end it takes none.
        next.remove(start, std::min<qsizetype>(next.size() - start, qsizetype(random() % 4)));
        const qsizetype into = at(next.size());
        for (int added = int(random() % 4); added > 0; --added) {
            // Now and then a row that went comes back.
            const bool comesBack = random() % 3 == 0;
            const QString id =
                comesBack ? everyID[at(everyID.size() - 1)] : QString("added %1.%2").arg(change).arg(added);
            // Ids stay unique in a list: one drawn from `everyID` may still be there and is then
            // not added again.
            if (!next.contains(id))
                next.insert(into, id);
            everyID << id;
        }
        everyID.removeDuplicates();

        table = table.carriedOver(RowsChange::between(rowsOf(ids), rowsOf(next)), rowsOf(next));
        const QStringList faults = misplaced(table, next, everyID);
        ASSERT_EQ(faults, QStringList()) << "after change " << change;
        ids = next;
    }
}

} // namespace
} // namespace wexla::test
