/*
 * Shows an award object for a set time when the reels stop on an outcome that has reevaluations.
 * onCreate() prepares a hidden copy if instantiateTemplate is set, and
 * executeOnReelsStoppedCallback() shows the copy or the original, plays the music, waits and hides
 * it again.
 */
#include "slots/modules/animation/AnimateOnReevaluationModule.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(AnimateOnReevaluationModule, SlotModule);

void AnimateOnReevaluationModule::describe(Description<AnimateOnReevaluationModule>& type)
{
    using Module = AnimateOnReevaluationModule;
    type.field("reevaluationAwardAnimation", &Module::reevaluationAwardAnimation)
        .field("winBoxAnimation", &Module::winBoxAnimation)
        .field("delayBeforeProceeding", &Module::delayBeforeProceeding)
        .field("instantiateTemplate", &Module::instantiateTemplate)
        .field("awardAnimationOffset", &Module::awardAnimationOffset);
}

void AnimateOnReevaluationModule::onCreate()
{
    SlotModule::onCreate();
    if (instantiateTemplate) {
        currentReevaluationAwardAnimation = instantiate(reevaluationAwardAnimation, transform());
        // Position and scale are reset relative to this module, so the offset added below starts
        // from zero: an offset of {0, 2, 0} puts the copy at exactly {0, 2, 0}.
        currentReevaluationAwardAnimation->transform()->setLocalPosition({0, 0, 0});
        currentReevaluationAwardAnimation->transform()->setLocalScale({1, 1, 1});
        // The copy stays hidden until a stop calls for it, and the same copy serves each time.
        currentReevaluationAwardAnimation->setActive(false);
    }
    if (currentReevaluationAwardAnimation) {
        const Ref<Transform> award = currentReevaluationAwardAnimation->transform();
        award->setLocalPosition(award->localPosition() + awardAnimationOffset);
    }
}

bool AnimateOnReevaluationModule::needsToExecuteOnReelsStoppedCallback()
{
    const Shared<SlotOutcome> outcome = reelGame->getCurrentOutcome();
    return outcome && !outcome->getArrayReevaluations().empty();
}

Routine AnimateOnReevaluationModule::executeOnReelsStoppedCallback()
{
    const Ref<SceneObject> award = instantiateTemplate ? currentReevaluationAwardAnimation : reevaluationAwardAnimation;
    award->setActive(true);
    // The key is "respin_music" in the base game and "respin_music_freespin" during free spins. If
    // the chosen key has no mapping, the award shows without music.
    const std::string soundKey = REEVALUATION_SOUND_KEY + (FreeSpinGame::instance() ? "_freespin" : "");
    if (Audio::canSoundBeMapped(soundKey))
        Audio::play(Audio::soundMap(soundKey));
    // This delay sets how long the award stays visible, and it holds the routine open meanwhile.
    co_yield RuxoWaitForSeconds(delayBeforeProceeding);
    if (winBoxAnimation)
        winBoxAnimation->setActive(false);
    award->setActive(false);
}

} // namespace casino
