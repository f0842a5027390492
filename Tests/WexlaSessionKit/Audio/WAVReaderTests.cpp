#include "Helpers/Hashing.h"
#include "Helpers/Testing.h"
#include "WexlaSessionKit/Audio/WavFiles.h"

namespace wexla::test {
namespace {

using WAVChunkReader::parse;

const WAVFormat stereo16 = wavFormat(WAVFormat::integerPCM, 2, 16);

QByteArray dataChunk(qsizetype size)
{
    return wavChunk("data", QByteArray(size, '\0'));
}

TEST(WAVChunkReader, OnlyAWrongPreambleThrows)
{
    using enum WAVParseError::Kind;
    const auto refusal = [](const QByteArray& bytes) {
        return thrownKind<WAVParseError>([&] { parse(bytes); });
    };

    EXPECT_EQ(refusal("RIFF....WAV"), tooShort);
    EXPECT_EQ(refusal("RIFX....WAVE"), notRIFF);
    EXPECT_EQ(refusal("RIFF....AVI "), notWAVE);
    EXPECT_EQ(parse("RIFF....WAVE"), WAVParseResult{.formType = "WAVE"});
}

TEST(WAVChunkReader, FindsEveryChunkOfABroadcastWave)
{
    QByteArray extension(602, '\0');
    extension.replace(338, 8, littleEndianBytes<quint64>({0x1'0000'0002}));
    const QByteArray before = wavChunk("bext", extension) + formatChunk(stereo16) + wavChunk("LIST", "odd");

    EXPECT_EQ(parse(wavFile(before + dataChunk(4000) + wavChunk("LIST", ""))),
              (WAVParseResult{.format = stereo16,
                              .dataSize = 4000,
                              .sampleCount = 1000,
                              .dataIsAligned = true,
                              .bext = BWFExtension{0x1'0000'0002},
                              .otherChunkIDs = {"LIST", "LIST"},
                              .formType = "WAVE",
                              .dataOffset = 12 + before.size() + 8}));
    EXPECT_FALSE(parse(wavFile(wavChunk("bext", extension.first(345)))).bext);
}

TEST(WAVChunkReader, CountsFramesOnlyOfAlignedDataAfterAUsableFormat)
{
    for (const QByteArray& chunks :
         {formatChunk(stereo16) + dataChunk(4001), dataChunk(4000) + formatChunk(stereo16),
          wavChunk("fmt ", QByteArray(14, '\1')) + dataChunk(4000), formatChunk({}) + dataChunk(4000)}) {
        const WAVParseResult result = parse(wavFile(chunks));
        EXPECT_TRUE(result.dataOffset);
        EXPECT_FALSE(result.sampleCount);
        EXPECT_FALSE(result.dataIsAligned);
    }
}

TEST(WAVChunkReader, ResultsHashOverEveryField)
{
    const WAVParseResult base{.format = stereo16, .formType = "WAVE"};
    const auto changed = [&](const std::function<void(WAVParseResult&)>& change) {
        WAVParseResult result = base;
        change(result);
        return result;
    };
    expectHashedOverEveryField(base, {
                                         changed([](auto& r) { r.format = std::nullopt; }),
                                         changed([](auto& r) { r.format->audioFormat = 3; }),
                                         changed([](auto& r) { r.format->channels = 1; }),
                                         changed([](auto& r) { r.format->sampleRate = 44'100; }),
                                         changed([](auto& r) { r.format->byteRate = 1; }),
                                         changed([](auto& r) { r.format->blockAlign = 2; }),
                                         changed([](auto& r) { r.format->bitsPerSample = 24; }),
                                         changed([](auto& r) { r.dataSize = 4; }),
                                         changed([](auto& r) { r.sampleCount = 0; }),
                                         changed([](auto& r) { r.dataIsAligned = true; }),
                                         changed([](auto& r) { r.bext = BWFExtension{}; }),
                                         changed([](auto& r) { r.bext = BWFExtension{1}; }),
                                         changed([](auto& r) { r.otherChunkIDs = {"LIST"}; }),
                                         changed([](auto& r) { r.truncated = true; }),
                                         changed([](auto& r) { r.walkIncomplete = true; }),
                                         changed([](auto& r) { r.formType = "WAVF"; }),
                                         changed([](auto& r) { r.dataOffset = 0; }),
                                     });
}

TEST(WAVChunkReader, TellsACutFileFromAShortWindowAtEveryByte)
{
    const QByteArray file = wavFile(formatChunk(stereo16) + dataChunk(8) + wavChunk("LIST", "odd"));
    const QSet<qsizetype> chunkBoundaries{12, 36, 52};

    for (qsizetype size = 12; size < file.size(); ++size) {
        SCOPED_TRACE(size);
        const WAVParseResult cut = parse(file.first(size));
        EXPECT_EQ(cut.truncated, !chunkBoundaries.contains(size));
        EXPECT_FALSE(cut.walkIncomplete);
        EXPECT_EQ(cut.dataOffset.has_value(), size >= 52);

        const WAVParseResult window = parse(file.first(size), file.size());
        EXPECT_FALSE(window.truncated);
        EXPECT_TRUE(window.walkIncomplete);
        EXPECT_EQ(window.format.has_value(), size >= 36);
        EXPECT_EQ(window.sampleCount.has_value(), size >= 44);
    }
    EXPECT_TRUE(parse(wavFile("data\xFF\xFF\xFF\xFF")).truncated);
}

TEST(WAVFileHeaderReader, ReadsOnlyItsWindowOfARegularFile)
{
    using enum WAVFileHeaderError::Kind;
    const QString path = writeFile(scratchPath("a.wav"), wavFile(formatChunk(stereo16) + dataChunk(4000)));
    const auto refusal = [](const QString& file, qint64 window = 64) {
        return thrownKind<WAVFileHeaderError>([&] { WAVFileHeaderReader::read(file, window); });
    };

    const WAVFileHeader header = WAVFileHeaderReader::read(path, 64);
    EXPECT_EQ(header.fileSize, 4044U);
    EXPECT_EQ(header.result.sampleCount, 1000U);
    EXPECT_TRUE(header.result.walkIncomplete);

    EXPECT_EQ(refusal(path, 0), unreadable);
    EXPECT_EQ(refusal(makeLink(scratchPath("link.wav"), path)), unreadable);
    EXPECT_EQ(refusal(makePipe(scratchPath("pipe.wav"))), unreadable);
    EXPECT_EQ(refusal(scratchPath()), unreadable);
    EXPECT_EQ(refusal(writeFile(scratchPath("empty.wav"))), empty);
    EXPECT_EQ(thrown<WAVFileHeaderError>([&] { WAVFileHeaderReader::read(path, 11); }).value().cause(),
              WAVParseError::Kind::tooShort);
}

} // namespace
} // namespace wexla::test
