/*
 * Sets up the library window for tests and gives them short ways to work it. A test calls open()
 * or openSmallLibrary() first, since the accessors look up their widgets by name inside the
 * content view that these create. Input helpers send real Qt events, and the clicking ones mostly
 * let the window settle so that the next line sees the result.
 */
#pragma once

#include "Helpers/Model/ModelHarness.h"
#include "Helpers/Screens/ScreenTest.h"
#include "QuendrelApp/Library/ContentView.h"
#include "QuendrelApp/Library/LibraryView.h"
#include "QuendrelApp/Library/SidebarRow.h"
#include "Support/Collections.h"

#include <QTest>

namespace wexla::test {

/// The main window's content over a model, for a user who has seen the tour.
class WindowTest : public ScreenTest, public ModelHarness {
protected:
    // Runs before a test can open the window, so the tour is already over when the content is
    // built.
    WindowTest() { tutorial.finish(); }

    /// The window makes the first scan itself.
    void open(QSize size = {1240, 900})
    {
        m_content = &show(new ContentView(model(), screenServices), size);
        settleWindow();
    }

    /// In the order of the table: Alpha (AU), Alpha (VST3), Bravo, Charlie, Delta. The cards have Acme's
    /// Alphas and Charlie first, and then Zeta's Bravo and Delta.
    void openSmallLibrary()
    {
        // Where nothing is given, the format is VST3 and the vendor Acme.
        install({.name = "Alpha", .format = PluginFormat::au});
        install({.name = "Alpha"});
        install({.name = "Bravo", .vendor = "Zeta"});
        install({.name = "Charlie"});
        install({.name = "Delta", .vendor = "Zeta", .architectures = {"x86_64"}});
        open();
    }

    // Events are flushed on both sides of settle(), so that what a click has queued is handled
    // before it, and what gets queued meanwhile after it.
    void settleWindow()
    {
        flushEvents();
        settle();
        flushEvents();
    }

    // The pointer is null until open() has run.
    ContentView& content() { return *m_content; }
    LibraryView& library() { return find<LibraryView>(content(), "library"); }
    PluginTableView& table() { return find<PluginTableView>(content(), "pluginTable"); }
    CardsView& cards() { return find<CardsView>(content(), "pluginCards"); }
    SidebarRow& sidebarRow(const QString& name) { return find<SidebarRow>(content(), "sidebar-" + name); }

    QString subtitle() { return find<Label>(content(), "screenSubtitle").text(); }
    QStringList tableNames() { return namesOf(table().rows()); }
    QStringList selectedNames() { return mapped<QStringList>(library().selectedPlugins(), &Plugin::name); }
    // Asks for the VST3, so "Alpha" gives the second of the two Alphas.
    QString idOf(const QString& name) { return plugin(name, PluginFormat::vst3).id(); }

    // The point is in viewport coordinates, which is why clicks and menus go to the viewport and
    // not to the table.
    QPoint tablePoint(int row) { return table().visualRect(table().model()->index(row, 0)).center(); }

    void clickTableRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(table().viewport(), Qt::LeftButton, modifiers, tablePoint(row));
        settleWindow();
    }

    QMenu& openMenu(QWidget& widget, QPoint position = {5, 5})
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget.mapToGlobal(position));
        QApplication::sendEvent(&widget, &event);
        flushEvents();
        return currentMenu();
    }

    QMenu& openTableMenu(int row) { return openMenu(*table().viewport(), tablePoint(row)); }

    // The row must exist before it can be clicked, hence the settling in between. The bare ID is
    // returned; sidebarRow() needs "list-" in front of it.
    QString showNewList(const QString& name, const std::vector<Plugin>& members)
    {
        const QString id = model().createNamedList(name, members).value();
        settleWindow();
        click(content(), "sidebar-list-" + id);
        return id;
    }

private:
    ContentView* m_content = nullptr;
};

} // namespace wexla::test
