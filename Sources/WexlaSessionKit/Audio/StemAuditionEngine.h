#pragma once

#include "WexlaSessionKit/Audio/AuditionProducerContext.h"
#include "WexlaSessionKit/Audio/AuditionState.h"
#include "WexlaSessionKit/Audio/AuditionTrack.h"
#include "WexlaSessionKit/Audio/StemAuditionError.h"

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace wexla {

struct AuditionFrame {
    qint64 trackID = 0;
    /// One per channel and unscaled; none when the track delivered no frame.
    std::vector<double> samples;
    /// For the host to apply.
    double gainApplied = 0;

    bool operator==(const AuditionFrame&) const = default;
};

struct SkippedTrack {
    enum class Reason { missingWAVFormat, missingDataChunk };

    qint64 id = 0;
    Reason reason = Reason::missingWAVFormat;
    QString canonicalPath;

    bool operator==(const SkippedTrack&) const = default;
};

constexpr auto enumCases(SkippedTrack::Reason)
{
    return std::to_array<EnumCase<SkippedTrack::Reason>>({
        {SkippedTrack::Reason::missingWAVFormat, "missingWAVFormat"},
        {SkippedTrack::Reason::missingDataChunk, "missingDataChunk"},
    });
}

/// Plays the stems of a session together, on one timeline, with solo and mute.
///
/// A producer thread mixes ahead into a lock-free ring, which the host's audio callback drains through
/// `render`. A host that mixes for itself pulls raw frames through `tick` instead. Everything but
/// `render` may be called from any thread.
class StemAuditionEngine {
public:
    static constexpr std::size_t defaultRingCapacity = 8192;

    struct Made {
        std::unique_ptr<StemAuditionEngine> engine;
        std::vector<SkippedTrack> skipped;
    };

    /// An engine for those tracks whose headers are complete. Throws as the constructor does.
    static Made make(const std::vector<AuditionTrack>& tracks);

    /// Takes mono and stereo tracks of one sample rate. Throws a `StemAuditionError` or a
    /// `StemSampleBlockReader::OpenError`.
    explicit StemAuditionEngine(std::vector<AuditionTrackInput> tracks,
                                std::size_t realtimeRingCapacity = defaultRingCapacity,
                                QSemaphore* testFrameProduced = nullptr);
    ~StemAuditionEngine();

    const std::vector<AuditionTrackInput>& tracks() const { return m_tracks; }
    quint32 sampleRate() const { return m_tracks.front().format.sampleRate; }
    /// Of the longest track.
    quint64 totalFrames() const { return m_totalFrames; }
    AuditionState state() const;
    AuditionProducerDiagnostics producerDiagnostics() const { return m_producerContext.diagnostics(); }

    /// At the end, starts again from the beginning.
    void play();
    void pause();
    /// Ends the producer's thread and keeps the position.
    void stop();
    /// Frames that are in the ring already are still rendered.
    void seek(quint64 frame);
    /// For good: nothing plays afterwards.
    void close();

    void setSolo(qint64 trackID, bool on);
    void setMute(qint64 trackID, bool on);
    /// The gain that the track has or is ramping to; 0 for an unknown track.
    double gain(qint64 trackID) const;

    // Safe on the audio thread: these four neither lock nor allocate.
    /// Planar stereo, as `AuditionAudioRing::render` describes it.
    std::size_t render(std::span<float> output, std::size_t frames) noexcept;
    qint64 realtimeUnderrunCount() const noexcept { return m_realtimeRing.underruns(); }
    /// Ahead of what is heard by the frames in the ring.
    quint64 realtimeFramePosition() const noexcept { return m_producerContext.currentFramePosition(); }
    bool isRealtimePlaybackActive() const noexcept { return m_producerContext.isPlaying(); }

    /// While playing, the next frames: a row for each, with an element for each track. It opens every
    /// file anew, so it is for occasional use.
    std::vector<std::vector<AuditionFrame>> tick(qint64 frames);

private:
    std::optional<std::size_t> indexOf(qint64 trackID) const;
    void setTrackFlag(qint64 trackID, bool AuditionTrackState::*flag, bool on);
    void finishTick(quint64 start, quint64 end);
    void publishReachedEnd();

    // With the state lock held.
    void publishTargetGains();
    void moveTo(quint64 frame);
    void setTransport(AuditionTransport transport);

    // With the lifecycle lock held.
    bool startRealtimeProducer();
    void stopTransportAndProducer();
    void cancelRealtimeProducerAndWait();

    const std::vector<AuditionTrackInput> m_tracks;
    const quint64 m_totalFrames;

    /// Never held while waiting or reading. Commands reach the producer only under it, so that they
    /// arrive in the order in which they changed the state.
    mutable std::mutex m_stateLock;
    AuditionState m_state;
    /// Where `tick` goes on. The producer reaches the end of a short stem at once, even if nobody
    /// renders, and that must not take the frames away from a host that pulls.
    quint64 m_tickPosition = 0;

    AuditionAudioRing m_realtimeRing;
    AuditionProducerContext m_producerContext;

    /// Taken before the state lock and never by the producer, which is joined under it.
    std::mutex m_lifecycleLock;
    std::jthread m_producer;
    bool m_closed = false;
};

} // namespace wexla
