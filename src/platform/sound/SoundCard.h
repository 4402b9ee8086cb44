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

    SoundCard(ALCdevice* device, ALCcontext* context);
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    /// Starts the voices that are new, adjusts the others, and ends those that are no longer listed.
    void play(const List<Voice>& voices);

private:
    struct Buffer {
        /// Keeps the address that the buffer is filed under from being used again.
        Shared<SoundClip> clip;
        std::future<Samples> synthesis;
        unsigned id = 0;
    };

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
    void trimBuffers(const List<Voice>& voices);

    ALCdevice* device;
    ALCcontext* context;
    std::map<const SoundClip*, Buffer> buffers;
    /// By play number.
    std::map<int, Source> sources;
};

} // namespace platform
