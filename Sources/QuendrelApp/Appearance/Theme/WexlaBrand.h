#pragma once

#include "QuendrelApp/Appearance/Theme/WexlaTheme.h"

#include <QFont>
#include <QIcon>

namespace wexla::WexlaBrand {

/// The accent of the brand's own lettering.
QColor accent(ColorScheme scheme);

/// The display font; the semibold interface font unless "WEXLADisplay-Regular.otf" is among the resources.
QFont display(int size);

QIcon mark(ColorScheme scheme);
QIcon applicationIcon();

} // namespace wexla::WexlaBrand
