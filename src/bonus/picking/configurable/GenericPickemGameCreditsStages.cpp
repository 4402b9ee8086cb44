// The stages in which every pick reveals credits, and some move on or end the game: a jackpot that advances and a
// blank that ends (0), and picks that may add picks or advance, with blanks that end only the last pick (7).
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/BasePick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/PickGameButtonDataFlags.h"
#include "bonus/picking/configurable/GenericPickemGameCore.h"
#include "core/animation/CommonAnimation.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

namespace {

// Plays out a pressed button in two pick stages and shows what the untouched buttons held. A
// pressed-button coroutine takes the pick, reads its outcome from pickData, chooses a branch by
// the credit amount and the pick's flags, then waits in turn for the reveal, the payout and, where
// the pick advances, the next stage. The reveal methods for the leftovers store their own entry in
// pickData, so the coroutines keep what they still need in locals. Input is opened again when the
// player may pick on, and hasGameEnded is raised by the blanks that end the game.
constexpr float ROLLUP_LOOP_FADEOUT = 0.3f;

// What a credits pick does besides paying: lead to the next stage, add picks, both or neither.
// kindOf fills it by position, so swapping the two fields would swap their values there.
struct PickKind {
    bool canAdvance = false;
    int additionalPicks = 0;
};

// An outcome that is not a BasePick gets the defaults, so the callers treat it as a pick that
// neither advances nor adds picks and go by its credits alone.
PickKind kindOf(const Shared<CorePickData>& data)
{
    if (const auto pick = data.as<BasePick>())
        return {pick->canAdvance, pick->additionalPicks};
    return {};
}

/// The names that the table of stage 7 gives for a credits pick, picked or not.
const std::string& creditsStateOf(const RoundAnimationNames& names, PickKind kind, bool picked)
{
    // Two flags give four cases: neither is CREDITS, advancing is SPECIAL1, adding picks is
    // SPECIAL2 and both together are SPECIAL3. With additionalPicks 2 and canAdvance false the
    // first two tests fail and the third returns a SPECIAL2 name. The result refers into names, so
    // that record must outlive it.
    const bool adds = kind.additionalPicks > 0;
    if (!adds && !kind.canAdvance)
        return picked ? names.REVEAL_PICKED_CREDITS_ANIM_NAME : names.REVEAL_UNPICKED_CREDITS_ANIM_NAME;
    if (!adds)
        return picked ? names.REVEAL_PICKED_SPECIAL1_ANIM_NAME : names.REVEAL_UNPICKED_SPECIAL1_ANIM_NAME;
    if (!kind.canAdvance)
        return picked ? names.REVEAL_PICKED_SPECIAL2_ANIM_NAME : names.REVEAL_UNPICKED_SPECIAL2_ANIM_NAME;
    return picked ? names.REVEAL_PICKED_SPECIAL3_ANIM_NAME : names.REVEAL_UNPICKED_SPECIAL3_ANIM_NAME;
}

} // namespace

// Callers start the state first and then wait here. A button without an animator ends the wait at
// once instead of stalling the pick.
Routine GenericPickemGameCore::waitForState(Ref<Animator> animator)
{
    if (animator)
        co_yield StartCoroutine(CommonAnimation::waitForAnimDur(animator));
}

Routine GenericPickemGameCore::waitAfterReveal(Ref<Animator> animator)
{
    // An entry above -1 replaces the animation's own length: 1.5 waits 1.5 seconds and 0 asks for
    // no pause, while -1 or a missing entry falls back to waiting for the animator.
    const float* override = roundEntry(postRevealAnimationWaitOverrideByRound);
    if (override && *override > -1)
        co_yield RuxoWaitForSeconds(*override);
    else
        co_yield StartCoroutine(waitForState(animator));
}

Routine GenericPickemGameCore::creditsWithJackpotAdvanceAndBadEndButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    if (!pick || !pickData || pickData->credits < 0) {
        // Nothing can be shown for it, so the player picks on, or the round ends for want of entries.
        inputEnabled = true;
        co_return;
    }
    // Copied before the first wait, because the reveal of the leftovers puts their entries into
    // pickData. By the time initStage needs bonusGame, pickData may no longer be the player's
    // pick.
    const int64_t credits = pickData->credits;
    const std::string bonusGame = pickData->bonusGame;
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const RevealDelaysDefintion waits = roundRecord(revealDelaysByRound);
    const PickSoundOverrides* overrides = roundEntry(soundOverridesByRound);

    // The jackpot is recognised by its amount alone. With jackpotCredits at 5000, a pick of 200 is
    // plain credits and a pick of 5000 takes the jackpot branch, so an ordinary item must not
    // carry the jackpot's exact value.
    if (credits > 0 && credits != jackpotCredits) {
        if (FADE_OUT_REVEALED_PICKS_WITH_ANIMATIONS)
            addNewFadeObject(pick, names.FADE_PICKED_CREDITS_ANIM_NAME);
        // The label gets the amount after paidFor and convertCredits, while addCredits below is
        // handed the raw credits. Passing the label's value on would pay a converted amount.
        pick->setNumberText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true));
        playState(pick->animator, names.REVEAL_PICKED_CREDITS_ANIM_NAME);
        playSceneSounds(PlayType::Credits);
        playRevealSound(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY,
            overrides ? overrides->CREDITS_SOUND_NAME : "");
        playRevealSound(PICKEM_PICK_CREDITS_VO_MAPPING_PREFIX, delays.REVEAL_CREDITS_VO_SOUND_DELAY,
            overrides ? overrides->CREDITS_VO_NAME : "");
        co_yield StartCoroutine(waitForState(pick->animator));
        co_yield StartCoroutine(addCredits(credits));
        inputEnabled = true;
    } else if (credits > 0) {
        if (FADE_OUT_REVEALED_PICKS_WITH_ANIMATIONS)
            addNewFadeObject(pick, names.FADE_PICKED_SPECIAL1_ANIM_NAME);
        // Raised before the payout further down, so that it is already set when addCredits runs;
        // the loop sound is looked at again once the leftovers have been shown.
        canPlayJackpotAdvancingRollupLoopSounds = true;
        playState(pick->animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
        playSceneSounds(PlayType::Good);
        playRevealSound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY,
            overrides ? overrides->SPECIAL1_SOUND_NAME : "");
        playRevealSound(PICKEM_PICK_SPECIAL_1_VO_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_VO_SOUND_DELAY,
            overrides ? overrides->SPECIAL1_VO_NAME : "");
        co_yield StartCoroutine(waitForState(pick->animator));
        co_yield StartCoroutine(playSceneAnimations(PlayType::Jackpot, 0));
        const Ref<SceneObject>* effect = roundEntry(jackpotWinEffects);
        if (effect && *effect)
            (*effect)->setActive(true);
        if (roundEntry(sparkleTrailDefinitionsByRound)) {
            co_yield StartCoroutine(doSparkleTrail(nullptr, nullptr, false, -1, std::nullopt));
            // Started without waiting, so the effects after the trail play alongside the scene
            // animations and the payout that follow.
            StartCoroutine(doPostSparkleTrailEffects(nullptr));
        }
        co_yield StartCoroutine(playSceneAnimations(PlayType::Good, 0));
        co_yield StartCoroutine(addCredits(credits));
        co_yield StartCoroutine(revealRemainingPicks());
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
        if (FADE_OUT_REVEALED_PICKS_WITH_ANIMATIONS)
            fadeOutRemainingPicksWithMultipleAnimationNames();
        if (roundEntry(revealEffectDefinitionsByRound))
            stopRevealEffects();
        if (effect && *effect)
            (*effect)->setActive(false);
        // The loop is faded out and its handle cleared here, after the payout and the reveals, and
        // the advance sound takes its place. Without a running loop the sound and the flag are
        // left as they are.
        if (jackpotAdvanceRollupLoopSound) {
            Audio::stopSound(jackpotAdvanceRollupLoopSound, ROLLUP_LOOP_FADEOUT, 0);
            playSceneSounds(PlayType::Advance);
            jackpotAdvanceRollupLoopSound = nullptr;
            canPlayJackpotAdvancingRollupLoopSounds = false;
        }
        co_yield StartCoroutine(playSceneAnimations(PlayType::Advance, 0));
        // The stage moves on before it is set up: initStage gets the outcome name that was saved
        // at the start. Input isn't opened in this branch.
        continueToNextStage(false);
        initStage(bonusGame);
    } else if (credits == 0) {
        shouldLastPickContinueToNextRound = false;
        if (FADE_OUT_REVEALED_PICKS_WITH_ANIMATIONS)
            addNewFadeObject(pick, names.FADE_PICKED_END_ANIM_NAME);
        // Unlike the other branches, the blank plays its scene animations to the end before the
        // button itself reveals anything, so the player sees the scene react first.
        co_yield StartCoroutine(playSceneAnimations(PlayType::Bad, 0));
        playSceneSounds(PlayType::Bad);
        playState(pick->animator, names.REVEAL_PICKED_END_ANIM_NAME);
        playRevealSound(PICKEM_PICK_BAD_MAPPING_PREFIX, delays.REVEAL_BAD_SOUND_DELAY);
        playRevealSound(PICKEM_PICK_BAD_VO_MAPPING_PREFIX, delays.REVEAL_BAD_VO_SOUND_DELAY);
        hasGameEnded = true;
        co_yield StartCoroutine(waitForState(pick->animator));
        co_yield StartCoroutine(revealRemainingPicks());
    }
}

// Shows one leftover button. pickData is replaced before the checks, so it holds the leftover's
// entry even when nothing is drawn.
void GenericPickemGameCore::creditsWithJackpotAdvanceAndBadEndRevealRemainingPick(
    const Shared<PickGameButtonData>& pick)
{
    pickData = getNextReveal();
    if (!pickData || !pick)
        return;
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    const int64_t credits = pickData->credits;
    if (credits < 0 || !names)
        return;
    // The same three-way split as for a pressed button, with the unpicked names: zero is the
    // blank, an amount unlike the jackpot's is credits, and the rest is the jackpot, which gets no
    // amount text from here.
    if (credits == 0) {
        if (FADE_OUT_REVEALED_PICKS_WITH_ANIMATIONS)
            addNewFadeObject(pick, names->FADE_UNPICKED_END_ANIM_NAME);
        playState(pick->animator, names->REVEAL_UNPICKED_END_ANIM_NAME);
    } else if (credits != jackpotCredits) {
        if (FADE_OUT_REVEALED_PICKS_WITH_ANIMATIONS)
            addNewFadeObject(pick, names->FADE_UNPICKED_CREDITS_ANIM_NAME);
        pick->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true),
            PickGameButtonDataFlags::Number | PickGameButtonDataFlags::GrayNumber);
        playState(pick->animator, names->REVEAL_UNPICKED_CREDITS_ANIM_NAME);
    } else {
        if (FADE_OUT_REVEALED_PICKS_WITH_ANIMATIONS)
            addNewFadeObject(pick, names->FADE_UNPICKED_SPECIAL1_ANIM_NAME);
        playState(pick->animator, names->REVEAL_UNPICKED_SPECIAL1_ANIM_NAME);
    }
    playNotChosenAudio(true, CURRENT_ROUND);
}

Routine GenericPickemGameCore::creditsWithAdvanceAndBadEndButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    const Shared<PickGameButtonData> pick = takePick(pickButton);
    if (!pick || !pickData) {
        inputEnabled = true;
        co_return;
    }
    // A local hold on the player's pick: its bonusGame is read at the very end, after the
    // leftovers have put their own entries into pickData.
    const Shared<CorePickData> entry = pickData;
    const int64_t credits = entry->credits;
    const PickKind kind = kindOf(entry);
    const RoundAnimationNames names = roundRecord(animationNamesByRound);
    const SoundDelaysDefinition delays = roundRecord(soundDelaysByRound);
    const RevealDelaysDefintion waits = roundRecord(revealDelaysByRound);
    const PickSoundOverrides* overrides = roundEntry(soundOverridesByRound);
    // Shared by the two kinds of advancing pick. It captures the coroutine's locals by reference,
    // which live in the coroutine's frame and so survive the waits; it must not be handed to
    // something that outlives this routine.
    const auto playSpecial1 = [&] {
        playRevealSound(PICKEM_PICK_SPECIAL_1_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_SOUND_DELAY,
            overrides ? overrides->SPECIAL1_SOUND_NAME : "");
        playRevealSound(PICKEM_PICK_SPECIAL_1_VO_MAPPING_PREFIX, delays.REVEAL_SPECIAL1_VO_SOUND_DELAY,
            overrides ? overrides->SPECIAL1_VO_NAME : "");
    };

    if (credits > 0) {
        pick->setNumberText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true));
        playState(pick->animator, creditsStateOf(names, kind, true));
        playRevealSound(PICKEM_PICK_CREDITS_MAPPING_PREFIX, delays.REVEAL_CREDITS_SOUND_DELAY,
            overrides ? overrides->CREDITS_SOUND_NAME : "");
        playSceneSounds(PlayType::Credits);
        co_yield StartCoroutine(waitAfterReveal(pick->animator));
        if (const SparkleTrailDefinition* trail = roundEntry(sparkleTrailDefinitionsByRound)) {
            // Added picks are counted once the trail has arrived, so the number changes as the
            // trail lands: 3 picks left and additionalPicks 2 show 5. The count is raised inside
            // the trail block, so a round whose picks add picks needs a trail definition.
            if (kind.additionalPicks > 0) {
                co_yield RuxoWaitForSeconds(trail->SPARKLE_TRAIL_WAIT_1);
                co_yield StartCoroutine(doSparkleTrail(pickButton, nullptr, false, -1, std::nullopt));
                currentNumPicks += kind.additionalPicks;
                if (currentNumPicksText)
                    currentNumPicksText->setText(CommonText::formatNumber(currentNumPicks));
                StartCoroutine(doPostSparkleTrailEffects(nullptr));
            } else if (trail->startPos) {
                co_yield StartCoroutine(doSparkleTrail(nullptr, nullptr, false, -1, std::nullopt));
                StartCoroutine(doPostSparkleTrailEffects(nullptr));
            }
        }
        if (roundEntry(animationDefinitionsByRound)) {
            if (!kind.canAdvance) {
                // A plain credits pick lets its scene animations run behind the payout, whereas an
                // advancing one waits for them to finish.
                StartCoroutine(playSceneAnimations(PlayType::Credits, 0));
            } else {
                playSpecial1();
                co_yield StartCoroutine(playSceneAnimations(PlayType::Good, 0));
            }
        }
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_REVEAL_DUR);
        co_yield StartCoroutine(addCredits(credits));
        // Opened for picks that stay in the stage. An advancing pick closes it again below with no
        // wait in between, so no touch can slip in.
        inputEnabled = true;
    } else if (credits == 0 && kind.canAdvance) {
        playState(pick->animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
        playSpecial1();
        playSceneSounds(PlayType::Special1);
        co_yield StartCoroutine(waitForState(pick->animator));
    } else if (credits == 0) {
        playState(pick->animator, names.REVEAL_PICKED_END_ANIM_NAME);
        playRevealSound(PICKEM_PICK_BAD_VO_MAPPING_PREFIX, delays.REVEAL_BAD_VO_SOUND_DELAY);
        // The sound is chosen by how many blanks came before: the first uses index 0, the second
        // index 1. The counter is therefore raised after the sound and the scene animations have
        // used it.
        Audio::play(getSoundMappingByRoundAndIndex(PICKEM_PICK_BAD_MAPPING_PREFIX, CURRENT_ROUND, numberOfBadsPicked),
            1, 0, delays.REVEAL_BAD_SOUND_ROUND_AND_INDEX_DELAY);
        playRevealSound(PICKEM_PICK_BAD_MAPPING_PREFIX, delays.REVEAL_BAD_SOUND_DELAY);
        playSceneSounds(PlayType::Bad);
        co_yield StartCoroutine(waitForState(pick->animator));
        if (roundEntry(animationDefinitionsByRound))
            co_yield StartCoroutine(playSceneAnimations(PlayType::Bad, numberOfBadsPicked));
        // A blank ends the game when no picks are left. Otherwise input opens again and the
        // leftovers stay hidden.
        hasGameEnded = !hasMorePicksThisGame();
        if (!hasGameEnded) {
            inputEnabled = true;
            ++numberOfBadsPicked;
            co_return;
        }
        co_yield StartCoroutine(revealRemainingPicks());
        co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
        ++numberOfBadsPicked;
        co_return;
    } else if (!kind.canAdvance) {
        logError("Don't know how to handle this data");
        inputEnabled = true;
        co_return;
    }

    // Reached by credits picks and by advancing picks; the blanks have returned above. Even a
    // negative amount gets here if canAdvance is set, since none of the branches above takes it.
    if (!kind.canAdvance)
        co_return;
    inputEnabled = false;
    if (credits <= 0)
        playState(pick->animator, names.REVEAL_PICKED_SPECIAL1_ANIM_NAME);
    co_yield StartCoroutine(waitForState(pick->animator));
    // From here the order is fixed: the leftovers are shown while the round's buttons and names
    // still apply, then the transition plays, and only then does the stage change.
    co_yield StartCoroutine(playSceneAnimations(PlayType::PostGoodReveal, 0));
    co_yield StartCoroutine(revealRemainingPicks());
    co_yield RuxoWaitForSeconds(waits.WAIT_TO_ADVANCE_DUR);
    co_yield StartCoroutine(playSceneAnimations(PlayType::Transition, 0));
    continueToNextStage(false);
    initStage(entry->bonusGame);
    inputEnabled = true;
}

void GenericPickemGameCore::creditsWithAdvanceAndBadEndRevealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    pickData = getNextReveal();
    if (!pickData || !pick)
        return;
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    if (!names)
        return;
    // The flags are read from the leftover's own entry. Credits are tested first, so a leftover
    // that pays and advances shows its amount in the matching special state; a negative amount
    // that doesn't advance shows nothing and makes no sound.
    const PickKind kind = kindOf(pickData);
    const int64_t credits = pickData->credits;
    if (credits > 0) {
        pick->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true),
            PickGameButtonDataFlags::Number | PickGameButtonDataFlags::GrayNumber);
        playState(pick->animator, creditsStateOf(*names, kind, false));
    } else if (kind.canAdvance) {
        playState(pick->animator, names->REVEAL_UNPICKED_SPECIAL1_ANIM_NAME);
    } else if (credits == 0) {
        playState(pick->animator, names->REVEAL_UNPICKED_END_ANIM_NAME);
    } else {
        return;
    }
    playNotChosenAudio(false, CURRENT_ROUND);
}

} // namespace casino
