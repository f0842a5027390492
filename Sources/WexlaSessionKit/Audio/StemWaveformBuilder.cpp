/*
 * Reads a stem once from start to end and reduces each stretch of frames to its lowest and highest
 * sample. `buildWithStats` cuts the track into buckets, `readBucket` scans one, and any failure
 * throws, so there is no partial waveform.
 */
#include "WexlaSessionKit/Audio/StemWaveformBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wexla::StemWaveformBuilder {
namespace {

// Full-scale negative PCM decodes to exactly -1.0 and counts as clipped; the highest 16-bit value,
// 32767/32768, stays just below.
StemWaveformBucket bucketBetween(double lowest, double highest)
{
    const double peak = std::max(std::abs(lowest), std::abs(highest));
    return {.min = lowest,
            .max = highest,
            .clips = peak >= StemSampleThresholds::clipCeiling,
            .silent = peak < StemSampleThresholds::silenceCeiling};
}

StemWaveformBucket readBucket(StemSampleBlockReader& reader, qint64 bucket, quint64 start, quint64 length)
{
    // Seeking past the data succeeds as a seek to its end, so a file that is too short shows up as
    // `readFailed`.
    if (!reader.seek(start))
        throw BuildError::seekFailed(bucket);

    // The first sample replaces both infinities. A bucket has at least one frame and the reader
    // delivers only finite samples, so none is left over.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    std::vector<double> frame(reader.channels());
    for (quint64 offset = 0; offset < length; ++offset) {
        if (!reader.readFrame(frame))
            throw BuildError::readFailed(bucket, offset);
        for (const double sample : frame) {
            lowest = std::min(lowest, sample);
            highest = std::max(highest, sample);
        }
    }
    return bucketBetween(lowest, highest);
}

} // namespace

BuildError BuildError::bucketCountExceedsSampleCount(qint64 requested, quint64 available)
{
    return {
        Kind::bucketCountExceedsSampleCount,
        QString("bucketCountExceedsSampleCount(requested: %1, available: %2)").arg(requested).arg(available)};
}

BuildError BuildError::seekFailed(qint64 bucket)
{
    return {Kind::seekFailed, QString("seekFailed(bucket: %1)").arg(bucket)};
}

BuildError BuildError::readFailed(qint64 bucket, quint64 frameOffset)
{
    return {Kind::readFailed,
            QString("readFailed(bucket: %1, frameOffset: %2)").arg(bucket).arg(frameOffset)};
}

BuildError BuildError::invalidBucketCount()
{
    return {Kind::invalidBucketCount, "invalidBucketCount"};
}

BuildError BuildError::readerOpenFailed()
{
    return {Kind::readerOpenFailed, "readerOpenFailed"};
}

Result buildWithStats(const AuditionTrackInput& track, qint64 bucketCount)
{
    if (bucketCount < 1)
        throw BuildError::invalidBucketCount();
    // The check above keeps zero out of the division. 10 frames in 3 buckets give 3 each; 2 frames
    // in 3 buckets give 0, which is refused.
    const quint64 framesPerBucket = track.sampleCount / static_cast<quint64>(bucketCount);
    if (framesPerBucket == 0)
        throw BuildError::bucketCountExceedsSampleCount(bucketCount, track.sampleCount);

    auto reader = attempt([&] { return track.openReader(); });
    if (!reader)
        throw BuildError::readerOpenFailed();

    Result result{.waveform = {track.id, track.sampleCount, track.format.sampleRate, bucketCount}};
    for (qint64 bucket = 0; bucket < bucketCount; ++bucket) {
        const bool isLast = bucket == bucketCount - 1;
        // `framesRead` is also the start of the next bucket. With 10 frames in 3 buckets the last
        // starts at 6 and takes 4, so the total ends at the sample count.
        const quint64 length = isLast ? track.sampleCount - result.framesRead : framesPerBucket;
        result.waveform.buckets.push_back(readBucket(*reader, bucket, result.framesRead, length));
        result.framesRead += length;
    }
    return result;
}

StemWaveform build(const AuditionTrackInput& track, qint64 bucketCount)
{
    return buildWithStats(track, bucketCount).waveform;
}

} // namespace wexla::StemWaveformBuilder
