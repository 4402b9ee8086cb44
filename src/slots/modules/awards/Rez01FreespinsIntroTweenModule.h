#pragma once

#include "platform/math/Vector.h"
#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class ReelGameBackground;

/// Brings the free spins in: the background slides down from where it waits, then the top bar, and the game pauses a
/// moment before its first spin.
class Rez01FreespinsIntroTweenModule : public SlotModule {
public:
    static void describe(Description<Rez01FreespinsIntroTweenModule>& type);

    static constexpr const char* WHITEOUT_IDLE_STATE = "White";
    static constexpr const char* WHITEOUT_FADE_STATE = "Fade";

    /// Also puts the pieces in place and shows them, before any slide.
    bool needsToExecuteOnSlotGameStarted(const Shared<JSON>& reelSetDataJson) override;
    Routine executeOnSlotGameStarted(Shared<JSON> reelSetDataJson) override;

    Ref<ReelGameBackground> background;
    Ref<Animator> whiteoutAnimator;
    float timeBeforeWhiteoutFade = 0.25f;
    float timeBetweenFadeAndBGTween = 0.6f;
    Ref<SceneObject> reelParentObject;
    Ref<SceneObject> backgroundObject;
    Vec3 backgroundStartPosition;
    float backgroundTweenTime = 0.25f;
    Ref<SceneObject> topBarObject;
    float topBarTweenTime = 0.25f;
    float POST_TWEEN_DELAY = 1;
};

} // namespace casino
