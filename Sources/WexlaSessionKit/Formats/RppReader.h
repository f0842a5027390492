#pragma once

#include "WexlaSessionKit/Formats/SessionParsedSession.h"

#include <QByteArrayView>

/// REAPER projects (.rpp).
namespace wexla::RppReader {

/// The plug-ins, the sample rate and the track names. Throws `SessionReadError`.
SessionParsedSession read(QByteArrayView bytes);

} // namespace wexla::RppReader
