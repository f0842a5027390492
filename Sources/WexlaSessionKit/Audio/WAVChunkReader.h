#pragma once

#include "Support/Error.h"
#include "Support/Hashing.h"

#include <QByteArrayView>
#include <QStringList>

#include <optional>

namespace wexla {

/// The first 16 bytes of a "fmt " chunk, as stored.
struct WAVFormat {
    static constexpr quint16 integerPCM = 1;
    static constexpr quint16 ieeeFloat = 3;

    quint16 audioFormat = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint32 byteRate = 0;
    /// Bytes per frame, over all channels.
    quint16 blockAlign = 0;
    quint16 bitsPerSample = 0;

    bool operator==(const WAVFormat&) const = default;
    friend size_t qHash(const WAVFormat& format, size_t seed = 0)
    {
        return qHashMulti(seed, format.audioFormat, format.channels, format.sampleRate, format.byteRate,
                          format.blockAlign, format.bitsPerSample);
    }
};

struct BWFExtension {
    /// The position of the first sample, in samples since midnight.
    quint64 timeReference = 0;

    bool operator==(const BWFExtension&) const = default;
    friend size_t qHash(const BWFExtension& extension, size_t seed = 0)
    {
        return qHashMulti(seed, extension.timeReference);
    }
};

/// Of several chunks of one kind, the last counts.
struct WAVParseResult {
    std::optional<WAVFormat> format;
    quint64 dataSize = 0;
    /// In frames; known only if a format precedes the data and the data is a whole number of frames.
    std::optional<quint64> sampleCount;
    bool dataIsAligned = false;
    std::optional<BWFExtension> bext;
    QStringList otherChunkIDs;
    /// The file itself ends inside a chunk or a chunk header.
    bool truncated = false;
    /// The walk stopped at the end of the window while the file goes on.
    bool walkIncomplete = false;
    QString formType;
    std::optional<quint64> dataOffset;

    bool operator==(const WAVParseResult&) const = default;
    friend size_t qHash(const WAVParseResult& result, size_t seed = 0)
    {
        return qHashFields(seed, result.format, result.dataSize, result.sampleCount, result.dataIsAligned,
                           result.bext, result.otherChunkIDs, result.truncated, result.walkIncomplete,
                           result.formType, result.dataOffset);
    }
};

class WAVParseError : public Error {
public:
    enum class Kind { truncatedChunk, tooShort, notRIFF, notWAVE };

    /// For hosts that reject a cut file; the reader itself only sets `truncated`.
    static WAVParseError truncatedChunk(const QString& identifier);
    static WAVParseError tooShort();
    static WAVParseError notRIFF();
    static WAVParseError notWAVE();

    Kind kind() const { return m_kind; }

private:
    WAVParseError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
};

namespace WAVChunkReader {

/// Walks the chunks in a window that starts at a file's first byte; without `totalByteCount` the
/// window is the whole file. Only a wrong preamble throws: later damage shows in the result.
WAVParseResult parse(QByteArrayView window, std::optional<quint64> totalByteCount = std::nullopt);

} // namespace WAVChunkReader
} // namespace wexla
