/*
 * Decides from the passed values alone what the plug-in list shows and how far down its background
 * reaches.
 */
#include "PluginScanCore/Inventory/PluginListPresentation.h"

#include "Support/Text.h"

namespace wexla::PluginListPresentation {

State state(qsizetype rowCount, bool isScanning, bool hasScanResults, const QString& searchQuery)
{
    if (rowCount > 0)
        return State::rows;
    // Rows have already won above, so a rescan keeps them in view while it runs.
    if (isScanning && !hasScanResults)
        return State::loading;
    return Text::trimmed(searchQuery).isEmpty() ? State::emptyCategory : State::noSearchResults;
}

QRectF backgroundClip(const QRectF& clip, double rowsHeight)
{
    return rowsHeight > 0 ? clip.intersected({clip.left(), 0, clip.width(), rowsHeight}) : QRectF();
}

} // namespace wexla::PluginListPresentation
