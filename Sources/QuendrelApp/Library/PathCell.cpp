/*
 * Shows a path in the caption2 role and measures its one-line width in the same role, so that
 * paths of equal width can share a height.
 */
#include "QuendrelApp/Library/PathCell.h"

namespace wexla {

Cell pathCell(const QString& path, Tint tint)
{
    return Cells::selectableText(path, {TextRole::caption2, tint, 2}).withHelp(path);
}

int pathHeightClass(const QString& path)
{
    return textWidth(path, {TextRole::caption2});
}

} // namespace wexla
