#include "QuendrelApp/Library/CardsView.h"

#include "QuendrelApp/Appearance/Cells/PlacedRow.h"
#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Library/PluginDragPayload.h"
#include "Support/Collections.h"

namespace wexla {
namespace {

constexpr int markSide = 12;
constexpr TextRole nameRole = TextRole::bodyStrong;

Cell pluginCard(const Plugin& plugin, bool starred, int lines)
{
    const TextStyle nameStyle{nameRole, Tint::primary, lines};
    const int lineHeight = textHeight("X", nameStyle, markSide);
    const auto mark = [&](const char* symbol, Tint tint) {
        return Cells::symbol(symbol, tint, markSide).padded({0, (lineHeight - markSide) / 2, 0, 0});
    };

    Cell name = Cells::row({Cells::text(plugin.name, nameStyle).growing().withHelp(plugin.name),
                            Cells::when(starred, mark("star.fill", Tint::yellow)),
                            Cells::when(plugin.isProtected, mark("lock.fill", Tint::secondary)),
                            Cells::custom({0, nameStyle.lines * lineHeight}, {})},
                           {.spacing = Metrics::tight, .alignment = Qt::AlignTop});
    Cell facts =
        Cells::row({Cells::formatBadge(plugin.format), Cells::when(plugin.isDemo, Cells::demoBadge()),
                    Cells::text(plugin.version.value_or("—"), {TextRole::caption2, Tint::secondary})});
    return Cells::column({std::move(name), std::move(facts), Cells::row({Cells::archBadge(plugin)})},
                         Metrics::spacing);
}

Cell vendorHeader(const VendorGroup& group, VendorLogoStore& logos)
{
    constexpr int logoSide = 20;
    return Cells::row({Cells::vendorLogo(logos, group.vendor, logoSide),
                       Cells::text(group.vendor, Styles::headline), Cells::count(std::ssize(group.plugins))});
}

} // namespace

CardsView::CardsView(const ScanModel& model, VendorLogoStore& logos)
    : RowList("pluginCards", localized("Library")), m_library(model), m_logos(logos)
{
    connect(this, &RowList::chosen, this, &CardsView::select);
    connect(this, &RowList::menuRequested, this, &CardsView::requestMenu);
    connect(this, &RowList::dragged, this, [this](const QString& id) {
        PluginDragPayload::drag(this, m_selection.targets(id, m_library.displayedRows()));
    });
    model.observe(Change::stars, this, [this] { viewport()->update(); });
}

void CardsView::setGroups(const std::vector<VendorGroup>& groups)
{
    if (groups == m_groups)
        return;
    // Rows of earlier scans are let go of now and then.
    const QFont font = textFont(nameRole);
    if (font != m_nameFont || m_nameWidths.size() > 2 * std::ssize(m_library.rows())) {
        m_nameFont = font;
        m_nameWidths.clear();
    }
    // The rows refer to their groups, so the old ones must last until they are replaced.
    const std::vector<VendorGroup> previous = std::exchange(m_groups, groups);

    std::vector<ListRow> items;
    items.reserve(m_groups.size() + m_library.displayedRows().size());
    for (const VendorGroup& group : m_groups) {
        items.push_back(
            {group.id, [this, &group] { return vendorHeader(group, m_logos); }, ListRow::Kind::header, 0});
        for (const PluginRowPtr& row : group.plugins) {
            const int lines = nameLines(*row);
            const auto card = [this, &row, lines] {
                return pluginCard(row->plugin, m_library.starred().contains(row->productKey), lines);
            };
            items.push_back({row->id, card, ListRow::Kind::card, lines});
        }
    }
    setRows(std::move(items));
}

void CardsView::showSelection(const Selection& selection)
{
    if (selection.focusedID && selection.focusedID != m_selection.focusedID)
        setCurrentID(*selection.focusedID);
    highlight(selection);
}

int CardsView::nameLines(const PluginRow& row)
{
    // What the narrowest card leaves beside a star, a lock and the gaps between them.
    constexpr int mark = markSide + Metrics::tight;
    const int room =
        PlacedRow::narrowestCardContent - Metrics::tight - mark - (row.plugin.isProtected ? mark : 0);

    // Measured once, as a search sets thousands of cards at each keystroke. A row of a later scan may
    // have the address of one that is gone.
    MeasuredName& measured = m_nameWidths[&row];
    if (measured.name != row.plugin.name || measured.width < 0)
        measured = {row.plugin.name, textWidth(row.plugin.name, {nameRole})};
    return measured.width > room ? 2 : 1;
}

PluginRows CardsView::drawnRows() const
{
    PluginRows drawn;
    for (const VendorGroup& group : m_groups)
        drawn.insert(drawn.end(), group.plugins.begin(), group.plugins.end());
    return drawn;
}

void CardsView::select(const QString& id, Qt::KeyboardModifiers modifiers)
{
    const Selection chosen = m_selection.afterClick(id, modifiers, drawnRows());
    highlight(chosen);
    Q_EMIT selected(chosen);
}

void CardsView::selectAll()
{
    const PluginRows drawn = drawnRows();
    if (drawn.empty())
        return;
    Selection all{.ids = mapped<QSet<QString>>(drawn, &PluginRow::id), .focusedID = m_selection.focusedID};
    if (!all.focusedID || !all.ids.contains(*all.focusedID))
        all.focusedID = drawn.front()->id;
    highlight(all);
    Q_EMIT selected(all);
}

void CardsView::requestMenu(const QString& id, const QPoint& globalPosition)
{
    if (const auto* group = findFirst(m_groups, [&](const VendorGroup& each) { return each.id == id; }))
        Q_EMIT vendorMenuRequested(*group, globalPosition);
    else
        Q_EMIT cardMenuRequested(id, globalPosition);
}

void CardsView::highlight(const Selection& selection)
{
    m_selection = selection;
    QSet<QString> ids = selection.ids;
    if (selection.focusedID)
        ids.insert(*selection.focusedID);
    setSelectedIDs(ids);
}

} // namespace wexla
