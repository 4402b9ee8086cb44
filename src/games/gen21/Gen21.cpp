/*
 * Drives the cascade machine into its bonus and back. When the reels stop, a bonus is created if
 * one was won and the cascade starts. The bonus effects then hold the cascade, animate the bonus
 * symbols and play a transition chosen by the kind of bonus. When the bonus ends, the return
 * transition plays, the screen is restored and the hold is lifted. canResumeTumbling and
 * doingFreeSpins carry the state from the way out to the way back.
 */
#include "games/gen21/Gen21.h"

#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/cascade/BonusScreenSlides.h"

namespace casino {

REGISTER_COMPONENT(Gen21, HeldTumbleSlotBaseGame);

void Gen21::describe(Description<Gen21>& type)
{
    type.field("freeSpinTransitionAnimator", &Gen21::freeSpinTransitionAnimator)
        .field("freeSpinTransitionName", &Gen21::freeSpinTransitionName)
        .field("freeSpinTransitionToBaseName", &Gen21::freeSpinTransitionToBaseName)
        .field("wheelBonusTransitionName", &Gen21::wheelBonusTransitionName)
        .field("wheelBonusTransitionToBaseName", &Gen21::wheelBonusTransitionToBaseName)
        .field("backgroundSlider", &Gen21::backgroundSlider);
}

void Gen21::reelsStoppedCallback()
{
    // The bonus is created and the stopped symbols unflattened before plopSymbols starts, so the
    // cascade finds both done.
    if (outcome->isBonus())
        createBonus();
    unflattenStoppedSymbols();
    StartCoroutine(plopSymbols(false));
}

void Gen21::onBigWinNotification(int64_t payout)
{
    StartCoroutine(delayBigWinNotification(payout));
}

Routine Gen21::delayBigWinNotification(int64_t payout)
{
    co_yield RuxoWaitForSeconds(BIG_WIN_DELAY);
    // A tap can end the count within the delay. Once the spin's rollups are over, nothing would end a celebration
    // shown now: it would stand at 0 and keep the machine busy for good.
    if (outcomeDisplayController && outcomeDisplayController->rollupsRunning.empty())
        co_return;
    // The qualified call reaches the base class directly; calling the override would only start
    // another delay. Without an outcome display controller the celebration is shown unchecked.
    HeldTumbleSlotBaseGame::onBigWinNotification(payout);
}

Routine Gen21::playBonusAcquiredEffects()
{
    if (!outcome->isBonus())
        co_return;
    ReelHelpers::playBonusSymbolSounds(this, 2);
    co_yield StartCoroutine(animateAllBonusSymbols());
    // Set only after the symbols have animated and the whole transition has played, since the line
    // above waits for both.
    isBonusOutcomePlayed = true;
}

Routine Gen21::animateAllBonusSymbols()
{
    // Holds the cascade before the first wait; transitionToBaseGame lifts the hold once the game
    // is back.
    canResumeTumbling = false;
    BonusScreenSlides::animateBonusSymbols(visibleSymbolClone);
    co_yield RuxoWaitForSeconds(ANIMATION_WAIT_TIME);
    doingFreeSpins = BonusScreenSlides::hasWonFreeSpins();
    co_yield StartCoroutine(
        playBonusGameTransition(doingFreeSpins ? freeSpinTransitionName : wheelBonusTransitionName));
}

void Gen21::slideOutSpinPanel()
{
    BonusScreenSlides::slideSpinPanelOut(*this);
    StartCoroutine(BonusScreenSlides::slideTopBarOut());
}

Routine Gen21::playBonusGameTransition(std::string transitionName)
{
    slideOutSpinPanel();
    Audio::switchMusicKeyImmediate(TRANSITION_SOUND, MUSIC_FADE_OUT);
    // Without an animator the panels have still slid away and the music has changed, but the
    // symbols stay visible and nothing is waited for.
    if (!freeSpinTransitionAnimator)
        co_return;
    deactivateSymbols();
    freeSpinTransitionAnimator->sceneObject()->setActive(true);
    freeSpinTransitionAnimator->play(transitionName);
    Audio::switchMusicKeyImmediate(Audio::soundMap(TRANSITION_FREESPIN_PT1), MUSIC_FADE_OUT);
    // The voice is only scheduled here, 0.6 seconds ahead, and plays while the routine goes on to
    // its waits.
    Audio::play(Audio::soundMap(FREESPIN_VO), 1, 0, INTRO_VO_DELAY);
    co_yield RuxoWaitForSeconds(TRANSITION_WAIT_TIME_1);
    Audio::switchMusicKeyImmediate(Audio::soundMap(TRANSITION_FREESPIN_PT2), MUSIC_FADE_OUT);
    // The animator's object is left active at the end; transitionToBaseGame switches it off.
    co_yield RuxoWaitForSeconds(TRANSITION_WAIT_TIME_2);
}

void Gen21::deactivateSymbols()
{
    BonusScreenSlides::setSymbolsActive(visibleSymbolClone, false);
}

void Gen21::doSpecialOnBonusGameEnd()
{
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->showFeatureUI(false);
    // The base class's own end-of-bonus work isn't done here but inside this routine, after the
    // return animation.
    StartCoroutine(
        transitionToBaseGame(doingFreeSpins ? freeSpinTransitionToBaseName : wheelBonusTransitionToBaseName));
}

Routine Gen21::transitionToBaseGame(std::string animationName)
{
    // A machine without the transition still comes back and lets its held cascade go on.
    if (freeSpinTransitionAnimator) {
        freeSpinTransitionAnimator->sceneObject()->setActive(true);
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(freeSpinTransitionAnimator, animationName));
    }
    // Panels, background and symbol animators are put back while the transition object is still
    // active, and it stays so for one more frame before being hidden.
    restoreBaseGame();
    HeldTumbleSlotBaseGame::doSpecialOnBonusGameEnd();
    co_yield nextFrame;
    if (freeSpinTransitionAnimator)
        freeSpinTransitionAnimator->sceneObject()->setActive(false);
    // Lifted before the outcomes are shown, so whatever they start already finds the cascade free
    // to go on.
    canResumeTumbling = true;
    showNonBonusOutcomes();
    co_yield nextFrame;
}

void Gen21::restoreBaseGame()
{
    // The slider's resting place is its local origin, so a template must place it through its
    // parent.
    if (backgroundSlider)
        backgroundSlider->transform()->setLocalPosition(Vec3::zero());
    BonusScreenSlides::restorePanelPositions();
    BonusScreenSlides::setAnimatorsActive(visibleSymbolClone, true);
}

} // namespace casino
