/*
 * Offers the painting and measuring functions behind the style as free functions, each working
 * only from its arguments. Callers pass the option that Qt supplied; where a rectangle is needed
 * beforehand, as with the scroll bar's handle, they compute it first and hand it in.
 */
#pragma once

#include "QuendrelApp/Appearance/Theme/Painting.h"

#include <QStyleOption>

namespace wexla::StyleParts {

// What `WexlaStyle` draws, one function for each part of a control.

bool isTextArea(const QWidget* widget);
bool isDefaultButton(const QStyleOption& option);

void drawButtonPanel(QPainter& painter, const QStyleOption& option);
void drawField(QPainter& painter, const QStyleOption& option);
void drawComboBox(QPainter& painter, const QStyleOption& option);
void drawCheckBox(QPainter& painter, const QStyleOption& option);
void drawRadioButton(QPainter& painter, const QStyleOption& option);
void drawTab(QPainter& painter, const QStyleOption& option);
void drawProgressBar(QPainter& painter, const QStyleOptionProgressBar& option);

void drawHeaderSection(QPainter& painter, const QStyleOption& option, bool withDivider);
// The option has to be a QStyleOptionHeader, because it is cast without a check. A null header
// draws nothing.
void drawSortArrow(QPainter& painter, const QStyleOption& option, const QWidget* header);
void drawRowStripe(QPainter& painter, const QStyleOption& option);
void drawItemSelection(QPainter& painter, const QStyleOption& option);

QSize menuItemSize(const QStyleOptionMenuItem& option, QSize contents);
void drawMenuItem(QPainter& painter, const QStyleOptionMenuItem& option);
void drawMenuBarItem(QPainter& painter, const QStyleOptionMenuItem& option);

// shortestHandle is in pixels along the bar and gives way when the bar itself is shorter.
QRect scrollBarPart(const QStyleOptionSlider& option, QStyle::SubControl part, int shortestHandle);
// bar may be null; then only the handle is drawn.
void drawScrollBar(QPainter& painter, const QStyleOptionSlider& option, const QRect& handle,
                   const QWidget* bar);

} // namespace wexla::StyleParts
