#pragma once

#include "QuendrelApp/Appearance/Theme/Metrics.h"

#include <QBoxLayout>
#include <QWidget>

#include <variant>
#include <vector>

namespace wexla::Layout {

/// Flexible space.
struct Stretch {};
inline constexpr Stretch stretch;

/// Fixed space, on top of the layout's spacing.
struct Gap {
    int size;
};

struct Item {
    using Content = std::variant<QWidget*, QLayout*, Stretch, Gap>;

    /// A null widget is left out, so that `condition ? widget : nullptr` works.
    Item(QWidget* widget) : content(widget) {}
    Item(QLayout* layout) : content(layout) {}
    Item(Stretch space) : content(space) {}
    Item(Gap space) : content(space) {}

    Content content;
    int share = 0;
    Qt::Alignment alignment;
};

/// The item takes the room that is left.
Item grow(Item item);
Item aligned(Item item, Qt::Alignment alignment);

struct Options {
    int spacing = Metrics::spacing;
    QMargins margins;
};

QBoxLayout* row(const std::vector<Item>& items, const Options& options = {});
QBoxLayout* column(const std::vector<Item>& items, const Options& options = {});
/// A column without spacing: the parts of a screen, one under the other.
QBoxLayout* stack(const std::vector<Item>& items);

void append(QBoxLayout* layout, const std::vector<Item>& items);

/// A widget around the layout, for showing and hiding it as one.
QWidget* widget(QLayout* layout, const QString& name = {});

/// Empties the layout. Its widgets are deleted later, so one of its own buttons may call this.
void clear(QLayout* layout);

/// A layout that wraps its widgets onto further lines, as words do.
QLayout* flow(const std::vector<QWidget*>& widgets, int spacing = Metrics::close);

} // namespace wexla::Layout
