#include "platform/sound/SoundClip.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/storage/Resources.h"

#include <SDL.h>
#include <memory>

namespace platform {

namespace {

/// Empty if the bytes are no WAV file.
Samples decodeWave(std::string_view bytes)
{
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size))
        return {};
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> ownedData(data, SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 1, sampleRate),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0)
        return {};
    SDL_AudioStreamFlush(converter.get());

    const int available = SDL_AudioStreamAvailable(converter.get());
    Samples samples(available / sizeof(int16_t));
    SDL_AudioStreamGet(converter.get(), samples.data(), available);
    return samples;
}

} // namespace

Shared<SoundClip> SoundClip::load(const std::string& path)
{
    std::string name = Files::nameOf(path);
    if (const auto bytes = Resources::read(path + ".wav"))
        return fromWave(std::move(name), *bytes);

    const SoundFamily family = soundFamilyNamed(Files::nameOf(Files::folderOf(path))).value_or(soundFamilyOf(name));
    return makeShared<SoundClip>(std::move(name), family);
}

Shared<SoundClip> SoundClip::fromWave(std::string name, std::string_view bytes)
{
    Samples recording = decodeWave(bytes);
    if (!recording.empty())
        return makeShared<SoundClip>(std::move(name), std::move(recording));

    logError("The sound \"" + name + "\" is not a WAV file that can be read");
    return makeShared<SoundClip>(std::move(name), SoundFamily::Miss);
}

SoundClip::SoundClip(std::string name, SoundFamily family)
    : m_name(std::move(name))
    , m_family(family)
{
}

SoundClip::SoundClip(std::string name, Samples recording)
    : m_name(std::move(name))
    , m_family(soundFamilyOf(m_name))
    , m_recording(std::move(recording))
{
}

float SoundClip::length() const
{
    return m_recording.empty() ? soundFamilySeconds(m_family) : static_cast<float>(m_recording.size()) / sampleRate;
}

} // namespace platform
