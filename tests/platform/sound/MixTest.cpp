#include "platform/sound/synth/Mix.h"
#include "platform/base/Hashes.h"
#include "platform/sound/synth/Instrument.h"
#include "platform/sound/synth/Tunes.h"
#include "platform/sound/synth/Variation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace platform::synth {
namespace {

uint32_t fingerprintOf(const Samples& samples)
{
    return crc32Of(std::string_view(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t)));
}

Samples tune(void (*compose)(Mix&, Variation&), float seconds, std::string_view name)
{
    Mix mix(seconds, false);
    Variation variation(name);
    compose(mix, variation);
    return mix.finish(0.4f);
}

/// Notes ringing past the end of a mix that wraps, and an echo longer than the mix itself, which wraps more than once.
Samples wrappedEchoes()
{
    Mix mix(0.5f, true);
    mix.note(bell, 0.35f, 0.3f, 4);
    mix.note(harp, 0.1f, 0.2f, 9, 0.5f);
    mix.hiss(0.45f, 0.1f, 3000, 0.5f);
    mix.echo(0.12f, 0.3f);
    mix.echo(0.62f, 0.2f);
    return mix.finish(0.5f);
}

// The echo works within the mix, where it had copied the whole of it first (a tune's 2.5 MB more while it was made).
// Every sample of what it makes is what it made before: these are the fingerprints of the copying echo's sounds.
TEST(MixTest, AnEchoWithinTheMixSoundsAsTheCopyingOneDid)
{
    const struct {
        const char* name;
        Samples samples;
        uint32_t before;
    } cases[] = {
        {"lively", tune(composeLivelyTune, 2, "reelspin_base"), 0xb48345d2u},
        {"calm", tune(composeCalmTune, 2.5f, "prespin_idle_loop"), 0x784fb88eu},
        {"wrapped", wrappedEchoes(), 0xbba36c0eu},
    };
    for (const auto& [name, samples, before] : cases)
        EXPECT_EQ(fingerprintOf(samples), before) << name << std::hex << " 0x" << fingerprintOf(samples);
}

// An echo further than a mix that does not wrap rings wholly past its end, and a mix of no length takes one.
TEST(MixTest, AnEchoPastTheEndOfAMixThatStopsChangesNothing)
{
    Mix mix(0.2f, false);
    mix.thump(0, 0.15f, 150, 55);
    const Samples dry = mix.finish(0.5f);
    mix.echo(0.25f, 0.5f);
    EXPECT_EQ(mix.finish(0.5f), dry);

    Mix empty(0, true);
    empty.echo(0.1f, 0.5f);
    EXPECT_TRUE(empty.finish(0.5f).empty());
}

} // namespace
} // namespace platform::synth
