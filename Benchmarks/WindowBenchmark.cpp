#include "Harness/Figures.h"
#include "Harness/LargeLibrary.h"
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "Helpers/Sessions.h"
#include "QuendrelApp/Insights/SessionCompareView.h"
#include "QuendrelApp/Insights/SessionExports.h"
#include "QuendrelApp/Insights/SessionTable.h"
#include "QuendrelApp/Library/ContentView.h"

#include <QApplication>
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
    return figures.exitStatus();
}
