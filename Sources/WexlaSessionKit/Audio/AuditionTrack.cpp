/*
 * Fills a track from its file's header and later narrows it to what a sample reader needs.
 */
#include "WexlaSessionKit/Audio/AuditionTrack.h"

namespace wexla {

AuditionTrack AuditionTrack::readingHeader(qint64 id, const QString& displayName, const QString& path,
                                           std::optional<double> peakDBFS, qint64 windowBytes)
{
    const WAVParseResult header = attempt([&] {
                                      return WAVFileHeaderReader::read(path, windowBytes).result;
                                  }).value_or(WAVParseResult{});
    return {.id = id,
            .displayName = displayName,
            .path = path,
            .format = header.format,
            .dataOffset = header.dataOffset,
            .dataSize = header.dataSize,
            .sampleCount = header.sampleCount,
            .peakDBFS = peakDBFS};
}

std::optional<AuditionTrackInput> AuditionTrack::input() const
{
    if (!format || !dataOffset || !sampleCount)
        return std::nullopt;
    // `dataSize` has no absent state, so it is passed on unchecked: a size of 0 does not prevent
    // an input.
    return AuditionTrackInput{id, path, *format, *dataOffset, dataSize, *sampleCount};
}

} // namespace wexla
