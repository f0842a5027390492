/*
 * Decodes interleaved samples to doubles, one frame per call, out of a buffer that is refilled in
 * blocks. The unread bytes lie between `m_readOffset` and `m_fillEnd`. The file position is not
 * stored but derived from `m_bytesRemaining`, so `seek` only sets that count and empties the
 * buffer, and the next `readFrame` does the reading.
 */
#include "WexlaSessionKit/Audio/StemSampleBlockReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace wexla {
namespace {

using OpenError = StemSampleBlockReader::OpenError;
using StemSampleReader::SampleKind;

constexpr quint64 largestFileOffset = std::numeric_limits<qint64>::max();

File openStem(const QString& path)
{
    auto file = attempt([&] { return File::openRegular(path, Links::noFollow); });
    if (!file)
        throw OpenError(OpenError::Kind::openFailed);
    return std::move(*file);
}

SampleKind decodableKind(const WAVFormat& format)
{
    const auto classification = StemSampleReader::classify(format.audioFormat, format.bitsPerSample);
    const auto* kind = std::get_if<SampleKind>(&classification);
    // A 24-bit stereo frame needs at least 6 bytes. A larger block is accepted and its extra bytes
    // are skipped; a smaller one would make `decode` read past the frame. A block of zero, by
    // which `totalFrames` would divide, is refused too.
    if (!kind || format.channels == 0 || format.blockAlign < format.channels * (format.bitsPerSample / 8))
        throw OpenError(OpenError::Kind::formatUnsupported);
    return *kind;
}

} // namespace

OpenError::OpenError(Kind kind)
    : Error(kind == Kind::openFailed ? "The audio file cannot be opened."
                                     : "The audio file's sample format is not supported."),
      m_kind(kind)
{}

StemSampleBlockReader::StemSampleBlockReader(const QString& path, const WAVFormat& format, quint64 dataOffset,
                                             quint64 dataSize)
    : m_file(openStem(path)), m_kind(decodableKind(format)), m_channels(format.channels),
      m_blockAlign(format.blockAlign), m_bytesPerSample(format.bitsPerSample / 8), m_dataOffset(dataOffset),
      m_dataByteCount(std::min(dataSize, largestFileOffset)), m_bytesRemaining(m_dataByteCount),
      m_buffer(blockSize)
{
    // `seek` subtracts the offset from this limit and relies on it not to wrap.
    if (dataOffset > largestFileOffset)
        throw OpenError(OpenError::Kind::formatUnsupported);
}

bool StemSampleBlockReader::readFrame(std::span<double> output, const CancellationTest& isCancelled)
{
    if (output.size() < m_channels)
        return false;
    if (bufferedBytes() < m_blockAlign && !refill(isCancelled))
        return false;

    const std::span frame = std::span(m_buffer).subspan(m_readOffset, m_blockAlign);
    m_readOffset += m_blockAlign;
    for (std::size_t channel = 0; channel < m_channels; ++channel) {
        const double sample = StemSampleReader::decode(m_kind, frame, channel * m_bytesPerSample);
        // The frame is already consumed, so the next call goes on with the one after it. Earlier
        // channels may have been written to the output.
        if (!std::isfinite(sample))
            return false;
        output[channel] = sample;
    }
    return true;
}

std::optional<std::vector<double>> StemSampleBlockReader::readFrame(const CancellationTest& isCancelled)
{
    std::vector<double> frame(m_channels);
    return readFrame(frame, isCancelled) ? std::optional(std::move(frame)) : std::nullopt;
}

bool StemSampleBlockReader::seek(quint64 frame)
{
    // Clamping the frame first keeps the product within the data size, so it cannot overflow.
    const quint64 byteOffset = std::min(frame, totalFrames()) * m_blockAlign;
    if (!m_file || byteOffset > largestFileOffset - m_dataOffset)
        return false;

    m_bytesRemaining = m_dataByteCount - byteOffset;
    discardBuffer();
    return true;
}

void StemSampleBlockReader::close()
{
    m_file.reset();
    discardBuffer();
}

/// Whether the buffer holds a whole frame afterwards.
bool StemSampleBlockReader::refill(const CancellationTest& isCancelled)
{
    if (!m_file || m_bytesRemaining == 0 || (isCancelled && isCancelled()))
        return false;

    // Keeps the start of a frame that the block cut in two. With 6-byte frames, 65,536 bytes hold
    // 10,922 frames and 4 bytes more, which move to the front. The fill end must be set before the
    // read offset is cleared, as `bufferedBytes` uses both.
    std::memmove(m_buffer.data(), m_buffer.data() + m_readOffset, bufferedBytes());
    m_fillEnd = bufferedBytes();
    m_readOffset = 0;

    const auto position = static_cast<qint64>(m_dataOffset + m_dataByteCount - m_bytesRemaining);
    const std::span space =
        std::span(m_buffer).subspan(m_fillEnd, std::min<quint64>(m_bytesRemaining, blockSize - m_fillEnd));
    const auto count =
        static_cast<std::size_t>(attempt([&] { return m_file->readAt(position, space); }).value_or(0));

    m_fillEnd += count;
    // A short read ends the data until the next seek, or a mix would ask the file again for each frame.
    m_bytesRemaining = count < space.size() ? 0 : m_bytesRemaining - count;
    return bufferedBytes() >= m_blockAlign;
}

void StemSampleBlockReader::discardBuffer()
{
    m_readOffset = 0;
    m_fillEnd = 0;
}

} // namespace wexla
