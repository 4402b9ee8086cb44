/*
 * Shows the symbols that lock during the respins and keeps their effects alive until the last one.
 * Each new sticky symbol is mutated, given a pooled effect on its reel, and entered in the two
 * active lists, which the looping routine plays from and hideAllStickySymbolEffects() empties. Two
 * flags link the hooks: loopingAnimators keeps the loops running, and finishPopulationAnimation
 * makes the respin's end wait when a symbol has locked since the previous one.
 */
#include "slots/modules/stacked/StackedMajorStickySymbolFeatureModule.h"

#include "core/animation/CommonAnimation.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(StackedMajorStickySymbolFeatureModule, BaseStackedMajorFeatureModule);

void StackedMajorStickySymbolFeatureModule::describe(Description<StackedMajorStickySymbolFeatureModule>& type)
{
    using Module = StackedMajorStickySymbolFeatureModule;
    type.field("stickySymbolEffectTemplate", &Module::stickySymbolEffectTemplate)
        .field("stickyAnimationName", &Module::stickyAnimationName)
        .field("loopingAnimationName", &Module::loopingAnimationName)
        .field("TIME_BETWEEN_STICKY_EFFECTS", &Module::TIME_BETWEEN_STICKY_EFFECTS)
        .field("PRE_REEVALUATION_FINISHED_WAIT", &Module::PRE_REEVALUATION_FINISHED_WAIT)
        .field("STICKY_ANIM_LENGTH", &Module::STICKY_ANIM_LENGTH)
        .field("POPULATION_ANIM_LENGTH_OVERRIDE", &Module::POPULATION_ANIM_LENGTH_OVERRIDE)
        .field("playLoopingLockedAnimation", &Module::playLoopingLockedAnimation)
        .field("needsToPlaySpecialRespinMusic", &Module::needsToPlaySpecialRespinMusic);
}

void StackedMajorStickySymbolFeatureModule::onCreate()
{
    BaseStackedMajorFeatureModule::onCreate();
    // Without a template no cacher is made, and sticky symbols then change with a sound but no
    // effect.
    if (stickySymbolEffectTemplate)
        stickySymbolCacher = makeShared<SceneObjectCacher>(stickySymbolEffectTemplate);
}

std::string StackedMajorStickySymbolFeatureModule::getFeatureAnticipationNameFromModule()
{
    return needsToAnticipateFeature ? TRIGGER_SYMBOL
                                    : BaseStackedMajorFeatureModule::getFeatureAnticipationNameFromModule();
}

Routine StackedMajorStickySymbolFeatureModule::checkAndPlayReelFeature(Shared<SlotReel> stoppedReel)
{
    checkLanding(stoppedReel);
    co_return;
}

void StackedMajorStickySymbolFeatureModule::startFeatureMusic(const std::string& mappedKey)
{
    // The key arrives already mapped, so it goes to the audio as it is, without soundMap().
    Audio::switchMusicKeyImmediate(mappedKey, 0);
}

bool StackedMajorStickySymbolFeatureModule::needsToExecuteOnReelsStoppedCallback()
{
    return isLeftOverlayShown();
}

Routine StackedMajorStickySymbolFeatureModule::executeOnReelsStoppedCallback()
{
    // With the feature coming, both overlays stay up through the respins and are swapped at the
    // last one. Otherwise the first reel's overlay goes now.
    if (needsToPlayFeature) {
        co_yield RuxoWaitForSeconds(REVEAL_ANIMATION_LENGTH);
        co_yield StartCoroutine(playFeatureTextAnimation());
        if (Audio::canSoundBeMapped(RESPIN_MUSIC_KEY) && needsToPlaySpecialRespinMusic)
            Audio::switchMusicKeyImmediate(Audio::soundMap(RESPIN_MUSIC_KEY), 2);
    } else {
        swapOverlaysForSymbolInstanceOnReel(FIRST_REEL, TRIGGER_SYMBOL);
    }
    needsToAnticipateFeature = false;
}

Routine StackedMajorStickySymbolFeatureModule::executeOnChangeSymbolToSticky(
    Shared<SlotSymbol> symbol, std::string name)
{
    // Set before the first wait, so the respin's end sees that a symbol has locked even while its
    // animation is still playing.
    loopingAnimators = true;
    finishPopulationAnimation = true;
    symbol->mutateTo(name, {}, true);

    Ref<Animator> animator;
    if (stickySymbolCacher) {
        const Ref<SceneObject> effect = stickySymbolCacher->getInstance();
        // Parenting comes first, so the scale and position that follow count within the reel.
        effect->transform()->setParent(symbol->reel->getReelSceneObject()->transform(), Keep::Local);
        const Shared<SymbolInfo> info = symbol->info();
        effect->transform()->setLocalScale(info ? info->scaling : Vec3::one());
        if (const Ref<SceneObject> shown = symbol->sceneObject())
            effect->transform()->setLocalPosition(shown->transform()->localPosition());
        // The list keeps the effect until hideAllStickySymbolEffects() hands it back to the
        // cacher.
        activeStickyEffects.push_back(effect);
        effect->setActive(true);
        animator = effect->componentInChildren<Animator>(Include::Inactive);
    }
    playMappedIfAny(STICKY_SOUND_KEY);
    if (animator) {
        activeStickyAnimators.push_back(animator);
        // Any override above -1 is used as a fixed wait, including 0, which waits for no set time.
        // The default of -1 waits for the animation itself to finish.
        if (POPULATION_ANIM_LENGTH_OVERRIDE > -1) {
            animator->play(stickyAnimationName);
            co_yield RuxoWaitForSeconds(POPULATION_ANIM_LENGTH_OVERRIDE);
        } else {
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, stickyAnimationName));
        }
    }
    // Waited even when there is no effect, so sticky symbols keep their spacing.
    co_yield RuxoWaitForSeconds(TIME_BETWEEN_STICKY_EFFECTS);
    if (playLoopingLockedAnimation)
        StartCoroutine(loopAnimateAllStickySymbols());
}

Routine StackedMajorStickySymbolFeatureModule::loopAnimateAllStickySymbols()
{
    while (loopingAnimators) {
        co_yield RuxoWaitForSeconds(STICKY_ANIM_LENGTH);
        // The feature may have ended during the wait, so the flag is checked again before anything
        // is played.
        if (!loopingAnimators)
            break;
        CommonAnimation::playOnAll(activeStickyAnimators, loopingAnimationName);
    }
}

void StackedMajorStickySymbolFeatureModule::hideAllStickySymbolEffects()
{
    for (const Ref<SceneObject>& effect : activeStickyEffects) {
        if (effect && stickySymbolCacher)
            stickySymbolCacher->releaseInstance(effect);
    }
    // A running loop sees this at its next check and ends, at the latest when its current wait is
    // over.
    loopingAnimators = false;
    activeStickyEffects.clear();
    activeStickyAnimators.clear();
}

Routine StackedMajorStickySymbolFeatureModule::executeOnReevaluationReelsStoppedCallback()
{
    // The pause is only for respins that locked something new; the others go straight on.
    if (finishPopulationAnimation)
        co_yield RuxoWaitForSeconds(PRE_REEVALUATION_FINISHED_WAIT);
    if (!reelGame->hasReevaluationSpinsRemaining()) {
        // The overlays and effects leave together on the last respin, and clearing
        // needsToPlayFeature then turns this hook off through its needsToExecute method.
        swapOverlaysForSymbolInstanceOnReel(FIRST_REEL, TRIGGER_SYMBOL);
        swapOverlaysForSymbolInstanceOnReel(FIFTH_REEL, TRIGGER_SYMBOL);
        hideAllStickySymbolEffects();
        needsToPlayFeature = false;
    }
    // Reset for the next respin, where executeOnChangeSymbolToSticky() sets it again if another
    // symbol locks.
    finishPopulationAnimation = false;
    co_yield StartCoroutine(BaseStackedMajorFeatureModule::executeOnReevaluationReelsStoppedCallback());
}

} // namespace casino
