#include "Harness/Figures.h"
#include "Harness/LargeLibrary.h"
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "Helpers/Sessions.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Insights/SessionCompareView.h"
#include "QuendrelApp/Insights/SessionExports.h"
#include "QuendrelApp/Insights/SessionTable.h"
#include "QuendrelApp/Library/ContentView.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

using namespace wexla;

namespace {

using bench::Milliseconds;

constexpr Milliseconds frame{1000.0 / 60};
constexpr int runs = 21;

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    bool takePainted() { return std::exchange(m_hasPainted, false); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_hasPainted |= event->type() == QEvent::Paint;
        return false;
    }

private:
    bool m_hasPainted = false;
};

/// From the key to the end of the repaint. The first letter of a search, typed and deleted, is the worst
/// case: it changes the list and leaves most of the library in it.
Milliseconds keystrokeTime(ContentView& window, const QString& viewName)
{
    auto& search = test::find<QLineEdit>(window, "librarySearch");
    PaintCounter paints(*test::find<QAbstractItemView>(window, viewName).viewport());
    const auto press = [&](Qt::Key key) {
        QTest::keyClick(&search, key);
        QApplication::processEvents();
        if (!paints.takePainted())
            throw Error("A keystroke did not repaint the list.");
    };
    const auto typeAndDelete = [&] {
        press(Qt::Key_A);
        press(Qt::Key_Backspace);
    };
    search.setFocus();
    return bench::medianTime(typeAndDelete, runs) / 2;
}

struct Keystrokes {
    Milliseconds table;
    Milliseconds cards;
};

Keystrokes measure(int librarySize)
{
    const test::Scratch scratch;
    test::ScreenHarness screen;
    test::ModelHarness harness;
    screen.tutorial.finish();
    harness.setScanned(bench::makeLibrary(librarySize));
    harness.scan();

    ContentView window(harness.model(), screen.screenServices);
    test::showWindow(window, {1240, 900});
    const Milliseconds table = keystrokeTime(window, "pluginTable");
    test::click(window, "viewCards");
    return {table, keystrokeTime(window, "pluginCards")};
}

void report(bench::Figures& figures, const QString& view, Milliseconds large, Milliseconds small)
{
    const QString name = "keystroke in the " + view + " of 10,000 plug-ins";
    constexpr double factor = 3;
    if (large > factor * small && large <= frame)
        figures.compare(name, large, 1, "one frame", frame);
    else
        figures.compare(name, large, factor, "that of 1,000", small);
}

constexpr qsizetype projectSize = 5'000'000;

/// Two hundred plug-ins used over and over, as a large project would, in about that many bytes.
QByteArray largeProject()
{
    std::vector<test::UsedPlugin> plugins;
    for (int index = 0; index < 200; ++index)
        plugins.push_back({"Vendor" + QString::number(index % 20), "Effect " + QString::number(index), 1});
    const qsizetype once = test::reaperProject(plugins).size();
    for (test::UsedPlugin& plugin : plugins)
        plugin.count = int(projectSize / once);
    return test::reaperProject(plugins);
}

/// A project of the same size that is one plug-in with a name that fills it.
QByteArray projectWithAHugeName()
{
    return test::reaperProject({{"Vendor", QString("Wide").repeated(projectSize / 4)}});
}

/// From the drop of each project to the end of the repaint of Session Check's table, in turns.
void compareSessionChecks(bench::Figures& figures)
{
    const test::Scratch scratch;
    test::ScreenHarness screen;
    test::ModelHarness harness;
    harness.setScanned(bench::makeLibrary(1000));
    harness.scan();

    SessionCompareView view(harness.model(), screen.screenServices);
    test::showWindow(view, {1000, 700});
    auto& table = test::find<SessionTable>(view, "sessionTable");
    const auto check = [&](const QString& path) {
        test::dropFile(view, path);
        harness.settle();
        QApplication::processEvents();
        table.viewport()->repaint();
        if (table.rows().empty())
            throw Error("Session Check showed no plug-in of " + path);
    };
    const QString large = test::writeFile(test::scratchPath("Large.rpp"), largeProject());
    const QString huge = test::writeFile(test::scratchPath("Huge name.rpp"), projectWithAHugeName());

    bench::Rounds rounds;
    const auto baseline = rounds.add([&] { check(large); });
    const auto measured = rounds.add([&] { check(huge); });
    rounds.run(9);
    figures.compare("Session Check of a 5 MB project with a name of 5,000,000 characters", rounds, measured,
                    1.5, "one of 200 plug-ins", baseline);
}

/// Forty plug-ins of eight vendors, each used twice, as a real project has them.
SessionRows realProject()
{
    SessionRows rows;
    for (int index = 0; index < 40; ++index) {
        rows.push_back({.vendor = "Vendor" + QString::number(index % 8),
                        .name = "Effect " + QString::number(index),
                        .count = 2,
                        .verdict = {.status = SessionCompare::Status::installed,
                                    .reason = "Matched in your library",
                                    .detail = "AU, VST3"}});
    }
    return rows;
}

/// Export PDF of that project, and of the same project where one plug-in has a name of millions of
/// characters, from its vendor too, in turns.
void compareSessionPDFs(bench::Figures& figures)
{
    const test::Scratch scratch;
    const auto write = [path = test::scratchPath("Session.pdf")](const SessionRows& rows) {
        SessionPDFReport::write(rows, 80, "REAPER (.rpp)", std::nullopt, path);
    };
    const SessionRows project = realProject();
    bench::Rounds rounds;
    const auto baseline = rounds.add([&] { write(project); });
    std::vector<std::pair<qsizetype, bench::Rounds::Piece>> measured;
    for (const qsizetype length : {1'000'000, 5'000'000}) {
        SessionRows rows = project;
        rows.front().name = rows.front().vendor = QString("Wide").repeated(length / 4);
        measured.emplace_back(length, rounds.add([&write, rows = std::move(rows)] { write(rows); }));
    }
    rounds.run(9);
    for (const auto& [length, piece] : measured) {
        figures.compare("Session PDF of 40 plug-ins, one with a name of "
                            + QLocale(QLocale::English).toString(length) + " characters",
                        rounds, piece, 1.5, "one of 40 plug-ins", baseline);
    }
}

// The list's own costs, in lists as long as the largest libraries, beside the same list where the part
// that bounds them has nothing to do.

/// A header over each hundred rows, all of one height class, as the library's long lists are.
std::vector<ListRow> longList(int count, const std::function<QString(int)>& idOf)
{
    std::vector<ListRow> rows;
    rows.reserve(std::size_t(count));
    for (int index = 0; index < count; ++index) {
        const QString id = idOf(index);
        rows.push_back({.id = id,
                        .content = [id] { return Cells::text(id, {.lines = 2}); },
                        .kind = index % 100 == 0 ? ListRow::Kind::header : ListRow::Kind::row,
                        .heightClass = 0});
    }
    return rows;
}

/// The user drags the scroll bar there from `from` and lets go.
void restAt(RowList& list, int position, int from)
{
    QScrollBar& bar = *list.verticalScrollBar();
    bar.setSliderDown(true);
    bar.setValue(from);
    bar.setValue(position);
    bar.setSliderDown(false);
}

/// Drags the list until the row stands first, from a pixel above.
void restAtRow(RowList& list, const QString& id)
{
    const int top = list.rowRect(id).top() + list.verticalScrollBar()->value();
    restAt(list, top, top - 1);
}

/// Near the top of 100,000 rows, which then lose every row from the one seen first on: while that row is
/// away, a resize and a change of a row cost what they cost in the rows that are left with the row there.
void compareChangesWhileTheRowIsAway(bench::Figures& figures)
{
    const std::vector<ListRow> all = longList(100'000, [](int index) { return QString::number(index); });
    const std::vector<ListRow> left(all.begin(), all.begin() + 1050);
    std::vector<ListRow> oneMore = left;
    oneMore.insert(oneMore.begin() + 1, longList(1, [](int) { return QString("new"); }).front());

    RowList away("away");
    test::showWindow(away, {700, 400});
    away.setRows(all);
    test::flushEvents();
    restAtRow(away, "1050");
    away.setRows(left);
    test::flushEvents();
    RowList there("there");
    test::showWindow(there, {700, 400});
    there.setRows(left);
    test::flushEvents();
    restAtRow(there, "1000");
    if (there.verticalScrollBar()->value() == 0)
        throw Error("The list whose row is there stands at its top.");

    // Many times over, so that a sample is long enough that one interruption cannot double it.
    constexpr int steps = 20;
    const auto resizes = [](RowList& list) {
        for (int step = 0; step < steps; ++step) {
            list.resize(700, 390);
            list.resize(700, 400);
        }
    };
    const auto changes = [&](RowList& list) {
        for (int step = 0; step < steps; ++step) {
            list.setRows(oneMore);
            list.setRows(left);
        }
    };
    bench::Rounds rounds;
    const auto resizeThere = rounds.add([&] { resizes(there); }, test::flushEvents);
    const auto resizeAway = rounds.add([&] { resizes(away); }, test::flushEvents);
    const auto changeThere = rounds.add([&] { changes(there); }, test::flushEvents);
    const auto changeAway = rounds.add([&] { changes(away); }, test::flushEvents);
    rounds.run(15);
    const QString gone = "of 1,050 rows while the 98,950 from the one seen first are gone";
    figures.compare("resize " + gone, rounds, resizeAway, 3, "with that row there", resizeThere);
    figures.compare("a row in and out " + gone, rounds, changeAway, 3, "with that row there", changeThere);
}

/// The `setRows` that brings back 13 rows near the end of 100,000 after the user's Undo, which shows what
/// came back, beside the same change by a rescan.
void compareTheChangeAfterAnUndo(bench::Figures& figures)
{
    // With ids as long as the paths of the bundles that the library lists.
    const std::vector<ListRow> all = longList(100'000, [](int index) {
        return QString("/Library/Audio/Plug-Ins/Components/Vendor %1/Plug-in %2.component")
            .arg(index / 100)
            .arg(index);
    });
    std::vector<ListRow> without = all;
    without.erase(without.end() - 20, without.end() - 7);

    RowList list("list");
    test::showWindow(list, {700, 400});
    const auto takeAway = [&] {
        test::flushEvents();
        list.setRows(without);
        restAt(list, 0, 1);
    };
    bench::Rounds rounds;
    const auto byScan = rounds.addPrepared(takeAway, [&] { list.setRows(all); });
    const auto byUndo = rounds.addPrepared(
        [&] {
            takeAway();
            list.showWhatComesBack();
        },
        [&] { list.setRows(all); });
    rounds.run(15);
    figures.compare("13 rows back among 100,000 by Undo", rounds, byUndo, 1.5, "the same by a rescan",
                    byScan);
}

std::vector<ListRow> rowsOf(const QStringList& ids)
{
    std::vector<ListRow> rows;
    rows.reserve(std::size_t(ids.size()));
    for (const QString& id : ids)
        rows.push_back({.id = id, .content = {}});
    return rows;
}

QStringList numbered(int first, int count, const QString& prefix = {})
{
    QStringList ids;
    for (int number = first; number < first + count; ++number)
        ids << prefix + QString::number(number);
    return ids;
}

/// Finding each of 10,000 ids in the table of a list after many changes, beside a table made afresh for
/// the same rows.
void compareIDTablesAfterChanges(bench::Figures& figures)
{
    const QStringList ids = numbered(0, 10'000);
    struct Changes {
        const char* what;
        int count;
        std::function<QStringList(int change)> rows;
    };
    const std::vector<Changes> cases{
        // Far more than the table carries.
        {"200 times a row in or out", 200,
         [&](int change) { return change % 2 == 0 ? ids + QStringList{"extra"} : ids; }},
        // Each a good part of the list, as many as the table carries.
        {"32 times the last third of the rows another", 32,
         [&](int change) {
             return ids.mid(0, 6'600) + numbered(0, 3'400, QString("other %1 ").arg(change));
         }},
    };
    for (const Changes& changes : cases) {
        QStringList shown = ids;
        RowsByID carried(rowsOf(shown));
        for (int change = 0; change < changes.count; ++change) {
            const QStringList next = changes.rows(change);
            carried = carried.carriedOver(RowsChange::between(rowsOf(shown), rowsOf(next)), rowsOf(next));
            shown = next;
        }
        const RowsByID fresh(rowsOf(shown));
        const auto found = [&](const RowsByID& table) {
            return std::ranges::count_if(ids, [&](const QString& id) { return table.contains(id); });
        };
        if (found(carried) != found(fresh))
            throw Error(QString("The table after ") + changes.what + " finds other rows than a fresh one.");
        // Many times over, so that a sample is long enough that one interruption cannot double it.
        const auto findAll = [&](const RowsByID& table) {
            for (int pass = 0; pass < 20; ++pass)
                found(table);
        };
        bench::Rounds rounds;
        const auto baseline = rounds.add([&] { findAll(fresh); });
        const auto measured = rounds.add([&] { findAll(carried); });
        rounds.run(15);
        figures.compare(QString("the ids of 10,000 rows found after ") + changes.what, rounds, measured, 3,
                        "in a table made afresh", baseline);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const Keystrokes small = measure(1000);
    const Keystrokes large = measure(10'000);

    bench::Figures figures;
    report(figures, "table", large.table, small.table);
    report(figures, "cards", large.cards, small.cards);
    compareSessionChecks(figures);
    compareSessionPDFs(figures);
    figures.limit("peak memory", bench::peakMegabytes(), 300, "MB");
    // After the peak memory of the window, which they do not share.
    compareChangesWhileTheRowIsAway(figures);
    compareTheChangeAfterAnUndo(figures);
    compareIDTablesAfterChanges(figures);
    return figures.exitStatus();
}
