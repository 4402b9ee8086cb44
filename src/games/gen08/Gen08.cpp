/*
 * Stages the way into the free spins and back, and looks after the effect pools that are shared as
 * class-wide state. On the way in the symbols fade, the background gives way to an animated
 * transition and the top bar slides out; on the way back onBonusGameEndedCorroutine undoes each of
 * these steps. The scene references, the overlay and the bonus manager are all optional, and a
 * step whose object is absent is skipped.
 */
#include "games/gen08/Gen08.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Reset.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(Gen08, SlotBaseGame);

namespace {

/// The pools outlive both games, but not the app's run, which tests repeat within one process.
void forgetEffectPools()
{
    Gen08::isRaining = false;
    Gen08::numEffectsBeingWaitedOn = 0;
    Gen08::freeChocolateWildRevealEffects.clear();
    Gen08::freeLollipopEffects.clear();
    Gen08::usedLollipopEffects.clear();
}

REGISTER_SHUTDOWN(forgetEffectPools);

} // namespace

void Gen08::describe(Description<Gen08>& type)
{
    describeFeatureScene(type);
    type.field("gameBackground", &Gen08::gameBackground)
        .field("freeSpinTransitionAnimator", &Gen08::freeSpinTransitionAnimator);
}

void Gen08::onDestroy()
{
    SlotBaseGame::onDestroy();
    freeChocolateWildRevealEffects.clear();
    freeLollipopEffects.clear();
}

Routine Gen08::doFreeSpinsTransition()
{
    // The fades are started without being waited for, so they run side by side over everything in
    // symbolList, not just the visible symbols.
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            if (const Ref<SymbolAnimator> animator = symbol->getAnimator())
                StartCoroutine(animator->fadeSymbolOutOverTime(TRANSITION_WAIT_AFTER_SYMBOL_FADE));
        }
    }
    // One wait of the same length covers all the fades together, so the background changes only
    // once the symbols have had their full second.
    co_yield RuxoWaitForSeconds(TRANSITION_WAIT_AFTER_SYMBOL_FADE);

    if (gameBackground)
        gameBackground->setActive(false);
    if (freeSpinTransitionAnimator) {
        freeSpinTransitionAnimator->sceneObject()->setActive(true);
        freeSpinTransitionAnimator->play(BACKGROUND_TRANSITION_ANIM_NAME);
    }
    // The wings shown here are hidden again when the bonus has ended.
    if (const Held<BonusGameManager> manager = BonusGameManager::instance(); manager && manager->wings)
        manager->wings->forceShowNormalWings(true);
    // The slide is given the transition's 4 seconds and is waited for, so the routine lasts about
    // 1 + 4 = 5 seconds. Without an overlay it ends right after the fade.
    if (const auto overlay = Overlay::instance(); overlay && overlay->top)
        co_yield StartCoroutine(
            overlay->top->slideOut(OverlayTop::SlideOutDir::Right, BACKGROUND_TRANSITION_LENGTH, false));
}

Routine Gen08::onBonusGameEndedCorroutine()
{
    // The base game's own ending has to finish first; only then is the reels' scenery put back.
    co_yield StartCoroutine(SlotBaseGame::onBonusGameEndedCorroutine());
    for (const Shared<SlotReel>& reel : engine->getReelArray()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
            // A fade time of 0 brings the symbols back without a visible fade. The routine is
            // given to the shared RoutineRunner instead of to this game.
            if (const Ref<SymbolAnimator> animator = symbol->getAnimator())
                RoutineRunner::instance()->StartCoroutine(animator->fadeSymbolInOverTime(0));
        }
    }
    if (gameBackground)
        gameBackground->setActive(true);
    if (freeSpinTransitionAnimator)
        freeSpinTransitionAnimator->sceneObject()->setActive(false);
    if (const auto overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->restorePosition();
    if (const Held<BonusGameManager> manager = BonusGameManager::instance(); manager && manager->wings)
        manager->wings->hide();
}

void Gen08::switchBackToNormalBkgMusic()
{
    // The constant is a key and not a sound name, so it goes through the sound map first.
    Audio::switchMusicKeyImmediate(Audio::soundMap(BACKGROUND_MUSIC_SOUND_KEY), 0);
}

} // namespace casino
