/*
 * Paints the parts of buttons, fields, tabs, headers, menus and scroll bars from the style option
 * that Qt fills in for each one. The functions keep no state between calls: they take the
 * control's condition from the option's flags, usually through stateOf, and ask for colours by
 * Tint at the moment of painting, so a repaint is enough after a theme change. Measuring and
 * painting have to agree: menuItemSize reserves the columns that drawMenuItem fills, and both
 * build on the same constants.
 */
#include "QuendrelApp/Appearance/Theme/WexlaStyleParts.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace wexla::StyleParts {

namespace {

constexpr int menuPadding = 9;
// One width serves four columns of a menu row: check mark, icon, the gap before a shortcut, and
// the submenu arrow at the right end.
constexpr int menuColumn = 22;
// TextHideMnemonic removes the "&" of a label without underlining the letter that follows it.
constexpr int menuTextFlags = Qt::AlignVCenter | Qt::TextHideMnemonic | Qt::TextSingleLine;

// Hovering counts only on an enabled control, whereas pressed is passed on as Qt reports it.
// testFlags needs both focus flags at once, so focused is true only if the focus is here and the
// window is in keyboard navigation; a mouse click alone doesn't bring up a ring that depends on
// it.
ControlState stateOf(const QStyleOption& option)
{
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    return {
        .enabled = enabled,
        .hovered = enabled && option.state.testFlag(QStyle::State_MouseOver),
        .pressed = option.state.testFlag(QStyle::State_Sunken),
        .focused = option.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange),
    };
}

// Checkable items and icons widen the indent for the whole menu, not for single rows, so all
// labels line up. With both present the text starts at 9 + 22 + 22 = 53.
int menuTextIndent(const QStyleOptionMenuItem& option)
{
    return menuPadding + (option.menuHasCheckableItems ? menuColumn : 0)
           + (option.maxIconWidth > 0 ? menuColumn : 0);
}

// QRect::bottom() is top + height - 1, so the line covers the last pixel row inside the rectangle.
QRect bottomLine(const QRect& rect)
{
    return {rect.left(), rect.bottom(), rect.width(), 1};
}

} // namespace

bool isTextArea(const QWidget* widget)
{
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

bool isDefaultButton(const QStyleOption& option)
{
    // The cast yields null for an option of another type, which then counts as not default. A
    // disabled default button also gives false, so drawButtonPanel paints it with the plain bezel.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    return button && button->features.testFlag(QStyleOptionButton::DefaultButton) && stateOf(option).enabled;
}

void drawButtonPanel(QPainter& painter, const QStyleOption& option)
{
    if (isDefaultButton(option))
        paintAccentBezel(painter, option.rect, stateOf(option));
    else
        paintBezel(painter, option.rect, stateOf(option));
}

void drawField(QPainter& painter, const QStyleOption& option)
{
    const PainterScope scope(painter, stateOf(option).enabled);
    fillRounded(painter, option.rect, Metrics::controlRadius, color(Tint::panel));
    strokeRounded(painter, option.rect, Metrics::controlRadius, color(Tint::primary, 0.16));
    // Tests the focus flag alone, unlike stateOf: a field shows its ring after a mouse click too,
    // because typing goes there.
    if (option.state.testFlag(QStyle::State_HasFocus))
        paintFocusRing(painter, option.rect);
}

void drawComboBox(QPainter& painter, const QStyleOption& option)
{
    const PainterScope scope(painter, stateOf(option).enabled);
    paintBezel(painter, option.rect, stateOf(option));
    // The chevron is centred 12 pixels left of the last pixel column. QRectF keeps the half pixel
    // that QRect::center() would round away: a height of 23 gives 11.5 instead of 11.
    paintChevron(painter, {option.rect.right() - 12.0, QRectF(option.rect).center().y()}, Qt::DownArrow);
}

void drawCheckBox(QPainter& painter, const QStyleOption& option)
{
    // On is tested first, so NoChange matters only when On is not set; with neither flag the box
    // is empty.
    const Qt::CheckState check = option.state.testFlag(QStyle::State_On)         ? Qt::Checked
                                 : option.state.testFlag(QStyle::State_NoChange) ? Qt::PartiallyChecked
                                                                                 : Qt::Unchecked;
    paintCheckBox(painter, option.rect, check, stateOf(option));
}

void drawRadioButton(QPainter& painter, const QStyleOption& option)
{
    const ControlState state = stateOf(option);
    const bool isOn = option.state.testFlag(QStyle::State_On);
    const double radius = option.rect.height() / 2.0;

    const PainterScope scope(painter, state.enabled);
    fillCapsule(painter, option.rect, color(isOn ? Tint::accent : Tint::control));
    // The dot is the indicator shrunk by 5 pixels on each side, so a 16 pixel indicator gets a 6
    // pixel dot. An indicator of 10 pixels or less would leave no room for it.
    if (isOn)
        fillCapsule(painter, option.rect.adjusted(5, 5, -5, -5), color(Tint::onAccent));
    else
        strokeRounded(painter, option.rect, radius, color(Tint::tertiary, 0.6));
    // The ring changes colour with the state, since an accent ring would vanish against the accent
    // fill of a selected button.
    if (state.focused)
        strokeRounded(painter, option.rect, radius, color(isOn ? Tint::primary : Tint::accent), 2);
}

void drawTab(QPainter& painter, const QStyleOption& option)
{
    const ControlState state = stateOf(option);
    const bool isCurrent = option.state.testFlag(QStyle::State_Selected);
    // The face is 2 pixels narrower on each side, which leaves a gap of 4 between adjoining tabs.
    const QRect face = option.rect.adjusted(2, 0, -2, 0);
    // The current tab keeps the selection colour even under the mouse.
    if (isCurrent || state.hovered)
        fillRounded(painter, face, Metrics::controlRadius, color(isCurrent ? Tint::selection : Tint::hover));
    if (state.focused)
        paintFocusRing(painter, face);
}

void drawProgressBar(QPainter& painter, const QStyleOptionProgressBar& option)
{
    constexpr int thickness = 6;
    // QRect::center() rounds down, and the added 1 makes up for it at even heights: with top 0 and
    // height 20 the centre is 9, so the track runs from 9 - 3 + 1 = 7 to 13, around the true
    // middle of 10.
    QRectF track(option.rect.left(), option.rect.center().y() - thickness / 2.0 + 1, option.rect.width(),
                 thickness);
    fillCapsule(painter, track, color(Tint::primary, 0.1));
    // An empty range, which Qt uses for a busy indicator, stops here with the bare track, and the
    // division below can't meet a zero. Progress of 30 in a range of 0 to 120 fills a quarter of
    // the width; the arithmetic is in floating point because track is a QRectF.
    if (option.maximum > option.minimum && option.progress > option.minimum) {
        track.setWidth(track.width() * (option.progress - option.minimum)
                       / (option.maximum - option.minimum));
        fillCapsule(painter, track, color(Tint::accent));
    }
}

void drawHeaderSection(QPainter& painter, const QStyleOption& option, bool withDivider)
{
    const QRect& rect = option.rect;
    painter.fillRect(rect, color(Tint::panel));
    painter.fillRect(bottomLine(rect), color(Tint::border));
    // The divider takes the last pixel column and stops 7 pixels short of both ends: 14 pixels
    // long in a header of 28.
    if (withDivider)
        painter.fillRect(QRect(rect.right(), rect.top() + 7, 1, rect.height() - 14), color(Tint::hairline));
}

void drawSortArrow(QPainter& painter, const QStyleOption& option, const QWidget* header)
{
    // Qt calls the indicator of an ascending column "SortDown".
    const auto indicator = static_cast<const QStyleOptionHeader&>(option).sortIndicator;
    // The height comes from the header itself, so the arrow sits in the middle of the header
    // whatever the height of the indicator's own rectangle.
    if (header && indicator != QStyleOptionHeader::None)
        paintChevron(painter, QPointF(option.rect.center().x(), header->height() / 2.0),
                     indicator == QStyleOptionHeader::SortDown ? Qt::UpArrow : Qt::DownArrow);
}

void drawRowStripe(QPainter& painter, const QStyleOption& option)
{
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(&option);
    // Rows without the Alternate feature stay unpainted and show the background beneath.
    if (item && item->features.testFlag(QStyleOptionViewItem::Alternate))
        painter.fillRect(option.rect, color(Tint::stripe));
}

void drawItemSelection(QPainter& painter, const QStyleOption& option)
{
    // A wash, not a solid bar, so that badges and secondary texts keep their colours on it.
    if (option.state.testFlag(QStyle::State_Selected))
        painter.fillRect(option.rect, color(Tint::selection));
}

// The contents width covers neither margins nor columns, so they are added here. A label 100 wide
// with a shortcut, in a menu with checkable items but no icons, needs 31 + 100 + 22 + 22 + 9 =
// 184.
QSize menuItemSize(const QStyleOptionMenuItem& option, QSize contents)
{
    if (option.menuItemType == QStyleOptionMenuItem::Separator)
        return {contents.width(), 9};
    const int shortcutGap = option.text.contains('\t') ? menuColumn : 0;
    return {menuTextIndent(option) + contents.width() + shortcutGap + menuColumn + menuPadding,
            Metrics::tableRowHeight};
}

void drawMenuItem(QPainter& painter, const QStyleOptionMenuItem& option)
{
    // Contents keep inside the padding, while the highlight below fills the full row.
    const QRect inner = option.rect.adjusted(menuPadding, 0, -menuPadding, 0);
    if (option.menuItemType == QStyleOptionMenuItem::Separator)
        return painter.fillRect(QRect(inner.left(), inner.center().y(), inner.width(), 1),
                                color(Tint::border));

    const bool enabled = stateOf(option).enabled;
    const PainterScope scope(painter, enabled);
    if (enabled && option.state.testFlag(QStyle::State_Selected))
        fillRounded(painter, option.rect, 5, color(Tint::selection));

    const double middle = QRectF(inner).center().y();
    // In a row starting at 0, in a menu with both checks and icons, the check mark is centred at
    // 15, the icon column begins at 31 and the text at 53.
    const int textLeft = option.rect.left() + menuTextIndent(option);
    if (option.checked)
        paintCheckMark(painter, {inner.left() + 6.0, middle}, Tint::accentText);
    // The icon takes the column directly before the text; a null icon paints nothing.
    option.icon.paint(&painter,
                      QRect(textLeft - menuColumn, inner.top(), Metrics::symbolSize, inner.height()));
    if (option.menuItemType == QStyleOptionMenuItem::SubMenu)
        paintChevron(painter, {inner.right() - 2.0, middle}, Qt::RightArrow);

    painter.setFont(option.font);
    painter.setPen(color(Tint::primary));
    // Qt puts label and shortcut into one string with a tab between them. This draws the part
    // before the first tab, with the left edge moved from the padding to textLeft.
    painter.drawText(inner.adjusted(textLeft - inner.left(), 0, 0, 0), menuTextFlags,
                     option.text.section('\t', 0, 0));
    painter.setPen(color(Tint::tertiary));
    // Everything after the first tab is right-aligned. Without a tab the section is empty and
    // nothing appears.
    painter.drawText(inner, menuTextFlags | Qt::AlignRight, option.text.section('\t', 1));
}

void drawMenuBarItem(QPainter& painter, const QStyleOptionMenuItem& option)
{
    painter.fillRect(option.rect, color(Tint::canvas));
    const PainterScope scope(painter, stateOf(option).enabled);
    if (option.state.testFlag(QStyle::State_Selected))
        fillRounded(painter, option.rect.adjusted(0, 3, 0, -3), 5, color(Tint::primary, 0.09));
    painter.setPen(color(Tint::primary));
    painter.drawText(option.rect, menuTextFlags | Qt::AlignHCenter, option.text);
}

// Splits the bar into the part before the handle, the handle and the part after it, with no gap
// between them. The results start at 0, 0 and ignore the origin of option.rect. Example: length
// 200, range 0 to 300 and page step 100 give a handle of 200 * 100 / 400 = 50; at position 150 it
// starts at 75, so the parts are 0–75, 75–125 and 125–200.
QRect scrollBarPart(const QStyleOptionSlider& option, QStyle::SubControl part, int shortestHandle)
{
    const bool isHorizontal = option.orientation == Qt::Horizontal;
    const int length = isHorizontal ? option.rect.width() : option.rect.height();
    const auto span = [&](int from, int to) {
        return isHorizontal ? QRect(from, 0, to - from, option.rect.height())
                            : QRect(0, from, option.rect.width(), to - from);
    };

    // The 64-bit sum holds even for a range that spans all of int, and the lower bound of 1 keeps
    // the division below from meeting zero.
    const qint64 total = std::max<qint64>(1, qint64(option.maximum) - option.minimum + option.pageStep);
    // The minimum length applies first and the bar's length last, so on a very short bar the
    // handle fills it and length - handle can't turn negative.
    const int handle =
        std::min(length, std::max(shortestHandle, int(qint64(length) * option.pageStep / total)));
    // Positions are mapped to the free travel, not to the full length, so the handle's far end
    // meets the bar's end at the maximum. upsideDown reverses the direction.
    const int start = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                      length - handle, option.upsideDown);
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return span(0, length);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarSlider:
        return span(start, start + handle);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + handle, length);
    // Other parts, such as the arrow buttons, get an empty rectangle and thus no space.
    default:
        return {};
    }
}

void drawScrollBar(QPainter& painter, const QStyleOptionSlider& option, const QRect& handle,
                   const QWidget* bar)
{
    // A bar has no track, so it continues the background of the view that it scrolls.
    const QWidget* const container = bar ? bar->parentWidget() : nullptr;
    // QAbstractScrollArea puts its bars into container widgets, which makes the area the bar's
    // grandparent. For a bar placed elsewhere the cast gives null and no background is painted.
    const auto* area =
        qobject_cast<const QAbstractScrollArea*>(container ? container->parentWidget() : nullptr);
    // A viewport that doesn't fill its own background has none to continue.
    if (area && area->viewport()->autoFillBackground())
        painter.fillRect(option.rect, area->viewport()->palette().brush(area->viewport()->backgroundRole()));

    const ControlState state = stateOf(option);
    // With an empty range there is nothing to scroll, so the handle is left out.
    if (option.maximum > option.minimum)
        fillCapsule(painter, handle.adjusted(3, 3, -2, -2),
                    color(Tint::primary, state.hovered || state.pressed ? 0.45 : 0.22));
}

} // namespace wexla::StyleParts
