/*
 * Shows one cell as a widget. `setCell` derives the accessible name and size policy from the cell,
 * while painting and tooltips lay it out again from the widget's current rectangle, so no layout
 * has to be kept up to date.
 */
#include "QuendrelApp/Appearance/Cells/CellView.h"

#include "QuendrelApp/Appearance/Theme/Typography.h"

#include <QHelpEvent>
#include <QToolTip>

namespace wexla {

CellView::CellView(Cell cell, const QString& name)
{
    setObjectName(name);
    setCell(std::move(cell));
}

void CellView::setCell(Cell cell)
{
    m_cell = std::move(cell);
    setAccessibleName(m_cell.accessibleText());

    const auto horizontal = m_cell.grows     ? QSizePolicy::Expanding
                            : m_cell.shrinks ? QSizePolicy::Maximum
                                             : QSizePolicy::Fixed;
    // Wrapping is detected by measuring: a cell 200 wide is measured at 200 and at 50, and
    // differing heights mean that its height depends on its width.
    const bool wraps = m_cell.heightForWidth(m_cell.width) != m_cell.heightForWidth(m_cell.width / 4);
    QSizePolicy policy(horizontal, wraps ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(wraps);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

QSize CellView::sizeHint() const
{
    return {m_cell.width, heightForWidth(m_cell.width)};
}

QSize CellView::minimumSizeHint() const
{
    constexpr int narrowest = 40;
    // A shrinking cell may go down to 40, or to its own width if that is less.
    return {m_cell.shrinks ? std::min(narrowest, m_cell.width) : m_cell.width, sizeHint().height()};
}

int CellView::heightForWidth(int width) const
{
    return m_cell.heightForWidth(width);
}

bool CellView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip
        && showCellHelp(place(m_cell, rect()), *static_cast<QHelpEvent*>(event), this))
        return true;
    return QWidget::event(event);
}

void CellView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const PainterScope scope(painter, isEnabled());
    paintCell(painter, rect(), m_cell);
}

bool showCellHelp(const std::vector<PlacedCell>& cells, const QHelpEvent& event, QWidget* widget)
{
    // Searches backwards because children follow their parents; a child without help falls back to
    // an enclosing cell that has some.
    const auto found = std::find_if(cells.rbegin(), cells.rend(), [&](const PlacedCell& each) {
        return !each.cell->help.isEmpty() && each.rect.contains(event.pos());
    });
    if (found == cells.rend())
        return false;
    // Given the cell's rectangle, Qt hides the tip once the pointer leaves it.
    QToolTip::showText(event.globalPos(), plainToolTip(found->cell->help), widget, found->rect);
    return true;
}

} // namespace wexla
