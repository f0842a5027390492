#pragma once

#include "Support/Error.h"
#include "WexlaSessionKit/Formats/SessionParsedSession.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

/// The way in to every session reader. All of it may run on any thread.
namespace wexla::SessionParser {

class ParseError : public Error {
public:
    static ParseError unsupported(const QString& ext);

private:
    using Error::Error;
};

/// In lower case, without the dot. "logicx" and "luna" are folders.
QStringList supportedExtensions();

/// Takes the bytes of a session file, or for "logicx" those of `logicProjectData`. Throws the reader's
/// own `Error`, or `ParseError` for any other extension, "luna" included.
SessionParsedSession parse(QByteArrayView bytes, const QString& ext);

/// The ProjectData file of the package's first alternative that has one.
std::optional<QString> logicProjectDataPath(const QString& bundlePath);
std::optional<QByteArray> logicProjectData(const QString& bundlePath);

/// Nothing when the folder is no LUNA session.
std::optional<SessionParsedSession> lunaSession(const QString& bundlePath);

} // namespace wexla::SessionParser
