#pragma once

#include "QuendrelApp/Appearance/Cells/Cell.h"
#include "QuendrelApp/Appearance/Theme/Typography.h"

#include <optional>

namespace wexla::Cells {

struct Options {
    int spacing = Metrics::close;
    /// Of a row's cells: `Qt::AlignVCenter` or `Qt::AlignTop`.
    Qt::Alignment alignment = Qt::AlignVCenter;
};

Cell row(std::vector<Cell> cells, const Options& options = {});
Cell column(std::vector<Cell> cells, int spacing = Metrics::tight);
/// A row that wraps onto further lines. It only shows: its cells have no tooltips and take no clicks.
Cell flow(std::vector<Cell> cells, int spacing = Metrics::tight);
/// Flexible space in a row.
Cell stretch();
/// The cell, or nothing.
Cell when(bool condition, Cell cell);

/// No text, or an empty one, gives nothing.
Cell text(const std::optional<QString>& text, const TextStyle& style = {});
/// A number whose digits are all as wide, for a column of numbers.
Cell figures(const QString& number, const TextStyle& style = {});
/// In a `RowList` the user can select and copy it.
Cell selectableText(const QString& content, const TextStyle& style);
Cell symbol(const QString& name, Tint tint = Tint::secondary, int side = Metrics::symbolSize);
/// A symbol and a text in the style's tint.
Cell labelled(const QString& symbolName, const QString& title, const TextStyle& style = Styles::caption);
/// Whatever the function paints.
Cell custom(QSize size, Cell::Paint paint);

Cell button(const ButtonSpec& spec, Action action);
Cell checkBox(const QString& name, bool checked, Action toggle, bool enabled = true);

/// A tinted capsule. The text is shown as it stands.
Cell badge(const QString& text, Tint tint);
/// The grey capsule with a number, beside a section's title.
Cell count(qsizetype number);
/// A bar filled to that fraction, as wide as there is room.
Cell meter(double fraction, Tint tint = Tint::accent);

} // namespace wexla::Cells
