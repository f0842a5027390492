/*
 * Draws a set of counts as horizontal rows or vertical columns, scaled so that the greatest count
 * fills the room there is. setBars stores the data, derives the widget's height and spoken
 * description from it and asks for a repaint; painting then measures everything afresh from the
 * current width. Both drawing paths get their lengths from lengthOf and rely on paintEvent having
 * turned away an empty chart.
 */
#include "QuendrelApp/Insights/BarChart.h"

#include "QuendrelApp/Appearance/Kit.h"
#include "Support/Collections.h"

#include <QPainter>

namespace wexla {
namespace {

constexpr int rowHeight = 28;
constexpr int rowPadding = 12;
constexpr int barThickness = 16;
constexpr int columnChartHeight = 200;
constexpr int widestColumn = 72;
constexpr int columnTextHeight = 22;
constexpr int barRadius = 4;

constexpr TextStyle rowLabel{.role = TextRole::callout, .alignment = Qt::AlignRight};
constexpr TextStyle columnCount{
    .role = TextRole::caption, .tint = Tint::secondary, .alignment = Qt::AlignHCenter};

QString annotation(const BarChart::Bar& bar)
{
    return localized("%lld", bar.count);
}

/// The label with a dot of the bar's colour, so that the axis is the legend too.
Cell legendEntry(const BarChart::Bar& bar)
{
    return Cells::row(
        {Cells::symbol("circle.fill", bar.tint, 8), Cells::text(bar.label, {TextRole::callout})});
}

} // namespace

BarChart::BarChart(Qt::Orientation orientation, const QString& name, const QString& dimension)
    : m_orientation(orientation)
{
    setObjectName(name);
    setAccessibleName(dimension + ", " + localized("Count"));
    setBars({});
}

void BarChart::setBars(std::vector<Bar> bars)
{
    m_bars = std::move(bars);
    const auto reading = [](const Bar& bar) { return QString(bar.label + ": " + annotation(bar)); };
    setAccessibleDescription(mapped<QStringList>(m_bars, reading).join(", "));
    // A horizontal chart grows with its data: five bars take 5 * 28 + 2 * 12 = 164 pixels. Columns
    // keep one height and share the width instead.
    setFixedHeight(m_orientation == Qt::Horizontal ? int(m_bars.size()) * rowHeight + 2 * rowPadding
                                                   : columnChartHeight);
    update();
}

void BarChart::paintEvent(QPaintEvent*)
{
    // Needed by both paths: paintColumns divides by the number of bars, and lengthOf takes the
    // maximum of the list, which must not be empty.
    if (m_bars.empty())
        return;
    QPainter painter(this);
    if (m_orientation == Qt::Horizontal)
        paintRows(painter);
    else
        paintColumns(painter);
}

void BarChart::paintRows(QPainter& painter) const
{
    // The widest label sets a common foot for the bars, and room for the widest number is kept
    // free on the right, so that even the longest bar has its count beside it.
    int labelWidth = 0;
    int countWidth = 0;
    for (const Bar& bar : m_bars) {
        labelWidth = std::max(labelWidth, textWidth(bar.label, rowLabel));
        countWidth = std::max(countWidth, textWidth(annotation(bar), Styles::caption));
    }
    const int foot = labelWidth + Metrics::roomy;
    const int longest = width() - foot - Metrics::close - countWidth;

    int top = rowPadding;
    for (const Bar& bar : m_bars) {
        const int length = lengthOf(bar, longest);
        paintText(painter, {0, top, labelWidth, rowHeight}, bar.label, rowLabel);
        fillRounded(painter, QRect(foot, top + (rowHeight - barThickness) / 2, length, barThickness),
                    barRadius, color(bar.tint));
        paintText(painter, {foot + length + Metrics::close, top, countWidth, rowHeight}, annotation(bar),
                  Styles::caption);
        top += rowHeight;
    }
}

void BarChart::paintColumns(QPainter& painter) const
{
    const int slot = width() / int(m_bars.size());
    const int thickness = std::min(widestColumn, slot - Metrics::section);
    const int foot = height() - columnTextHeight - Metrics::tight;

    int left = 0;
    for (const Bar& bar : m_bars) {
        // The greatest count gets foot - columnTextHeight, which puts its tip at 22 and leaves the
        // strip from 0 to 22 for its number.
        const int tip = foot - lengthOf(bar, foot - columnTextHeight);
        paintText(painter, {left, tip - columnTextHeight, slot, columnTextHeight}, annotation(bar),
                  columnCount);
        paintCell(painter, {left, height() - columnTextHeight, slot, columnTextHeight}, legendEntry(bar),
                  Qt::AlignHCenter);

        // The lower corners fall below the axis, so the column stands flat on it.
        const PainterScope scope(painter);
        painter.setClipRect(0, 0, width(), foot);
        fillRounded(painter, QRect(left + (slot - thickness) / 2, tip, thickness, height() - tip), barRadius,
                    color(bar.tint));
        left += slot;
    }
    painter.fillRect(0, foot, width(), 1, color(Tint::border));
}

// Lengths are relative to the greatest count: with 300 pixels and a greatest count of 40, a count
// of 10 gives 75. A count of 1 against 400 would round down to 0 and is lifted to 3, so it still
// shows.
int BarChart::lengthOf(const Bar& bar, int longest) const
{
    constexpr int shortestVisible = 3;
    const qsizetype greatest = std::ranges::max(m_bars, {}, &Bar::count).count;
    return std::max(shortestVisible, int(longest * bar.count / greatest));
}

} // namespace wexla
