#include "platform/sound/synth/Mix.h"

#include "platform/math/Scalar.h"
#include "platform/sound/synth/Variation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::synth {

namespace {

constexpr float middleC = 261.626f;
constexpr float highestOvertone = 12000;
constexpr float closingFadeSeconds = 0.04f;

size_t samplesIn(float seconds)
{
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

float fraction(size_t part, size_t whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Adds a dying sine wave by recurrence, which is many times cheaper than a sine and a power for each sample.
void addOvertone(std::vector<float>& tone, float hertz, const Overtone& overtone)
{
    const double angle = 2.0 * pi * hertz / sampleRate;
    const double fall = std::exp(-1.0 / (overtone.decay * sampleRate));
    const double turn = 2 * fall * std::cos(angle);
    double value = 0;
    double next = overtone.level * fall * std::sin(angle);
    for (float *sample = tone.data(), *end = sample + tone.size(); sample != end; ++sample) {
        *sample += static_cast<float>(value);
        const double afterNext = turn * next - fall * fall * value;
        value = next;
        next = afterNext;
    }
}

float strike(float progress)
{
    return std::min(progress * 100, 1.0f) * (1 - progress) * (1 - progress) * (1 - progress);
}

float swell(float progress)
{
    const float height = std::sin(pi * progress);
    return height * height;
}

} // namespace

Mix::Mix(float seconds, bool wraps)
    : wave(samplesIn(seconds))
    , wraps(wraps)
{
}

float Mix::seconds() const
{
    return fraction(wave.size(), sampleRate);
}

void Mix::add(size_t index, float value)
{
    if (wraps || index < wave.size())
        wave[index % wave.size()] += value;
}

void Mix::note(const Instrument& instrument, float start, float length, int pitch, float level)
{
    const float hertz = middleC * std::exp2(static_cast<float>(pitch) / 12);
    std::vector<float> tone(samplesIn(length + instrument.release));
    for (const Overtone& overtone : instrument.overtones) {
        if (overtone.level > 0 && hertz * overtone.ratio < highestOvertone)
            addOvertone(tone, hertz * overtone.ratio, overtone);
    }

    const size_t first = samplesIn(start);
    const size_t attack = samplesIn(instrument.attack);
    const size_t release = samplesIn(instrument.release);
    for (size_t i = 0, count = tone.size(); i < count; ++i) {
        const float rising = i < attack ? fraction(i, attack) : 1;
        const float falling = count - i < release ? fraction(count - i, release) : 1;
        add(first + i, tone[i] * rising * falling * level);
    }
}

void Mix::thump(float start, float length, float fromHertz, float toHertz, float level)
{
    const size_t first = samplesIn(start);
    float phase = 0;
    for (size_t i = 0, count = samplesIn(length); i < count; ++i) {
        const float progress = fraction(i, count);
        phase += 2 * pi * std::lerp(toHertz, fromHertz, std::exp(-8 * progress)) / sampleRate;
        add(first + i, std::sin(phase) * strike(progress) * level);
    }
}

void Mix::hiss(float start, float length, float hertz, float level)
{
    noise(start, length, hertz, hertz, level, strike);
}

void Mix::sweep(float start, float length, float fromHertz, float toHertz, float level)
{
    noise(start, length, fromHertz, toHertz, level, swell);
}

void Mix::noise(float start, float length, float fromHertz, float toHertz, float level, float (*envelope)(float))
{
    // A state-variable band-pass filter, in the form that is stable at any frequency.
    constexpr float damping = 0.6f;
    Variation source("noise");
    const size_t first = samplesIn(start);
    float bandState = 0;
    float lowState = 0;
    for (size_t i = 0, count = samplesIn(length); i < count; ++i) {
        const float progress = fraction(i, count);
        const float tuning = std::tan(pi * std::lerp(fromHertz, toHertz, progress) / sampleRate);
        const float band = (bandState + tuning * (source.noise() - lowState)) / (1 + tuning * (tuning + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * tuning * band;
        add(first + i, band * envelope(progress) * level);
    }
}

// Each sample takes in the one `offset` before it as that was before the echo. Going from the end back, every sample is
// read before it is changed, so the mix needs no copy of itself: a tune's would be twice its size while it is made.
// In a mix that wraps, the samples that ring into the start are changed before the start is reached, so those alone
// are kept aside as they were.
void Mix::echo(float delay, float level)
{
    const size_t count = wave.size();
    if (count == 0)
        return;
    size_t offset = samplesIn(delay);
    if (wraps)
        offset %= count;
    else if (offset >= count)
        return;
    const std::vector<float> ringing =
        wraps ? std::vector<float>(wave.end() - static_cast<ptrdiff_t>(offset), wave.end()) : std::vector<float>();
    for (size_t i = count - offset; i-- > 0;)
        wave[i + offset] += wave[i] * level;
    for (size_t i = 0; i < ringing.size(); ++i)
        wave[i] += ringing[i] * level;
}

Samples Mix::finish(float peak) const
{
    float loudest = std::numeric_limits<float>::min();
    for (const float value : wave)
        loudest = std::max(loudest, std::abs(value));

    // A sound that is cut off while it rings would end in a crack.
    const size_t fade = wraps ? 0 : samplesIn(closingFadeSeconds);
    Samples samples(wave.size());
    for (size_t i = 0, count = wave.size(); i < count; ++i) {
        const float falling = count - i <= fade ? fraction(count - i - 1, fade) : 1;
        samples[i] = static_cast<int16_t>(wave[i] / loudest * peak * falling * std::numeric_limits<int16_t>::max());
    }
    return samples;
}

} // namespace platform::synth
