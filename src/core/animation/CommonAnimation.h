#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace platform {
class Animator;
}

namespace casino {

class Spline;

/// Helpers for playing animations and waiting for them.
class CommonAnimation {
public:
    using SplineToCompleteDelegate = Delegate<void(Ref<SceneObject>)>;

    /// Plays a state and ends a few frames after it has played out.
    static Routine playAnimAndWait(
        Ref<Animator> animator, std::string animationName, float startDelay = 0, int stateLayer = 0);

    /// Waits for the length of the state that was just played.
    static Routine waitForAnimDur(Ref<Animator> animator);

    /// These reach everything below the object too, active or not.
    static void stopAllAnimationsOnObject(const Ref<SceneObject>& obj);
    static void stopAllAnimatorsOnObject(const Ref<SceneObject>& obj);

    static bool doesAnimatorHaveState(const Ref<Animator>& animator, const std::string& stateName);

    /// Plays a state on each animator of a list, passing over the empty ones (a template may leave some out).
    static void playOnAll(const List<Ref<Animator>>& animators, const std::string& stateName);
    /// Shows or hides the object of each animator of a list, passing over the empty ones.
    static void setActiveOnAll(const List<Ref<Animator>>& animators, bool isActive);

    /// Moves an object through the first `numSplineFrames` frames of a spline of world positions, then to its end.
    static Routine splineTo(Shared<Spline> spline, float duration, int numSplineFrames, Ref<SceneObject> spliningObj,
        SplineToCompleteDelegate completeCallback = {});
};

} // namespace casino
