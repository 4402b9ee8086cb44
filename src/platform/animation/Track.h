#pragma once

#include "platform/base/List.h"
#include "platform/tween/Ease.h"

#include <string>

namespace platform {

/// The single numbers of an object that a clip can drive.
enum class Channel {
    X,
    Y,
    Z,
    OffsetX,
    OffsetY,
    OffsetZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationX,
    RotationY,
    RotationZ,
    Red,
    Green,
    Blue,
    Alpha,
    Active,
};

struct Keyframe {
    /// A fraction of the clip's length.
    float at = 0;
    float value = 0;
};

/// The course of one channel of one object through a clip.
struct Track {
    /// From the object that plays the clip; empty for that object itself.
    std::string path;
    Channel channel = Channel::X;
    /// In order of time, and never empty.
    List<Keyframe> keys;
    /// The curve from each key to the next.
    Ease ease = Ease::InOutSine;

    float valueAt(float fraction) const;
};

} // namespace platform
