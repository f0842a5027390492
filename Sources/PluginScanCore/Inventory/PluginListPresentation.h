#pragma once

#include <QRectF>
#include <QString>

namespace wexla::PluginListPresentation {

enum class State { loading, noSearchResults, emptyCategory, rows };

/// What the plug-in list shows. `rowCount` is what is left after filtering.
State state(qsizetype rowCount, bool isScanning, bool hasScanResults, const QString& searchQuery);

/// The part of the clip that rows cover, so that no stripes are drawn below the last one.
QRectF backgroundClip(const QRectF& clip, double rowsHeight);

} // namespace wexla::PluginListPresentation
