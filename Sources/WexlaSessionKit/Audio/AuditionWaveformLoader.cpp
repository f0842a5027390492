/*
 * Gives each track a waveform or a failure, by track id, working through the list in order on the
 * calling thread.
 */
#include "WexlaSessionKit/Audio/AuditionWaveformLoader.h"

#include "Support/Log.h"

#include <algorithm>

namespace wexla {
namespace {

AuditionWaveformState stateOf(const AuditionTrack& track, qint64 bucketCount, const QString& logSubsystem)
{
    using enum AuditionWaveformFailure;
    const QString id = QString::number(track.id);
    const auto failed = [&](AuditionWaveformFailure failure, const QString& message) {
        logLine(logSubsystem + " audition-waveforms: " + message, LogLevel::error);
        return failure;
    };

    const auto input = track.input();
    // An empty track counts as one without metadata, which also keeps the bucket count below at 1
    // or more.
    if (!input || input->sampleCount == 0)
        return failed(metadataUnavailable, "Waveform metadata unavailable for entry id " + id);
    // Must come before the cast to unsigned, where -1 would turn into a huge count.
    if (bucketCount < 1)
        return failed(metadataUnavailable, "Waveform bucket count invalid for entry id " + id);

    try {
        // With 100 frames and 512 buckets wanted, 100 are built.
        const quint64 buckets = std::min(input->sampleCount, static_cast<quint64>(bucketCount));
        return StemWaveformBuilder::build(*input, static_cast<qint64>(buckets));
    } catch (const StemWaveformBuilder::BuildError& error) {
        return failed(buildFailed,
                      "Waveform build failed for entry id " + id + ": " + errorDescription(error));
    }
}

} // namespace

AuditionWaveformLoadResult AuditionWaveformLoader::build(const std::vector<AuditionTrack>& tracks,
                                                         qint64 bucketCount, const QString& logSubsystem)
{
    AuditionWaveformLoadResult result;
    for (const AuditionTrack& track : tracks) {
        // The peak is kept even if the waveform fails. For a repeated id the later state replaces
        // the earlier one, but a later track without a peak leaves the earlier peak in place.
        if (track.peakDBFS)
            result.peaks.insert(track.id, *track.peakDBFS);
        result.states.insert(track.id, stateOf(track, bucketCount, logSubsystem));
    }
    return result;
}

} // namespace wexla
