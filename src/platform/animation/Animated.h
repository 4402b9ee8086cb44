#pragma once

#include "platform/animation/ClipSet.h"
#include "platform/animation/ClipState.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

namespace platform {

class Joint;

/// What animators and clip players share: described clips, and the posing of the objects that those name.
class Animated : public Component {
public:
    ClipSet clips;
    /// Whether a name that is not described plays a short fallback clip instead of being missing.
    bool fallback = true;

protected:
    /// After the game's own updates and its tweens, so that clips work on top of what those did.
    int updateOrder() const override { return 1000; }

    /// The described or the fallback clip, or none.
    Shared<const AnimationClip> clipNamed(const std::string& name) const;

    /// Blends from the present pose into whatever is shown over the next seconds.
    void beginFade(float seconds);
    void advanceFade(float seconds);

    /// These take copies, since posing can activate objects whose callbacks play something else.
    void show(ClipState state);

    /// Tidies up after a clip that is cut short: a loop is undone, any other clip jumps to its last frame.
    void abandon(ClipState state);

    /// Returns what the clip moves to rest.
    void undo(ClipState state);

    void fire(const List<AnimationEvent>& events);

private:
    Shared<Joint> jointAt(const std::string& path);
    void pose(const AnimationClip& clip, float fraction, float weight);

    OrderedMap<std::string, Shared<Joint>> joints;
    float fadeLength = 0;
    float fadeElapsed = 0;
};

} // namespace platform
