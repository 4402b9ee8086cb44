#pragma once

#include "platform/animation/Track.h"
#include "platform/base/List.h"
#include "platform/base/Value.h"

#include <string>

namespace platform {

enum class WrapMode {
    /// Plays to its end and is over.
    Once,
    Loop,
    PingPong,
    /// Stays on its last frame and never ends.
    Hold,
};

/// A call by name, at a moment of a clip, to the components of the object that plays it.
struct AnimationEvent {
    float time = 0;
    std::string method;
    Value argument;
};

/// Keyframed tracks and events of a fixed length. An animator's states are clips too.
struct AnimationClip {
    /// Where an animator goes when a state is over, unless the state says otherwise.
    static constexpr const char* restingState = "not_animating";
    static constexpr float defaultLength = 0.5f;

    std::string name;
    float length = defaultLength;
    WrapMode wrapMode = WrapMode::Once;
    List<Track> tracks;
    /// In order of time.
    List<AnimationEvent> events;

    // Only animators heed these.
    std::string next = restingState;
    std::string trigger;
    int layer = 0;
};

} // namespace platform
