/*
 * Lays the application's look over a base style: each override answers the cases it knows and
 * leaves the rest to that base. Metrics, sizes and sub-rectangles settle the layout, and the draw
 * functions fill it, mostly through the helpers of StyleParts. The two sides have to agree, so a
 * change to a measure usually concerns the matching drawing as well. Colours are asked for by tint
 * while painting, which lets a repaint pick up a new theme.
 */
#include "QuendrelApp/Appearance/Theme/WexlaStyle.h"

#include "QuendrelApp/Appearance/Theme/Symbols.h"
#include "QuendrelApp/Appearance/Theme/Typography.h"
#include "QuendrelApp/Appearance/Theme/WexlaStyleParts.h"

#include <QHeaderView>

namespace wexla {

using namespace StyleParts;

// Naming the base keeps the cases left to it the same on every platform, where the default style
// would differ.
WexlaStyle::WexlaStyle() : QProxyStyle("Fusion") {}

void WexlaStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // Runs after the base's polish, so these settings have the last word. Without the second one,
    // the sections of selected cells would be highlighted.
    if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        header->setFont(textFont(TextRole::captionStrong));
        header->setHighlightSections(false);
    }
}

int WexlaStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return 11;
    case PM_ScrollBarSliderMin:
        return 32;
    // Width and height are equal for both kinds of indicator, so check boxes and radio buttons get
    // a square to draw in.
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return 16;
    case PM_SmallIconSize:
    case PM_ListViewIconSize:
    case PM_ButtonIconSize:
        return Metrics::symbolSize;
    case PM_MessageBoxIconSize:
        return 32;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_HeaderMargin:
        return Metrics::close;
    case PM_FocusFrameHMargin: // Also the margin of an item's text, less one.
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_ToolTipLabelFrameWidth:
        return 5;
    case PM_MenuPanelWidth:
    case PM_SplitterWidth:
        return 1;
    // These are the defaults for layouts that set no margins of their own.
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
        return Metrics::section;
    case PM_DefaultFrameWidth:
        return isTextArea(widget) ? 3 : 1;
    case PM_HeaderDefaultSectionSizeVertical:
        return Metrics::tableRowHeight;
    // With no shift, the label of a pressed button and the text of a selected tab stay where they
    // are.
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_TabBarTabShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int WexlaStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* result) const
{
    switch (hint) {
    // False reaches the caller as 0. Among other things, it makes a combo box drop its list down
    // instead of laying it over the box, and leaves items to be activated by a double click or a
    // key instead of a single click.
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_ComboBox_Popup:
    case SH_EtchDisabledText:
    case SH_UnderlineShortcut:
    case SH_ItemView_ActivateItemOnSingleClick:
        return false;
    // The menus have no mnemonics, so Alt on its own is the keyboard's only way into them.
    case SH_MenuBar_AltKeyNavigation:
        return true;
    case SH_TabBar_Alignment:
        return Qt::AlignCenter;
    case SH_Table_GridLineColor:
        // The colour travels through the int bit for bit, alpha included. An opaque colour has the
        // top bit set and so becomes a negative number, which is expected here.
        return int(color(Tint::hairline).rgba());
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QIcon WexlaStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    switch (icon) {
    case SP_LineEditClearButton:
        return symbolIcon("xmark.circle.fill", Tint::tertiary);
    case SP_MessageBoxInformation:
        return symbolIcon("info.circle", Tint::accent);
    // Warning and critical share one picture; only the tint tells them apart.
    case SP_MessageBoxWarning:
        return symbolIcon("exclamationmark.triangle.fill", Tint::warn);
    case SP_MessageBoxCritical:
        return symbolIcon("exclamationmark.triangle.fill", Tint::fail);
    case SP_ArrowBack:
        return symbolIcon("chevron.left");
    case SP_ArrowForward:
        return symbolIcon("chevron.right");
    case SP_FileDialogToParent:
        return symbolIcon("chevron.up");
    case SP_FileDialogNewFolder:
        return symbolIcon("folder.badge.plus");
    case SP_FileDialogListView:
        return symbolIcon("square.grid.2x2");
    case SP_FileDialogDetailedView:
        return symbolIcon("list.bullet");
    case SP_DirIcon:
    case SP_DirHomeIcon:
        return symbolIcon("folder", Tint::accent);
    case SP_ComputerIcon:
        return symbolIcon("laptopcomputer.and.arrow.down");
    case SP_FileIcon:
        return symbolIcon("doc");
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

QSize WexlaStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                   const QWidget* widget) const
{
    // The base measures first, and the cases below correct its answer.
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    switch (type) {
    case CT_PushButton:
    case CT_LineEdit:
    case CT_ComboBox:
    case CT_TabBarTab:
        // The height is replaced, not merely raised, so these controls line up in a row whatever
        // their font or icon. A base size of 60 by 40 keeps nothing of the 40.
        return {size.width() + Metrics::roomy, Metrics::controlHeight};
    case CT_HeaderSection:
    case CT_MenuBarItem:
        // Here the height is only a minimum, so taller contents still get their room. The 0 leaves
        // the width as it is.
        return size.expandedTo({0, Metrics::controlHeight});
    case CT_ItemViewItem:
        return size.expandedTo({0, Metrics::tableRowHeight});
    case CT_MenuItem:
        // Starts from the bare contents, not from the base's size. The cast relies on Qt passing a
        // QStyleOptionMenuItem for this type, as the casts in drawControl do for theirs.
        return menuItemSize(static_cast<const QStyleOptionMenuItem&>(*option), contents);
    default:
        return size;
    }
}

QRect WexlaStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // A line width of 0 marks a line edit without a frame, such as an editor inside another
    // control. It keeps the full rectangle; a framed one 100 wide has 90 left for text.
    // PE_PanelLineEdit makes the same distinction.
    if (element == SE_LineEditContents && frame && frame->lineWidth > 0)
        return rect.adjusted(5, 0, -5, 0);
    return rect;
}

QRect WexlaStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                 const QWidget* widget) const
{
    // Ordinary sliders come with the same option type, so the control has to be checked as well as
    // the cast.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        bar && control == CC_ScrollBar)
        return scrollBarPart(*bar, part, pixelMetric(PM_ScrollBarSliderMin, option, widget));
    // The label, which drawControl leaves to the base style, is laid out in this rectangle. A box
    // 120 wide leaves it 87: 9 are taken at the left and 24 at the right.
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return option->rect.adjusted(9, 1, -24, -1);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void WexlaStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        return drawButtonPanel(*painter, *option);
    case PE_PanelButtonTool:
        // The state is not consulted: whenever the base style asks for this panel, it gets the
        // hover fill.
        return fillRounded(*painter, option->rect, Metrics::controlRadius, color(Tint::hover));
    case PE_PanelLineEdit:
        // Without a frame nothing is painted, not even a background, so the surface around the
        // editor shows through.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && frame->lineWidth > 0)
            drawField(*painter, *option);
        return;
    case PE_Frame:
        if (isTextArea(widget))
            return drawField(*painter, *option);
        return strokeRounded(*painter, option->rect, 1, color(Tint::border));
    case PE_PanelMenu:
    case PE_PanelTipLabel:
        painter->fillRect(option->rect, color(Tint::panel));
        return strokeRounded(*painter, option->rect, 1, color(Tint::border));
    case PE_IndicatorCheckBox:
    // Shares its drawing with the check box control, so the two look alike.
    case PE_IndicatorItemViewItemCheck:
        return drawCheckBox(*painter, *option);
    case PE_IndicatorRadioButton:
        return drawRadioButton(*painter, *option);
    case PE_IndicatorHeaderArrow:
        return drawSortArrow(*painter, *option, widget);
    case PE_PanelItemViewRow:
        return drawRowStripe(*painter, *option);
    case PE_PanelItemViewItem:
        return drawItemSelection(*painter, *option);
    case PE_FrameFocusRect: // Each control draws its own ring.
    // The panels of line edits and menus above bring their own border; drawing these frames too
    // would put a second one over it.
    case PE_FrameLineEdit:
    case PE_FrameMenu:
    case PE_FrameTabWidget:
    case PE_FrameTabBarBase:
    case PE_PanelScrollAreaCorner:
        return;
    default:
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void WexlaStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    switch (element) {
    case CE_PushButtonLabel: {
        // The option is const and belongs to the caller, so the text colour is changed in a copy.
        // The base style then draws the label from that copy.
        QStyleOptionButton label = static_cast<const QStyleOptionButton&>(*option);
        if (isDefaultButton(label))
            label.palette.setColor(QPalette::ButtonText, color(Tint::onAccent));
        return QProxyStyle::drawControl(element, &label, painter, widget);
    }
    case CE_HeaderLabel: {
        QStyleOptionHeaderV2 label;
        // Only the QStyleOptionHeader part is assigned; the fields that the V2 type adds keep
        // their defaults unless set below.
        static_cast<QStyleOptionHeader&>(label) = static_cast<const QStyleOptionHeader&>(*option);
        // The base style hands on no elide mode, and a title too long for its column would be cut off.
        label.textElideMode = Qt::ElideRight;
        label.palette.setColor(QPalette::ButtonText, color(Tint::secondary));
        // The common style's label, whatever the base style would draw.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        return QCommonStyle::drawControl(element, &label, painter, widget);
    }
    case CE_HeaderSection:
    case CE_HeaderEmptyArea:
        // The flag tells a real section from the empty stretch beside the sections.
        return drawHeaderSection(*painter, *option, element == CE_HeaderSection);
    case CE_MenuItem:
        return drawMenuItem(*painter, static_cast<const QStyleOptionMenuItem&>(*option));
    case CE_MenuBarItem:
        return drawMenuBarItem(*painter, static_cast<const QStyleOptionMenuItem&>(*option));
    case CE_MenuBarEmptyArea:
        return painter->fillRect(option->rect, color(Tint::canvas));
    case CE_TabBarTabShape:
        return drawTab(*painter, *option);
    case CE_Splitter:
        return painter->fillRect(option->rect, color(Tint::border));
    case CE_ProgressBar:
        return drawProgressBar(*painter, static_cast<const QStyleOptionProgressBar&>(*option));
    case CE_MenuEmptyArea:
        return;
    default:
        return QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void WexlaStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const
{
    // The slider's rectangle comes from the override above, which Qt also asks when it tests where
    // the mouse is, so the slider is grabbed where it is seen.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        bar && control == CC_ScrollBar)
        return drawScrollBar(*painter, *bar, subControlRect(control, option, SC_ScrollBarSlider, widget),
                             widget);
    if (control == CC_ComboBox)
        return drawComboBox(*painter, *option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace wexla
