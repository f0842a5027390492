#pragma once

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Library/CardsView.h"
#include "QuendrelApp/Library/FormatChipsBar.h"
#include "QuendrelApp/Library/PluginTableView.h"
#include "QuendrelApp/Library/ViewMode.h"

namespace wexla {

/// The plug-in list, as a table or as cards, with its search, its order and its selection. It lasts as long
/// as the window, so that all of these are still there when the user returns from another screen.
class LibraryView : public QWidget {
    Q_OBJECT

public:
    LibraryView(ScanModel& model, const ScreenServices& services);

    /// Clears the selection and the format chip.
    void setFilter(const Filter& filter);
    void setSearch(const QString& search);
    void setViewMode(ViewMode mode);

    const Selection& selection() const { return m_selection; }
    void setSelection(const Selection& selection);
    void deselect(const QSet<QString>& ids);
    /// Only those that the user can see to be selected, in the order of the list.
    std::vector<Plugin> selectedPlugins() const;

    // Both move the selection on to the next visible plug-in in the order drawn.
    void hideProducts(const std::vector<Plugin>& plugins);
    void hideVendor(const std::optional<QString>& vendor);

Q_SIGNALS:
    /// The selection is different, or the list in which it lies.
    void changed();
    void uninstallRequested(const std::vector<wexla::Plugin>& plugins);

private:
    // LibraryView.cpp
    void connectViews();
    void refresh();
    void refreshFromTop();
    void showList();
    void showPlaceholder();
    PluginRows namedListRows() const;
    const PluginRows& shownRows() const;
    /// Like `shownRows`, but the cards by vendor as they are drawn.
    PluginRows drawnRows() const;
    void selectNextVisible(const QSet<QString>& hiddenIDs);
    /// After the user's own Undo or Redo: selects the rows that it brought back, and shows whole the one
    /// that the inspector shows.
    void selectWhatCameBack(const PluginRows& before);

    // LibraryViewMenus.cpp
    void showRowMenu(const QPoint& position);
    void showCardMenu(const QString& id, const QPoint& position);
    void showVendorMenu(const VendorGroup& group, const QPoint& position);
    void addStarAndHide(QMenu& menu, const PluginRows& targets, const Action& before);

    ScanModel& m_model;
    ListQuery m_query;
    ViewMode m_viewMode = ViewMode::list;
    /// The chip chosen in a named list. It narrows the table alone.
    std::optional<PluginFormat> m_formatFilter;
    Selection m_selection;
    /// From the user's own Undo or Redo until the list that it changes is shown, or the user asks for
    /// another: what comes back later, with a scan or at the end of a move, is announced again then.
    std::optional<PluginRows> m_shownBeforeUndo;

    FormatChipsBar* m_chips;
    PluginTableView* m_table;
    CardsView* m_cards;
    QWidget* m_loading;
    PluginListEmptyState* m_empty;
};

} // namespace wexla
