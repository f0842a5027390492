/*
 * Lists the quarantined records of the scan model, or an empty state when there are none. Changes
 * in the model lead either to a full rebuild of the rows or, while plug-ins are being moved, to a
 * mere repaint. A row's Restore button goes straight to the model, and the list follows from the
 * change that the model reports.
 */
#include "QuendrelApp/Library/UnusedView.h"

#include "QuendrelApp/Library/PathCell.h"
#include "Support/Collections.h"
#include "Support/Text.h"

namespace wexla {

using namespace Layout;

namespace {

int heightClassOf(const QuarantineRecord& record)
{
    // Doubling leaves the lowest bit for the manufacturer's line, so no two different layouts
    // share a class. A path of class 1 gives 3 with a manufacturer and 2 without.
    return 2 * pathHeightClass(record.originalPath) + (Text::nonEmpty(record.manufacturer) ? 1 : 0);
}

EmptyState::Content emptyContent(const std::optional<UnreadableRecords>& unreadable)
{
    // An empty list may mean that the records could not be read, which must not pass for having no
    // unused plug-ins.
    if (unreadable)
        return {"exclamationmark.triangle", unreadable->title, unreadable->message, Tint::warn};
    return {"archivebox", localized("No unused plugins"),
            localized("Move a plugin here from its detail panel to soft-uninstall it. It stays restorable.")};
}

} // namespace

UnusedView::UnusedView(ScanModel& model, const ScreenServices&, QWidget* parent)
    : QWidget(parent), m_model(model), m_list(new RowList("unusedList", localized("Unused"))),
      m_empty(new EmptyState)
{
    setObjectName("unusedView");
    setLayout(stack({grow(m_list), grow(m_empty)}));
    // Before the refresh that the same change brings.
    model.observe(Change::undone, this, [this] { m_list->showWhatComesBack(); });
    model.observe(Change::unused, this, [this] { showRecords(); });
    // The buttons are drawn afresh, and refuse while a move runs.
    model.observe(Change::unusedMove | Change::trash, this, [this] { m_list->viewport()->update(); });
    showRecords();
}

void UnusedView::showRecords()
{
    m_list->setRows(mapped<std::vector<ListRow>>(m_model.unused(), [this](const QuarantineRecord& record) {
        return ListRow{.id = record.id,
                       .content = [this, record] { return recordCell(record); },
                       .heightClass = heightClassOf(record)};
    }));
    // The list and the empty state share one place in the stack, and the two opposite conditions
    // show exactly one of them.
    m_list->setVisible(!m_model.unused().empty());
    m_empty->setContent(emptyContent(m_model.unreadableUnused()));
    m_empty->setVisible(m_model.unused().empty());
}

Cell UnusedView::recordCell(const QuarantineRecord& record)
{
    Cell description = Cells::column({
        Cells::row(
            {Cells::text(record.name, {TextRole::bodyMedium}), Cells::badge(record.format, Tint::gray)}),
        Cells::text(record.manufacturer, Styles::caption),
        pathCell(record.originalPath, Tint::tertiary),
        Cells::text(localized("moved %@", record.movedAt), {TextRole::caption2, Tint::tertiary}),
    });
    // Whether the button is enabled is read each time the cell is built, so it is only as fresh as
    // the last repaint.
    return Cells::row(
        {std::move(description).growing(), Cells::button({.name = "restore",
                                                          .title = localized("Restore"),
                                                          .small = true,
                                                          .enabled = !m_model.isMovingPlugins()},
                                                         [this, record] { m_model.restore(record); })},
        {.spacing = Metrics::roomy, .alignment = Qt::AlignTop});
}

} // namespace wexla
