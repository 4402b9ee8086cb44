#include "platform/sound/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace platform {
namespace {

/// A mixer whose output runs at the clips' own rate, so that a sample of a clip at pitch 1 is a frame of the mix.
constexpr int rate = 1000;

struct Frame {
    float left;
    float right;
};

std::vector<Frame> mixed(Mixer& mixer, int frames)
{
    std::vector<float> stereo(2 * static_cast<size_t>(frames), 99.0f);
    mixer.mix(stereo.data(), frames);
    std::vector<Frame> result;
    for (int frame = 0; frame < frames; ++frame)
        result.push_back({stereo[2 * frame], stereo[2 * frame + 1]});
    return result;
}

Mixer::Clip clipOf(const std::vector<int16_t>& samples)
{
    return {.samples = samples.data(), .length = samples.size(), .rate = rate};
}

TEST(MixerTest, AVoiceAtAGainAndPanGivesItsSamplesOnEachSideWithTheSameLoudnessEverywhere)
{
    const std::vector<int16_t> steps{8192, -16384, 16384, 0};
    struct Case {
        float pan;
        float left;
        float right;
    };
    const float half = std::numbers::sqrt2_v<float> / 2;
    for (const auto& [pan, left, right] : {Case{-1, 1, 0}, Case{0, half, half}, Case{1, 0, 1}, Case{-3, 1, 0}}) {
        SCOPED_TRACE(pan);
        Mixer mixer(rate);
        ASSERT_TRUE(mixer.change().start(1, clipOf(steps), 0, {.gain = 0.5f, .pan = pan}));
        const std::vector<Frame> frames = mixed(mixer, 6);
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_NEAR(frames[i].left, 0.5f * left * steps[i] / 32768.0f, 1e-6f) << i;
            EXPECT_NEAR(frames[i].right, 0.5f * right * steps[i] / 32768.0f, 1e-6f) << i;
        }
        // Then silence, and the voice's place is free.
        EXPECT_EQ(frames[5].left, 0);
        EXPECT_EQ(frames[5].right, 0);
        EXPECT_EQ(mixer.change().sounding(), 0);
    }

    // Between the sides, the two halves' squares add up to the whole.
    Mixer mixer(rate);
    const std::vector<int16_t> level(4, 16384);
    mixer.change().start(1, clipOf(level), 0, {.pan = 0.3f});
    const Frame frame = mixed(mixer, 1)[0];
    EXPECT_NEAR(frame.left * frame.left + frame.right * frame.right, 0.25f, 1e-5f);
    EXPECT_GT(frame.right, frame.left);
}

TEST(MixerTest, PitchChangesHowFastTheClipPlaysBetweenItsSamples)
{
    std::vector<int16_t> ramp;
    for (int i = 0; i < 100; ++i)
        ramp.push_back(static_cast<int16_t>(i * 100));

    Mixer twice(rate);
    twice.change().start(1, clipOf(ramp), 0, {.pitch = 2, .pan = -1});
    const std::vector<Frame> fast = mixed(twice, 60);
    EXPECT_NEAR(fast[10].left, ramp[20] / 32768.0f, 1e-6f);
    EXPECT_EQ(fast[50].left, 0);
    EXPECT_FALSE(twice.change().isSounding(1));

    // Half as fast lands between samples, and takes the line between them.
    Mixer slow(rate);
    slow.change().start(1, clipOf(ramp), 0, {.pitch = 0.5f, .pan = -1});
    const std::vector<Frame> frames = mixed(slow, 199);
    EXPECT_NEAR(frames[21].left, 1050 / 32768.0f, 1e-6f);
    EXPECT_TRUE(slow.change().isSounding(1));

    // A clip of another rate plays at its own speed.
    Mixer faster(2 * rate);
    faster.change().start(1, clipOf(ramp), 0, {.pan = -1});
    EXPECT_NEAR(mixed(faster, 3)[2].left, 100 / 32768.0f, 1e-6f);
}

TEST(MixerTest, ALoopWrapsFromItsLastSampleIntoItsFirstWithoutAJump)
{
    // Whole periods of a sine: a loop that is seamless as written must be seamless as played, at any pitch.
    std::vector<int16_t> sine;
    for (int i = 0; i < 200; ++i)
        sine.push_back(static_cast<int16_t>(std::lround(20000 * std::sin(2 * std::numbers::pi * i / 50))));
    for (const float pitch : {1.0f, 0.73f, 1.9f}) {
        SCOPED_TRACE(pitch);
        Mixer mixer(rate);
        mixer.change().start(1, clipOf(sine), 0, {.pitch = pitch, .pan = -1, .loop = true});
        const std::vector<Frame> frames = mixed(mixer, 1000);
        float jump = 0;
        for (size_t i = 1; i < frames.size(); ++i)
            jump = std::max(jump, std::abs(frames[i].left - frames[i - 1].left));
        // The steepest step of the sine itself, at its pitch.
        EXPECT_LT(jump, 20000 / 32768.0f * 2 * std::numbers::pi_v<float> / 50 * pitch * 1.05f);
        EXPECT_TRUE(mixer.change().isSounding(1));
    }

    // Started past its end, a loop starts where it has come round to.
    Mixer mixer(rate);
    mixer.change().start(1, clipOf(sine), 0.225f, {.pan = -1, .loop = true});
    EXPECT_NEAR(mixed(mixer, 1)[0].left, sine[25] / 32768.0f, 1e-6f);
}

// A voice cut off or turned down in the middle of a wave clicks; over one block it is a slope.
TEST(MixerTest, AnEndedOrTurnedDownVoiceGoesThereOverOneBlock)
{
    const std::vector<int16_t> level(1000, 16384);
    Mixer mixer(rate);
    mixer.change().start(1, clipOf(level), 0, {.pan = -1});
    mixed(mixer, 10);
    mixer.change().adjust(1, {.gain = 0.5f, .pan = -1});
    const std::vector<Frame> lower = mixed(mixer, 10);
    EXPECT_NEAR(lower[4].left, 0.5f - 0.025f * 5, 1e-6f);
    EXPECT_NEAR(lower[9].left, 0.25f, 1e-6f);

    mixer.change().end(1);
    EXPECT_FALSE(mixer.change().isSounding(1));
    // Its samples are still read while it fades, and only then may their owner let them go.
    EXPECT_TRUE(mixer.change().reads(level.data()));
    const std::vector<Frame> ending = mixed(mixer, 10);
    EXPECT_NEAR(ending[4].left, 0.25f - 0.025f * 5, 1e-6f);
    EXPECT_NEAR(ending[9].left, 0, 1e-6f);
    EXPECT_FALSE(mixer.change().reads(level.data()));
    EXPECT_EQ(mixed(mixer, 10)[0].left, 0);
}

TEST(MixerTest, HasSixtyFourVoicesAndTheNextWaitsForOneToEnd)
{
    const std::vector<int16_t> tone(10, 100);
    const std::vector<int16_t> hum(1000, 100);
    Mixer mixer(rate);
    {
        Mixer::Changes changes = mixer.change();
        EXPECT_TRUE(changes.start(1, clipOf(tone), 0, {}));
        for (int id = 2; id <= Mixer::voices; ++id)
            EXPECT_TRUE(changes.start(id, clipOf(hum), 0, {}));
        EXPECT_FALSE(changes.start(100, clipOf(hum), 0, {}));
        EXPECT_EQ(changes.sounding(), Mixer::voices);
    }
    // The short one ends by itself and leaves its place to the one that waited.
    mixed(mixer, 20);
    EXPECT_FALSE(mixer.change().isSounding(1));
    EXPECT_TRUE(mixer.change().start(100, clipOf(hum), 0, {}));

    mixer.change().end(2);
    EXPECT_FALSE(mixer.change().isSounding(2));
    EXPECT_EQ(mixer.change().sounding(), Mixer::voices - 1);

    // Nothing to play starts nothing, and neither does a clip that is already over.
    EXPECT_FALSE(mixer.change().start(101, {}, 0, {}));
    EXPECT_FALSE(mixer.change().start(102, clipOf(tone), 1, {}));
}

TEST(MixerTest, ASumPastFullScaleIsTurnedDownUnderTheCeilingAndComesBack)
{
    const std::vector<int16_t> loud(2000, 30000);
    Mixer mixer(rate);
    for (int id = 1; id <= 8; ++id)
        mixer.change().start(id, clipOf(loud), 0, {.pan = 0});
    const std::vector<Frame> frames = mixed(mixer, 1000);
    for (const Frame& frame : frames) {
        EXPECT_LE(std::abs(frame.left), Mixer::ceiling + 1e-6f);
        EXPECT_LE(std::abs(frame.right), Mixer::ceiling + 1e-6f);
    }
    EXPECT_NEAR(frames.back().left, Mixer::ceiling, 1e-3f);

    // Once the loud ones end, a quiet voice comes back to its own loudness.
    for (int id = 1; id <= 8; ++id)
        mixer.change().end(id);
    const std::vector<int16_t> quiet(4000, 3000);
    mixer.change().start(20, clipOf(quiet), 0, {.pan = -1});
    EXPECT_LE(mixed(mixer, 2000)[0].left, Mixer::ceiling + 1e-6f);
    EXPECT_NEAR(mixed(mixer, 2000).back().left, 3000 / 32768.0f, 1e-5f);
}

// A sum that passes the ceiling is turned down as it comes, a decibel under full scale: its crests are never cut flat
// at the ceiling sample after sample as they rise, which is heard as a click.
TEST(MixerTest, ALoudSumIsTurnedDownAheadOfItsPeaksAndNeverHeldFlatAtTheCeiling)
{
    constexpr int outputRate = 48000;
    const auto clipAt = [](const std::vector<int16_t>& samples) {
        return Mixer::Clip{.samples = samples.data(), .length = samples.size(), .rate = outputRate};
    };
    EXPECT_LE(Mixer::ceiling, std::pow(10.0f, -1 / 20.0f));

    // Two tones that together crest at 1.3 of full scale, from a little way into the block: the limiter sees no further
    // than the block that it is given, so a peak in its first millisecond and a half is turned down at once.
    std::vector<int16_t> tone(4800);
    for (size_t i = 200; i < tone.size(); ++i) {
        const double time = static_cast<double>(i - 200) / outputRate;
        tone[i] = static_cast<int16_t>(30000 * std::sin(2 * std::numbers::pi * 440 * time));
    }
    Mixer chord(outputRate);
    chord.change().start(1, clipAt(tone), 0, {});
    chord.change().start(2, clipAt(tone), 0, {});
    int run = 0;
    int longest = 0;
    float loudest = 0;
    for (const Frame& frame : mixed(chord, 4000)) {
        loudest = std::max(loudest, std::abs(frame.left));
        run = std::abs(frame.left) >= Mixer::ceiling - 2e-6f ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    EXPECT_LE(loudest, Mixer::ceiling + 1e-6f);
    EXPECT_GT(loudest, Mixer::ceiling - 0.01f);
    EXPECT_LE(longest, 1) << "frames held at the ceiling in a row";

    // A lone peak amid quiet sound: the gain slopes down to what it needs over the frames before it, not at it.
    std::vector<int16_t> click(2000, 3000);
    click[1000] = 30000;
    Mixer mixer(outputRate);
    mixer.change().start(1, clipAt(click), 0, {.gain = 2, .pan = -1});
    const std::vector<Frame> frames = mixed(mixer, 1500);
    const auto gainAt = [&](size_t frame) { return frames[frame].left / (2 * click[frame] / 32768.0f); };
    EXPECT_NEAR(frames[1000].left, Mixer::ceiling, 1e-4f);
    EXPECT_NEAR(gainAt(900), 1, 1e-4f);
    const float needed = Mixer::ceiling / (2 * 30000 / 32768.0f);
    float steepest = 0;
    for (size_t frame = 901; frame <= 1000; ++frame)
        steepest = std::max(steepest, gainAt(frame - 1) - gainAt(frame));
    EXPECT_LT(gainAt(999), 1 - (1 - needed) / 2);
    EXPECT_LT(steepest, (1 - needed) / 20) << "the gain fell at once";
}

} // namespace
} // namespace platform
