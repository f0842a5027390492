#include "Harness/Figures.h"
#include "Harness/LargeLibrary.h"
#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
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
    figures.limit("peak memory", bench::peakMegabytes(), 300, "MB");
    return figures.exitStatus();
}
