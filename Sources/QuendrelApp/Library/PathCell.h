#pragma once

#include "QuendrelApp/Appearance/Cells/Cells.h"

namespace wexla {

/// A bundle's path in a list: on two lines at most, selectable, and whole in its tooltip.
Cell pathCell(const QString& path, Tint tint);

/// Paths of one class take the same number of lines, whatever the list's width.
int pathHeightClass(const QString& path);

} // namespace wexla
