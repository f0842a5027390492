/*
 * Reads a session by its lower-cased extension: LUNA and Logic folders through SessionParser calls
 * of their own, other sessions as one file of limited size.
 */
#include "QuendrelApp/Model/SessionFile.h"

#include "SessionParseCore/SessionParser.h"
#include "Support/Files.h"
#include "Support/Paths.h"
#include "Support/Text.h"

namespace wexla::SessionFile {
namespace {

constexpr qint64 largestFile = 1024 * Files::mebibyte;

template <class Failure, class Contents>
Contents required(std::optional<Contents> contents, const QString& path)
{
    if (!contents)
        throw Failure("Not readable: " + path);
    return std::move(*contents);
}

} // namespace

QString extension(const QString& path)
{
    return Text::lowercased(Paths::extension(path));
}

bool isSupported(const QString& path)
{
    static const QStringList supported = SessionParser::supportedExtensions();
    return supported.contains(extension(path));
}

SessionParsedSession read(const QString& path)
{
    const QString ext = extension(path);
    if (ext == "luna")
        return required<BundleLoadError>(SessionParser::lunaSession(path), path);

    // A Logic folder yields the bytes of its project data, so it goes on to parse just as a plain
    // file does. A LUNA session comes back already parsed and has returned above.
    const QByteArray bytes =
        ext == "logicx"
            ? required<BundleLoadError>(SessionParser::logicProjectData(path), path)
            : required<FileLoadError>(attempt([&] { return Files::read(path, largestFile); }), path);
    return SessionParser::parse(bytes, ext);
}

} // namespace wexla::SessionFile
