#pragma once

#include "WexlaSessionKit/Formats/PTXParser.h"
#include "WexlaSessionKit/Formats/SessionParsedSession.h"

namespace wexla {

/// A `PTXParseError` in words for the user.
class PtxReaderError : public Error {
public:
    using Kind = PTXParseError::Kind;

    explicit PtxReaderError(const PTXParseError& cause);

    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

/// Pro Tools sessions (.ptx, .ptf). The bytes must outlive the reader. A bad header is a `PtxReaderError`.
class PtxReader {
public:
    struct TrackAssociation {
        QString track;
        QString plugin;

        bool operator==(const TrackAssociation&) const = default;
    };

    explicit PtxReader(QByteArrayView bytes) : m_bytes(bytes) {}

    std::vector<std::uint8_t> deobfuscate() const;

    /// Each occurrence of a bundle identifier counts as one instance.
    SessionParsedSession read() const;

    /// Takes the text before an identifier for the name of its track, unless it names the plug-in.
    /// Sorted by track, then by plug-in.
    std::vector<TrackAssociation> trackAssociations() const;

private:
    QByteArrayView m_bytes;
};

} // namespace wexla
