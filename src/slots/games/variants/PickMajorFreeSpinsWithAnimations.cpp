/*
 * Adds animations, sounds and wings to the pick of PickMajorFreeSpins, while the base class keeps
 * the order of the steps. initFreespins() sets the pick's music and wings over what the base has
 * just set up. The overrides of showPick() and showReveal() replace the base's hiding of buttons
 * with animator states, whose names end in the major's text. transitionIntoStage2() puts the
 * machine's transition before the base's change of stage, and the banner and the voice-over after
 * it.
 */
#include "slots/games/variants/PickMajorFreeSpinsWithAnimations.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "bonus/picking/PickGameButton.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"

namespace casino {

namespace {

constexpr int featuredSymbolsToCache = 26;

void playMapped(const std::string& key, float delay = 0)
{
    Audio::playWithDelay(Audio::soundMap(key), delay);
}

Ref<Animator> animatorOf(const Ref<SceneObject>& button)
{
    // Each pick object must carry a PickGameButton, on itself or below, because the result is used
    // without a test. playOnPickButton() in the base class is the one that allows for its absence.
    return button->componentInChildren<PickGameButton>()->animator;
}

} // namespace

REGISTER_COMPONENT(PickMajorFreeSpinsWithAnimations, PickMajorFreeSpins);

void PickMajorFreeSpinsWithAnimations::describe(Description<PickMajorFreeSpinsWithAnimations>& type)
{
    using Self = PickMajorFreeSpinsWithAnimations;
    type.field("OBJECT_PICKME_ANIM_NAME", &Self::OBJECT_PICKME_ANIM_NAME)
        .field("OBJECT_REVEAL_MAJOR_ANIM_NAME", &Self::OBJECT_REVEAL_MAJOR_ANIM_NAME)
        .field("OBJECT_UNPICKED_GRAY_ANIM_NAME", &Self::OBJECT_UNPICKED_GRAY_ANIM_NAME)
        .field("BANNER_ANIM_NAME", &Self::BANNER_ANIM_NAME)
        .field("REVEAL_OTHERS_KEY", &Self::REVEAL_OTHERS_KEY)
        .field("playRevealSound", &Self::playRevealSound)
        .field("shouldPlayPrespinIdleLoopOnGameEnd", &Self::shouldPlayPrespinIdleLoopOnGameEnd)
        .field("playFreespinsMusic", &Self::playFreespinsMusic)
        .field("OBJECT_REVEAL_DELAY", &Self::OBJECT_REVEAL_DELAY)
        .field("OBJECT_REVEAL_FANFARE_DELAY", &Self::OBJECT_REVEAL_FANFARE_DELAY)
        .field("OBJECT_REVEAL_VO_DELAY", &Self::OBJECT_REVEAL_VO_DELAY)
        .field("FREESPIN_MINIPICK_INTRO_VO_DELAY", &Self::FREESPIN_MINIPICK_INTRO_VO_DELAY)
        .field("useFreeSpinWingsForMiniPick", &Self::useFreeSpinWingsForMiniPick)
        .field("hideWingsInMiniPick", &Self::hideWingsInMiniPick)
        .field("transitionAnimations", &Self::transitionAnimations)
        .field("transitionAnimator", &Self::transitionAnimator)
        .field("transitionAnimationName", &Self::transitionAnimationName)
        .field("shouldActivateTransitionObject", &Self::shouldActivateTransitionObject)
        .field("shouldDeactivateTransitionObject", &Self::shouldDeactivateTransitionObject)
        .field("SECONDS_TO_WAIT_AFTER_TRANSITION_BEGINS", &Self::SECONDS_TO_WAIT_AFTER_TRANSITION_BEGINS)
        .field("bannerAnimator", &Self::bannerAnimator);
}

void PickMajorFreeSpinsWithAnimations::initFreespins()
{
    // The base goes first: it finds stageType, which the caching below reads, and it shows the
    // normal wings, which showPickWings() then replaces.
    PickMajorFreeSpins::initFreespins();
    SpinPanel::instance()->hidePanels();

    Audio::switchMusicKeyImmediate(Audio::soundMap(FREESPIN_MINIPICK_BG_KEY));
    playMapped(INTRO_FREESPIN_KEY);
    playMapped(FREESPIN_MINIPICK_INTRO_VO_KEY, FREESPIN_MINIPICK_INTRO_VO_DELAY);
    playMapped(FREESPIN_MINIPICK_AMBIENCE_KEY);

    // For NONE the text would be "NONE", which names no major, so there is nothing to cache.
    if (stageType != Stage1Type::NONE)
        cacheSymbolsToPool(stageTypeAsString(), featuredSymbolsToCache, true);
    showPickWings();
}

void PickMajorFreeSpinsWithAnimations::showPickWings() const
{
    const Ref<BonusGameWings> wings = BonusGameManager::instance()->wings;
    // The first flag wins: with both set, the free-spin wings show and hideWingsInMiniPick has no
    // effect.
    if (useFreeSpinWingsForMiniPick)
        wings->forceShowFreeSpinWings(true, 1);
    else if (hideWingsInMiniPick)
        wings->hide();
    else
        wings->forceShowPortalWings(true);
}

Routine PickMajorFreeSpinsWithAnimations::pickMeCallback()
{
    const Ref<SceneObject> button = buttonSelections[Random::range(0, buttonSelections.count())];
    playMapped(PICK_ME_SOUND_KEY);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animatorOf(button), OBJECT_PICKME_ANIM_NAME));
}

Routine PickMajorFreeSpinsWithAnimations::showPick(Ref<SceneObject> button)
{
    playMapped(OBJECT_PICKED_KEY);
    co_yield RuxoWaitForSeconds(OBJECT_REVEAL_DELAY);

    playMapped(OBJECT_REVEAL_KEY);
    playMapped(OBJECT_REVEAL_FANFARE_KEY, OBJECT_REVEAL_FANFARE_DELAY);
    playMapped(OBJECT_REVEAL_VO_KEY);
    // The sound takes the bare number and the animation state the whole name: for M3 the index is
    // 2, so the key gets "3" and the state ends in "M3".
    const std::string majorNumber = std::to_string(stageTypeAsInt() + 1);
    playMapped(OBJECT_REVEAL_VO_KEY_PREFIX + majorNumber + OBJECT_REVEAL_VO_KEY_POSTFIX, OBJECT_REVEAL_VO_DELAY);

    const std::string state = OBJECT_REVEAL_MAJOR_ANIM_NAME + stageTypeAsString();
    // The sounds run on by themselves and only this animation is awaited, so the other buttons are
    // not revealed before it ends.
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animatorOf(button), state));
}

Routine PickMajorFreeSpinsWithAnimations::showReveal(Ref<SceneObject> button)
{
    if (playRevealSound) {
        // The sound plays before the flag is read anew, so the first skipped reveal is still
        // heard. If the player skips after the second of four, the third sounds and the fourth is
        // silent.
        playMapped(REVEAL_OTHERS_KEY);
        // Skipped reveals all come at once, and one sound does for them.
        playRevealSound = !revealWait->isSkipping;
    }
    // The major comes from the list that no longer holds the won one, so a gray button does not
    // repeat what the pick showed.
    animatorOf(button)->play(OBJECT_UNPICKED_GRAY_ANIM_NAME + convertStage1TypeToString(getNextRandomizedStageType()));
    co_return;
}

Routine PickMajorFreeSpinsWithAnimations::transitionIntoStage2()
{
    // The transition plays while the pick objects are still up, since the base hides them only in
    // the next step.
    co_yield StartCoroutine(playTransition());
    co_yield StartCoroutine(PickMajorFreeSpins::transitionIntoStage2());

    // The base has switched the spin stage on and run the start modules by now, so the banner's
    // state starts on a stage that is already showing.
    if (bannerAnimator)
        bannerAnimator->play(BANNER_ANIM_NAME + stageTypeAsString());
    playMapped(INTRO_FREESPIN_KEY);
    playMapped(FREESPIN_INTRO_VO_KEY);
}

Routine PickMajorFreeSpinsWithAnimations::playTransition()
{
    // The list and the single animator are independent, and a machine may use either, both in this
    // order, or neither.
    if (transitionAnimations.Count() > 0)
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(transitionAnimations));
    if (!transitionAnimator)
        co_return;

    if (shouldActivateTransitionObject)
        transitionAnimator->sceneObject()->setActive(true);
    if (!transitionAnimationName.empty()) {
        transitionAnimator->play(transitionAnimationName);
        // The wait is a set time, not the length of the state. If the object is switched off
        // afterwards, the time must cover as much of the animation as should be seen.
        co_yield RuxoWaitForSeconds(SECONDS_TO_WAIT_AFTER_TRANSITION_BEGINS);
    }
    if (shouldDeactivateTransitionObject)
        transitionAnimator->sceneObject()->setActive(false);
}

void PickMajorFreeSpinsWithAnimations::beginFreeSpinMusic()
{
    // If either condition fails, the music that is already playing simply goes on.
    if (!cameFromTransition && playFreespinsMusic)
        Audio::switchMusicKeyImmediate(Audio::soundMap(FREESPIN_BG_KEY));
}

void PickMajorFreeSpinsWithAnimations::gameEnded()
{
    if (shouldPlayPrespinIdleLoopOnGameEnd)
        playMapped(BASE_GAME_BG_MUSIC_KEY);
    PickMajorFreeSpins::gameEnded();
}

} // namespace casino
