/*
 * Builds the errors that refuse a set of tracks; details are filled in after construction, so
 * kinds without them keep empty rates and zeros.
 */
#include "WexlaSessionKit/Audio/StemAuditionError.h"

namespace wexla {

// The list is kept as given. For tracks at 48000, 48000 and 44100 the engine's constructor passes
// three rates, `make` only the two distinct ones.
StemAuditionError StemAuditionError::sampleRateMismatch(std::vector<quint32> rates)
{
    StemAuditionError error(Kind::sampleRateMismatch, "The tracks have different sample rates.");
    error.m_rates = std::move(rates);
    return error;
}

StemAuditionError StemAuditionError::unsupportedChannelCount(qint64 trackID, quint16 channels)
{
    StemAuditionError error(Kind::unsupportedChannelCount, "Only mono and stereo tracks can be played.");
    error.m_trackID = trackID;
    error.m_channels = channels;
    return error;
}

StemAuditionError StemAuditionError::missingWAVFormat()
{
    return {Kind::missingWAVFormat, "A track's audio format is unknown."};
}

StemAuditionError StemAuditionError::missingDataChunk()
{
    return {Kind::missingDataChunk, "A track has no sample data."};
}

StemAuditionError StemAuditionError::noTracks()
{
    return {Kind::noTracks, "There is no track to play."};
}

} // namespace wexla
