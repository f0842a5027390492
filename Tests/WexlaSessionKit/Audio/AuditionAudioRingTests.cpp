/*
 * Checks the ring that carries stereo frames from a thread that pushes to one that renders. Frames
 * go in as left and right pairs and come out planar, all left samples before all right ones. The
 * last test runs both sides at once; the others fill and drain the ring on one thread.
 */
#include "Helpers/Testing.h"
#include "WexlaSessionKit/Audio/AuditionAudioRing.h"

#include <thread>

namespace wexla::test {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(AuditionAudioRing, RendersPlanarFramesAndPadsAnUnderrunWithSilence)
{
    AuditionAudioRing ring(3, 5);
    std::vector<float> output(4, 9);
    for (const float sample : {1, 2, 3})
        EXPECT_TRUE(ring.push(sample, -sample));
    // The ring is full at three frames. The refused one is dropped, and the frames already held
    // stay as they were.
    EXPECT_FALSE(ring.push(4, -4));

    EXPECT_EQ(ring.render(output, 2), 2U);
    EXPECT_THAT(output, ElementsAre(1, 2, -1, -2));
    EXPECT_EQ(ring.underruns(), 0);

    // One frame is left where two are wanted, so each channel gets it and then a zero.
    EXPECT_EQ(ring.render(output, 2), 1U);
    EXPECT_THAT(output, ElementsAre(3, 0, -3, 0));
    EXPECT_EQ(ring.render(output, 0), 0U);
    // Only the short render counts as an underrun, not the request for no frames.
    EXPECT_EQ(ring.underruns(), 1);
}

TEST(AuditionAudioRing, AnOutputThatIsTooSmallIsSilencedAndLosesNoFrame)
{
    AuditionAudioRing ring(4);
    ring.push(1, -1);
    std::vector<float> output(3, 9);

    // Two stereo frames need four samples and there is room for three. The frame stays in the ring
    // for the next call.
    EXPECT_EQ(ring.render(output, 2), 0U);
    EXPECT_THAT(output, Each(0));
    EXPECT_EQ(ring.render(output, 1), 1U);
    EXPECT_THROW(AuditionAudioRing(0), Error);
}

TEST(AuditionAudioRing, EveryFrameCrossesBetweenThreadsWholeAndInOrder)
{
    constexpr int frameCount = 50'000;
    constexpr std::size_t block = 48;
    // 509 is not a multiple of the block of 48, so blocks wrap around the end at changing places.
    AuditionAudioRing ring(509);
    // Declared after the ring, the thread is joined before the ring is destroyed.
    const std::jthread producer([&] {
        for (int frame = 0; frame < frameCount; ++frame) {
            while (!ring.push(static_cast<float>(frame), static_cast<float>(-frame)))
                std::this_thread::yield();
        }
    });

    int wrongFrames = 0;
    std::array<float, 2 * block> output{};
    for (int next = 0; next < frameCount;) {
        const std::size_t delivered = ring.render(output, block);
        // The left sample gives the frame's number, which a float holds exactly in this range, and
        // the right one is its negative. A lost, repeated or half-written frame therefore shows up
        // as a mismatch.
        for (std::size_t index = 0; index < delivered; ++index, ++next)
            wrongFrames +=
                output[index] != static_cast<float>(next) || output[block + index] != -output[index];
        if (delivered == 0)
            std::this_thread::yield();
    }
    EXPECT_EQ(wrongFrames, 0);
}

} // namespace
} // namespace wexla::test
