#include "platform/sound/SoundCard.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/sound/SoundClip.h"
#include "platform/sound/synth/Synthesis.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>

namespace platform {

namespace {

/// A sound that starts later than this skips what it has missed; an earlier one keeps its attack.
constexpr float toleratedLateness = 0.05f;
/// What the card plays at where the device does not say what it prefers.
constexpr int usualRate = 44100;
/// Frames to each call of the device's thread: 23 ms at the usual rate.
constexpr int blockFrames = 1024;

/// Takes the place of the lower library's printing of its errors.
void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound card, the library below SDL says so for every device it tries, several lines before the one
/// that the player needs. A user who names a driver in SDL_AUDIODRIVER gets all of them.
void quietSoundLibraries()
{
    if (std::getenv("SDL_AUDIODRIVER"))
        return;
    // The lower library is loaded with the window's, so its switch is found at run time rather than linked.
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreComplaint);
}

} // namespace

std::unique_ptr<SoundCard> SoundCard::open()
{
    quietSoundLibraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec preferred{};
        const int rate =
            SDL_GetDefaultAudioInfo(nullptr, &preferred, 0) == 0 && preferred.freq > 0 ? preferred.freq : usualRate;
        auto card = std::make_unique<SoundCard>(rate);
        SDL_AudioSpec wanted{};
        wanted.freq = rate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = blockFrames;
        wanted.callback = playDevice;
        wanted.userdata = card.get();
        // SDL converts to whatever the device takes, so the mixer always writes float stereo at its own rate.
        card->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (card->device != 0) {
            SDL_PauseAudioDevice(card->device, 0);
            return card;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logWarning("No sound card could be opened, so the game is silent");
    return nullptr;
}

void SoundCard::playDevice(void* card, uint8_t* stream, int bytes)
{
    static_cast<SoundCard*>(card)->render(
        reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

SoundCard::SoundCard(int outputRate)
    : mixer(std::make_unique<Mixer>(outputRate))
{
}

SoundCard::~SoundCard()
{
    // Closing waits for the device's thread, which reads the samples held here, to finish its block.
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int SoundCard::voicesSounding() const
{
    return mixer->change().sounding();
}

// Synthesised sounds of one family are made alike, to the noise of their drums, so those that begin in the same frame
// add up wave for wave: a reel's stop and the stop of a special symbol landing on it, or several reels' stops, are
// louder by as many, and five went past full scale. Those begin as one sound, sharing its loudness; sounds that begin
// apart, or of other families, add up as they are.
void SoundCard::play(const List<Voice>& voices)
{
    ++plays;
    // The device's thread waits on the lock for its block, so what takes time is done outside it: new sounds' samples
    // are readied first (a synthesis starts a thread), and the buffers let go are freed once the lock is released.
    for (const Voice& voice : voices) {
        if (const auto place = buffers.find(keyOf(*voice.clip)); place != buffers.end())
            place->second.lastPlayed = plays;
    }
    std::map<int, const Samples*> newSamples;
    std::map<Onset, int> beginning;
    for (const Voice& voice : voices) {
        if (sources.contains(voice.playNumber))
            continue;
        if (const Samples* samples = samplesOf(voice.clip)) {
            newSamples[voice.playNumber] = samples;
            ++beginning[onsetOf(voice)];
        }
    }
    // A synthesis that finished after its voice ended is taken in, so that the buffer and its thread's result can go.
    if (bufferedSeconds() > bufferedSecondsLimit) {
        for (auto& [key, buffer] : buffers)
            takeIn(buffer);
    }
    List<BufferNode> letGo;
    {
        Mixer::Changes changes = mixer->change();
        releaseAllBut(changes, voices);
        for (const Voice& voice : voices) {
            if (const auto source = sources.find(voice.playNumber); source != sources.end())
                changes.adjust(voice.playNumber, settingsOf(voice, source->second.share));
            else if (const auto samples = newSamples.find(voice.playNumber); samples != newSamples.end())
                start(changes, voice, *samples->second, 1.0f / static_cast<float>(beginning.at(onsetOf(voice))));
        }
        letGo = trimBuffers(changes);
    }
}

SoundCard::Onset SoundCard::onsetOf(const Voice& voice)
{
    // A sound that starts late starts where it should be by now, so only those as late begin in step.
    const int offset = voice.position > toleratedLateness ? static_cast<int>(std::lround(voice.position * 1000)) : 0;
    const SoundClip* recording = voice.clip->recording().empty() ? nullptr : voice.clip.get();
    return {voice.clip->family(), recording, offset};
}

Mixer::Settings SoundCard::settingsOf(const Voice& voice, float share)
{
    return {.gain = voice.volume * share * level, .pitch = voice.pitch, .pan = voice.pan, .loop = voice.loop};
}

void SoundCard::start(Mixer::Changes& changes, const Voice& voice, const Samples& samples, float share)
{
    // One over the limit waits, and starts where it should be by then once another has ended.
    const Mixer::Clip clip{.samples = samples.data(), .length = samples.size(), .rate = sampleRate};
    const float from = voice.position > toleratedLateness ? voice.position : 0;
    if (changes.start(voice.playNumber, clip, from, settingsOf(voice, share)))
        sources[voice.playNumber] = {share};
}

SoundCard::BufferKey SoundCard::keyOf(const SoundClip& clip)
{
    if (!clip.recording().empty())
        return {&clip, clip.family(), {}};
    return {nullptr, clip.family(), clip.name()};
}

float SoundCard::bufferedSeconds() const
{
    float seconds = 0;
    for (const auto& [key, buffer] : buffers)
        seconds += buffer.seconds;
    return seconds;
}

void SoundCard::takeIn(Buffer& buffer)
{
    if (buffer.synthesis.valid() && buffer.synthesis.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        buffer.samples = buffer.synthesis.get();
        buffer.isReady = true;
    }
}

const Samples* SoundCard::samplesOf(const Shared<SoundClip>& clip)
{
    const auto [place, isNew] = buffers.try_emplace(keyOf(*clip));
    Buffer& buffer = place->second;
    buffer.lastPlayed = plays;
    if (isNew) {
        buffer.clip = clip->recording().empty() ? nullptr : clip;
        buffer.seconds = clip->length();
        // A tune takes longer than a frame to synthesise.
        if (!buffer.clip)
            buffer.synthesis = std::async(std::launch::async, synth::synthesise, clip->family(), clip->name());
        buffer.isReady = buffer.clip != nullptr;
    }
    takeIn(buffer);
    if (!buffer.isReady)
        return nullptr;
    const Samples& samples = buffer.clip ? buffer.clip->recording() : buffer.samples;
    return samples.empty() ? nullptr : &samples;
}

void SoundCard::releaseAllBut(Mixer::Changes& changes, const List<Voice>& voices)
{
    std::erase_if(sources, [&](const auto& entry) {
        const bool isOver = std::ranges::find(voices, entry.first, &Voice::playNumber) == voices.end();
        if (isOver)
            changes.end(entry.first);
        return isOver;
    });
}

/// Every machine brings sounds of its own, and a scene's clips are made anew each time it loads, so a long session
/// would otherwise grow without end: past the limit, the sounds played longest ago go first, but never one that is
/// sounding, still fading out on the mixer's thread, or still being synthesised. Those let go are taken out of the
/// store here, under the lock, and handed back to be freed after it: no voice can come to read them again but through
/// the game's thread.
List<SoundCard::BufferNode> SoundCard::trimBuffers(const Mixer::Changes& changes)
{
    List<BufferNode> letGo;
    float seconds = bufferedSeconds();
    if (seconds <= bufferedSecondsLimit)
        return letGo;

    List<std::map<BufferKey, Buffer>::iterator> idle;
    for (auto place = buffers.begin(); place != buffers.end(); ++place) {
        const Buffer& buffer = place->second;
        const Samples& samples = buffer.clip ? buffer.clip->recording() : buffer.samples;
        if (buffer.lastPlayed != plays && !buffer.synthesis.valid() && !changes.reads(samples.data()))
            idle.push_back(place);
    }
    std::ranges::sort(idle, {}, [](const auto& place) { return place->second.lastPlayed; });
    for (const auto& place : idle) {
        if (seconds <= bufferedSecondsLimit)
            break;
        seconds -= place->second.seconds;
        letGo.push_back(buffers.extract(place));
    }
    return letGo;
}

} // namespace platform
