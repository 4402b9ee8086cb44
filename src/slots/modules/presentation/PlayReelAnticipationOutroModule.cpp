/*
 * Takes over the hiding of the anticipation effect, so that an outro animation can run to its end
 * first.
 */
#include "slots/modules/presentation/PlayReelAnticipationOutroModule.h"

#include "core/animation/CommonAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SpinReel.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(PlayReelAnticipationOutroModule, SlotModule);

void PlayReelAnticipationOutroModule::describe(Description<PlayReelAnticipationOutroModule>& type)
{
    type.field("outroAnimName", &PlayReelAnticipationOutroModule::outroAnimName);
}

Routine PlayReelAnticipationOutroModule::hideReelAnticipationEffectFromModule(Shared<SpinReel> stoppedReel)
{
    const Ref<SceneObject> effect = reelGame->engine->getFeatureAnticipationObject();
    // The outro needs an effect that exists, is active and carries an animator. Failing one of
    // these, the animator is null and the hide follows at once.
    const Ref<Animator> animator = effect && effect->isActiveSelf() ? effect->component<Animator>() : nullptr;
    if (animator)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, outroAnimName, 0, 0));
    // Reached with or without an outro. The engine call takes the raw ID plus one, so raw ID 2
    // goes in as 3.
    reelGame->engine->hideAnticipationEffect(stoppedReel->getRawReelID() + 1);
}

} // namespace casino
