#pragma once

#include "QuendrelApp/Appearance/Theme/Tint.h"

#include <QIcon>
#include <QPainter>
#include <QStringList>

namespace wexla {

/// Every name that has a picture, such as "star.fill". Any other is drawn as a question mark and logged.
QStringList symbolNames();

/// Draws the symbol as large as fits, centred in the rectangle.
void paintSymbol(QPainter& painter, const QRect& rect, const QString& name, Tint tint);

/// For menus, headers and item models. It follows the theme.
QIcon symbolIcon(const QString& name, Tint tint = Tint::secondary);

} // namespace wexla
