/*
 * Runs a pick bonus of four stages, numbered 0 to 3. A press turns input off and starts a routine
 * that settles the pick against currentRoundPick; revealRoundEntry plays out an advance, credits
 * or a multiplier. Credits and multipliers turn input back on in the first three stages and end
 * the game in the last, while an advance reveals the leftovers and then moves the stage, music,
 * labels and round data on together. The running payout is kept in BonusGamePresenter.
 */
#include "games/morwissa01/Morwissa01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/picking/PickGameButtonData.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "ui/touch/SkippableWait.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(Morwissa01Pickem, RoundBasedPickem);

namespace {

using M = Morwissa01Pickem;

// These tables are indexed by stage, so their order is the order of the rounds; stage 0 takes the
// first entry.
const char* const PICKME_SOUNDS[] = {M::PICKME_1, M::PICKME_2, M::PICKME_3, M::PICKME_4};
const char* const ADVANCE_SOUNDS[] = {M::ADVANCE_SFX_1, M::ADVANCE_SFX_2, M::ADVANCE_SFX_3, M::ADVANCE_SFX_4};
const char* const ADVANCE_VOS[] = {M::ADVANCE_VO_1, M::ADVANCE_VO_2, M::ADVANCE_VO_3, M::ADVANCE_VO_4};
const char* const ICON_CELEBRATIONS[] = {
    M::ICON_CELEBRATION_1, M::ICON_CELEBRATION_2, M::ICON_CELEBRATION_3, M::ICON_CELEBRATION_4};
const char* const CREDIT_SOUNDS[] = {M::NUMBER_REVEAL_1, M::NUMBER_REVEAL_2, M::NUMBER_REVEAL_3, M::NUMBER_REVEAL_4};
// The music of the round that an advance leads into.
const char* const NEXT_MUSIC[] = {M::BG_MUSIC_2, M::BG_MUSIC_3, M::BG_MUSIC_4};

constexpr float MUSIC_FADE_OUT = 2;
constexpr int FINAL_STAGE = 3;

} // namespace

void Morwissa01Pickem::describe(Description<Morwissa01Pickem>& type)
{
    type.field("jackpotLabel", &M::jackpotLabel)
        .field("roundIconAnimators", &M::roundIconAnimators)
        .field("winBoxParticles", &M::winBoxParticles)
        .field("intialStagesBGSet", &M::intialStagesBGSet)
        .field("finalWinAmountText", &M::finalWinAmountText)
        .field("leftParticles", &M::leftParticles)
        .field("rightParticles", &M::rightParticles);
}

void Morwissa01Pickem::init()
{
    PickingGame::init();
    Audio::play(Audio::soundMap(INTRO_VO));
    Audio::switchMusicKeyImmediate(BG_MUSIC_1, MUSIC_FADE_OUT);
    currentRoundPick = roundOf(currentStage);
    // The icons are held still here; revealRoundEntry plays the celebration of a stage's icon when
    // a pick advances from that stage.
    for (const Ref<Animator>& icon : roundIconAnimators) {
        if (icon)
            icon->stop();
    }
    setText(jackpotLabel, creditText(currentRoundPick->getHighestPossibleCreditValue()));
}

Routine Morwissa01Pickem::pickMeAnimCallback()
{
    // The final round's pick objects have their own animation states, so both names switch
    // together.
    const bool isFinal = currentStage == FINAL_STAGE;
    co_yield StartCoroutine(
        pickMeStep(isFinal ? FINAL_PICKME_ANIM : PICKME_ANIM, isFinal ? FINAL_PICKME_STILL : PICKME_STILL,
            byStage(PICKME_SOUNDS, currentStage), PICKME_TIME, PICKME_TIME, PICKME_TIME));
}

Routine Morwissa01Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    // Turned off before the routine starts, so a second press can't begin another reveal; the
    // reveal itself is not waited for here.
    inputEnabled = false;
    if (currentStage >= 0 && currentStage <= FINAL_STAGE)
        StartCoroutine(type1ButtonSelected(button));
    co_yield nextFrame;
}

Routine Morwissa01Pickem::type1ButtonSelected(Ref<SceneObject> button)
{
    co_yield StartCoroutine(settleRoundPick(button, currentRoundPick,
        {.sound = LOSE_SFX, .voice = LOSE_VO, .state = TYPE_1_REVEAL_END, .preRollupWait = PRE_ROLLUP_WAIT}));
}

Routine Morwissa01Pickem::revealRoundEntry(Shared<PickGameButtonData> pick, Shared<BasePick> entry)
{
    const int stage = currentStage;
    // The advance is tested first, so an entry that can advance pays its credits and any
    // multiplier on it is not applied.
    if (entry->canAdvance) {
        Audio::play(byStage(ADVANCE_SOUNDS, stage));
        Audio::play(byStage(ADVANCE_VOS, stage));
        play(pick->animator, TYPE_1_REVEAL_ADVANCE);
        setActive(winBoxParticles, true);
        if (const Ref<Particles> left = at(leftParticles, stage))
            left->sceneObject()->setActive(true);
        if (const Ref<Particles> right = at(rightParticles, stage))
            right->sceneObject()->setActive(true);
        play(at(roundIconAnimators, stage), byStage(ICON_CELEBRATIONS, stage));
        co_yield RuxoWaitForSeconds(PRE_ROLLUP_WAIT);
        co_yield StartCoroutine(addPickCredits(entry->credits));
        // The leftovers are revealed while currentRoundPick is still this round's; advance
        // replaces it.
        co_yield StartCoroutine(endStage(false));
        advance();
        co_return;
    }
    if (entry->multiplier == 0) {
        Audio::play(byStage(CREDIT_SOUNDS, stage));
        play(pick->animator, TYPE_1_REVEAL_NUMBER);
        setText(pick->revealNumberLabel, creditText(entry->credits));
        setText(pick->revealNumberOutlineLabel, creditText(entry->credits));
        co_yield RuxoWaitForSeconds(PRE_ROLLUP_WAIT);
        co_yield StartCoroutine(addPickCredits(entry->credits));
    } else {
        Audio::play(MULTIPLIER_REVEAL_SFX);
        Audio::play(MULTIPLIER_REVEAL_VO);
        play(pick->animator, TYPE_1_REVEAL_ADVANCE);
        setText(pick->revealNumberLabel, multiplierText(entry->multiplier));
        setText(pick->revealNumberOutlineLabel, multiplierText(entry->multiplier));
        co_yield RuxoWaitForSeconds(PRE_ROLLUP_WAIT);
        // The payout is multiplied first, so the rollup runs from the old total to the new one.
        const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        // A payout of 500 with a multiplier of 3 becomes 1500 here, and the rollup runs from 1500
        // / 3 = 500 to 1500. The branch above has taken out a multiplier of zero, so the division
        // is defined.
        presenter->currentPayout *= entry->multiplier;
        co_yield StartCoroutine(animateScore(presenter->currentPayout / entry->multiplier, presenter->currentPayout));
    }
    // Below the final stage the player may pick again in the same round; in the final stage the
    // first credits or multiplier ends the game.
    if (stage < FINAL_STAGE)
        inputEnabled = true;
    else
        co_yield StartCoroutine(endStage(true));
}

void Morwissa01Pickem::advance()
{
    setActive(winBoxParticles, false);
    // Read before the stage moves on: leaving stage 0 takes the first entry, BG_MUSIC_2.
    Audio::switchMusicKeyImmediate(byStage(NEXT_MUSIC, currentStage), MUSIC_FADE_OUT);
    continueToNextStage(false);
    // currentStage now names the new round, so this lookup has to follow continueToNextStage; the
    // particle and label steps below use the new stage too.
    currentRoundPick = roundOf(currentStage);
    if (currentStage < FINAL_STAGE) {
        for (const Ref<Particles>& particles : {at(leftParticles, currentStage), at(rightParticles, currentStage)}) {
            if (!particles)
                continue;
            particles->stop();
            particles->clear();
            particles->sceneObject()->setActive(false);
        }
    }
    if (currentStage != FINAL_STAGE) {
        setText(jackpotLabel, creditText(currentRoundPick->getHighestPossibleCreditValue()));
    } else {
        setActive(intialStagesBGSet, false);
        // From here currentWinAmountText is the final round's own label if one is set; it is
        // filled with the running total at once, so the round opens with the earlier wins shown.
        if (finalWinAmountText)
            currentWinAmountText = finalWinAmountText;
        setText(currentWinAmountText, creditText(BonusGamePresenter::instance()->currentPayout));
    }
    inputEnabled = true;
}

Routine Morwissa01Pickem::endStage(bool endGame)
{
    co_yield StartCoroutine(endRound(currentRoundPick,
        {.before = PRE_REVEAL_WAIT,
            .between = REVEAL_WAIT,
            .afterShown = POST_REVEAL_WAIT_LONG,
            .afterNone = POST_REVEAL_WAIT_SHORT},
        endGame));
}

void Morwissa01Pickem::revealIcon(const Shared<BasePick>& revealPick)
{
    const Shared<PickGameButtonData> pick = nextObjectToReveal(REVEAL_SFX);
    if (!pick)
        return;
    // Game over is tested first. A leftover multiplier shares the advance's gray state and sets no
    // text, since only credits fill extraLabel.
    if (revealPick->isGameOver) {
        play(pick->animator, TYPE_1_REVEAL_END_GRAY);
    } else if (revealPick->canAdvance || revealPick->multiplier != 0) {
        play(pick->animator, TYPE_1_REVEAL_ADVANCE_GRAY);
    } else {
        play(pick->animator, TYPE_1_REVEAL_NUMBER_GRAY);
        setText(pick->extraLabel, creditText(revealPick->credits));
    }
}

} // namespace casino
