#pragma once

#include "WexlaSessionKit/Audio/AuditionAudioRing.h"
#include "WexlaSessionKit/Audio/StemSampleBlockReader.h"

#include <QSemaphore>

#include <atomic>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace wexla {

struct AuditionProducerDiagnostics {
    bool running = false;
    qint64 startCount = 0;
    qint64 exitCount = 0;
    qint64 producedFrameCount = 0;
};

/// The mixing side of the audition engine: reads a frame from every stem, mixes them to stereo and
/// pushes the result into the ring. It outlives the threads that run it, and so keeps its position.
class AuditionProducerContext {
public:
    struct Setup {
        std::vector<StemSampleBlockReader> readers;
        quint32 sampleRate = 0;
        quint64 totalFrames = 0;
        /// Called on the producer's thread when there is nothing left to mix.
        std::function<void()> onReachedEnd;
        /// Released once for each frame pushed, if given.
        QSemaphore* testFrameProduced = nullptr;
    };

    AuditionProducerContext(AuditionAudioRing& ring, Setup setup);

    // For any thread: these only touch atomic cells.
    void setPlaying(bool playing) { m_playing = playing; }
    bool isPlaying() const noexcept { return m_playing; }
    void setTargetGain(std::size_t track, float gain) { m_targetGains[track] = gain; }
    void requestSeek(quint64 frame);
    bool hasSeekRequest() const { return m_seekRequest != noSeek; }
    /// The frame that will be mixed next.
    quint64 currentFramePosition() const noexcept { return m_currentFramePosition; }
    AuditionProducerDiagnostics diagnostics() const;

    /// The body of the producer's thread, of which there is at most one at a time.
    void run(const std::stop_token& control);
    /// Only while no producer runs.
    void close();

private:
    static constexpr quint64 noSeek = ~quint64{0};

    void takeSeekRequest();
    void moveTo(quint64 frame);
    bool seekReaders(quint64 frame);
    void produceFrame();
    std::optional<StereoFrame> mixFrame();
    float rampedGain(std::size_t track);
    void setPosition(quint64 frame);

    AuditionAudioRing& m_ring;
    const quint64 m_totalFrames;
    /// The largest change of a gain from one frame to the next.
    const float m_gainStep;
    const std::function<void()> m_onReachedEnd;
    QSemaphore* const m_testFrameProduced;

    std::vector<std::atomic<float>> m_targetGains;
    std::atomic<bool> m_playing = false;
    std::atomic<quint64> m_seekRequest = noSeek;
    std::atomic<quint64> m_currentFramePosition = 0;
    std::atomic<qint64> m_startCount = 0;
    std::atomic<qint64> m_exitCount = 0;
    std::atomic<qint64> m_producedFrameCount = 0;

    // The producer's own.
    std::vector<StemSampleBlockReader> m_readers;
    std::vector<float> m_gains;
    quint64 m_nextFramePosition = 0;
    /// Mixed, and waiting for room in the ring.
    std::optional<StereoFrame> m_pendingFrame;
};

} // namespace wexla
