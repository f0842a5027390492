#pragma once

#include "WexlaSessionKit/Formats/SessionParsedSession.h"

#include <QByteArrayView>

/// The ProjectData file of a Logic package (.logicx).
namespace wexla::LogicReader {

/// The plug-ins, by the first twelve bytes of their names. Throws `SessionReadError`.
SessionParsedSession read(QByteArrayView bytes);

} // namespace wexla::LogicReader
