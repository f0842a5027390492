#pragma once

#include "QuendrelApp/Model/PluginRow.h"

#include <QMimeData>

#include <memory>

class QWidget;

/// Plug-ins on their way from the library to the sidebar: their ids in UTF-8, one to a line.
namespace wexla::PluginDragPayload {

inline constexpr auto pasteboardType = "com.tarvost.wexla.manager.plugin-ids";

QByteArray encode(const QStringList& ids);
QStringList decode(const QByteArray& data);
/// All or nothing: empty unless every line has the shape of a `Plugin::id`.
QStringList decodeValidated(const QByteArray& data);

/// Only under the application's own type: as text, other applications would take the drop.
std::unique_ptr<QMimeData> mimeData(const PluginRows& rows);
/// The validated ids of a drag that has that type, or plain text.
QStringList pasteboardIDs(const QMimeData& data);

/// Returns when the user lets go.
void drag(QWidget* source, const PluginRows& rows);

} // namespace wexla::PluginDragPayload
