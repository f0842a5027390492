/*
 * Walks the chunks of a RIFF/WAVE file through a window onto its first bytes and gathers what they
 * say into one result. After the preamble check, the walk goes from header to header and records
 * each chunk that ends within the file, so later chunks see what earlier ones left in the result.
 * Format and extension are decoded only if the window holds their chunk whole, while the sample
 * data needs no more than its header. A wrong preamble throws; later damage only sets a flag.
 */
#include "WexlaSessionKit/Audio/WAVChunkReader.h"

#include <QtEndian>

namespace wexla {
namespace {

constexpr quint64 preambleSize = 12;
constexpr quint64 chunkHeaderSize = 8;
constexpr qsizetype formatSize = 16;
constexpr qsizetype timeReferenceOffset = 338;

struct Chunk {
    QString identifier;
    quint64 dataOffset;
    // Filled from a 32-bit field, so the 64-bit sums in `end` and `next` do not wrap.
    quint64 size;

    quint64 end() const { return dataOffset + size; }
    /// A chunk of odd size is followed by a pad byte that no size counts.
    quint64 next() const { return end() + size % 2; }
};

QString identifierAt(QByteArrayView bytes, quint64 offset)
{
    return QString::fromUtf8(bytes.sliced(static_cast<qsizetype>(offset), 4));
}

template <class Integer>
Integer integerAt(QByteArrayView bytes, quint64 offset)
{
    // Reads without a bounds check and at any alignment; callers test the size first.
    return qFromLittleEndian<Integer>(bytes.data() + offset);
}

std::optional<WAVFormat> formatFrom(QByteArrayView data)
{
    if (data.size() < formatSize)
        return std::nullopt;
    return WAVFormat{.audioFormat = integerAt<quint16>(data, 0),
                     .channels = integerAt<quint16>(data, 2),
                     .sampleRate = integerAt<quint32>(data, 4),
                     .byteRate = integerAt<quint32>(data, 8),
                     .blockAlign = integerAt<quint16>(data, 12),
                     .bitsPerSample = integerAt<quint16>(data, 14)};
}

std::optional<BWFExtension> extensionFrom(QByteArrayView data)
{
    // The field is the 8 bytes from 338 on, so a chunk of fewer than 346 bytes gives nothing.
    if (data.size() < timeReferenceOffset + qsizetype{sizeof(quint64)})
        return std::nullopt;
    return BWFExtension{integerAt<quint64>(data, timeReferenceOffset)};
}

std::optional<QByteArrayView> dataInWindow(const Chunk& chunk, QByteArrayView window)
{
    if (chunk.end() > static_cast<quint64>(window.size()))
        return std::nullopt;
    return window.sliced(static_cast<qsizetype>(chunk.dataOffset), static_cast<qsizetype>(chunk.size));
}

void recordSampleData(const Chunk& chunk, WAVParseResult& result)
{
    result.dataOffset = chunk.dataOffset;
    result.dataSize = chunk.size;
    // Place and size are already set here, as they hold without a format. A block size of zero
    // must not reach the division below.
    if (!result.format || result.format->blockAlign == 0)
        return;

    const quint64 frameSize = result.format->blockAlign;
    result.dataIsAligned = chunk.size % frameSize == 0;
    // With 4-byte frames, 1000 bytes make 250 samples; 1002 bytes leave 2 over, so there is no
    // count.
    result.sampleCount = result.dataIsAligned ? std::optional(chunk.size / frameSize) : std::nullopt;
}

void record(const Chunk& chunk, QByteArrayView window, WAVParseResult& result)
{
    const auto data = dataInWindow(chunk, window);
    if (chunk.identifier == u"fmt ") {
        // A chunk that reaches past the window leaves the result as it was, but one that is too
        // short clears an earlier format.
        if (data)
            result.format = formatFrom(*data);
    } else if (chunk.identifier == u"bext") {
        if (data)
            result.bext = extensionFrom(*data);
    } else if (chunk.identifier == u"data") {
        recordSampleData(chunk, result);
    } else {
        result.otherChunkIDs.append(chunk.identifier);
    }
}

} // namespace

WAVParseError WAVParseError::truncatedChunk(const QString& identifier)
{
    return {Kind::truncatedChunk, "The file ends inside its \"" + identifier + "\" chunk."};
}

WAVParseError WAVParseError::tooShort()
{
    return {Kind::tooShort, "The file is too short to be a WAV file."};
}

WAVParseError WAVParseError::notRIFF()
{
    return {Kind::notRIFF, "The file is not a RIFF file."};
}

WAVParseError WAVParseError::notWAVE()
{
    return {Kind::notWAVE, "The RIFF file does not hold WAVE audio."};
}

WAVParseResult WAVChunkReader::parse(QByteArrayView window, std::optional<quint64> totalByteCount)
{
    const auto windowSize = static_cast<quint64>(window.size());
    const quint64 fileSize = totalByteCount.value_or(windowSize);
    if (windowSize < preambleSize)
        throw WAVParseError::tooShort();
    if (identifierAt(window, 0) != u"RIFF")
        throw WAVParseError::notRIFF();

    WAVParseResult result{.formType = identifierAt(window, 8)};
    if (result.formType != u"WAVE")
        throw WAVParseError::notWAVE();

    // Writers often get the RIFF size field wrong, so only the real sizes bound the walk.
    quint64 offset = preambleSize;
    while (offset + chunkHeaderSize <= windowSize) {
        const Chunk chunk{identifierAt(window, offset), offset + chunkHeaderSize,
                          integerAt<quint32>(window, offset + 4)};
        // Tested against the file and not the window: a data chunk may run far past the window and
        // still be whole.
        if (chunk.end() > fileSize) {
            result.truncated = true;
            return result;
        }
        record(chunk, window, result);
        offset = chunk.next();
    }
    // A window smaller than the file counts as incomplete even if the last jump landed on the
    // file's end, since headers beyond the window were not seen.
    result.walkIncomplete = windowSize < fileSize;
    // In a fully seen file the walk must land exactly on the end; 3 stray bytes after the last
    // chunk are too few for a header and count as a cut.
    result.truncated = !result.walkIncomplete && offset != windowSize;
    return result;
}

} // namespace wexla
