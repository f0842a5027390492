#pragma once

#include "WexlaSessionKit/Audio/AuditionTrack.h"

#include <vector>

namespace wexla {

struct StemWaveformBucket {
    /// Over all channels.
    double min = 0;
    double max = 0;
    bool clips = false;
    bool silent = false;

    bool operator==(const StemWaveformBucket&) const = default;
};

struct StemWaveform {
    qint64 trackID = 0;
    quint64 sampleCount = 0;
    quint32 sampleRate = 0;
    qint64 bucketCount = 0;
    std::vector<StemWaveformBucket> buckets;

    bool operator==(const StemWaveform&) const = default;
};

/// Reduces a stem to its peaks, in memory that depends on the number of buckets alone.
namespace StemWaveformBuilder {

/// Its description is meant for the log: "readFailed(bucket: 2, frameOffset: 17)".
class BuildError : public Error {
public:
    enum class Kind {
        bucketCountExceedsSampleCount,
        seekFailed,
        readFailed,
        invalidBucketCount,
        readerOpenFailed
    };

    static BuildError bucketCountExceedsSampleCount(qint64 requested, quint64 available);
    static BuildError seekFailed(qint64 bucket);
    static BuildError readFailed(qint64 bucket, quint64 frameOffset);
    static BuildError invalidBucketCount();
    static BuildError readerOpenFailed();

    Kind kind() const { return m_kind; }

private:
    BuildError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
};

struct Result {
    StemWaveform waveform;
    quint64 framesRead = 0;
};

/// The buckets are equally long, except that the last also takes the remainder.
Result buildWithStats(const AuditionTrackInput& track, qint64 bucketCount);
StemWaveform build(const AuditionTrackInput& track, qint64 bucketCount);

} // namespace StemWaveformBuilder
} // namespace wexla
