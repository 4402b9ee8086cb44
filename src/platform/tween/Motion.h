#pragma once

#include "platform/base/Handles.h"
#include "platform/tween/Axes.h"

namespace platform {

class SceneObject;

/// What a tween changes; the tween itself only keeps time.
class Motion : public Counted {
public:
    /// Two motions of one kind would fight over an object, unless they are on different axes.
    enum class Kind { Value, Move, Scale, Rotate, Paint, Jolt };

    explicit Motion(Kind kind, Axes axes = Vec3{})
        : kind(kind)
        , axes(axes)
    {
    }

    /// Reads the starting value, and gives the distance to cover.
    virtual float begin(const Ref<SceneObject>& object) = 0;

    /// `amount` is 0 at the start and 1 at the goal, and may overshoot either.
    virtual void apply(float amount) = 0;

    /// Called when another motion takes over in the middle of this one.
    virtual void yield() {}

    virtual bool conflictsWith(const Motion& other) const
    {
        return kind != Kind::Value && kind == other.kind && axes.overlaps(other.axes);
    }

protected:
    /// Unclamped, and exact at both ends.
    template <typename T>
    static T between(T from, T to, float amount)
    {
        return amount == 1 ? to : from + (to - from) * amount;
    }

    const Kind kind;
    const Axes axes;
};

} // namespace platform
