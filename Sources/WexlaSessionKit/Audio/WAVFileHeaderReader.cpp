/*
 * Reads a bounded window from the start of a file and has `WAVChunkReader` parse it along with the
 * real file size, turning each failure into a `WAVFileHeaderError`.
 */
#include "WexlaSessionKit/Audio/WAVFileHeaderReader.h"

#include "Support/File.h"

#include <algorithm>

namespace wexla {
namespace {

struct Window {
    QByteArray bytes;
    quint64 fileSize;
};

Window readWindow(const QString& path, qint64 windowBytes)
{
    const File file = File::openRegular(path, Links::noFollow);
    const qint64 fileSize = file.status().size;
    // Size and bytes come from the same opened file, and a file smaller than the window is not
    // asked for more than it has.
    return {file.readAt(0, std::min(windowBytes, fileSize)), static_cast<quint64>(fileSize)};
}

} // namespace

WAVFileHeaderError WAVFileHeaderError::parse(const WAVParseError& cause)
{
    return {Kind::parse, errorDescription(cause), cause.kind()};
}

WAVFileHeaderError WAVFileHeaderError::unreadable()
{
    return {Kind::unreadable, "The audio file cannot be read."};
}

WAVFileHeaderError WAVFileHeaderError::empty()
{
    return {Kind::empty, "The audio file is empty."};
}

WAVFileHeader WAVFileHeaderReader::read(const QString& path, qint64 windowBytes)
{
    // A window of zero would read nothing and pass for an empty file below.
    if (windowBytes < 1)
        throw WAVFileHeaderError::unreadable();

    const auto window = attempt([&] { return readWindow(path, windowBytes); });
    if (!window)
        throw WAVFileHeaderError::unreadable();
    if (window->bytes.isEmpty())
        throw WAVFileHeaderError::empty();

    try {
        return {WAVChunkReader::parse(window->bytes, window->fileSize), window->fileSize};
    } catch (const WAVParseError& error) {
        // Keeps the parser's own description and kind, so callers need to catch one error type
        // only.
        throw WAVFileHeaderError::parse(error);
    }
}

} // namespace wexla
