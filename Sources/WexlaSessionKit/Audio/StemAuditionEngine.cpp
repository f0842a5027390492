/*
 * Puts a set of stems on one timeline and keeps the play state shared by two ways of listening: a
 * producer thread that fills the ring behind `render`, and `tick`, which reads raw frames from the
 * files itself. `make` drops tracks with incomplete headers and hands the rest to the constructor,
 * which validates them and opens the producer's readers. Transport calls change `m_state` and pass
 * the change on to the producer context under the same state lock. Whatever starts or joins the
 * thread takes the lifecycle lock first.
 */
#include "WexlaSessionKit/Audio/StemAuditionEngine.h"

#include "Support/Collections.h"
#include "WexlaSessionKit/Audio/AuditionStateProjection.h"

#include <algorithm>

namespace wexla {
namespace {

using Inputs = std::vector<AuditionTrackInput>;
using Readers = std::vector<StemSampleBlockReader>;
using Rows = std::vector<std::vector<AuditionFrame>>;

void requireMonoOrStereo(const AuditionTrackInput& track)
{
    if (track.format.channels != 1 && track.format.channels != 2)
        throw StemAuditionError::unsupportedChannelCount(track.id, track.format.channels);
}

Inputs validated(Inputs tracks)
{
    if (tracks.empty())
        throw StemAuditionError::noTracks();

    const auto rates =
        mapped<std::vector<quint32>>(tracks, [](const auto& track) { return track.format.sampleRate; });
    // The rate is compared before the channels are checked, so a track that fails both is reported
    // as a rate mismatch.
    for (const AuditionTrackInput& track : tracks) {
        if (track.format.sampleRate != rates.front())
            throw StemAuditionError::sampleRateMismatch(rates);
        requireMonoOrStereo(track);
    }
    return tracks;
}

// A known format without a data offset counts as a missing data chunk. With both absent the format
// is blamed, and so is an absent sample count.
std::optional<SkippedTrack::Reason> reasonToSkip(const AuditionTrack& track)
{
    if (track.format && !track.dataOffset)
        return SkippedTrack::Reason::missingDataChunk;
    if (!track.format || track.format->channels == 0 || track.format->blockAlign == 0 || !track.sampleCount)
        return SkippedTrack::Reason::missingWAVFormat;
    return std::nullopt;
}

Readers openReaders(const Inputs& tracks)
{
    return mapped<Readers>(tracks, &AuditionTrackInput::openReader);
}

// One gain per track, in track order. The audibility test sees the states of all tracks, so a flag
// on one can change the gain of another.
std::vector<float> targetGains(const std::vector<AuditionTrackState>& states)
{
    std::vector<float> gains;
    for (qint64 index = 0; index < std::ssize(states); ++index)
        gains.push_back(AuditionStateProjection::isTrackAudible(states, index) ? 1.0F : 0.0F);
    return gains;
}

/// Nothing if a file cannot be opened or positioned.
std::optional<Rows> readRows(const Inputs& tracks, const std::vector<float>& gains, quint64 start,
                             quint64 end)
{
    auto readers = attempt([&] { return openReaders(tracks); });
    if (!readers || !std::ranges::all_of(*readers, [&](auto& reader) { return reader.seek(start); }))
        return std::nullopt;

    // One row per frame, each with one element per track. A stem shorter than the timeline gives
    // empty samples, so a row keeps its width and the indexes still match the tracks.
    Rows rows(end - start);
    for (std::vector<AuditionFrame>& row : rows) {
        for (std::size_t index = 0; index < tracks.size(); ++index) {
            row.push_back({.trackID = tracks[index].id,
                           .samples = (*readers)[index].readFrame().value_or(std::vector<double>{}),
                           .gainApplied = gains[index]});
        }
    }
    return rows;
}

} // namespace

StemAuditionEngine::Made StemAuditionEngine::make(const std::vector<AuditionTrack>& tracks)
{
    Inputs kept;
    std::vector<SkippedTrack> skipped;
    std::vector<quint32> distinctRates;
    for (const AuditionTrack& track : tracks) {
        if (const auto reason = reasonToSkip(track)) {
            skipped.push_back({track.id, *reason, track.path});
            continue;
        }
        // The result is dereferenced untested, so `reasonToSkip` has to come first. Zero channels
        // only skip a track, but six, say, make the whole call throw.
        kept.push_back(*track.input());
        requireMonoOrStereo(kept.back());
        if (!contains(distinctRates, track.format->sampleRate))
            distinctRates.push_back(track.format->sampleRate);
    }
    if (distinctRates.size() > 1)
        throw StemAuditionError::sampleRateMismatch(distinctRates);
    // If every track was skipped, `kept` is empty and the constructor throws `noTracks`.
    return {std::make_unique<StemAuditionEngine>(std::move(kept)), std::move(skipped)};
}

// The members are initialised in the order of their declaration, and each step needs the one
// before: `validated` rules out an empty list, for which `max` and `sampleRate()` would be
// undefined, and the producer context takes a reference to the finished ring. No thread runs until
// `play`.
StemAuditionEngine::StemAuditionEngine(Inputs tracks, std::size_t realtimeRingCapacity,
                                       QSemaphore* testFrameProduced)
    : m_tracks(validated(std::move(tracks))),
      m_totalFrames(std::ranges::max(m_tracks, {}, &AuditionTrackInput::sampleCount).sampleCount),
      m_state{.trackStates = std::vector<AuditionTrackState>(m_tracks.size()),
              .sampleRate = sampleRate(),
              .totalFrames = m_totalFrames},
      m_realtimeRing(realtimeRingCapacity),
      m_producerContext(m_realtimeRing, {.readers = openReaders(m_tracks),
                                         .sampleRate = sampleRate(),
                                         .totalFrames = m_totalFrames,
                                         .onReachedEnd = [this] { publishReachedEnd(); },
                                         .testFrameProduced = testFrameProduced})
{}

StemAuditionEngine::~StemAuditionEngine()
{
    close();
}

AuditionState StemAuditionEngine::state() const
{
    const std::scoped_lock lock(m_stateLock);
    return m_state;
}

void StemAuditionEngine::play()
{
    const std::scoped_lock lifecycle(m_lifecycleLock);
    if (!startRealtimeProducer())
        return;

    const std::scoped_lock lock(m_stateLock);
    // The end is tested first because the transport can still read playing there:
    // `publishReachedEnd` leaves it as it is. With 1000 frames and the position at 1000, `play`
    // therefore rewinds to 0 instead of returning early.
    if (m_state.framePosition >= m_totalFrames)
        moveTo(0);
    else if (m_state.transport == AuditionTransport::playing)
        return;
    m_state.lastTickReachedEnd = false;
    setTransport(AuditionTransport::playing);
}

void StemAuditionEngine::pause()
{
    const std::scoped_lock lock(m_stateLock);
    if (m_state.transport == AuditionTransport::playing)
        setTransport(AuditionTransport::paused);
}

void StemAuditionEngine::stop()
{
    const std::scoped_lock lifecycle(m_lifecycleLock);
    stopTransportAndProducer();
}

void StemAuditionEngine::seek(quint64 frame)
{
    const std::scoped_lock lock(m_stateLock);
    // Seeking back from the end does not resume by itself, even if the transport still reads
    // playing. With 1000 frames, `seek(200)` stops at 200 when the position was 1000, but plays on
    // when it was 500.
    if (m_state.framePosition >= m_totalFrames && frame < m_totalFrames)
        setTransport(AuditionTransport::stopped);
    moveTo(std::min(frame, m_totalFrames));
}

void StemAuditionEngine::close()
{
    const std::scoped_lock lifecycle(m_lifecycleLock);
    stopTransportAndProducer();
    // The thread is joined by now, so it no longer runs in the context that is being closed.
    m_producerContext.close();
    m_closed = true;
}

void StemAuditionEngine::setSolo(qint64 trackID, bool on)
{
    setTrackFlag(trackID, &AuditionTrackState::solo, on);
}

void StemAuditionEngine::setMute(qint64 trackID, bool on)
{
    setTrackFlag(trackID, &AuditionTrackState::mute, on);
}

double StemAuditionEngine::gain(qint64 trackID) const
{
    const auto index = indexOf(trackID);
    return index ? targetGains(state().trackStates)[*index] : 0.0;
}

std::size_t StemAuditionEngine::render(std::span<float> output, std::size_t frames) noexcept
{
    return m_realtimeRing.render(output, frames);
}

Rows StemAuditionEngine::tick(qint64 frames)
{
    std::unique_lock lock(m_stateLock);
    if (m_state.transport != AuditionTransport::playing || frames < 1)
        return {};
    // Position and gains are taken under one lock, so that they belong to the same moment.
    const quint64 start = m_tickPosition;
    const std::vector<float> gains = targetGains(m_state.trackStates);
    lock.unlock();

    // The position never exceeds the total, so the subtraction cannot wrap. With 1000 frames in
    // all, 900 done and 512 asked for, the end is 1000 and 100 rows come back.
    const quint64 end = start + std::min(static_cast<quint64>(frames), m_totalFrames - start);
    auto rows = readRows(m_tracks, gains, start, end);
    if (!rows || rows->empty())
        return {};
    // Only a successful read moves the position; after a failed one the next call tries the same
    // frames again.
    finishTick(start, end);
    return std::move(*rows);
}

std::optional<std::size_t> StemAuditionEngine::indexOf(qint64 trackID) const
{
    const auto found = std::ranges::find(m_tracks, trackID, &AuditionTrackInput::id);
    if (found == m_tracks.end())
        return std::nullopt;
    return found - m_tracks.begin();
}

void StemAuditionEngine::setTrackFlag(qint64 trackID, bool AuditionTrackState::*flag, bool on)
{
    // An unknown track is ignored.
    if (const auto index = indexOf(trackID)) {
        const std::scoped_lock lock(m_stateLock);
        m_state.trackStates[*index].*flag = on;
        publishTargetGains();
    }
}

void StemAuditionEngine::finishTick(quint64 start, quint64 end)
{
    const std::scoped_lock lifecycle(m_lifecycleLock);
    std::unique_lock lock(m_stateLock);
    // A seek made while the files were being read holds.
    if (m_tickPosition != start)
        return;

    m_tickPosition = end;
    m_state.framePosition = end;
    m_state.lastTickReachedEnd = end == m_totalFrames;
    if (m_state.lastTickReachedEnd) {
        setTransport(AuditionTransport::stopped);
        // The producer may be waiting for the state lock in `publishReachedEnd`, so joining it
        // with that lock held would deadlock.
        lock.unlock();
        cancelRealtimeProducerAndWait();
    }
}

// Called back by the producer context. It must not take the lifecycle lock, which is held by
// whoever joins the producer.
void StemAuditionEngine::publishReachedEnd()
{
    const std::scoped_lock lock(m_stateLock);
    // The user has left the end already, and may be playing again.
    if (m_producerContext.hasSeekRequest())
        return;

    m_state.framePosition = m_totalFrames;
    m_state.lastTickReachedEnd = true;
    // This bypasses `setTransport` on purpose: `m_state.transport` stays playing, and `tick` goes
    // on delivering frames from its own position.
    m_producerContext.setPlaying(false);
}

void StemAuditionEngine::publishTargetGains()
{
    const std::vector<float> gains = targetGains(m_state.trackStates);
    for (std::size_t index = 0; index < gains.size(); ++index)
        m_producerContext.setTargetGain(index, gains[index]);
}

// Moves the pulled and the produced timeline together. `finishTick` does not use it, so pulling
// frames never repositions the producer.
void StemAuditionEngine::moveTo(quint64 frame)
{
    m_tickPosition = frame;
    m_state.framePosition = frame;
    m_state.lastTickReachedEnd = false;
    m_producerContext.requestSeek(frame);
}

void StemAuditionEngine::setTransport(AuditionTransport transport)
{
    m_state.transport = transport;
    m_producerContext.setPlaying(transport == AuditionTransport::playing);
}

bool StemAuditionEngine::startRealtimeProducer()
{
    // A paused producer is still joinable and is used again; after a stop it has been joined, and
    // a new thread starts.
    if (!m_closed && !m_producer.joinable())
        m_producer = std::jthread([this](const std::stop_token& control) { m_producerContext.run(control); });
    return !m_closed;
}

void StemAuditionEngine::stopTransportAndProducer()
{
    // The producer goes first, so that it cannot report an end after the stop.
    cancelRealtimeProducerAndWait();

    const std::scoped_lock lock(m_stateLock);
    setTransport(AuditionTransport::stopped);
    m_state.lastTickReachedEnd = false;
}

// The state lock must be free here. A second call finds nothing to join and returns.
void StemAuditionEngine::cancelRealtimeProducerAndWait()
{
    if (m_producer.joinable()) {
        m_producer.request_stop();
        m_producer.join();
    }
}

} // namespace wexla
