#pragma once

#include "WexlaSessionKit/Formats/SessionParsedSession.h"

/// LUNA session bundles (.luna).
namespace wexla::LunaReader {

/// A note and no plug-ins, or nothing when the folder is no session.
std::optional<SessionParsedSession> read(const QString& bundlePath);

} // namespace wexla::LunaReader
