#pragma once

#include "WexlaSessionKit/Formats/SessionParsedSession.h"

#include <QByteArrayView>

/// Cubase and Nuendo projects (.cpr, .npr).
namespace wexla::CprReader {

/// The plug-ins, whose vendors the format does not record. Throws `SessionReadError`.
SessionParsedSession read(QByteArrayView bytes);

} // namespace wexla::CprReader
