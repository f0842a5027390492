/*
 * Holds peak building to a memory limit and to twice the time of a sox run over the same file,
 * then plays the stems against the clock and allows no underrun. The sox program writes the noise
 * and serves as the baseline, so it must be installed. The peaks are measured before playback
 * because a process's peak memory never falls: engine memory used earlier could hide what the
 * peaks add.
 */
#include "Harness/Figures.h"
#include "Helpers/Scratch.h"
#include "Support/Files.h"
#include "WexlaSessionKit/Audio/StemAuditionEngine.h"
#include "WexlaSessionKit/Audio/StemWaveformBuilder.h"

#include <array>
#include <chrono>
#include <thread>

using namespace wexla;
using namespace std::chrono_literals;

namespace {

constexpr int sampleRate = 48'000;
constexpr int bucketCount = 2000;
constexpr int stemCount = 64;
constexpr auto playingTime = 30s;
constexpr std::size_t framesPerCallback = 256;

/// 24-bit stereo noise.
QString record(const QString& name, std::chrono::seconds length)
{
    const QString path = test::scratchPath(name);
    bench::runProgram({"sox", "-r", QString::number(sampleRate), "-n", "-c", "2", "-b", "24", "-t", "wavpcm",
                       path, "synth", QString::number(length.count()), "whitenoise", "vol", "0.5"});
    return path;
}

void buildPeaks(const QString& path)
{
    StemWaveformBuilder::build(AuditionTrack::readingHeader(0, "Mix", path).input().value(), bucketCount);
}

void measurePeaks(bench::Figures& figures)
{
    const QString path = record("long.wav", 10min);
    // Long enough to fill the header reader's window, as the long file does.
    buildPeaks(record("short.wav", 10s));
    // This mark already holds the cost of one build, so the difference taken below is only what
    // the longer file adds. The recording itself does not count, as sox runs in a process of its
    // own.
    const double memoryAfterShortFile = bench::peakMegabytes();
    buildPeaks(path);
    figures.limit("memory for 10 minutes of peaks beyond that for 10 seconds",
                  bench::peakMegabytes() - memoryAfterShortFile, 1, "MB");

    const auto statistics = [&] { bench::runProgram({"sox", path, "-n", "stats"}); };
    figures.compare("peaks of 10 minutes of 24-bit stereo", bench::medianTime([&] { buildPeaks(path); }), 2,
                    "sox stats", bench::medianTime(statistics));
    Files::removeFile(path);
}

std::vector<AuditionTrack> recordStems()
{
    // One recording is copied to every stem, which spares 63 runs of sox while each stem still has
    // its own file to read. The samples take 30 x 48,000 x 2 x 3 bytes, or 8.64 MB a stem and
    // about 553 MB on disk.
    const QByteArray audio = Files::read(record("stem.wav", playingTime));
    std::vector<AuditionTrack> stems;
    for (int id = 0; id < stemCount; ++id) {
        const QString path = test::writeFile(test::scratchPath(QString::number(id) + ".wav"), audio);
        stems.push_back(AuditionTrack::readingHeader(id, "Stem", path));
    }
    return stems;
}

/// Stands in for an audio device, which starts once the ring is full and then asks by the clock.
void renderInRealTime(StemAuditionEngine& engine)
{
    while (engine.realtimeFramePosition() < StemAuditionEngine::defaultRingCapacity)
        std::this_thread::sleep_for(1ms);

    using Frames = std::chrono::duration<quint64, std::ratio<1, sampleRate>>;
    std::array<float, 2 * framesPerCallback> output{};
    const auto start = std::chrono::steady_clock::now();
    // A callback of 256 frames lasts 5.33 ms, and 30 s take 5,625 of them. Each deadline is
    // counted from the start rather than from the last callback, so a late wake-up does not delay
    // those that follow.
    for (Frames played{0}; played < playingTime; played += Frames(framesPerCallback)) {
        std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::nanoseconds>(played));
        engine.render(output, framesPerCallback);
    }
}

void measurePlayback(bench::Figures& figures)
{
    const auto [engine, skipped] = StemAuditionEngine::make(recordStems());
    if (!skipped.empty())
        throw Error("Some stems cannot be played.");

    engine->play();
    renderInRealTime(*engine);
    figures.limit("64 stereo stems at 48 kHz for 30 s", static_cast<double>(engine->realtimeUnderrunCount()),
                  0, "underruns");
}

} // namespace

int main()
{
    const test::Scratch scratch;
    bench::Figures figures;
    measurePeaks(figures);
    measurePlayback(figures);
    return figures.exitStatus();
}
