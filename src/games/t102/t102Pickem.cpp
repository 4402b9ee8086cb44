/*
 * Runs a four-stage pick bonus on top of RoundBasedPickem. A pick can advance to the next stage,
 * multiply the whole win and finish, or pay credits. currentStage counts from 0 and selects the
 * sounds, animation states and round data, so currentRoundPick has to be fetched again whenever
 * the stage changes. Input is turned off at each touch and comes back only on the paths that allow
 * another pick.
 */
#include "games/t102/t102Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/picking/PickGameButtonData.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "ui/touch/SkippableWait.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(t102Pickem, RoundBasedPickem);

namespace {

const char* const PICKME_SOUNDS[] = {
    t102Pickem::PICKME_1, t102Pickem::PICKME_2, t102Pickem::PICKME_3, t102Pickem::PICKME_4};
// One entry fewer than the pick-me and credit tables, because the last stage has no advance
// sounds.
const char* const ADVANCE_SOUNDS[] = {
    t102Pickem::ROUND_1_ADVANCE, t102Pickem::ROUND_2_ADVANCE, t102Pickem::ROUND_3_ADVANCE};
const char* const ADVANCE_VOS[] = {
    t102Pickem::ROUND_1_ADVANCE_VO, t102Pickem::ROUND_2_ADVANCE_VO, t102Pickem::ROUND_3_ADVANCE_VO};
const char* const CREDIT_SOUNDS[] = {
    t102Pickem::ROUND_1_CREDITS, t102Pickem::ROUND_2_CREDITS, t102Pickem::ROUND_3_CREDITS, t102Pickem::ROUND_4_CREDITS};

constexpr float ADVANCE_VO_DELAY = 0.8f;
constexpr float MUSIC_FADE_OUT = 2;
// Stages count from 0, so 3 is the fourth and last.
constexpr int LAST_STAGE = 3;

} // namespace

void t102Pickem::describe(Description<t102Pickem>& type)
{
    type.field("jackpotAnimationWinArea", &t102Pickem::jackpotAnimationWinArea)
        .field("initialStagesOverlay", &t102Pickem::initialStagesOverlay)
        .field("jackpotLabel", &t102Pickem::jackpotLabel)
        .field("finalWinAmountText", &t102Pickem::finalWinAmountText);
}

void t102Pickem::init()
{
    PickingGame::init();
    inputEnabled = true;
    Audio::play(Audio::soundMap(INTRO_VO));
    Audio::switchMusicKeyImmediate(BG_MUSIC_1, MUSIC_FADE_OUT);
    // The round must be fetched before showJackpot, which reads its highest credit value.
    currentRoundPick = roundOf(currentStage);
    showJackpot();
}

std::string t102Pickem::roundState(const char* suffix) const
{
    // State names count rounds from 1: stage 0 gives the prefix, then 1, then the suffix.
    return ROUND_SELECTION_PREFIX + std::to_string(currentStage + 1) + suffix;
}

void t102Pickem::showJackpot()
{
    setText(jackpotLabel, creditText(currentRoundPick->getHighestPossibleCreditValue()));
}

Routine t102Pickem::pickMeAnimCallback()
{
    co_yield StartCoroutine(pickMeStep(roundState(ROUND_PICKME_ANIM_SUFFIX), roundState(ROUND_PICKME_STILL_SUFFIX),
        byStage(PICKME_SOUNDS, currentStage), PICKME_TIME, PICKME_TIME, 0));
}

// Starts the settling without waiting for it, so this routine ends after a frame while the result
// still plays. The input lock set here outlasts it and is lifted in revealRoundEntry.
Routine t102Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    inputEnabled = false;
    StartCoroutine(type1ButtonSelected(button));
    co_yield nextFrame;
}

Routine t102Pickem::type1ButtonSelected(Ref<SceneObject> button)
{
    co_yield StartCoroutine(settleRoundPick(button, currentRoundPick,
        {.sound = LOSE_SFX,
            .voice = LOSE_VO,
            .state = roundState(ROUND_REVEAL_END_SUFFIX),
            .preRollupWait = PRE_ROLLUP_WAIT}));
}

// Tests advance first, then the multiplier, then plain credits, so an entry that can advance
// ignores its multiplier. The win is updated before endStage shows what the other picks held.
Routine t102Pickem::revealRoundEntry(Shared<PickGameButtonData> pick, Shared<BasePick> entry)
{
    const int stage = currentStage;
    if (entry->canAdvance) {
        if (stage < LAST_STAGE) {
            Audio::play(byStage(ADVANCE_SOUNDS, stage));
            Audio::playWithDelay(byStage(ADVANCE_VOS, stage), ADVANCE_VO_DELAY);
        }
        play(jackpotAnimationWinArea, JACKPOT_ANIMATE);
        play(pick->animator, roundState(ROUND_REVEAL_ADVANCE_SUFFIX));
        co_yield RuxoWaitForSeconds(PRE_ROLLUP_WAIT);
        co_yield StartCoroutine(addPickCredits(entry->credits));
        // Must finish before the stage changes, since the grey reveals take their state names from
        // currentStage and their entries from currentRoundPick.
        co_yield StartCoroutine(endStage(false));
        continueToNextStage(false);
        const char* const music[] = {BG_MUSIC_1, BG_MUSIC_2, BG_MUSIC_3, BG_MUSIC_4};
        // Read after the change of stage: going from stage 0 to 1 selects BG_MUSIC_2 and the wings
        // for round 2.
        Audio::switchMusicKeyImmediate(byStage(music, currentStage), MUSIC_FADE_OUT);
        showChallengeWings(currentStage + 1);
        currentRoundPick = roundOf(currentStage);
        play(jackpotAnimationWinArea, JACKPOT_STILL);
        if (currentStage < LAST_STAGE) {
            showJackpot();
        } else {
            setActive(initialStagesOverlay, false);
            // The last stage shows the win on another label, if there is one. It has not followed
            // the earlier counts, so the payout so far is written into it at once.
            if (finalWinAmountText)
                currentWinAmountText = finalWinAmountText;
            setText(currentWinAmountText, creditText(BonusGamePresenter::instance()->currentPayout));
        }
        inputEnabled = true;
        co_return;
    }
    // A multiplier ends the game at whichever stage it is found.
    if (entry->multiplier != 0) {
        Audio::play(MULTIPLIER_VFX);
        play(pick->animator, roundState(ROUND_REVEAL_END_MULTIPLIER));
        setText(pick->revealNumberLabel, multiplierText(entry->multiplier));
        setText(pick->revealNumberOutlineLabel, multiplierText(entry->multiplier));
        co_yield RuxoWaitForSeconds(PRE_ROLLUP_WAIT);
        co_yield StartCoroutine(multiplyWholeWin(entry->multiplier));
        co_yield StartCoroutine(endStage(true));
        co_return;
    }
    Audio::play(byStage(CREDIT_SOUNDS, stage));
    play(pick->animator, roundState(ROUND_REVEAL_NUMBER_SUFFIX));
    setText(pick->revealNumberLabel, creditText(entry->credits));
    setText(pick->revealNumberOutlineLabel, creditText(entry->credits));
    if (stage == LAST_STAGE)
        setText(pick->multiplierLabel, creditText(entry->credits));
    co_yield RuxoWaitForSeconds(PRE_ROLLUP_WAIT);
    co_yield StartCoroutine(addPickCredits(entry->credits));
    // Before the last stage, credits leave the round open for another pick; on the last stage a
    // single credit pick ends the game.
    if (stage < LAST_STAGE)
        inputEnabled = true;
    else
        co_yield StartCoroutine(endStage(true));
}

Routine t102Pickem::endStage(bool endGame)
{
    co_yield StartCoroutine(endRound(currentRoundPick,
        {.before = REVEAL_WAIT,
            .between = MID_REVEAL_WAIT,
            .afterShown = REVEAL_WAIT,
            .afterNone = REVEAL_WAIT,
            .resetsSkip = false},
        endGame));
}

// Shows an unpicked entry on the next free object in its grey state, and does nothing when no
// object is left. Only the credit case writes a figure; the others rely on their animation.
void t102Pickem::revealIcon(const Shared<BasePick>& revealPick)
{
    const Shared<PickGameButtonData> pick = nextObjectToReveal(REVEAL_SFX);
    if (!pick)
        return;
    if (revealPick->isGameOver) {
        play(pick->animator, roundState(ROUND_REVEAL_GRAY_END_SUFFIX));
    } else if (revealPick->canAdvance) {
        play(pick->animator, roundState(ROUND_REVEAL_GRAY_ADVANCE_SUFFIX));
    } else if (revealPick->multiplier != 0) {
        play(pick->animator, roundState(ROUND_REVEAL_GRAY_MULTIPLIER_SUFFIX));
    } else {
        play(pick->animator, roundState(ROUND_REVEAL_GRAY_NUMBER_SUFFIX));
        setText(pick->extraLabel, creditText(revealPick->credits));
        setText(pick->extraOutlineLabel, creditText(revealPick->credits));
    }
}

} // namespace casino
