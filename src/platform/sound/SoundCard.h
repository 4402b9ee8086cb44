#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Samples.h"
#include "platform/sound/SoundFamily.h"

#include <future>
#include <map>
#include <memory>
#include <tuple>

namespace platform {

class SoundClip;

/// Makes the speakers follow a list of what should be sounding.
class SoundCard {
public:
    struct Voice {
        int playNumber;
        Shared<SoundClip> clip;
        float position;
        float volume;
        float pitch;
        float pan;
        bool loop;
    };

    /// None, with a warning, on a machine that cannot play sound. The sound libraries' own lines about the devices they
    /// tried are left out unless the user names a driver in SDL_AUDIODRIVER.
    static std::unique_ptr<SoundCard> open();

    /// The most sounds that play at once. A busy machine's win, its reels' stops and the lobby's music come to a
    /// dozen or two; past this the sounds that began last wait until others end.
    static constexpr int mostVoices = Mixer::voices;

    /// What every sound is played at. The sounds were balanced to be heard in the middle at 0.59 of their samples on
    /// each side; the mixer's equal power puts the middle at 0.71, 1.6 dB louder, and this brings it back.
    static constexpr float level = 0.835f;

    /// A card with no device of its own, whose sound is what `render` gives, at this many frames to the second.
    explicit SoundCard(int outputRate);
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    /// Starts the voices that are new, adjusts the others, and ends those that are no longer listed.
    void play(const List<Voice>& voices);

    /// How many of the listed voices the card has started and not yet ended.
    int voicesSounding() const;

    /// The next `frames` frames of stereo sound, left and right in turn. A device's own thread calls this for a card
    /// that it plays.
    void render(float* stereo, int frames) { mixer->mix(stereo, frames); }

    /// How much sound the card holds ready to play, in seconds.
    float bufferedSeconds() const;
    /// Beyond this the sounds played longest ago are let go: 3.7 MiB, a machine's tune and the sounds of its spins
    /// with the lobby's tune beside them. One let go is made again when it next plays, as at its first: a sound in a
    /// few milliseconds, a tune in a tenth of a second at most.
    static constexpr float bufferedSecondsLimit = 60;

private:
    struct Buffer {
        /// A recording's clip: it holds the samples that the voices play, and keeps the address that the buffer is
        /// filed under from being used again.
        Shared<SoundClip> clip;
        std::future<Samples> synthesis;
        /// A synthesised sound's samples; a recording plays from its clip's own.
        Samples samples;
        bool isReady = false;
        float seconds = 0;
        /// The last call of play() that had it sounding.
        long lastPlayed = 0;
    };

    /// A recording is its clip's own; a synthesised sound is made from its family and name alone, so every clip of
    /// that name shares one buffer, however often its clip is made anew.
    using BufferKey = std::tuple<const SoundClip*, SoundFamily, std::string>;
    static BufferKey keyOf(const SoundClip& clip);

    /// Sounds with the same onset begin in step, sample for sample: those of one synthesised family, or one
    /// recording, starting at the same place within it.
    using Onset = std::tuple<SoundFamily, const SoundClip*, int>;

    struct Source {
        /// Of the loudness of the sounds that began in step with this one.
        float share = 1;
    };

    /// None while the clip is still being synthesised.
    const Samples* samplesOf(const Shared<SoundClip>& clip);
    static void takeIn(Buffer& buffer);
    static Onset onsetOf(const Voice& voice);
    static Mixer::Settings settingsOf(const Voice& voice, float share);
    void start(Mixer::Changes& changes, const Voice& voice, const Samples& samples, float share);
    void releaseAllBut(Mixer::Changes& changes, const List<Voice>& voices);
    using BufferNode = std::map<BufferKey, Buffer>::node_type;
    /// The buffers past the limit that no voice reads, taken out of the store for the caller to free.
    List<BufferNode> trimBuffers(const Mixer::Changes& changes);
    static void playDevice(void* card, uint8_t* stream, int bytes);

    /// The SDL device whose thread plays the mix; 0 for a card without one.
    uint32_t device = 0;
    std::unique_ptr<Mixer> mixer;
    std::map<BufferKey, Buffer> buffers;
    long plays = 0;
    /// By play number: those started and not yet ended by the game, including those whose clip has ended.
    std::map<int, Source> sources;
};

} // namespace platform
