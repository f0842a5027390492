#include "Helpers/Testing.h"
#include "WexlaSessionKit/Audio/AuditionStateProjection.h"
#include "WexlaSessionKit/Audio/RealtimeHazards.h"
#include "WexlaSessionKit/Audio/StemAuditionEngine.h"
#include "WexlaSessionKit/Audio/WavFiles.h"

#include <QFile>

#include <numeric>
#include <random>

namespace wexla::test {
namespace {

using enum AuditionTransport;
using testing::ElementsAre;
using Frames = std::vector<StereoFrame>;

AuditionTrackInput stem(qint64 id, quint16 channels, const std::vector<float>& samples, quint32 rate = 48'000)
{
    return writeFloatStem(id, channels, samples, rate).input().value();
}

/// A mono stem in which each sample is the number of its frame.
AuditionTrackInput countingStem(qint64 id, std::size_t frames)
{
    std::vector<float> samples(frames);
    std::iota(samples.begin(), samples.end(), 0.0F);
    return stem(id, 1, samples);
}

Frames counting(int first, int end)
{
    Frames frames;
    for (int frame = first; frame < end; ++frame)
        frames.push_back({static_cast<float>(frame), static_cast<float>(frame)});
    return frames;
}

std::vector<float> noise(std::size_t count)
{
    std::mt19937 random(count);
    std::vector<float> samples(count);
    std::ranges::generate(samples, [&] { return std::uniform_real_distribution(-1.0F, 1.0F)(random); });
    return samples;
}

/// Renders as an audio callback would, until that many real frames have come.
Frames listen(StemAuditionEngine& engine, std::size_t count)
{
    Frames heard;
    EXPECT_TRUE(waitUntil([&] {
        const std::size_t wanted = count - heard.size();
        std::vector<float> output(2 * wanted);
        const std::size_t delivered = engine.render(output, wanted);
        for (std::size_t index = 0; index < delivered; ++index)
            heard.push_back({output[index], output[wanted + index]});
        return heard.size() == count;
    }));
    return heard;
}

bool reachesEnd(const StemAuditionEngine& engine)
{
    return waitUntil([&] { return engine.state().lastTickReachedEnd; });
}

bool mixesUpTo(const StemAuditionEngine& engine, quint64 frame)
{
    return waitUntil([&] { return engine.realtimeFramePosition() == frame; });
}

TEST(StemAuditionEngine, TheRealtimeMixIsTheSumOfTheAudibleStemsSampleForSample)
{
    const auto mono = noise(10'000);
    const auto stereo = noise(2 * 30'000);
    StemAuditionEngine engine({stem(1, 1, mono), stem(2, 2, stereo), stem(3, 2, noise(2 * 20'000))});
    engine.setMute(3, true);

    Frames expected;
    for (std::size_t frame = 0; frame < 30'000; ++frame) {
        const float centre = frame < mono.size() ? mono[frame] : 0;
        expected.push_back({centre + stereo[2 * frame], centre + stereo[2 * frame + 1]});
    }
    engine.play();

    EXPECT_TRUE(listen(engine, 30'000) == expected);
    ASSERT_TRUE(reachesEnd(engine));
    EXPECT_EQ(engine.producerDiagnostics().producedFrameCount, 30'000);
    EXPECT_EQ(engine.realtimeFramePosition(), 30'000U);
    EXPECT_FALSE(engine.isRealtimePlaybackActive());
}

TEST(StemAuditionEngine, TheAudioThreadNeitherLocksNorAllocates)
{
    StemAuditionEngine engine({countingStem(1, 100)});
    engine.play();
    ASSERT_TRUE(reachesEnd(engine));

    const RealtimeHazards ofAControlCall = hazardsOf([&] { engine.state(); });
    ASSERT_GT(ofAControlCall.locks, 0) << "locks go unnoticed";
    ASSERT_GT(ofAControlCall.allocations, 0) << "allocations go unnoticed";

    // A full block, one that is partly silence, and one from the empty ring.
    for (const std::size_t available : {64, 36, 0}) {
        std::array<float, 2 * 64> output{};
        std::size_t delivered = 0;
        const RealtimeHazards hazards = hazardsOf([&] {
            delivered = engine.render(output, 64);
            engine.realtimeUnderrunCount();
            engine.realtimeFramePosition();
            engine.isRealtimePlaybackActive();
        });
        EXPECT_EQ(delivered, available);
        EXPECT_EQ(hazards.locks, 0);
        EXPECT_EQ(hazards.allocations, 0);
    }
}

TEST(StemAuditionEngine, AMuteFadesOutOverFiveMilliseconds)
{
    QSemaphore produced;
    StemAuditionEngine engine({stem(1, 1, std::vector<float>(1000, 1))}, 256, &produced);
    engine.play();
    ASSERT_TRUE(produced.tryAcquire(256, 30'000));
    engine.setMute(1, true);

    const Frames heard = listen(engine, 1000);
    const auto fade = std::ranges::find_if(heard, [](StereoFrame frame) { return frame.left < 1; });
    // One frame beyond the full ring may have been mixed before the mute.
    ASSERT_THAT(fade - heard.begin(), testing::AnyOf(256, 257));
    for (int step = 0; step < 240; ++step)
        EXPECT_NEAR(fade[step].left, 1 - (step + 1) / 240.0, 1e-5);
    EXPECT_EQ(fade[240], StereoFrame{});
}

TEST(StemAuditionEngine, MuteWinsOverSolo)
{
    StemAuditionEngine engine({countingStem(7, 1), countingStem(8, 1)});
    const auto gains = [&] { return std::vector{engine.gain(7), engine.gain(8), engine.gain(99)}; };

    engine.setSolo(99, true);
    EXPECT_THAT(gains(), ElementsAre(1, 1, 0));
    engine.setSolo(7, true);
    EXPECT_THAT(gains(), ElementsAre(1, 0, 0));
    engine.setMute(7, true);
    EXPECT_THAT(gains(), ElementsAre(0, 0, 0));
}

TEST(StemAuditionEngine, PausingAndStoppingLoseAndRepeatNoFrame)
{
    StemAuditionEngine engine({countingStem(1, 500)}, 100);
    engine.play();
    ASSERT_TRUE(mixesUpTo(engine, 100));
    engine.pause();
    EXPECT_EQ(engine.state().transport, paused);
    EXPECT_FALSE(engine.isRealtimePlaybackActive());

    engine.play();
    EXPECT_EQ(listen(engine, 100), counting(0, 100));
    ASSERT_TRUE(mixesUpTo(engine, 200));
    engine.stop();
    EXPECT_FALSE(engine.producerDiagnostics().running);

    engine.play();
    EXPECT_EQ(listen(engine, 400), counting(100, 500));
    EXPECT_EQ(engine.producerDiagnostics().startCount, 2);
}

TEST(StemAuditionEngine, PlayAfterTheEndStartsAgainEvenIfTheFileWasCutShort)
{
    const AuditionTrackInput track = countingStem(1, 100);
    ASSERT_TRUE(QFile::resize(track.path, 44 + 4 * 60));
    StemAuditionEngine engine({track});

    for (int round = 0; round < 2; ++round) {
        engine.play();
        EXPECT_EQ(listen(engine, 60), counting(0, 60));
        ASSERT_TRUE(reachesEnd(engine));
        EXPECT_EQ(engine.state().framePosition, 100U);
        EXPECT_EQ(engine.state().transport, playing);
    }
}

TEST(StemAuditionEngine, APlayAfterASeekFromTheEndIsNeverCancelled)
{
    StemAuditionEngine engine({countingStem(1, 100)});
    engine.play();
    listen(engine, 100);

    for (int round = 0; round < 200; ++round) {
        // This seek keeps the producer busy with the end while the next two calls leave it.
        engine.seek(1000);
        std::this_thread::sleep_for(std::chrono::microseconds(7 * round));
        engine.seek(90);
        ASSERT_EQ(engine.state().transport, stopped);
        engine.play();
        ASSERT_EQ(listen(engine, 10), counting(90, 100)) << round;
    }
}

TEST(StemAuditionEngine, TickGivesRawFramesUpToTheEnd)
{
    StemAuditionEngine engine({countingStem(1, 1000), countingStem(2, 960)});
    engine.setSolo(2, true);
    engine.seek(950);
    EXPECT_TRUE(engine.tick(100).empty());

    engine.play();
    ASSERT_TRUE(reachesEnd(engine)) << "the producer gets there first, which must not cost a tick its frames";
    EXPECT_THAT(engine.tick(1),
                ElementsAre(ElementsAre(AuditionFrame{1, {950}, 0}, AuditionFrame{2, {950}, 1})));
    EXPECT_EQ(engine.state().framePosition, 951U);

    const auto rows = engine.tick(100);
    ASSERT_EQ(rows.size(), 49U);
    EXPECT_THAT(rows.back(), ElementsAre(AuditionFrame{1, {999}, 0}, AuditionFrame{2, {}, 1}));
    EXPECT_EQ(engine.state(), (AuditionState{stopped, 1000, {{}, {.solo = true}}, 48'000, 1000, true}));
    EXPECT_FALSE(engine.producerDiagnostics().running);
    EXPECT_TRUE(engine.tick(100).empty());
}

TEST(StemAuditionEngine, SurvivesCommandsFromManyThreadsAndStaysClosed)
{
    StemAuditionEngine engine({countingStem(1, 300), countingStem(2, 200)}, 64);
    const std::vector<std::function<void()>> commands{
        [&] { engine.play(); },           [&] { engine.pause(); },           [&] { engine.stop(); },
        [&] { engine.seek(290); },        [&] { engine.seek(300); },         [&] { engine.tick(20); },
        [&] { engine.setSolo(1, true); }, [&] { engine.setSolo(1, false); },
    };
    const auto commandAtRandom = [&](unsigned seed) {
        std::mt19937 random(seed);
        for (int round = 0; round < 500; ++round)
            commands[random() % commands.size()]();
    };
    {
        const std::jthread audio([&](const std::stop_token& control) {
            for (std::array<float, 32> output{}; !control.stop_requested(); std::this_thread::yield())
                engine.render(output, 16);
        });
        const std::array controllers{std::jthread(commandAtRandom, 1), std::jthread(commandAtRandom, 2)};
        commandAtRandom(3);
        engine.close();
    }

    engine.play();
    EXPECT_EQ(engine.state().transport, stopped);
    EXPECT_FALSE(engine.isRealtimePlaybackActive());
    EXPECT_FALSE(engine.producerDiagnostics().running);
}

TEST(StemAuditionEngine, MakeSkipsTracksWithAnIncompleteHeader)
{
    using enum SkippedTrack::Reason;
    const WAVFormat format = wavFormat(WAVFormat::integerPCM, 2, 16);
    const auto [engine, skipped] =
        StemAuditionEngine::make({{.id = 1, .path = "a"},
                                  {.id = 2, .path = "b", .format = format},
                                  {.id = 3, .path = "c", .format = format, .dataOffset = 44},
                                  writeFloatStem(4, 2, {0, 0})});

    EXPECT_EQ(engine->tracks().size(), 1U);
    EXPECT_THAT(skipped,
                ElementsAre(SkippedTrack{1, missingWAVFormat, "a"}, SkippedTrack{2, missingDataChunk, "b"},
                            SkippedTrack{3, missingWAVFormat, "c"}));
}

TEST(StemAuditionEngine, RefusesTracksThatCannotPlayTogether)
{
    const auto refusal = [](const std::vector<AuditionTrack>& tracks) {
        return thrown<StemAuditionError>([&] { StemAuditionEngine::make(tracks); }).value();
    };
    const AuditionTrack slow = writeFloatStem(1, 1, {0}, 44'100);
    const AuditionTrack fast = writeFloatStem(2, 1, {0}, 48'000);
    const std::vector mixed{*slow.input(), *fast.input(), *slow.input()};

    EXPECT_EQ(refusal({{.id = 1}}).kind(), StemAuditionError::Kind::noTracks);
    EXPECT_THAT(refusal({slow, fast, slow}).rates(), ElementsAre(44'100, 48'000));
    EXPECT_THAT(thrown<StemAuditionError>([&] { StemAuditionEngine engine(mixed); }).value().rates(),
                ElementsAre(44'100, 48'000, 44'100));

    const StemAuditionError surround = refusal({slow, fast, writeFloatStem(3, 6, std::vector<float>(6))});
    EXPECT_EQ(surround.trackID(), 3);
    EXPECT_EQ(surround.channels(), 6);
    EXPECT_THROW(StemAuditionEngine::make({writeStem(4, wavFormat(1, 1, 8), "ab")}),
                 StemSampleBlockReader::OpenError);
}

TEST(AuditionStateProjection, ShowsTheScrubFrameAndChangesOnlyTracksThatExist)
{
    using namespace AuditionStateProjection;
    AuditionState state{.transport = playing, .trackStates = {{}, {}}};
    const AuditionDisplay display = sample(state, 5000);
    EXPECT_EQ(display, (AuditionDisplay{5000, true, {{}, {}}}));
    state.lastTickReachedEnd = true;
    EXPECT_EQ(sample(state, 5000, 0), (AuditionDisplay{0, false, {{}, {}}}));

    EXPECT_EQ(applyingMute(applyingSolo(display, 0, true), 1, true),
              (AuditionDisplay{5000, true, {{.solo = true}, {.mute = true}}}));
    EXPECT_EQ(applyingMute(applyingSolo(display, -1, true), 2, true), display);
    EXPECT_TRUE(isTrackAudible({}, 0));
}

} // namespace
} // namespace wexla::test
