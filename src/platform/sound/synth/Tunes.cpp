/*
 * Writes two kinds of tune, each eight bars long whatever the length of the mix, as an eighth is
 * 1/64 of it. Song draws the progression, then the composing function draws the lead and the
 * rhythm, and addMelody() the motif. All come from one stream, so the order of these draws fixes
 * which tune a name gets. The other parts draw nothing and follow the chords bar by bar. Parts
 * only add to the mix, so their order matters just around echo().
 */
#include "platform/sound/synth/Tunes.h"

#include "platform/sound/synth/Mix.h"
#include "platform/sound/synth/Scale.h"
#include "platform/sound/synth/Variation.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform::synth {

namespace {

constexpr int bars = 8;
constexpr int eighthsInBar = 8;
// These are steps of the scale, not semitones: 4 to 10 is 9 to 24 semitones above middle C.
constexpr int lowestMelodyStep = 4;
constexpr int highestMelodyStep = 10;

/// Root, third and fifth.
using Chord = std::array<int, 3>;
using Progression = std::array<Chord, 4>;
/// One letter for each eighth of a bar; an x starts a note.
using Rhythm = std::string_view;

constexpr Chord cMajor{0, 4, 7};
constexpr Chord dMinor{2, 5, 9};
constexpr Chord fMajor{-7, -3, 0};
constexpr Chord gMajor{-5, -1, 2};
constexpr Chord aMinor{-3, 0, 4};

constexpr std::array<Progression, 5> progressions{{
    {cMajor, aMinor, fMajor, gMajor},
    {cMajor, gMajor, aMinor, fMajor},
    {aMinor, fMajor, cMajor, gMajor},
    {cMajor, aMinor, dMinor, gMajor},
    {cMajor, fMajor, aMinor, gMajor},
}};

constexpr std::array<Rhythm, 5> livelyRhythms{"x.xxx.x.", "x..xx.xx", "xx.xx.x.", "x.x.xxx.", "x..x..xx"};
constexpr std::array<Rhythm, 3> calmRhythms{"x..x..x.", "x...x.x.", "x..xx..."};
constexpr Rhythm closingRhythm = "x.x.x...";

/// What all the voices of one tune share.
struct Song {
    Song(Mix& mix, Variation& variation)
        : mix(mix)
        , variation(variation)
        , progression(progressions[variation.below(progressions.size())])
        , eighth(mix.seconds() / (bars * eighthsInBar))
    {
    }

    const Chord& chordOf(int bar) const { return progression[bar % progression.size()]; }
    float timeOf(int bar, int position) const { return eighth * static_cast<float>(bar * eighthsInBar + position); }

    Mix& mix;
    Variation& variation;
    const Progression& progression;
    float eighth;
};

bool isInChord(int step, const Chord& chord)
{
    // Compares without regard to octave: step 3 is pitch 7, and 7 - (-5) = 12, so it is in gMajor.
    return std::ranges::any_of(chord, [step](int pitch) { return (pentatonic(step) - pitch) % octave == 0; });
}

int nearestStepInChord(int step, const Chord& chord)
{
    // A step up is tried before a step down. The caller passes 4 or more, so step - 2 stays within
    // what pentatonic() takes. The result may leave the melody's range: 10 becomes 11 over gMajor.
    for (const int offset : {0, 1, -1, 2, -2}) {
        if (isInChord(step + offset, chord))
            return step + offset;
    }
    // Five steps in a row cover the whole scale, so only a chord that shares no note with it gets
    // here.
    return step;
}

/// One motif, fitted to each bar's chord, with a closing figure in every fourth bar: repetition makes it a tune.
void addMelody(const Song& song, const Instrument& instrument, Rhythm rhythm, float level)
{
    // All eight moves are drawn, even those the rhythm skips, so the number of draws is the same
    // for each rhythm.
    std::array<int, eighthsInBar> motif{};
    for (int& move : motif)
        move = std::array{-2, -1, -1, 1, 1, 2}[song.variation.below(6)];

    int step = 7;
    for (int bar = 0; bar < bars; ++bar) {
        const Rhythm pattern = bar % 4 == 3 ? closingRhythm : rhythm;
        // Odd bars turn the motif upside down, so the line does not keep drifting one way.
        const int direction = bar % 2 == 0 ? 1 : -1;
        for (int position = 0; position < eighthsInBar; ++position) {
            if (pattern[position] != 'x')
                continue;
            step = std::clamp(step + direction * motif[position], lowestMelodyStep, highestMelodyStep);
            // Notes at positions 0 and 4 are fitted to the chord; those between may be other notes
            // of the scale.
            if (position % 4 == 0)
                step = nearestStepInChord(step, song.chordOf(bar));
            song.mix.note(instrument, song.timeOf(bar, position), 1.6f * song.eighth, pentatonic(step), level);
        }
    }
}

void addDrums(const Song& song, int bar)
{
    for (int position = 0; position < eighthsInBar; ++position) {
        const float time = song.timeOf(bar, position);
        if (position % 4 == 0)
            song.mix.thump(time, 0.16f, 150, 55, 0.8f);
        else if (position % 4 == 2)
            song.mix.hiss(time, 0.12f, 2000, 0.4f);
        else
            song.mix.hiss(time, 0.05f, 8000, 0.15f);
    }
}

void addWalkingBass(const Song& song, int bar)
{
    const Chord& chord = song.chordOf(bar);
    const std::array line{chord[0], chord[2], chord[0], chord[1]};
    for (int beat = 0; beat < 4; ++beat)
        song.mix.note(bass, song.timeOf(bar, 2 * beat), 1.4f * song.eighth, line[beat] - octave, 0.45f);
}

void addChord(const Song& song, const Instrument& instrument, int bar, int position, float eighths, float level)
{
    for (const int pitch : song.chordOf(bar))
        song.mix.note(instrument, song.timeOf(bar, position), eighths * song.eighth, pitch, level);
}

void addBrokenChord(const Song& song, int bar)
{
    const Chord& chord = song.chordOf(bar);
    // Six notes for eight eighths: the last rings into the rest of the bar. For gMajor they are
    // -5, 2, 7, 11, 7, 2.
    const std::array figure{chord[0], chord[2], chord[0] + octave, chord[1] + octave, chord[0] + octave, chord[2]};
    for (int position = 0; position < static_cast<int>(figure.size()); ++position)
        song.mix.note(harp, song.timeOf(bar, position), 2 * song.eighth, figure[position], 0.2f);
}

} // namespace

void composeLivelyTune(Mix& mix, Variation& variation)
{
    const Song song(mix, variation);
    // The array is gone after this line, but the reference is to the instrument itself.
    const Instrument& lead = *std::array{&marimba, &keys, &harp, &bell}[variation.below(4)];
    addMelody(song, lead, livelyRhythms[variation.below(livelyRhythms.size())], 0.55f);
    // Only the melody is in the mix so far; the drums, bass and chords stay without an echo.
    mix.echo(1.5f * song.eighth, 0.2f);

    for (int bar = 0; bar < bars; ++bar) {
        addDrums(song, bar);
        addWalkingBass(song, bar);
        for (const int position : {1, 3, 6})
            addChord(song, keys, bar, position, 0.4f, 0.13f);
    }
}

void composeCalmTune(Mix& mix, Variation& variation)
{
    const Song song(mix, variation);
    const Instrument& lead = variation.below(2) == 0 ? keys : bell;
    addMelody(song, lead, calmRhythms[variation.below(calmRhythms.size())], 0.4f);
    for (int bar = 0; bar < bars; ++bar)
        addBrokenChord(song, bar);
    // Here the broken chords echo too, but the pad and bass do not.
    mix.echo(1.5f * song.eighth, 0.25f);

    for (int bar = 0; bar < bars; ++bar) {
        addChord(song, pad, bar, 0, 7, 0.07f);
        mix.note(bass, song.timeOf(bar, 0), 6 * song.eighth, song.chordOf(bar)[0] - octave, 0.35f);
    }
}

} // namespace platform::synth
