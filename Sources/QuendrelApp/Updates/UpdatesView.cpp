/*
 * Turns the model's library and marked rows into the updates list, its bars and its placeholder.
 * Model changes, a new filter, the suppressed toggle and a new layout all end in refresh(), which
 * recomputes the rows and pushes them to the three child widgets. User actions on a row go to the
 * model, a vendor's updater or a sheet, and do not edit the rows here. The drawing and menu
 * callbacks own copies of their rows, because refresh() replaces m_rows.
 */
#include "QuendrelApp/Updates/UpdatesView.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "QuendrelApp/Model/VendorUpdater.h"
#include "QuendrelApp/Updates/ProductVerificationSheet.h"
#include "QuendrelApp/Updates/UpdateAllPlan.h"
#include "QuendrelApp/Updates/UpdateCells.h"
#include "QuendrelApp/Updates/UpdateReportSheet.h"
#include "QuendrelApp/Updates/UpdatesBars.h"
#include "QuendrelApp/Updates/UpdatesPlaceholder.h"
#include "Support/Collections.h"

namespace wexla {
namespace {

using namespace Layout;

/// A product's height class is its number of formats, whose badges may wrap.
constexpr int uniformHeight = 0;

// refresh() calls this only when there are neither update rows nor suppressed rows.
UpdatesEmptyState noUpdatesState(const ScanModel& model)
{
    const ProductVerificationSummary& summary = model.productVerification();
    // Counts the updates that verification knows of, although no row stands for them.
    const qsizetype total =
        std::ranges::count(summary.verified, UpdateStatus::updateAvailable, &ProductVerificationItem::status);
    return *UpdatesEmptyState::resolve(model.hasEverCheckedUpdates(), total, 0,
                                       std::ssize(summary.manualCheck));
}

} // namespace

UpdatesView::UpdatesView(ScanModel& model, const ScreenServices& services, QWidget* parent)
    : QWidget(parent), m_model(model), m_services(services), m_bars(new UpdatesBars),
      m_list(new RowList("updatesList", localized("Updates"))), m_placeholder(new UpdatesPlaceholder)
{
    setObjectName("updatesView");
    // The list and the placeholder both grow, and refresh() shows just one of them, so that one
    // takes all the room below the bars.
    setLayout(stack({m_bars, grow(m_list), grow(m_placeholder)}));
    connectControls();

    // Before the refresh that the same change brings.
    model.observe(Change::undone, this, [this] { m_list->showWhatComesBack(); });
    model.observe(Change::inventory | Change::hidden | Change::updates | Change::updateCheck
                      | Change::productVerification | Change::catalogHealth,
                  this, [this] { refresh(); });
    // Another instance of the application may have switched online checking since the last summary.
    model.recomputeProductVerification();
    // The first fill is called directly, so it does not depend on the recomputation notifying the
    // observers.
    refresh();
}

// Does not emit pluginSelected, so the window can pass its selection in without getting it back.
// Only selectRow() emits it.
void UpdatesView::setSelectedID(const std::optional<QString>& pluginID)
{
    m_selectedID = pluginID;
    showSelection();
}

void UpdatesView::connectControls()
{
    connect(m_bars, &UpdatesBars::verificationRequested, this, &UpdatesView::showVerificationDetails);
    connect(m_bars, &UpdatesBars::suppressedToggled, this, [this] { setShowSuppressed(!m_showSuppressed); });
    connect(m_bars, &UpdatesBars::updateAllRequested, this, &UpdatesView::confirmUpdateAll);
    connect(m_bars, &UpdatesBars::formatChosen, this, [this](std::optional<PluginFormat> format) {
        // Choosing the format that is already the filter clears it. "All" arrives without a format
        // and gives no filter either way.
        setFormatFilter(format == m_formatFilter ? std::nullopt : format);
    });
    connect(m_bars, &UpdatesBars::viewModeChanged, this, &UpdatesView::refresh);

    connect(m_list, &RowList::chosen, this, &UpdatesView::selectRow);
    connect(m_list, &RowList::menuRequested, this, &UpdatesView::updateRowContextMenu);

    connect(m_placeholder, &UpdatesPlaceholder::verificationRequested, this,
            &UpdatesView::showVerificationDetails);
    connect(m_placeholder, &UpdatesPlaceholder::allFormatsRequested, this,
            [this] { setFormatFilter(std::nullopt); });
    // Sets the flag instead of toggling it. This offer shows only without a format filter, when
    // the list is empty although suppressed rows exist, and that means they are not being shown.
    connect(m_placeholder, &UpdatesPlaceholder::suppressedRequested, this,
            [this] { setShowSuppressed(true); });
}

void UpdatesView::refresh()
{
    m_rows = computeRows(m_model.library(), m_model.markedRows());
    const std::vector<SuppressedRow> suppressed =
        computeSuppressedRows(m_model.library(), m_model.markedRows());
    // The filter applies only to this copy. m_rows stays complete, since the chip counts, the
    // selection and findRow() work on all rows.
    const std::vector<UpdateRow> visible = withFormat(m_rows, m_formatFilter);
    // Ignores the filter and includes the suppressed rows. Otherwise the bars would vanish
    // together with the very chips and toggle that bring rows back.
    const bool hasUpdates = !m_rows.empty() || !suppressed.empty();

    m_bars->setStatus(std::ssize(visible), m_model.productVerification(), m_model.catalogHealth());
    m_bars->setSuppressed(suppressed, m_showSuppressed);
    m_bars->setChips(formatCounts(m_rows), std::ssize(m_rows), m_formatFilter);
    m_bars->setVisible(hasUpdates);

    const bool isGrid = m_bars->viewMode() == UpdatesViewMode::grid;
    m_list->setRows(concatenated(isGrid ? gridContent(visible) : productItems(visible, ListRow::Kind::row),
                                 suppressedSection(withFormat(suppressed, m_formatFilter))));
    // The selected row is looked up again because m_rows has just been replaced, and the selected
    // plug-in may now belong to another row or to none.
    showSelection();

    if (hasUpdates)
        m_placeholder->setFilteredEmpty(m_formatFilter);
    else
        m_placeholder->setNoUpdates(noUpdatesState(m_model));
    // Goes by what the list holds, not by the visible updates: with 0 visible updates and 2
    // suppressed rows shown, the list stays and the placeholder is hidden.
    m_list->setHidden(m_list->rows().empty());
    m_placeholder->setVisible(m_list->rows().empty());
}

// m_selectedID is kept even when no row matches, so the highlight returns once a later refresh
// brings the row back. Without a selected plug-in nothing matches, because an empty optional never
// equals a string.
void UpdatesView::showSelection()
{
    const UpdateRow* selected =
        findFirst(m_rows, [this](const UpdateRow& row) { return row.firstPluginID == m_selectedID; });
    m_list->setSelectedIDs(selected ? QSet{selected->id} : QSet<QString>());
}

void UpdatesView::setFormatFilter(std::optional<PluginFormat> format)
{
    m_formatFilter = format;
    refresh();
}

void UpdatesView::setShowSuppressed(bool show)
{
    m_showSuppressed = show;
    refresh();
}

std::vector<ListRow> UpdatesView::productItems(const std::vector<UpdateRow>& rows, ListRow::Kind kind)
{
    const auto draw = kind == ListRow::Kind::card ? UpdateCells::updateCard : UpdateCells::updateRowView;
    // Finding a vendor's updater reads the disk, so it is done once here and not while painting.
    QMap<std::optional<QString>, QString> helpByVendor;
    return mapped<std::vector<ListRow>>(rows, [&](const UpdateRow& row) {
        // A missing vendor is a key like any other, so rows without one share an entry. With five
        // rows of one vendor, the first looks the label up and the other four reuse it, provided
        // the label is not empty.
        QString& help = helpByVendor[row.vendor];
        if (help.isEmpty())
            help = VendorUpdater::actionLabel(m_services.workspace, row.vendor);
        const UpdateCells::Actions actions{
            .updateHelp = help,
            .updateAction = [this, row] { VendorUpdater::open(m_services.workspace, row.vendor, row.name); },
            .reportAction = [this, row] { report(row); },
        };
        // The drawing callback captures the row and its actions by value, since it can run after
        // the vectors used here are gone.
        return ListRow{row.id, [=, this] { return draw(m_services.logos, row, actions); }, kind,
                       int(row.formats.size())};
    });
}

std::vector<ListRow> UpdatesView::gridContent(const std::vector<UpdateRow>& rows)
{
    std::vector<ListRow> items;
    for (const UpdateVendorGroup& group : groupedByVendor(rows)) {
        const auto header = [this, group] { return UpdateCells::vendorHeader(m_services.logos, group); };
        // The prefix keeps a header's ID apart from the product IDs that findRow() compares.
        items.push_back({"vendor:" + group.id, header, ListRow::Kind::header, uniformHeight});
        std::ranges::move(productItems(group.rows, ListRow::Kind::card), std::back_inserter(items));
    }
    return items;
}

std::vector<ListRow> UpdatesView::suppressedSection(const std::vector<SuppressedRow>& items)
{
    if (!m_showSuppressed || items.empty())
        return {};
    // The summary is worked out once here and captured, not recomputed on each draw.
    const auto header = [summary = suppressedSummary(items)] {
        return Cells::text(summary, Styles::sectionTitle);
    };
    std::vector<ListRow> section{{"suppressed", header, ListRow::Kind::header}};
    for (const SuppressedRow& item : items) {
        const auto content = [this, item] {
            return UpdateCells::suppressedUpdateRowView(m_services.logos, item,
                                                        [this, item] { bringBack(item); });
        };
        // With the prefix, the ID differs from the plain product ID, so findRow() does not take
        // this line for the product's update row, and choosing it or asking for its menu does not
        // act on that row.
        section.push_back({"suppressed:" + item.row.id, content, ListRow::Kind::row, uniformHeight});
    }
    return section;
}

// The pointer leads into m_rows and is valid only until the next refresh(). Null means that no
// update row has this ID.
const UpdateRow* UpdatesView::findRow(const QString& id) const
{
    return findFirst(m_rows, [&](const UpdateRow& row) { return row.id == id; });
}

void UpdatesView::selectRow(const QString& id)
{
    if (const UpdateRow* row = findRow(id)) {
        setSelectedID(row->firstPluginID);
        // Emits a copy of the ID. A receiver may change the model and so cause a refresh, which
        // would destroy the string inside the row while it is still in use.
        Q_EMIT pluginSelected(QString(row->firstPluginID));
    }
}

void UpdatesView::updateRowContextMenu(const QString& id, QPoint globalPosition)
{
    const UpdateRow* found = findRow(id);
    if (!found)
        return;
    // Copied because the menu's actions may run after a refresh has replaced m_rows.
    const UpdateRow row = *found;
    QMenu& menu = contextMenu(this, globalPosition);
    addMenuItem(menu, {"snooze", localized("Snooze this version"), "moon.zzz"},
                [this, row] { snoozeRow(row); });
    addMenuItem(menu, {"mark", localized("Mark as up to date"), "checkmark.circle"},
                [this, row] { markRow(row); });
    menu.addSeparator();
    addMenuItem(menu, {"report", localized("Report Wrong Update"), "exclamationmark.bubble"},
                [this, row] { report(row); });
}

// The plug-in is looked up when the action runs. If it has left the library meanwhile, nothing
// happens.
void UpdatesView::snoozeRow(const UpdateRow& row)
{
    if (const auto plugin = m_model.plugin(row.firstPluginID))
        m_model.snoozeUpdate(*plugin);
}

// The mark is stored for the product together with the plug-in's present version, so a plug-in
// without a version cannot be marked.
void UpdatesView::markRow(const UpdateRow& row)
{
    if (const auto plugin = m_model.plugin(row.firstPluginID); plugin && plugin->version)
        m_model.setManualUpToDate(plugin->productKey(), plugin->version, localized("Mark as Up to Date"));
}

// A product can be both snoozed and marked. Each is cleared by its own call, where an empty value
// removes the entry.
void UpdatesView::bringBack(const SuppressedRow& item)
{
    if (item.snoozed)
        m_model.setSnoozed(item.row.id, std::nullopt, localized("Unsnooze Update"));
    if (item.marked)
        m_model.setManualUpToDate(item.row.id, std::nullopt, localized("Clear Up-to-Date Mark"));
}

void UpdatesView::report(const UpdateRow& row)
{
    (new UpdateReportSheet(row, m_services, this))->open();
}

// The plan is computed from the whole library, whatever format is filtered. It is captured by
// value, so what runs is the plan the user confirmed, even if the model changes while the question
// is open.
void UpdatesView::confirmUpdateAll()
{
    const UpdateAllPlan plan =
        computeUpdateAllPlan(m_model.library(), m_model.markedRows(), m_services.workspace);
    if (!plan.isEmpty())
        confirm(this, {plan.message()}, localized("Open"), ButtonKind::prominent,
                [this, plan] { performUpdateAll(plan, m_services.workspace); });
}

void UpdatesView::showVerificationDetails()
{
    (new ProductVerificationSheet(m_model.productVerification(), m_model.catalogHealth(), m_services.logos,
                                  this))
        ->open();
}

} // namespace wexla
