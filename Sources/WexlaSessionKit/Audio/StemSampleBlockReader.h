#pragma once

#include "Support/File.h"
#include "WexlaSessionKit/Audio/StemSampleReader.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace wexla {

/// Streams the sample data of one WAV file, frame by frame, through one fixed buffer.
/// It belongs to one thread at a time.
class StemSampleBlockReader {
public:
    /// Larger than any frame, whose size is a 16-bit number.
    static constexpr std::size_t blockSize = 65'536;

    class OpenError : public Error {
    public:
        enum class Kind { openFailed, formatUnsupported };

        explicit OpenError(Kind kind);
        Kind kind() const { return m_kind; }

    private:
        Kind m_kind;
    };

    /// Asked before each read from the file, not for each frame.
    using CancellationTest = std::function<bool()>;

    /// Refuses anything but a regular file, also a symbolic link to one.
    StemSampleBlockReader(const QString& path, const WAVFormat& format, quint64 dataOffset, quint64 dataSize);

    std::size_t channels() const { return m_channels; }
    std::size_t blockAlign() const { return m_blockAlign; }
    quint64 totalFrames() const { return m_dataByteCount / m_blockAlign; }

    /// Writes one sample per channel and allocates nothing. False at the end of the data, after a read
    /// error, on cancellation, once closed, and for a frame that holds an infinity or a NaN.
    bool readFrame(std::span<double> output, const CancellationTest& isCancelled = {});
    std::optional<std::vector<double>> readFrame(const CancellationTest& isCancelled = {});

    /// A frame beyond the last is the end.
    bool seek(quint64 frame);
    void close();

private:
    std::size_t bufferedBytes() const { return m_fillEnd - m_readOffset; }
    bool refill(const CancellationTest& isCancelled);
    void discardBuffer();

    std::optional<File> m_file;
    StemSampleReader::SampleKind m_kind;
    std::size_t m_channels;
    std::size_t m_blockAlign;
    std::size_t m_bytesPerSample;
    quint64 m_dataOffset;
    quint64 m_dataByteCount;
    /// Of the sample data, not yet read from the file.
    quint64 m_bytesRemaining;
    std::vector<char> m_buffer;
    std::size_t m_readOffset = 0;
    std::size_t m_fillEnd = 0;
};

} // namespace wexla
