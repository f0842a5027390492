#pragma once

#include "Support/Error.h"

#include <vector>

namespace wexla {

class StemAuditionError : public Error {
public:
    enum class Kind {
        sampleRateMismatch,
        unsupportedChannelCount,
        missingWAVFormat,
        missingDataChunk,
        noTracks
    };

    static StemAuditionError sampleRateMismatch(std::vector<quint32> rates);
    static StemAuditionError unsupportedChannelCount(qint64 trackID, quint16 channels);
    /// These two are for hosts that refuse what the engine would only skip.
    static StemAuditionError missingWAVFormat();
    static StemAuditionError missingDataChunk();
    static StemAuditionError noTracks();

    Kind kind() const { return m_kind; }
    /// Of a `sampleRateMismatch`.
    const std::vector<quint32>& rates() const { return m_rates; }
    /// Of an `unsupportedChannelCount`.
    qint64 trackID() const { return m_trackID; }
    quint16 channels() const { return m_channels; }

private:
    StemAuditionError(Kind kind, const QString& description) : Error(description), m_kind(kind) {}

    Kind m_kind;
    std::vector<quint32> m_rates;
    qint64 m_trackID = 0;
    quint16 m_channels = 0;
};

/// A value in which a host keeps why it could not load an audition.
struct AuditionLoadError {
    enum class Kind { rateMismatch, engineOpenFailed };

    Kind kind = Kind::engineOpenFailed;
    std::vector<quint32> rates;

    bool operator==(const AuditionLoadError&) const = default;
};

} // namespace wexla
