#pragma once

#include "WexlaSessionKit/Audio/StemSampleBlockReader.h"
#include "WexlaSessionKit/Audio/WAVFileHeaderReader.h"

#include <optional>

namespace wexla {

/// A track with everything that is needed to read its samples.
struct AuditionTrackInput {
    qint64 id = 0;
    QString path;
    WAVFormat format;
    quint64 dataOffset = 0;
    quint64 dataSize = 0;
    /// In frames.
    quint64 sampleCount = 0;

    StemSampleBlockReader openReader() const { return {path, format, dataOffset, dataSize}; }

    bool operator==(const AuditionTrackInput&) const = default;
};

/// A track as the host knows it, whose file may be missing or damaged.
struct AuditionTrack {
    qint64 id = 0;
    QString displayName;
    QString path;
    std::optional<WAVFormat> format;
    std::optional<quint64> dataOffset;
    quint64 dataSize = 0;
    std::optional<quint64> sampleCount;
    /// Measured by the host.
    std::optional<double> peakDBFS;

    /// A header that cannot be read leaves its facts absent.
    static AuditionTrack readingHeader(qint64 id, const QString& displayName, const QString& path,
                                       std::optional<double> peakDBFS = std::nullopt,
                                       qint64 windowBytes = WAVFileHeaderReader::defaultWindowBytes);

    /// Nothing unless the format, the data offset and the sample count are all known.
    std::optional<AuditionTrackInput> input() const;

    bool operator==(const AuditionTrack&) const = default;
};

} // namespace wexla
