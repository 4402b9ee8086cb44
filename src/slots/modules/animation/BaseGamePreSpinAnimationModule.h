#pragma once

#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// Stages a machine's opening after its loading screen: objects shown, the reels' intro played, objects switched and
/// cleared away; and hides an opening message as the first spin starts.
class BaseGamePreSpinAnimationModule : public SlotModule {
public:
    static void describe(Description<BaseGamePreSpinAnimationModule>& type);

    bool needsToExecuteAfterLoadingScreenHidden() override { return true; }
    Routine executeAfterLoadingScreenHidden() override;
    bool needsToExecuteOnPreSpin() override;
    Routine executeOnPreSpin() override;

protected:
    Ref<Animator> reelAnimator;
    std::string reelsAnimName;
    Ref<SceneObject> reels;
    Ref<SceneObject> ambientGameEffects;
    List<Ref<SceneObject>> objectsToActivateBeforeAnimation;
    List<Ref<SceneObject>> objectsToActivateAfterAnimation;
    List<Ref<SceneObject>> objectsToDeactivateAfterAnimation;
    List<Ref<SceneObject>> objectsToDestroyAfterAnimation;
    Ref<SceneObject> popupMessage;
    std::string popupMessageHideAnimation;
    float secondsToWaitBeforeReelAnimation = 1;
    float secondsToWaitAfterReelAnimation = 1;
    float secondsToWaitBeforeDestroyingObjects = 1;
};

} // namespace casino
