#include "platform/sound/SoundCard.h"

#include "platform/base/Log.h"
#include "platform/math/Scalar.h"
#include "platform/sound/SoundClip.h"
#include "platform/sound/synth/Synthesis.h"

#include <AL/al.h>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// A sound that starts later than this skips what it has missed; an earlier one keeps its attack.
constexpr float toleratedLateness = 0.05f;
constexpr float lowestPitch = 0.01f;
constexpr float bufferedSecondsLimit = 600;

unsigned upload(const Samples& samples)
{
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(
        id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)), sampleRate);
    return id;
}

void adjust(ALuint source, const SoundCard::Voice& voice)
{
    alSourcef(source, AL_GAIN, voice.volume);
    alSourcef(source, AL_PITCH, std::max(voice.pitch, lowestPitch));
    alSourcei(source, AL_LOOPING, voice.loop);

    // Panning is a place on a half circle in front of the listener.
    const float side = clampTo(voice.pan, -1.0f, 1.0f);
    alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
}

} // namespace

std::unique_ptr<SoundCard> SoundCard::open()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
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
    for (const auto& [clip, buffer] : buffers)
        alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundCard::play(const List<Voice>& voices)
{
    releaseAllBut(voices);
    for (const Voice& voice : voices) {
        if (const auto source = sources.find(voice.playNumber); source != sources.end())
            adjust(source->second, voice);
        else
            start(voice);
    }
    trimBuffers(voices);
}

void SoundCard::start(const Voice& voice)
{
    const unsigned buffer = bufferOf(voice.clip);
    if (buffer == 0)
        return;

    ALuint source = 0;
    alGenSources(1, &source);
    sources[voice.playNumber] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    adjust(source, voice);
    if (voice.position > toleratedLateness)
        alSourcef(source, AL_SEC_OFFSET, voice.position);
    alSourcePlay(source);
}

unsigned SoundCard::bufferOf(const Shared<SoundClip>& clip)
{
    const auto [place, isNew] = buffers.try_emplace(clip.get(), Buffer{clip});
    Buffer& buffer = place->second;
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
            alDeleteSources(1, &entry.second);
        return isOver;
    });
}

/// Every machine brings tunes of its own, so a long session would otherwise grow without end.
void SoundCard::trimBuffers(const List<Voice>& voices)
{
    float bufferedSeconds = 0;
    for (const auto& [clip, buffer] : buffers)
        bufferedSeconds += clip->length();
    if (bufferedSeconds <= bufferedSecondsLimit)
        return;

    std::erase_if(buffers, [&voices](const auto& entry) {
        const Buffer& buffer = entry.second;
        const bool isUnused = std::ranges::find(voices, buffer.clip, &Voice::clip) == voices.end();
        if (isUnused)
            alDeleteBuffers(1, &buffer.id);
        return isUnused;
    });
}

} // namespace platform
