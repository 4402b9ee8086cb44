/*
 * Turns a family and a name into finished samples. synthesise() looks up the family's recipe,
 * seeds a Variation with the name and lets the recipe's function add notes, drums and noise to an
 * empty Mix, which is then scaled to the recipe's peak. The levels in the recipes therefore count
 * only against each other. The choices come from one stream in order, so an extra draw changes
 * those after it.
 */
#include "platform/sound/synth/Synthesis.h"

#include "platform/sound/synth/Mix.h"
#include "platform/sound/synth/Scale.h"
#include "platform/sound/synth/Tunes.h"
#include "platform/sound/synth/Variation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace platform::synth {

namespace {

/// Plays steps of the scale above `root` one after another.
void run(Mix& mix, const Instrument& instrument, float gap, int root, std::initializer_list<int> steps)
{
    float time = 0;
    for (const int step : steps) {
        // The 0.4 s outlasts the gaps that the callers pass (0.05 to 0.14 s), so the notes ring
        // into each other.
        mix.note(instrument, time, 0.4f, pentatonic(root + step));
        time += gap;
    }
}

// Unlike in run(), `root` is in semitones, not steps of the scale: 0 gives 0, 4 and 7, a major
// chord on middle C.
void chord(Mix& mix, const Instrument& instrument, float start, float length, int root, float level)
{
    for (const int interval : {0, 4, 7})
        mix.note(instrument, start, length, root + interval, level);
}

void chime(Mix& mix, Variation& variation)
{
    run(mix, variation.below(2) == 0 ? bell : harp, 0.08f, 4 + variation.below(5), {0, 2});
}

void click(Mix& mix, Variation& variation)
{
    const int pitch = pentatonic(7 + variation.below(3));
    mix.note(woodBlock, 0, 0.05f, pitch);
    mix.note(marimba, 0, 0.04f, pitch, 0.5f);
}

void tick(Mix& mix, Variation& variation)
{
    mix.note(woodBlock, 0, 0.04f, pentatonic(10 + variation.below(3)));
}

void stop(Mix& mix, Variation& variation)
{
    mix.thump(0, 0.2f, 260, 85);
    mix.note(woodBlock, 0, 0.06f, pentatonic(2 + variation.below(3)), 0.6f);
    mix.hiss(0, 0.04f, 2200, 0.3f);
}

void spin(Mix& mix, Variation&)
{
    mix.sweep(0, 0.55f, 300, 1600, 1.5f);
    for (int step = 0; step < 6; ++step)
        mix.note(marimba, 0.045f * step, 0.1f, pentatonic(2 + step), 0.5f - 0.05f * step);
}

void whoosh(Mix& mix, Variation& variation)
{
    const float top = 1800 + 400.0f * variation.below(4);
    mix.sweep(0, 0.45f, 250, top);
    mix.sweep(0.2f, 0.4f, top, 600, 0.5f);
}

void impact(Mix& mix, Variation& variation)
{
    mix.thump(0, 0.6f, 170 + 20.0f * variation.below(4), 48);
    mix.hiss(0, 0.65f, 450, 2);
    mix.hiss(0, 0.12f, 2500, 0.4f);
}

void reveal(Mix& mix, Variation& variation)
{
    run(mix, harp, 0.05f, 3 + variation.below(3), {0, 1, 2, 3, 5});
    mix.sweep(0, 0.35f, 2500, 7000, 0.15f);
    // The echo repeats only what is already in the mix, so it comes last.
    mix.echo(0.14f, 0.25f);
}

void miss(Mix& mix, Variation& variation)
{
    run(mix, marimba, 0.14f, variation.below(2), {2, 0});
}

void coin(Mix& mix, Variation& variation)
{
    run(mix, bell, 0.07f, 11 + variation.below(3), {0, 2});
    mix.hiss(0, 0.03f, 7000, 0.3f);
}

void sparkle(Mix& mix, Variation& variation)
{
    for (int i = 0; i < 8; ++i)
        mix.note(bell, 0.055f * i, 0.15f, pentatonic(10 + variation.below(6)), 1 - 0.1f * i);
    mix.echo(0.11f, 0.3f);
}

void win(Mix& mix, Variation& variation)
{
    // The fifth note starts at 4 * 0.09 = 0.36 s, just when the chord below comes in, so a change
    // of gap must move the chord too.
    run(mix, bell, 0.09f, 5, {0, 2, 3, 5, variation.below(2) == 0 ? 7 : 8});
    chord(mix, keys, 0.36f, 0.6f, 0, 0.45f);
    mix.echo(0.18f, 0.25f);
}

void fanfare(Mix& mix, Variation& variation)
{
    constexpr std::array<std::array<int, 4>, 3> calls{{{3, 3, 3, 4}, {0, 2, 3, 4}, {3, 5, 3, 4}}};
    constexpr float gap = 0.14f;
    float time = 0;
    for (const int step : calls[variation.below(calls.size())]) {
        mix.note(brass, time, 0.07f, pentatonic(step));
        mix.hiss(time, 0.08f, 2500, 0.3f);
        time += gap;
    }
    // By now `time` is 4 * 0.14 = 0.56 s; the chord, bass, drum and long hiss all land on it
    // together.
    chord(mix, brass, time, 0.95f, 0, 0.45f);
    mix.note(brass, time, 0.95f, octave, 0.8f);
    mix.note(bass, time, 1, -octave);
    mix.thump(time, 0.4f, 160, 65);
    mix.hiss(time, 1.2f, 7000, 0.5f);
    for (int i = 0; i < 6; ++i)
        mix.note(bell, time + 0.07f * i, 0.3f, pentatonic(10 + i), 0.25f);
    mix.echo(0.16f, 0.22f);
}

void rollup(Mix& mix, Variation& variation)
{
    constexpr std::array figure{0, 2, 3, 5};
    constexpr int notes = 32;
    const int root = 5 + variation.below(2);
    // The notes fill the whole length evenly, so the spacing holds across the seam of the loop.
    const float gap = mix.seconds() / notes;
    for (int i = 0; i < notes; ++i) {
        // The figure climbs one step every eight notes: the last, i = 31, is root + 5 + 3.
        const int step = root + figure[i % figure.size()] + i / 8;
        mix.note(marimba, gap * i, 0.1f, pentatonic(step), i % 4 == 0 ? 1 : 0.7f);
        if (i % 4 == 0)
            mix.note(bell, gap * i, 0.15f, pentatonic(step) + octave, 0.3f);
    }
}

void rollupEnd(Mix& mix, Variation&)
{
    mix.hiss(0, 0.06f, 5000, 0.8f);
    mix.note(bell, 0, 0.1f, pentatonic(8));
    chord(mix, bell, 0.08f, 0.65f, 2 * octave, 0.6f);
    mix.note(keys, 0.08f, 0.6f, 0, 0.7f);
}

void anticipation(Mix& mix, Variation&)
{
    constexpr int notes = 36;
    const float length = mix.seconds() - 0.2f;
    for (int i = 0; i < notes; ++i) {
        const float progress = static_cast<float>(i) / notes;
        // i % 2 rocks between two neighbouring steps and i / 5 lifts them: from step 2 at i = 0 to
        // 2 + 7 + 1 = 10 at i = 35.
        mix.note(marimba, length * progress, 0.08f, pentatonic(2 + i / 5 + i % 2), 0.35f + 0.65f * progress);
    }
    // With the pad's release of 0.3 s this dies away just at the end of the mix: 0.2 and 0.1 s
    // were taken off its length.
    mix.note(pad, 0, length - 0.1f, -5, 0.25f);
    mix.sweep(0, mix.seconds(), 400, 3500, 0.3f);
}

/// Pegs passing a pointer, ever more slowly.
void wheel(Mix& mix, Variation&)
{
    float gap = 0.06f;
    // The gap grows before it is added, so the second note comes at 0.063 s and the third at about
    // 0.129 s. Stopping 0.1 s early leaves the last one room to ring out.
    for (float time = 0; time < mix.seconds() - 0.1f; time += gap) {
        mix.note(woodBlock, time, 0.04f, pentatonic(8));
        gap *= 1.05f;
    }
}

/// We have no speakers, so a spoken line is a soft hummed phrase.
void voice(Mix& mix, Variation& variation)
{
    const int first = 2 + variation.below(3);
    mix.note(pad, 0, 0.2f, pentatonic(first));
    mix.note(pad, 0.28f, 0.38f, pentatonic(first + 1 + variation.below(2)));
}

struct Recipe {
    SoundFamily family;
    void (*compose)(Mix&, Variation&);
    /// Low enough that several sounds at once do not clip.
    float peak;
};

// Each family passed to synthesise() must have a row here: its search relies on finding one.
constexpr std::array recipes = std::to_array<Recipe>({
    {SoundFamily::Chime, chime, 0.3f},
    {SoundFamily::Click, click, 0.35f},
    {SoundFamily::Tick, tick, 0.25f},
    {SoundFamily::Stop, stop, 0.45f},
    {SoundFamily::Spin, spin, 0.3f},
    {SoundFamily::Whoosh, whoosh, 0.3f},
    {SoundFamily::Impact, impact, 0.55f},
    {SoundFamily::Reveal, reveal, 0.4f},
    {SoundFamily::Miss, miss, 0.3f},
    {SoundFamily::Coin, coin, 0.3f},
    {SoundFamily::Sparkle, sparkle, 0.2f},
    {SoundFamily::Win, win, 0.45f},
    {SoundFamily::Fanfare, fanfare, 0.55f},
    {SoundFamily::Rollup, rollup, 0.3f},
    {SoundFamily::RollupEnd, rollupEnd, 0.45f},
    {SoundFamily::Anticipation, anticipation, 0.4f},
    {SoundFamily::Wheel, wheel, 0.3f},
    {SoundFamily::Voice, voice, 0.15f},
    {SoundFamily::Music, composeLivelyTune, 0.4f},
    {SoundFamily::CalmMusic, composeCalmTune, 0.3f},
});

} // namespace

Samples synthesise(SoundFamily family, std::string_view name)
{
    const Recipe& recipe = *std::ranges::find(recipes, family, &Recipe::family);
    // Only a rollup wraps; elsewhere what runs past the end is dropped, and finish() fades the
    // close.
    Mix mix(soundFamilySeconds(family), family == SoundFamily::Rollup);
    Variation variation(name);
    recipe.compose(mix, variation);
    return mix.finish(recipe.peak);
}

} // namespace platform::synth
