#include "platform/sound/SoundCard.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/sound/SoundClip.h"
#include "platform/sound/synth/Synthesis.h"

#include <AL/al.h>
#include <AL/efx.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>

namespace platform {

namespace {

/// A sound that starts later than this skips what it has missed; an earlier one keeps its attack.
constexpr float toleratedLateness = 0.05f;
constexpr float lowestPitch = 0.01f;

unsigned upload(const Samples& samples)
{
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(
        id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sampleRate);
    return id;
}

void adjust(ALuint source, const SoundCard::Voice& voice, float share)
{
    alSourcef(source, AL_GAIN, voice.volume * share);
    alSourcef(source, AL_PITCH, std::max(voice.pitch, lowestPitch));
    alSourcei(source, AL_LOOPING, voice.loop);

    // Panning is a place on a half circle in front of the listener.
    const float side = clampTo(voice.pan, -1.0f, 1.0f);
    alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
}

/// Takes the place of the lower library's printing of its errors.
void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound card, the sound library and the one below it each say so for every device they try, some
/// nine lines before the one that the player needs. A user who sets the library's log level gets all of them.
void quietSoundLibraries()
{
    if (std::getenv("ALSOFT_LOGLEVEL"))
        return;
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The lower library is loaded with the window's, so its switch is found at run time rather than linked.
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreComplaint);
}

} // namespace

List<ALCint> SoundCard::contextAttributes()
{
    return {ALC_MONO_SOURCES, mostVoices, ALC_STEREO_SOURCES, 0, ALC_MAX_AUXILIARY_SENDS, 0};
}

std::unique_ptr<SoundCard> SoundCard::open()
{
    quietSoundLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    List<ALCint> attributes = contextAttributes();
    attributes.push_back(0);
    ALCcontext* context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (context)
        return std::make_unique<SoundCard>(device, context);

    if (device)
        alcCloseDevice(device);
    logWarning("No sound card could be opened, so the game is silent");
    return nullptr;
}

SoundCard::SoundCard(ALCdevice* device, ALCcontext* context)
    : device(device)
    , context(context)
{
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
}

SoundCard::~SoundCard()
{
    releaseAllBut({});
    for (const auto& [key, buffer] : buffers)
        alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

// Synthesised sounds of one family are made alike, to the noise of their drums, so those that begin in the same frame
// add up wave for wave: a reel's stop and the stop of a special symbol landing on it, or several reels' stops, are
// louder by as many, and five went past full scale. Those begin as one sound, sharing its loudness; sounds that begin
// apart, or of other families, add up as they are.
void SoundCard::play(const List<Voice>& voices)
{
    ++plays;
    releaseAllBut(voices);
    for (const Voice& voice : voices) {
        if (const auto place = buffers.find(keyOf(*voice.clip)); place != buffers.end())
            place->second.lastPlayed = plays;
    }
    std::map<Onset, int> beginning;
    for (const Voice& voice : voices) {
        if (!sources.contains(voice.playNumber) && bufferOf(voice.clip) != 0)
            ++beginning[onsetOf(voice)];
    }
    for (const Voice& voice : voices) {
        if (const auto source = sources.find(voice.playNumber); source != sources.end())
            adjust(source->second.id, voice, source->second.share);
        else if (const auto together = beginning.find(onsetOf(voice)); together != beginning.end())
            start(voice, 1.0f / static_cast<float>(together->second));
    }
    trimBuffers();
}

SoundCard::Onset SoundCard::onsetOf(const Voice& voice)
{
    // A sound that starts late starts where it should be by now, so only those as late begin in step.
    const int offset = voice.position > toleratedLateness ? static_cast<int>(std::lround(voice.position * 1000)) : 0;
    const SoundClip* recording = voice.clip->recording().empty() ? nullptr : voice.clip.get();
    return {voice.clip->family(), recording, offset};
}

void SoundCard::start(const Voice& voice, float share)
{
    const unsigned buffer = bufferOf(voice.clip);
    if (buffer == 0)
        return;

    // One over the limit waits, and starts where it should be by then once another has ended.
    if (sources.size() >= static_cast<size_t>(mostVoices))
        return;
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR)
        return;
    sources[voice.playNumber] = {source, share};
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    adjust(source, voice, share);
    if (voice.position > toleratedLateness)
        alSourcef(source, AL_SEC_OFFSET, voice.position);
    alSourcePlay(source);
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

unsigned SoundCard::bufferOf(const Shared<SoundClip>& clip)
{
    const auto [place, isNew] = buffers.try_emplace(keyOf(*clip));
    Buffer& buffer = place->second;
    buffer.lastPlayed = plays;
    if (isNew) {
        buffer.clip = clip->recording().empty() ? nullptr : clip;
        buffer.seconds = clip->length();
    }
    if (isNew && !clip->recording().empty()) {
        buffer.id = upload(clip->recording());
    } else if (isNew) {
        // A tune takes longer than a frame to synthesise.
        buffer.synthesis = std::async(std::launch::async, synth::synthesise, clip->family(), clip->name());
    }

    if (buffer.synthesis.valid() && buffer.synthesis.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        buffer.id = upload(buffer.synthesis.get());
    return buffer.id;
}

void SoundCard::releaseAllBut(const List<Voice>& voices)
{
    std::erase_if(sources, [&voices](const auto& entry) {
        const bool isOver = std::ranges::find(voices, entry.first, &Voice::playNumber) == voices.end();
        if (isOver)
            alDeleteSources(1, &entry.second.id);
        return isOver;
    });
}

/// Every machine brings sounds of its own, and a scene's clips are made anew each time it loads, so a long session
/// would otherwise grow without end: past the limit, the sounds played longest ago go first, but never one that is
/// sounding or still being synthesised.
void SoundCard::trimBuffers()
{
    float seconds = bufferedSeconds();
    if (seconds <= bufferedSecondsLimit)
        return;

    List<std::map<BufferKey, Buffer>::iterator> idle;
    for (auto place = buffers.begin(); place != buffers.end(); ++place) {
        Buffer& buffer = place->second;
        // A synthesis that finished after its voice ended is taken in, so that its thread's result can go too.
        if (buffer.synthesis.valid() && buffer.synthesis.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            buffer.id = upload(buffer.synthesis.get());
        if (buffer.lastPlayed != plays && !buffer.synthesis.valid())
            idle.push_back(place);
    }
    std::ranges::sort(idle, {}, [](const auto& place) { return place->second.lastPlayed; });
    for (const auto& place : idle) {
        if (seconds <= bufferedSecondsLimit)
            break;
        seconds -= place->second.seconds;
        alDeleteBuffers(1, &place->second.id);
        buffers.erase(place);
    }
}

} // namespace platform
