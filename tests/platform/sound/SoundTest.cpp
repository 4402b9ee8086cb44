/*
 * Checks the path from a sound's name to what is heard. A name picks a family, a family and a name
 * are synthesised into samples, and a clip holds either those or a decoded recording. A source
 * then plays its clip by the frame clock and scales its volume by the distance to the listener.
 */
#include "platform/sound/SoundClip.h"
#include "platform/sound/SoundListener.h"
#include "platform/sound/SoundSource.h"
#include "platform/sound/Sounds.h"
#include "platform/sound/synth/Synthesis.h"
#include "tests/support/SceneTest.h"

#include <algorithm>

namespace casino {
namespace {

using SoundTest = SceneTest;

TEST(SoundFamilies, NamesChooseTheirFamily)
{
    // Many names hold the words of another family: "WindowVolcano" begins like a win yet is a
    // chime, and "rollup_bonus_end" must not fall in with "rollup_bonus_loop".
    const std::pair<const char*, const char*> cases[] = {{"reel_stop", "stop"}, {"spin_reel", "spin"},
        {"rollup_bonus_loop", "rollup"}, {"rollup_bonus_end", "rollup_end"}, {"wheel_rollup_term", "rollup_end"},
        {"reelspin_base", "music"}, {"BonusBg2TIBB", "music"}, {"prespin_idle_loop", "calm_music"},
        {"BonusIntroVOTiger", "voice"}, {"reveal_not_chosen", "miss"}, {"minimenuopen0", "click"},
        {"show_payline_base", "win"}, {"WindowVolcano", "chime"}, {"", "chime"}};
    for (const auto& [name, family] : cases)
        EXPECT_EQ(soundFamilyName(soundFamilyOf(name)), family) << name;
}

TEST(SoundFamilies, EachIsAudibleOfItsStatedLengthAndEndsWithoutACrack)
{
    // CalmMusic is taken as the highest value of the enum, so a family numbered after it would go
    // unchecked.
    for (int i = 0; i <= static_cast<int>(SoundFamily::CalmMusic); ++i) {
        const auto family = static_cast<SoundFamily>(i);
        SCOPED_TRACE(soundFamilyName(family));
        const Samples samples = synth::synthesise(family, "any");
        EXPECT_NEAR(samples.size(), soundFamilySeconds(family) * sampleRate, 1);
        EXPECT_GT(std::ranges::max(samples), 3000);
        // A loop jumps from the last sample to the first, and a wide step there is heard as a
        // click.
        EXPECT_NEAR(samples.back(), samples.front(), 1500);
    }
    // The name varies the sound within a family.
    EXPECT_NE(synth::synthesise(SoundFamily::Sparkle, "one"), synth::synthesise(SoundFamily::Sparkle, "two"));
}

TEST_F(SoundTest, PlayPositionFollowsTheClockThroughDelayPitchAndLoops)
{
    frameSeconds = 0.25;
    const auto source = spawn<SoundSource>();
    source->clip = SoundClip::load("Sounds/fanfare/horns");
    source->setLoop(true);
    source->play(0.5f);
    frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);

    frames(3);
    source->setPitch(2);
    frames(4);
    // The delay uses up two of the first four frames, leaving 0.5 s played; four more at double
    // pitch add 2 s. At 2.5 s, a clip of 2 s has wrapped round to 0.5.
    EXPECT_FLOAT_EQ(source->time(), 0.5f);

    source->setLoop(false);
    // Two frames at double pitch reach 1.5 s of the 2, and the third reaches the end.
    frames(2);
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_FALSE(source->isPlaying());
    // Looping round and changing pitch count as no further play.
    EXPECT_EQ(Sounds::instance().played(), List<std::string>{"horns"});
}

TEST_F(SoundTest, ASpatialSoundFadesWithDistance)
{
    spawn<SoundListener>();
    const auto source = spawn<SoundSource>();
    source->maxDistance = 400;
    source->transform()->setPosition({300, 0, 0});
    EXPECT_EQ(source->audibleVolume(), 1);
    source->spatialBlend = 1;
    // At 300 of 400 units, a quarter of the range is left.
    EXPECT_EQ(source->audibleVolume(), 0.25f);
}

TEST_F(SoundTest, ARecordingIsDecodedAndACorruptOneIsReplaced)
{
    using namespace std::string_literals;
    // 8,000 bytes of 8-bit mono at 8 kHz.
    const std::string header = "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"
                               "data\x40\x1f\0\0"s;
    EXPECT_NEAR(SoundClip::fromWave("hum", header + std::string(8000, '\x90'))->length(), 1, 0.05f);

    expectError("\"noise\" is not a WAV file");
    // Twenty bytes end just after the format chunk's length, before any of its fields.
    EXPECT_GT(SoundClip::fromWave("noise", header.substr(0, 20))->length(), 0);

    // A header that claims gigabytes which are not there is damaged, and nothing is reserved for them.
    std::string boasting = header + std::string(200, '\x90');
    boasting.replace(40, 4, "\0\0\0\xd8");
    expectError("\"boast\" is not a WAV file");
    EXPECT_GT(SoundClip::fromWave("boast", boasting)->length(), 0);
}

} // namespace
} // namespace casino
