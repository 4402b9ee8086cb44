#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/EnumNames.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class TweenLoop { None, Repeat, PingPong };
ENUM_NAMES(TweenLoop, None, Repeat, PingPong);

/// How a tween runs. Name only what differs, in this order: `{.time = 0.5f, .ease = Ease::Linear, .local = true}`.
struct TweenOptions {
    float time = 1;
    /// Units, or degrees, to the second. Above 0 it decides the duration in place of `time`.
    float speed = 0;
    float delay = 0;
    Ease ease = Ease::OutExpo;
    /// Whether a position or rotation is in the parent's space rather than the world's.
    bool local = false;
    TweenLoop loop = TweenLoop::None;
    /// Runs on however the game's time is slowed or stopped.
    bool realTime = false;
    /// Whether a path begins with a leg from where the object is to its first point.
    bool leadIn = true;
    Delegate<void()> onStart = {};
    Delegate<void()> onUpdate = {};
    /// Called at the end of each lap of a loop too, but not when the tween is stopped or replaced.
    Delegate<void()> onComplete = {};
};

} // namespace platform
