#include "Helpers/Testing.h"
#include "Support/Files.h"
#include "WexlaSessionKit/Audio/AuditionWaveformLoader.h"
#include "WexlaSessionKit/Audio/WavFiles.h"

#include <QFile>
#include <QProcess>

#include <cmath>
#include <cstring>

namespace wexla::test {
namespace {

using Samples = std::vector<double>;
using testing::ElementsAre;

const WAVFormat mono16 = wavFormat(WAVFormat::integerPCM, 1, 16);

AuditionTrackInput stem16(const std::vector<qint16>& samples)
{
    return writeStem(1, mono16, littleEndianBytes(samples)).input().value();
}

Samples remainingSamples(StemSampleBlockReader& reader)
{
    Samples samples;
    while (const auto frame = reader.readFrame())
        samples.insert(samples.end(), frame->begin(), frame->end());
    return samples;
}

Samples allSamples(const AuditionTrackInput& track)
{
    StemSampleBlockReader reader = track.openReader();
    return remainingSamples(reader);
}

void sox(const QString& arguments)
{
    QProcess process;
    process.setWorkingDirectory(scratchPath());
    process.start("sox", arguments.split(u' '));
    ASSERT_TRUE(process.waitForFinished(-1) && process.exitCode() == 0)
        << process.readAllStandardError().data();
}

Samples samplesAccordingToSox(const QString& name)
{
    sox(name + " -t f64 decoded.raw");
    const QByteArray bytes = Files::read(scratchPath("decoded.raw"));
    Samples samples(bytes.size() / sizeof(double));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

TEST(StemSamples, SamplesAndPeaksAgreeWithSoxInEveryFormat)
{
    // "wavpcm" keeps sox from the extensible header. Each file spans several of the reader's blocks.
    for (const QString encoding : {"signed -b 16", "signed -b 24", "signed -b 32", "float -b 32"}) {
        SCOPED_TRACE(encoding);
        sox("-R -r 48000 -n -c 2 -t wavpcm -e " + encoding
            + " a.wav synth 48000s whitenoise sine 3 fade 0.9");
        const Samples expected = samplesAccordingToSox("a.wav");
        const auto track = AuditionTrack::readingHeader(1, "A", scratchPath("a.wav")).input().value();
        ASSERT_EQ(expected.size(), 96'000U);
        EXPECT_TRUE(allSamples(track) == expected);

        const StemWaveform waveform = StemWaveformBuilder::build(track, 12);
        ASSERT_EQ(waveform.buckets.size(), 12U);
        for (std::size_t bucket = 0; bucket < 12; ++bucket) {
            const auto [lowest, highest] =
                std::ranges::minmax(std::span(expected).subspan(bucket * 8000, 8000));
            EXPECT_EQ(waveform.buckets[bucket].min, lowest);
            EXPECT_EQ(waveform.buckets[bucket].max, highest);
        }
    }
}

TEST(StemSampleBlockReader, SkipsTheRestOfAPaddedFrame)
{
    WAVFormat padded = wavFormat(WAVFormat::integerPCM, 2, 24);
    padded.blockAlign = 8;
    const auto track = writeStem(1, padded, QByteArray::fromHex("000080 ffff7f aaaa 000040 ffffff aaaa"));

    EXPECT_THAT(allSamples(track.input().value()), ElementsAre(-1.0, 1 - 0x1p-23, 0.5, -0x1p-23));
}

TEST(StemSampleBlockReader, RefusesWhatItCannotDecodeOrShouldNotOpen)
{
    using OpenError = StemSampleBlockReader::OpenError;
    const QString path = stem16({1}).path;
    const auto refusal = [](const QString& file, const WAVFormat& format, quint64 offset = 44) {
        return thrownKind<OpenError>([&] { StemSampleBlockReader(file, format, offset, 2); });
    };
    WAVFormat narrow = mono16;
    narrow.channels = 2;

    for (const WAVFormat& format :
         {wavFormat(0xFFFE, 1, 16), wavFormat(1, 1, 8), wavFormat(3, 1, 64), wavFormat(1, 0, 16), narrow})
        EXPECT_EQ(refusal(path, format), OpenError::Kind::formatUnsupported);
    EXPECT_EQ(refusal(path, mono16, ~quint64{0}), OpenError::Kind::formatUnsupported);
    EXPECT_EQ(refusal(makeLink(scratchPath("link"), path), mono16), OpenError::Kind::openFailed);
    EXPECT_EQ(refusal(makePipe(scratchPath("pipe")), mono16), OpenError::Kind::openFailed);
}

TEST(StemSampleBlockReader, EndsAtTheLastWholeFrameOfTheChunkOrTheFile)
{
    AuditionTrackInput track = stem16({0x4000, 0x2000, 0x1000});
    track.dataSize = 5;
    EXPECT_THAT(allSamples(track), ElementsAre(0.5, 0.25));
    track.dataSize = ~quint64{0};
    EXPECT_THAT(allSamples(track), ElementsAre(0.5, 0.25, 0.125));
    EXPECT_FALSE(track.openReader().seek(~quint64{0}));
}

TEST(StemSampleBlockReader, SeeksCancelsAndCloses)
{
    StemSampleBlockReader reader = stem16({0x4000, 0x2000, 0x1000}).openReader();
    const auto cancelled = [] { return true; };

    EXPECT_FALSE(reader.readFrame(cancelled));
    EXPECT_FALSE(reader.readFrame(std::span<double>()));
    EXPECT_EQ(reader.readFrame(), Samples{0.5});
    EXPECT_EQ(reader.readFrame(cancelled), Samples{0.25}) << "a buffered frame needs no read";

    EXPECT_TRUE(reader.seek(99));
    EXPECT_FALSE(reader.readFrame());
    EXPECT_TRUE(reader.seek(1));
    EXPECT_EQ(reader.readFrame(), Samples{0.25});

    reader.close();
    EXPECT_FALSE(reader.readFrame());
    EXPECT_FALSE(reader.seek(0));
}

TEST(StemSampleBlockReader, AFrameThatIsNotFiniteFailsAndIsConsumed)
{
    auto reader = writeFloatStem(1, 1, {NAN, INFINITY, 1.5F}).input().value().openReader();

    EXPECT_FALSE(reader.readFrame());
    EXPECT_FALSE(reader.readFrame());
    EXPECT_EQ(reader.readFrame(), Samples{1.5});
}

TEST(StemWaveformBuilder, MarksClipsAndSilenceAndGivesTheRemainderToTheLastBucket)
{
    const auto result = StemWaveformBuilder::buildWithStats(stem16({1, -1, 0, 32767, 2, 0, 0, 0, -32768}), 4);

    EXPECT_EQ(result.framesRead, 9U);
    EXPECT_EQ(result.waveform, (StemWaveform{.trackID = 1,
                                             .sampleCount = 9,
                                             .sampleRate = 48'000,
                                             .bucketCount = 4,
                                             .buckets = {{.min = -0x1p-15, .max = 0x1p-15, .silent = true},
                                                         {.min = 0, .max = 1 - 0x1p-15},
                                                         {.min = 0, .max = 0x1p-14},
                                                         {.min = -1, .max = 0, .clips = true}}}));
}

TEST(StemWaveformBuilder, NamesWhatWentWrong)
{
    AuditionTrackInput track = stem16({1, 2, 3, 4, 5});
    const auto failure = [&](qint64 buckets) {
        return thrownDescription([&] { StemWaveformBuilder::build(track, buckets); });
    };

    EXPECT_EQ(failure(0), "invalidBucketCount");
    EXPECT_EQ(failure(100), "bucketCountExceedsSampleCount(requested: 100, available: 5)");
    track.path += ".gone";
    EXPECT_EQ(failure(1), "readerOpenFailed");
}

TEST(AuditionWaveformLoader, AFailedTrackIsLoggedAsAnErrorAndStopsNoOther)
{
    using enum AuditionWaveformFailure;
    const AuditionTrack absent = AuditionTrack::readingHeader(1, "Absent", scratchPath("absent.wav"), -6.0);
    const AuditionTrack cut = writeStem(2, mono16, QByteArray(2000, '\0'));
    ASSERT_TRUE(QFile::resize(cut.path, 44 + 2 * 27));
    const AuditionTrack brief = writeStem(3, mono16, QByteArray(10, '\0'));

    const LogCapture log;
    const auto result = AuditionWaveformLoader::build({absent, cut, brief}, 100);

    EXPECT_EQ(result.states[1], AuditionWaveformState(metadataUnavailable));
    EXPECT_EQ(result.states[2], AuditionWaveformState(buildFailed));
    EXPECT_EQ(std::get<StemWaveform>(result.states[3]).buckets.size(), 5U);
    EXPECT_EQ(result.peaks, (QMap<qint64, double>{{1, -6.0}}));
    EXPECT_EQ(AuditionWaveformLoader::build({brief}, 0).states[3],
              AuditionWaveformState(metadataUnavailable));
    EXPECT_THAT(log.errors(), ElementsAre(HasText("metadata unavailable for entry id 1"),
                                          HasText("for entry id 2: readFailed(bucket: 2, frameOffset: 7)"),
                                          HasText("bucket count invalid for entry id 3")));
}

} // namespace
} // namespace wexla::test
