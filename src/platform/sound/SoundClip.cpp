#include "platform/sound/SoundClip.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/storage/Resources.h"

#include <SDL.h>
#include <algorithm>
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

    SDL_AudioCVT conversion{};
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, 1, sampleRate) < 0)
        return {};

    // The conversion works in place, and needs room to spare.
    Samples samples(static_cast<size_t>(size) * conversion.len_mult / sizeof(int16_t) + 1);
    conversion.buf = reinterpret_cast<Uint8*>(samples.data());
    conversion.len = static_cast<int>(size);
    std::copy_n(data, size, conversion.buf);
    if (SDL_ConvertAudio(&conversion) != 0)
        return {};
    samples.resize(conversion.len_cvt / sizeof(int16_t));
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
