#include "WexlaSessionKit/Audio/AuditionProducerContext.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace wexla {
namespace {

using namespace std::chrono_literals;

constexpr auto idlePause = 1ms;
constexpr auto fullRingPause = 500us;

/// A whole change of gain takes 5 ms: long enough not to click, too short to be heard as a fade.
float gainStepAt(quint32 sampleRate)
{
    return 1.0F / static_cast<float>(std::max(sampleRate / 200, 1U));
}

} // namespace

AuditionProducerContext::AuditionProducerContext(AuditionAudioRing& ring, Setup setup)
    : m_ring(ring), m_totalFrames(setup.totalFrames), m_gainStep(gainStepAt(setup.sampleRate)),
      m_onReachedEnd(std::move(setup.onReachedEnd)), m_testFrameProduced(setup.testFrameProduced),
      m_targetGains(setup.readers.size()), m_readers(std::move(setup.readers))
{
    std::fill(m_targetGains.begin(), m_targetGains.end(), 1.0F);
}

void AuditionProducerContext::requestSeek(quint64 frame)
{
    m_currentFramePosition = frame;
    m_seekRequest = frame;
}

AuditionProducerDiagnostics AuditionProducerContext::diagnostics() const
{
    const qint64 exits = m_exitCount;
    const qint64 starts = m_startCount;
    return {starts > exits, starts, exits, m_producedFrameCount};
}

void AuditionProducerContext::run(const std::stop_token& control)
{
    ++m_startCount;
    m_gains.assign(m_targetGains.begin(), m_targetGains.end());
    // The previous producer may have read one frame more than it pushed.
    if (!hasSeekRequest())
        moveTo(m_nextFramePosition);

    while (!control.stop_requested()) {
        // In this order, a play that follows a seek cannot produce a frame from before the seek.
        const bool playing = m_playing;
        if (hasSeekRequest())
            takeSeekRequest();
        else if (playing)
            produceFrame();
        else
            std::this_thread::sleep_for(idlePause);
    }
    // The last frame pushed may have overwritten the position that a late seek announced.
    if (hasSeekRequest())
        takeSeekRequest();
    ++m_exitCount;
}

void AuditionProducerContext::close()
{
    for (StemSampleBlockReader& reader : m_readers)
        reader.close();
}

void AuditionProducerContext::takeSeekRequest()
{
    moveTo(m_seekRequest.exchange(noSeek));
    if (m_nextFramePosition >= m_totalFrames)
        m_onReachedEnd();
}

void AuditionProducerContext::moveTo(quint64 frame)
{
    m_pendingFrame.reset();
    const bool moved = seekReaders(frame);
    if (!moved)
        m_playing = false;
    setPosition(moved ? frame : m_nextFramePosition);
}

bool AuditionProducerContext::seekReaders(quint64 frame)
{
    return std::ranges::all_of(m_readers, [&](StemSampleBlockReader& reader) { return reader.seek(frame); });
}

void AuditionProducerContext::produceFrame()
{
    if (!m_pendingFrame && m_nextFramePosition < m_totalFrames)
        m_pendingFrame = mixFrame();
    if (!m_pendingFrame) {
        // Files that are shorter than their headers say end the playback too.
        setPosition(m_totalFrames);
        m_onReachedEnd();
        return;
    }
    if (!m_ring.push(m_pendingFrame->left, m_pendingFrame->right)) {
        std::this_thread::sleep_for(fullRingPause);
        return;
    }

    m_pendingFrame.reset();
    ++m_producedFrameCount;
    setPosition(m_nextFramePosition + 1);
    if (m_nextFramePosition == m_totalFrames)
        m_onReachedEnd();
    if (m_testFrameProduced)
        m_testFrameProduced->release();
}

/// Nothing when no track delivers a frame. There is no limiter: the sum may exceed full scale.
std::optional<StereoFrame> AuditionProducerContext::mixFrame()
{
    StereoFrame mix;
    bool delivered = false;
    std::array<double, 2> samples{};
    for (std::size_t track = 0; track < m_readers.size(); ++track) {
        StemSampleBlockReader& reader = m_readers[track];
        if (!reader.readFrame(samples))
            continue;

        const float gain = rampedGain(track);
        mix.left += gain * static_cast<float>(samples.front());
        mix.right += gain * static_cast<float>(samples[reader.channels() - 1]);
        delivered = true;
    }
    return delivered ? std::optional(mix) : std::nullopt;
}

float AuditionProducerContext::rampedGain(std::size_t track)
{
    float& gain = m_gains[track];
    gain = std::clamp(m_targetGains[track].load(), gain - m_gainStep, gain + m_gainStep);
    return gain;
}

void AuditionProducerContext::setPosition(quint64 frame)
{
    m_nextFramePosition = frame;
    m_currentFramePosition = frame;
}

} // namespace wexla
