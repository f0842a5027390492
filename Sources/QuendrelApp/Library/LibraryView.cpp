/*
 * Shows the plug-in list as a table or as vendor cards, and owns the query, the format choice and
 * the selection behind both. A new filter, search or sort order goes through refresh(), which has
 * the model work out its rows, and then showList(), which draws them; a format chip or a change of
 * view needs showList() alone. Both it and setSelection() end with changed(), on which the titles
 * and the inspector depend. After an undo, the rows shown before are compared with the new ones to
 * select what came back.
 */
#include "QuendrelApp/Library/LibraryView.h"

#include "PluginScanCore/Inventory/VendorCatalog.h"
#include "Support/Collections.h"

#include <QGridLayout>
#include <QScrollBar>

namespace wexla {
namespace {

QLayout* layered(const std::vector<QWidget*>& backToFront)
{
    auto* const layout = new QGridLayout;
    layout->setContentsMargins({});
    for (QWidget* layer : backToFront)
        layout->addWidget(layer, 0, 0);
    return layout;
}

} // namespace

LibraryView::LibraryView(ScanModel& model, const ScreenServices& services)
    : m_model(model), m_chips(new FormatChipsBar), m_table(new PluginTableView),
      m_cards(new CardsView(model, services.logos)), m_loading(loadingState(localized("Scanning plugins…"))),
      m_empty(new PluginListEmptyState)
{
    setObjectName("library");
    // The table's header stays within reach beneath them.
    m_loading->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    setLayout(Layout::stack({m_chips, Layout::grow(layered({m_table, m_cards, m_loading, m_empty}))}));

    connectViews();
    // Before the refresh that the same change brings.
    model.observe(Change::undone, this, [this] {
        if (m_viewMode == ViewMode::cards)
            m_cards->showWhatComesBack();
        // A copy, since shownRows() gives a reference to rows that the coming refresh replaces.
        // The next showList() uses it up.
        m_shownBeforeUndo = shownRows();
    });
    model.observe(libraryListInputs, this, [this] { refresh(); });
    model.observe(Change::scanning, this, [this] { showPlaceholder(); });
    refresh();
}

void LibraryView::setFilter(const Filter& filter)
{
    m_query.filter = filter;
    // The format was chosen for the previous list and might match nothing in the new one.
    m_formatFilter.reset();
    setSelection({});
    refreshFromTop();
}

void LibraryView::setSearch(const QString& search)
{
    m_query.search = search;
    refreshFromTop();
}

void LibraryView::setViewMode(ViewMode mode)
{
    if (std::exchange(m_viewMode, mode) == mode)
        return;
    // Several selected rows don't survive the switch: the cards keep the focused plug-in alone,
    // and the table starts with nothing selected. showList() comes before setSelection(), so that
    // the view has its rows by the time it has to mark one.
    const Selection kept{.focusedID = mode == ViewMode::cards ? m_selection.focusedID : std::nullopt};
    showList();
    setSelection(kept);
}

void LibraryView::setSelection(const Selection& selection)
{
    m_selection = selection;
    // The hidden view isn't told; setViewMode() sets the selection again when it appears.
    if (m_viewMode == ViewMode::list)
        m_table->showSelection(m_selection);
    else
        m_cards->showSelection(m_selection);
    Q_EMIT changed();
}

void LibraryView::deselect(const QSet<QString>& ids)
{
    // Taking {b} from {a, b, c} leaves {a, c}; the focus is passed on as it was.
    setSelection({m_selection.ids - ids, m_selection.focusedID});
}

std::vector<Plugin> LibraryView::selectedPlugins() const
{
    // Selected rows that the search or a chip keeps out of view are left out, so a batch action
    // can't reach a plug-in that the user doesn't see.
    return pluginsOf(m_selection.among(shownRows()));
}

void LibraryView::hideProducts(const std::vector<Plugin>& plugins)
{
    const auto ids = mapped<QSet<QString>>(plugins, &Plugin::id);
    if (m_model.hideProducts(plugins))
        selectNextVisible(ids);
}

void LibraryView::hideVendor(const std::optional<QString>& vendor)
{
    const QString key = VendorCatalog::normalize(VendorCatalog::canonicalName(vendor));
    // Gathered before the model hides the vendor, because selectNextVisible() needs to know which
    // rows went.
    const PluginRows rows =
        filtered(shownRows(), [&](const PluginRowPtr& row) { return row->vendorKey == key; });
    if (m_model.hideVendorKey(key, localized("Hide")))
        selectNextVisible(mapped<QSet<QString>>(rows, &PluginRow::id));
}

void LibraryView::connectViews()
{
    connect(m_chips, &FormatChipsBar::formatChosen, this, [this](std::optional<PluginFormat> format) {
        m_formatFilter = format;
        // Rows that a chip brings into view must not pass for plug-ins that an undo brought back.
        m_shownBeforeUndo.reset();
        showList();
    });

    connect(m_table, &PluginTableView::selected, this, &LibraryView::setSelection);
    connect(m_table, &PluginTableView::menuRequested, this, &LibraryView::showRowMenu);
    connect(m_table, &PluginTableView::sortRequested, this, [this](SortKey key, bool ascending) {
        m_query.sortKey = key;
        m_query.ascending = ascending;
        m_shownBeforeUndo.reset();
        refresh();
    });

    connect(m_cards, &CardsView::selected, this, &LibraryView::setSelection);
    connect(m_cards, &CardsView::cardMenuRequested, this, &LibraryView::showCardMenu);
    connect(m_cards, &CardsView::vendorMenuRequested, this, &LibraryView::showVendorMenu);
}

void LibraryView::refresh()
{
    m_model.refresh(m_query.filter, m_query.search, m_query.sortKey, m_query.ascending);
    showList();
}

void LibraryView::refreshFromTop()
{
    m_shownBeforeUndo.reset();
    m_table->verticalScrollBar()->setValue(0);
    m_cards->showTop();
    refresh();
}

void LibraryView::showList()
{
    const bool isTable = m_viewMode == ViewMode::list;
    const bool hasChips = isTable && m_query.filter.kind() == Filter::namedList;
    m_chips->setVisible(hasChips);
    m_table->setVisible(isTable);
    m_cards->setVisible(!isTable);
    setFocusProxy(isTable ? static_cast<QWidget*>(m_table) : m_cards);

    if (isTable)
        m_table->setRows(namedListRows(), m_model.pinned());
    else
        m_cards->setGroups(m_model.vendorGroups());
    if (hasChips)
        m_chips->setRows(m_table->rows(), m_formatFilter);
    showPlaceholder();
    // The snapshot is cleared as it is read, so one undo selects once. selectWhatCameBack() emits
    // nothing itself and relies on the changed() below.
    if (const std::optional<PluginRows> before = std::exchange(m_shownBeforeUndo, std::nullopt))
        selectWhatCameBack(*before);
    Q_EMIT changed();
}

void LibraryView::selectWhatCameBack(const PluginRows& before)
{
    // Only the rows between what the lists share at their start and at their end can have come back.
    const PluginRows& after = shownRows();
    const auto sameID = [](const PluginRowPtr& one, const PluginRowPtr& other) {
        return one->id == other->id;
    };
    // With A, C, D before and A, B, C, D after, this stops at B and C. The search from the end
    // then matches D and C, which leaves B alone in the new list and nothing in the old. It goes
    // no further back than the first search got, so the two never overlap.
    const auto [head, headBefore] = std::ranges::mismatch(after, before, sameID);
    const auto [tail, tailBefore] =
        std::ranges::mismatch(std::ranges::subrange(head, after.end()) | std::views::reverse,
                              std::ranges::subrange(headBefore, before.end()) | std::views::reverse, sameID);
    // Several rows can return with others between them. With A, B, C before and X, A, B, Y, C
    // after, the middle is X, A, B, Y; A and B were there already and are excluded, which leaves X
    // and Y.
    const auto stayed =
        mapped<QSet<QString>>(std::ranges::subrange(headBefore, tailBefore.base()), &PluginRow::id);
    Selection cameBack;
    for (const PluginRowPtr& row : std::ranges::subrange(head, tail.base())) {
        if (!stayed.contains(row->id))
            cameBack.ids.insert(row->id);
    }
    // An undo that brings no row back leaves the selection alone.
    if (cameBack.ids.isEmpty())
        return;
    // The one that the inspector shows stays, if it is among them; else the first of them as drawn.
    if (m_selection.focusedID && cameBack.ids.contains(*m_selection.focusedID)) {
        cameBack.focusedID = m_selection.focusedID;
    } else {
        const PluginRows drawn = drawnRows();
        cameBack.focusedID = (*std::ranges::find_if(drawn, [&](const PluginRowPtr& row) {
                                 return cameBack.ids.contains(row->id);
                             }))->id;
    }
    // Set directly, not through setSelection(), because the table has to scroll to the row here
    // and the caller emits changed() anyway.
    m_selection = cameBack;
    if (m_viewMode == ViewMode::list)
        m_table->showSelection(m_selection, PluginTableView::Scroll::always);
    else
        m_cards->showSelection(m_selection);
}

void LibraryView::showPlaceholder()
{
    using PluginListPresentation::State;
    // Counts the rows left after the chips, and can run without a refresh, as when a scan starts
    // or ends.
    const State state = PluginListPresentation::state(std::ssize(shownRows()), m_model.isScanning(),
                                                      !m_model.plugins().empty(), m_query.search);
    const bool isEmpty = state == State::noSearchResults || state == State::emptyCategory;
    if (isEmpty)
        m_empty->setState(state);
    m_empty->setVisible(isEmpty);
    m_loading->setVisible(state == State::loading);
}

PluginRows LibraryView::namedListRows() const
{
    // A choice exists only for a named list, since setFilter() drops it. The cards ignore it, but
    // it stays in force for a return to the table.
    if (!m_formatFilter)
        return m_model.displayedRows();
    return filtered(m_model.displayedRows(),
                    [this](const PluginRowPtr& row) { return row->plugin.format == m_formatFilter; });
}

const PluginRows& LibraryView::shownRows() const
{
    return m_viewMode == ViewMode::list ? m_table->rows() : m_model.displayedRows();
}

PluginRows LibraryView::drawnRows() const
{
    return m_viewMode == ViewMode::list ? m_table->rows() : m_cards->drawnRows();
}

void LibraryView::selectNextVisible(const QSet<QString>& hiddenIDs)
{
    // The next one as drawn lies beside those that went, where the user is, even when the cards group
    // by vendor what the table orders by name.
    const PluginRows before = drawnRows();
    // The hide calls must leave the views undrawn until here, or the rows above would already lack
    // those that went. They are held by value and so outlast this refresh.
    refresh();
    setSelection(Selection::afterHiding(hiddenIDs, before, drawnRows(),
                                        [this](const PluginRow& row) { return m_model.isHidden(row); }));
}

} // namespace wexla
