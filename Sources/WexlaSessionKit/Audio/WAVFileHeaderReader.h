#pragma once

#include "WexlaSessionKit/Audio/WAVChunkReader.h"

namespace wexla {

struct WAVFileHeader {
    WAVParseResult result;
    quint64 fileSize = 0;

    bool operator==(const WAVFileHeader&) const = default;
};

class WAVFileHeaderError : public Error {
public:
    enum class Kind { parse, unreadable, empty };

    static WAVFileHeaderError parse(const WAVParseError& cause);
    static WAVFileHeaderError unreadable();
    static WAVFileHeaderError empty();

    Kind kind() const { return m_kind; }
    /// Present for `Kind::parse`.
    std::optional<WAVParseError::Kind> cause() const { return m_cause; }

private:
    WAVFileHeaderError(Kind kind, const QString& description, std::optional<WAVParseError::Kind> cause = {})
        : Error(description), m_kind(kind), m_cause(cause)
    {}

    Kind m_kind;
    std::optional<WAVParseError::Kind> m_cause;
};

namespace WAVFileHeaderReader {

inline constexpr qint64 defaultWindowBytes = 1024 * 1024;

/// Reads no more than the first `windowBytes` of a regular file. A symbolic link is refused.
WAVFileHeader read(const QString& path, qint64 windowBytes = defaultWindowBytes);

} // namespace WAVFileHeaderReader
} // namespace wexla
