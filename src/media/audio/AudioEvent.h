#pragma once

#include "core/Prelude.h"

namespace casino {

class PlayingAudio;

/// A named moment of a sound, such as "start", "beat" or "end".
struct AudioEvent {
    std::string message;
    float time = 0;
};

using AudioEventDelegate = Delegate<void(const AudioEvent&, Ref<PlayingAudio>)>;

/// A callback for the events of one name.
struct AudioEventListener {
    std::string eventType;
    AudioEventDelegate eventDelegate;

    bool operator==(const AudioEventListener&) const = default;
};

} // namespace casino
