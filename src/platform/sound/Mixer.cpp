#include "platform/sound/Mixer.h"

#include "platform/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float lowestPitch = 0.01f;
constexpr float releaseSeconds = 0.2f;
/// How far ahead the limiter sees a peak coming, and so how long it takes to turn the mix down for it.
constexpr float lookAheadSeconds = 0.0015f;

} // namespace

Mixer::Mixer(int outputRate)
    : rate(outputRate)
    // The gain comes back to within a hundredth of full over the release time.
    , release(1 - std::pow(0.01f, 1.0f / (releaseSeconds * static_cast<float>(outputRate))))
    , lookAhead(std::clamp(
          static_cast<int>(std::lround(lookAheadSeconds * static_cast<float>(outputRate))), 1, mostLookAhead))
    , heldSum(lookAhead + 1)
{
    held.fill(1);
}

Mixer::Changes::Changes(Mixer& mixer)
    : mixer(mixer)
    , guard(mixer.lock)
{
}

Mixer::Voice* Mixer::find(int id)
{
    const auto place = std::ranges::find(table, id, &Voice::id);
    return place == table.end() ? nullptr : &*place;
}

void Mixer::set(Voice& voice, const Settings& settings) const
{
    voice.step = std::max(settings.pitch, lowestPitch) * voice.clip.rate / rate;
    voice.loop = settings.loop;
    // Equal power: the two sides' squares add up to the voice's gain squared wherever it stands.
    const float angle = (clampTo(settings.pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    const float gain = std::max(settings.gain, 0.0f);
    voice.toLeft = gain * std::cos(angle);
    voice.toRight = gain * std::sin(angle);
}

bool Mixer::Changes::start(int id, const Clip& clip, float from, const Settings& settings)
{
    if (id == 0 || clip.length == 0 || !clip.samples)
        return false;
    Voice* voice = mixer.find(0);
    if (!voice)
        return false;
    double position = std::max(from, 0.0f) * clip.rate;
    if (position >= static_cast<double>(clip.length)) {
        if (!settings.loop)
            return false;
        position = std::fmod(position, static_cast<double>(clip.length));
    }
    *voice = {.id = id, .clip = clip, .position = position};
    mixer.set(*voice, settings);
    // A new voice begins at its own loudness, so that its attack is heard as it was made.
    voice->left = voice->toLeft;
    voice->right = voice->toRight;
    return true;
}

void Mixer::Changes::adjust(int id, const Settings& settings)
{
    if (Voice* voice = mixer.find(id); voice && id != 0)
        mixer.set(*voice, settings);
}

void Mixer::Changes::end(int id)
{
    Voice* voice = mixer.find(id);
    if (!voice || id == 0)
        return;
    if (const auto free = std::ranges::find(mixer.fading, 0, &Voice::id); free != mixer.fading.end()) {
        *free = *voice;
        free->toLeft = 0;
        free->toRight = 0;
    }
    *voice = {};
}

bool Mixer::Changes::isSounding(int id) const
{
    return id != 0 && mixer.find(id) != nullptr;
}

int Mixer::Changes::sounding() const
{
    return static_cast<int>(std::ranges::count_if(mixer.table, [](const Voice& voice) { return voice.id != 0; }));
}

bool Mixer::Changes::reads(const int16_t* samples) const
{
    const auto readsThem = [samples](const Voice& voice) { return voice.id != 0 && voice.clip.samples == samples; };
    return std::ranges::any_of(mixer.table, readsThem) || std::ranges::any_of(mixer.fading, readsThem);
}

bool Mixer::add(Voice& voice, float* stereo, int frames)
{
    const int16_t* samples = voice.clip.samples;
    const auto length = static_cast<double>(voice.clip.length);
    const size_t last = voice.clip.length - 1;
    const float leftStep = (voice.toLeft - voice.left) / static_cast<float>(frames);
    const float rightStep = (voice.toRight - voice.right) / static_cast<float>(frames);
    for (int frame = 0; frame < frames; ++frame) {
        if (voice.position >= length) {
            if (!voice.loop)
                return false;
            voice.position = std::fmod(voice.position, length);
        }
        const auto at = static_cast<size_t>(voice.position);
        const auto within = static_cast<float>(voice.position - static_cast<double>(at));
        // Past its last sample a loop goes on into its first; a clip that ends falls to silence.
        const float next = at < last ? samples[at + 1] : voice.loop ? samples[0] : 0.0f;
        const float value = (samples[at] + (next - samples[at]) * within) / 32768.0f;
        voice.left += leftStep;
        voice.right += rightStep;
        stereo[2 * frame] += value * voice.left;
        stereo[2 * frame + 1] += value * voice.right;
        voice.position += voice.step;
    }
    voice.left = voice.toLeft;
    voice.right = voice.toRight;
    return true;
}

void Mixer::mix(float* stereo, int frames)
{
    std::fill(stereo, stereo + 2 * static_cast<ptrdiff_t>(frames), 0.0f);
    if (frames <= 0)
        return;
    std::lock_guard guard(lock);
    for (Voice& voice : table) {
        if (voice.id != 0 && !add(voice, stereo, frames))
            voice = {};
    }
    for (Voice& voice : fading) {
        if (voice.id != 0)
            add(voice, stereo, frames);
        voice = {};
    }

    limitPeaks(stereo, frames);
}

void Mixer::limitPeaks(float* stereo, int frames)
{
    const auto needs = [stereo](int frame) {
        const float peak = std::max(std::abs(stereo[2 * frame]), std::abs(stereo[2 * frame + 1]));
        return peak > ceiling ? ceiling / peak : 1.0f;
    };
    // A peak limiter that looks ahead within the block. Each frame holds the least gain that the frames of the next
    // few milliseconds need, coming back slowly once they need no less, and the gain heard is the average of what the
    // frames of as long before held: it slopes down to a peak over that time and never passes what a frame needs, so a
    // loud sum is turned down before it comes rather than cut flat at the ceiling sample after sample as it rises.
    // A peak at the very start of a block, which the last block could not see, is turned down at once.
    const int window = lookAhead + 1;
    // Most blocks need nothing turned down, and then no frame has to look ahead.
    bool isLoud = false;
    for (int frame = 0; frame < frames && !isLoud; ++frame)
        isLoud = needs(frame) < 1;
    for (int frame = 0; frame < frames; ++frame) {
        float least = 1;
        for (int ahead = frame; isLoud && ahead <= std::min(frames - 1, frame + lookAhead); ++ahead)
            least = std::min(least, needs(ahead));
        limit = std::min(least, limit + (1 - limit) * release);
        heldSum += limit - held[heldAt];
        held[heldAt] = limit;
        heldAt = (heldAt + 1) % window;
        const float gain = std::min(static_cast<float>(heldSum / window), needs(frame));
        stereo[2 * frame] *= gain;
        stereo[2 * frame + 1] *= gain;
    }
}

} // namespace platform
