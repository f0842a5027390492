/*
 * Declares a column that shows the current filter but does not choose it: rows ask through
 * filterRequested, and the owner answers with setFilter(). The fixed rows are built once, while
 * the list rows are replaced when the named lists change. Both kinds are made by makeRow() and
 * handled together through rows().
 */
#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Library/SidebarRow.h"
#include "QuendrelApp/Model/ScanModel.h"

namespace wexla {

/// The main window's first column: the filters with their counts, and the user's named lists. Plug-ins
/// can be dropped on Starred, on Hidden and on a list.
class Sidebar : public Surface {
    Q_OBJECT

public:
    using SelectedPlugins = std::function<std::vector<Plugin>()>;

    // The model and the tutorial are held by reference and must outlive the sidebar.
    Sidebar(ScanModel& model, TutorialState& tutorial, SelectedPlugins selectedPlugins);

    void setFilter(const Filter& filter);

Q_SIGNALS:
    void filterRequested(const wexla::Filter& filter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using CountedText = std::function<QString(qsizetype count)>;
    /// Says whether it changed anything.
    using Edit = std::function<bool(const std::vector<Plugin>&)>;

    // Sidebar.cpp
    QLayout* makeSections();
    SidebarRow* makeRow(const QString& name, const SidebarRow::Content& content);
    SidebarRow* makeFixedRow(const Filter& filter);
    QLayout* makePaidUpgradesRow();
    std::vector<SidebarRow*> rows() const;
    SidebarRow* currentRow() const;
    void markCurrentRow();
    void showCounts();
    void acceptDrops(SidebarRow* target, SidebarRow::DropAction::Label label, CountedText announcement,
                     Edit edit);
    void announce(const QString& text);
    void revealTutorialTarget();

    // SidebarLists.cpp
    Button* makeNewListButton();
    SidebarRow* listRow(const NamedList& list);
    void showLists();
    void showListCounts();
    void showListMenu(const NamedList& list, QPoint position);
    void askForNewList();
    void askToRename(const NamedList& list);
    void askToDelete(const NamedList& list);

    ScanModel& m_model;
    TutorialState& m_tutorial;
    // Called anew for each list menu and each new list, so it must give the selection of that
    // moment.
    SelectedPlugins m_selectedPlugins;
    Filter m_filter;

    // In screen order, and not empty once the constructor has built the sections.
    std::vector<SidebarRow*> m_fixedRows;
    // Replaced as a whole by showLists(), so don't keep a pointer to one of these across a change
    // of lists.
    std::vector<SidebarRow*> m_listRows;
    // Made before the constructor's body runs, as makeSections() puts it into the page.
    QBoxLayout* m_lists = Layout::stack({});
    QCheckBox* m_hidePaidUpgrades = nullptr;
    ScrollPage* m_page = nullptr;
};

} // namespace wexla
