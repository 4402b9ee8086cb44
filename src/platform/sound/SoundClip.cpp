/*
 * Turns a resource path or the bytes of a WAV file into a clip. A path with a file behind it goes
 * through fromWave, which checks the chunk lengths, decodes, and converts to mono 16-bit samples
 * at sampleRate; without a file the clip carries just a name and a family. An empty recording is
 * what marks a clip as synthesised, both here and in SoundCard.
 */
#include "platform/sound/SoundClip.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/storage/Resources.h"

#include <SDL.h>
#include <algorithm>
#include <memory>

namespace platform {

namespace {

/// Whether each chunk of the RIFF file lies within its bytes. The decoder takes a chunk's word for its length, and
/// would reserve that much memory, gigabytes from a damaged header, before it found the bytes missing.
bool chunksFit(std::string_view bytes)
{
    constexpr size_t fileHeaderSize = 12;
    constexpr size_t chunkHeaderSize = 8;
    if (bytes.size() < fileHeaderSize)
        return false;
    for (size_t at = fileHeaderSize; bytes.size() - at >= chunkHeaderSize;) {
        uint32_t length = 0;
        for (int i = 3; i >= 0; --i)
            length = length << 8 | static_cast<unsigned char>(bytes[at + 4 + i]);
        if (length > bytes.size() - at - chunkHeaderSize)
            return false;
        // An odd chunk is followed by a pad byte, which the last one may lack. With 21 bytes and a
        // length of 1 at 12, this moves to 22, and the break below keeps the unsigned subtraction
        // in the loop's condition from wrapping round.
        at += chunkHeaderSize + length + (length & 1);
        if (at >= bytes.size())
            break;
    }
    return true;
}

/// Empty if the bytes are no WAV file.
Samples decodeWave(std::string_view bytes)
{
    if (!chunksFit(bytes))
        return {};
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size))
        return {};
    // Frees SDL's buffer on each return from here on.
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
    // The converted length is in bytes: 64,000 of them leave 32,000 samples, one second.
    samples.resize(conversion.len_cvt / sizeof(int16_t));
    return samples;
}

} // namespace

Shared<SoundClip> SoundClip::load(const std::string& path)
{
    std::string name = Files::nameOf(path);
    if (const auto bytes = Resources::read(path + ".wav"))
        return fromWave(std::move(name), *bytes);

    // Settled before the name is moved into the clip below.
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

// The family is worked out from m_name, since the parameter has been moved from by then; this
// needs m_name to stay declared before m_family.
SoundClip::SoundClip(std::string name, Samples recording)
    : m_name(std::move(name))
    , m_family(soundFamilyOf(m_name))
    , m_recording(std::move(recording))
{
}

float SoundClip::length() const
{
    // A recording of 16,000 samples lasts 0.5 s.
    return m_recording.empty() ? soundFamilySeconds(m_family) : static_cast<float>(m_recording.size()) / sampleRate;
}

} // namespace platform
