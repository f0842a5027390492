/*
 * Builds box layouts from lists of items, and adds a layout that wraps its widgets. `row`,
 * `column` and `stack` all go through `box`, which leaves the filling to `append`, so later
 * additions follow the same rules as the first. The layouts are made without a parent; whoever
 * installs them, such as `widget`, gives them and their widgets an owner.
 */
#include "QuendrelApp/Appearance/Controls/Layout.h"

#include "Support/Collections.h"

namespace wexla::Layout {

namespace {

QBoxLayout* box(QBoxLayout::Direction direction, const std::vector<Item>& items, const Options& options)
{
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(options.spacing);
    layout->setContentsMargins(options.margins);
    append(layout, items);
    return layout;
}

// Keeps no cached geometry: sizes and positions are computed from the items by `frames` at each
// call, so measuring and placing cannot disagree. It owns the layout items but not the widgets in
// them.
class FlowLayout : public QLayout {
public:
    ~FlowLayout() override { qDeleteAll(m_items); }

    void addItem(QLayoutItem* item) override { m_items << item; }
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    // Null for an index out of range, which is how loops such as the one in `clear` find the end.
    QLayoutItem* takeAt(int index) override { return itemAt(index) ? m_items.takeAt(index) : nullptr; }

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return extent(width).height(); }
    QSize sizeHint() const override { return extent(QWIDGETSIZE_MAX); }
    // Claims no width, so that the container can be narrowed; `heightForWidth` then asks for the
    // extra lines.
    QSize minimumSize() const override { return {0, sizeHint().height()}; }

    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        const QList<QRect> places = frames(rect.width());
        for (int index = 0; index < count(); ++index)
            m_items[index]->setGeometry(places[index].translated(rect.topLeft()));
    }

private:
    // Positions relative to the layout's corner. At width 100 with spacing 8, three items of 40 by
    // 20 land at x 0, x 48 and, as 96 + 40 is too wide, at (0, 28). The first on a line never
    // wraps, but is cut to the width. An empty item, such as a hidden widget, does not move the
    // next one along.
    QList<QRect> frames(int width) const
    {
        QList<QRect> result;
        QPoint next;
        int bottom = 0;
        for (const QLayoutItem* item : m_items) {
            const QSize size = item->sizeHint().boundedTo({width, QWIDGETSIZE_MAX});
            if (next.x() > 0 && next.x() + size.width() > width)
                next = {0, bottom + spacing()};
            result << QRect(next, size);
            bottom = std::max(bottom, next.y() + size.height());
            next.rx() += item->isEmpty() ? 0 : size.width() + spacing();
        }
        return result;
    }

    QSize extent(int width) const
    {
        QRect bounds;
        for (const QRect& frame : frames(width))
            bounds |= frame;
        return bounds.size();
    }

    QList<QLayoutItem*> m_items;
};

} // namespace

Item grow(Item item)
{
    item.share = 1;
    return item;
}

Item aligned(Item item, Qt::Alignment alignment)
{
    item.alignment = alignment;
    return item;
}

QBoxLayout* row(const std::vector<Item>& items, const Options& options)
{
    return box(QBoxLayout::LeftToRight, items, options);
}

QBoxLayout* column(const std::vector<Item>& items, const Options& options)
{
    return box(QBoxLayout::TopToBottom, items, options);
}

QBoxLayout* stack(const std::vector<Item>& items)
{
    return column(items, {.spacing = 0});
}

void append(QBoxLayout* layout, const std::vector<Item>& items)
{
    for (const Item& item : items) {
        std::visit(Overloaded{
                       [&](QWidget* widget) {
                           if (widget)
                               layout->addWidget(widget, item.share, item.alignment);
                       },
                       [&](QLayout* inner) {
                           layout->addLayout(inner, item.share);
                           layout->setAlignment(inner, item.alignment);
                       },
                       [&](Stretch) { layout->addStretch(1); },
                       [&](Gap gap) { layout->addSpacing(gap.size); },
                   },
                   item.content);
    }
}

QWidget* widget(QLayout* layout, const QString& name)
{
    auto* result = new QWidget;
    result->setObjectName(name);
    result->setLayout(layout);
    return result;
}

// Hides each widget at once, since it would otherwise stay on screen until the event loop deletes
// it. Nested layouts are emptied first, because deleting a layout leaves its widgets alive.
void clear(QLayout* layout)
{
    while (const std::unique_ptr<QLayoutItem> item{layout->takeAt(0)}) {
        if (QWidget* const child = item->widget()) {
            child->hide();
            child->deleteLater();
        } else if (item->layout()) {
            clear(item->layout());
        }
    }
}

QLayout* flow(const std::vector<QWidget*>& widgets, int spacing)
{
    auto* layout = new FlowLayout;
    layout->setSpacing(spacing);
    // `frames` takes no account of margins, so there must be none.
    layout->setContentsMargins({});
    for (QWidget* each : widgets)
        layout->addWidget(each);
    return layout;
}

} // namespace wexla::Layout
