#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/sound/Samples.h"
#include "platform/sound/SoundFamily.h"

#include <AL/alc.h>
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
    /// tried are left out unless the user sets ALSOFT_LOGLEVEL.
    static std::unique_ptr<SoundCard> open();

    /// The most sounds that play at once. A busy machine's win, its reels' stops and the lobby's music come to a
    /// dozen or two; past this the sounds that began last wait until others end.
    static constexpr int mostVoices = 64;
    /// What the card asks of the sound library for its context, without the closing zero: only as many voices as it
    /// plays, all of them mono, and no sends to effects, which the game has none of.
    static List<ALCint> contextAttributes();

    SoundCard(ALCdevice* device, ALCcontext* context);
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    /// Starts the voices that are new, adjusts the others, and ends those that are no longer listed.
    void play(const List<Voice>& voices);

    /// How many of the listed voices the card has started and not yet ended.
    int voicesSounding() const { return static_cast<int>(sources.size()); }

    /// How much sound the card holds ready to play, in seconds.
    float bufferedSeconds() const;
    /// Beyond this the sounds played longest ago are let go: about 7.5 MiB, what a machine and the lobby play and
    /// more, so that their sounds stay ready.
    static constexpr float bufferedSecondsLimit = 120;

private:
    struct Buffer {
        /// Keeps the address that a recording's buffer is filed under from being used again.
        Shared<SoundClip> clip;
        std::future<Samples> synthesis;
        unsigned id = 0;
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
        unsigned id = 0;
        /// Of the loudness of the sounds that began in step with this one.
        float share = 1;
    };

    /// 0 while the clip is still being synthesised.
    unsigned bufferOf(const Shared<SoundClip>& clip);
    static Onset onsetOf(const Voice& voice);
    void start(const Voice& voice, float share);
    void releaseAllBut(const List<Voice>& voices);
    void trimBuffers();

    ALCdevice* device;
    ALCcontext* context;
    std::map<BufferKey, Buffer> buffers;
    long plays = 0;
    /// By play number.
    std::map<int, Source> sources;
};

} // namespace platform
