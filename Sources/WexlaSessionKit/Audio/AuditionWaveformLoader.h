#pragma once

#include "Support/RawValue.h"
#include "WexlaSessionKit/Audio/StemWaveformBuilder.h"

#include <QMap>

#include <variant>
#include <vector>

namespace wexla {

enum class AuditionWaveformFailure { metadataUnavailable, buildFailed };

constexpr auto enumCases(AuditionWaveformFailure)
{
    return std::to_array<EnumCase<AuditionWaveformFailure>>({
        {AuditionWaveformFailure::metadataUnavailable, "metadataUnavailable"},
        {AuditionWaveformFailure::buildFailed, "buildFailed"},
    });
}

/// For hosts that show a track before its waveform is built.
struct AuditionWaveformLoading {
    bool operator==(const AuditionWaveformLoading&) const = default;
};

/// Ready, failed or loading.
using AuditionWaveformState = std::variant<StemWaveform, AuditionWaveformFailure, AuditionWaveformLoading>;

/// Both by track id.
struct AuditionWaveformLoadResult {
    QMap<qint64, AuditionWaveformState> states;
    QMap<qint64, double> peaks;

    bool operator==(const AuditionWaveformLoadResult&) const = default;
};

namespace AuditionWaveformLoader {

inline constexpr auto defaultLogSubsystem = "com.tarvost.wexla.prep";

/// A track that fails is logged and does not stop the others. One with fewer frames than
/// `bucketCount` gets a bucket for each frame.
AuditionWaveformLoadResult build(const std::vector<AuditionTrack>& tracks, qint64 bucketCount,
                                 const QString& logSubsystem = defaultLogSubsystem);

} // namespace AuditionWaveformLoader
} // namespace wexla
