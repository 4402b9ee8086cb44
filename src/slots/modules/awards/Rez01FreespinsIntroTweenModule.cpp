/*
 * Slides the free spins background and then the top bar to local zero when the game starts.
 * needsToExecuteOnSlotGameStarted sets the starting state, and executeOnSlotGameStarted then runs
 * the tweens from it, so the check has to come first.
 */
#include "slots/modules/awards/Rez01FreespinsIntroTweenModule.h"

#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/display/ReelGameBackground.h"

namespace casino {

REGISTER_COMPONENT(Rez01FreespinsIntroTweenModule, SlotModule);

void Rez01FreespinsIntroTweenModule::describe(Description<Rez01FreespinsIntroTweenModule>& type)
{
    using Module = Rez01FreespinsIntroTweenModule;
    type.field("background", &Module::background)
        .field("whiteoutAnimator", &Module::whiteoutAnimator)
        .field("timeBeforeWhiteoutFade", &Module::timeBeforeWhiteoutFade)
        .field("timeBetweenFadeAndBGTween", &Module::timeBetweenFadeAndBGTween)
        .field("reelParentObject", &Module::reelParentObject)
        .field("backgroundObject", &Module::backgroundObject)
        .field("backgroundStartPosition", &Module::backgroundStartPosition)
        .field("backgroundTweenTime", &Module::backgroundTweenTime)
        .field("topBarObject", &Module::topBarObject)
        .field("topBarTweenTime", &Module::topBarTweenTime)
        .field("POST_TWEEN_DELAY", &Module::POST_TWEEN_DELAY);
}

// Does work besides answering: the routine gives only the end of the slide, so the background must
// already stand at its start position. The answer is true even when no object is set.
bool Rez01FreespinsIntroTweenModule::needsToExecuteOnSlotGameStarted(const Shared<JSON>&)
{
    if (backgroundObject)
        backgroundObject->transform()->setLocalPosition(backgroundStartPosition);
    // The background and the mask are each optional and are shown independently.
    if (background) {
        if (background->background)
            background->background->sceneObject()->setActive(true);
        if (background->mask)
            background->mask->sceneObject()->setActive(true);
    }
    if (reelParentObject)
        reelParentObject->setActive(true);
    return true;
}

Routine Rez01FreespinsIntroTweenModule::executeOnSlotGameStarted(Shared<JSON>)
{
    if (backgroundObject)
        Tween::moveTo(
            backgroundObject, Vec3::zero(), {.time = backgroundTweenTime, .ease = Ease::Linear, .local = true});
    // The wait runs even without a background object, so the timing stays the same. The top bar
    // starts when the background's slide time is over, from wherever it then stands.
    co_yield RuxoWaitForSeconds(backgroundTweenTime);
    if (topBarObject)
        Tween::moveTo(topBarObject, Vec3::zero(), {.time = topBarTweenTime, .ease = Ease::Linear, .local = true});
    // Covers the top bar's slide and the closing pause. With the defaults the routine takes 0.25 +
    // 0.25 + 1 = 1.5 seconds.
    co_yield RuxoWaitForSeconds(topBarTweenTime + POST_TWEEN_DELAY);
}

} // namespace casino
