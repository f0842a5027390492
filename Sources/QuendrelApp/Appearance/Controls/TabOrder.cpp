/*
 * Moves the keyboard focus in the order in which widgets are laid out, not the order in which they
 * were created. The widgets under the root are listed afresh at each call, so hidden or rearranged
 * ones need no upkeep.
 */
#include "QuendrelApp/Appearance/Controls/TabOrder.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace wexla {
namespace {

// Goes down into nested layouts. A spacer has neither widget nor layout, and the null layout then
// yields an empty list.
QWidgetList widgetsOf(const QLayout* layout)
{
    QWidgetList widgets;
    for (int index = 0; layout && index < layout->count(); ++index) {
        QLayoutItem* const item = layout->itemAt(index);
        widgets += item->widget() ? QWidgetList{item->widget()} : widgetsOf(item->layout());
    }
    return widgets;
}

QWidgetList visibleDescendants(const QWidget& parent)
{
    QWidgetList children = widgetsOf(parent.layout());
    // Splitters and scroll areas place theirs without a layout.
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!children.contains(child))
            children += child;
    }

    QWidgetList all;
    for (QWidget* child : children) {
        if (child->isVisible() && !child->isWindow())
            all << child << visibleDescendants(*child);
    }
    return all;
}

bool isTabStop(const QWidget* widget)
{
    // A widget with a focus proxy would only pass the focus on, so it is no stop of its own.
    return widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

} // namespace

bool focusInLayoutOrder(QWidget& root, bool next)
{
    QWidgetList widgets = visibleDescendants(root);
    if (!next)
        std::ranges::reverse(widgets);
    // Puts the focused widget last, so the search starts after it and wraps round. With A, B, C
    // and the focus on B, the order becomes C, A, B; going back, A, C, B. If no listed widget has
    // the focus, `indexOf` gives -1 and nothing is rotated.
    std::ranges::rotate(widgets, widgets.begin() + widgets.indexOf(root.focusWidget()) + 1);

    const auto stop = std::ranges::find_if(widgets, isTabStop);
    if (stop == widgets.end())
        return false;
    (*stop)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace wexla
