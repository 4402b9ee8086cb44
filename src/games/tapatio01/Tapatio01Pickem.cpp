/*
 * Plays a pick bonus in rounds, where each press spends an entry that was drawn in advance. init
 * takes the first round and its first entry; a press books the entry's credits, shows its kind and
 * draws the next one. When a round has no entry left, or the game overs reach their limit,
 * endStage reveals what was not chosen and then either ends the bonus or opens the next round.
 * currentStage selects the round, the sounds and the music, while the presenter's currentPayout
 * carries the win across rounds.
 */
#include "games/tapatio01/Tapatio01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/animation/CommonAnimation.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/text/MultiLabel.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "ui/touch/SkippableWait.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(Tapatio01Pickem, RoundBasedPickem);

namespace {

using T = Tapatio01Pickem;

constexpr float INTRO_VO_DELAY = 0.7f;
constexpr float MUSIC_FADE_OUT = 2;
constexpr float ROUND_END_WAIT = 1;
// Rounds count from 0, so 2 is the third one; it also caps the index into the pick-me sounds.
constexpr int LAST_ROUND = 2;

} // namespace

void Tapatio01Pickem::describe(Description<Tapatio01Pickem>& type)
{
    type.field("endBonusAnimator", &T::endBonusAnimator)
        .field("finalWinValuePosition", &T::finalWinValuePosition)
        .field("gameOverLimit", &T::gameOverLimit)
        .field("gameOverCount", &T::gameOverCount)
        .field("hideEndAnimatorOnLastRound", &T::hideEndAnimatorOnLastRound);
}

void Tapatio01Pickem::changeLabel(const Ref<Label>& label, const std::string& value)
{
    // A scene may leave a label out; the call then does nothing.
    if (!label)
        return;
    label->setText(value);
    if (const Ref<MultiLabel> copies = label->sceneObject()->component<MultiLabel>())
        copies->copyTextNow();
}

void Tapatio01Pickem::init()
{
    PickingGame::init();
    showChallengeWings(1);
    takeRound();
    Audio::switchMusicKeyImmediate(BACKGROUND_MUSIC_1, MUSIC_FADE_OUT);
    Audio::playWithDelay(INTRO1_VO, INTRO_VO_DELAY);
    // The objects' own pick-me sounds are the only ones.
    pickMeSoundName.clear();
}

// Draws the round's first entry ahead of any press, so currentStage must already stand at the new
// round when this is called.
void Tapatio01Pickem::takeRound()
{
    currentRoundPicks = roundOf(currentStage);
    currentPick = currentRoundPicks->getNextEntry();
}

Routine Tapatio01Pickem::pickMeAnimCallback()
{
    // The sound is held back while input is off, but the base animation runs either way.
    if (inputEnabled) {
        const char* const sounds[] = {PICKME1, PICKME2, PICKME3};
        // A stage past the table falls back to the last sound: stage 3 gives min(3, 2) = 2, the
        // drinks one.
        Audio::play(sounds[std::min(currentStage, LAST_ROUND)]);
    }
    co_yield StartCoroutine(PickingGame::pickMeAnimCallback());
}

// Expects the credits to be in currentPayout already: with 500 won and a pick of 200 the payout is
// 700, and the score runs from 700 - 200 = 500 up to 700.
Routine Tapatio01Pickem::rollUpFromPick(int64_t credits)
{
    const int64_t payout = BonusGamePresenter::instance()->currentPayout;
    co_yield StartCoroutine(animateScore(payout - credits, payout));
}

Routine Tapatio01Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    // Stays off through the animations; it comes back on when another entry is drawn or when
    // endStage opens a new round.
    inputEnabled = false;
    const int index = getButtonIndex(button);
    removeButtonFromSelectableList(button);
    const Shared<PickGameButtonData> pick = getPickGameButton(index);
    const Shared<BasePick> entry = currentPick;
    if (!entry || !pick) {
        // A pick with nothing behind it ends the round, so that the bonus goes on or ends rather than waiting.
        logError("The round has no entry for the pick.");
        co_yield StartCoroutine(endStage(true));
        co_return;
    }
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Booked before any animation, since rollUpFromPick works back from the new total.
    presenter->currentPayout += entry->credits;
    const int round = currentStage;
    if (round == 0) {
        Audio::play(PICK1);
    } else if (round == 1) {
        Audio::play(PICK2);
    } else {
        Audio::play(PICK3);
        Audio::play(PICK_VO3);
    }

    if (entry->isGameOver) {
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pick->animator, PICK_END_ANIMATION_NAME));
        // The count goes up only after the roll-up, hence the + 1: the first bottle asks for
        // PickRevealBottle1 here and for Show 1 Game Over below.
        Audio::play(PICK_BAD + std::to_string(gameOverCount + 1));
        co_yield StartCoroutine(rollUpFromPick(entry->credits));
        ++gameOverCount;
        if (endBonusAnimator)
            endBonusAnimator->play(formatText(SHOW_NUMBER_GAMEOVERS_ANIMATION, gameOverCount));
        if (gameOverCount >= gameOverLimit) {
            // The limit ends the round here: the pick must not go on to take the next round's first entry, or to
            // end the bonus a second time.
            co_yield StartCoroutine(endStage(true));
            co_return;
        }
    } else if (entry->canAdvance) {
        if (round == 0)
            Audio::play(PICK_ADVANCE1);
        else if (round == 1)
            Audio::play(PICK_ADVANCE2);
        // The sombrero pays as it moves the feast on; its face shows what it adds, or the win would rise with no
        // figure beside it.
        if (entry->credits > 0)
            changeLabel(pick->revealNumberLabel, creditText(entry->credits));
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pick->animator, PICK_ADVANCE_ANIMATION_NAME));
        co_yield StartCoroutine(rollUpFromPick(entry->credits));
        currentRoundPicks = roundOf(currentStage);
    } else if (entry->multiplier >= 2) {
        // A multiplier of 0 or 1 does not get here; such an entry is judged by its credits in the
        // branches below.
        changeLabel(pick->multiplierLabel, multiplierText(entry->multiplier));
        Audio::play(PICK_MULTIPLIER);
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pick->animator, PICK_MULTIPLIER_ANIMATION_NAME));
        co_yield StartCoroutine(multiplyWholeWin(entry->multiplier));
    } else if (entry->credits <= 0) {
        // An entry worth nothing shows nothing, yet the next one is still drawn below, so the
        // round goes on.
        logError("No sure how to process pick.");
    } else {
        if (round == LAST_ROUND)
            Audio::play(PICK_CREDIT3);
        changeLabel(pick->revealNumberLabel, creditText(entry->credits));
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pick->animator, PICK_CREDITS_ANIMATION_NAME));
        co_yield StartCoroutine(rollUpFromPick(entry->credits));
    }

    // A null entry means that the round is used up.
    currentPick = currentRoundPicks->getNextEntry();
    if (currentPick)
        inputEnabled = true;
    else
        co_yield StartCoroutine(endStage(true));
}

// The argument is ignored: whether the bonus ends depends on the outcome holding a round after
// currentStage.
Routine Tapatio01Pickem::endStage(bool)
{
    co_yield StartCoroutine(revealRoundEnd(currentRoundPicks,
        {.before = 0, .between = revealWaitTime, .afterShown = ROUND_END_WAIT, .afterNone = ROUND_END_WAIT}));
    // Asked before the stage moves on: in round 0 this looks for round 1, and after
    // continueToNextStage currentStage is 1, which selects the second music and wings.
    if (!outcome || !outcome->roundPicks.valueOr(currentStage + 1)) {
        BonusGamePresenter::instance()->gameEnded();
        co_return;
    }
    continueToNextStage(false);
    if (currentStage == 1) {
        Audio::switchMusicKeyImmediate(BACKGROUND_MUSIC_2, MUSIC_FADE_OUT);
        Audio::playWithDelay(INTRO2_VO, INTRO_VO_DELAY);
        showChallengeWings(2);
    } else {
        Audio::switchMusicKeyImmediate(BACKGROUND_MUSIC_3, MUSIC_FADE_OUT);
        Audio::playWithDelay(INTRO3_VO, INTRO_VO_DELAY);
        showChallengeWings(3);
    }
    inputEnabled = true;
    takeRound();
    // True as the last stage opens: with three stage objects, 3 == 2 + 1.
    if (stageObjects.count() == currentStage + 1) {
        if (currentWinAmountText)
            currentWinAmountText->transform()->setLocalPosition(finalWinValuePosition);
        if (hideEndAnimatorOnLastRound && endBonusAnimator)
            endBonusAnimator->sceneObject()->setActive(false);
    }
}

void Tapatio01Pickem::revealIcon(const Shared<BasePick>& revealPick)
{
    const bool isDrinks = currentStage >= LAST_ROUND;
    // Each call takes the next object to reveal; when there is none, the entry is dropped quietly.
    const Shared<PickGameButtonData> pick =
        nextObjectToReveal(isDrinks ? std::string(REVEAL_OTHER3) : Audio::soundMap(REVEAL_NOT_CHOSEN));
    if (!pick)
        return;
    const auto play = [&pick](const char* state) {
        if (pick->animator)
            pick->animator->play(state);
    };
    // The kinds are tested in the same order as for a pressed pick, so an entry with two marks is
    // shown as the same kind either way.
    if (revealPick->isGameOver) {
        play(REVEAL_END_ANIMATION_NAME);
    } else if (revealPick->canAdvance) {
        play(REVEAL_ADVANCE_ANIMATION_NAME);
    } else if (revealPick->multiplier >= 2) {
        play(REVEAL_MULTIPLIER_ANIMATION_NAME);
    } else {
        play(REVEAL_CREDITS_ANIMATION_NAME);
        // The drinks round writes its leftover credits to a separate gray label, the other rounds
        // to the label a pressed pick uses.
        changeLabel(isDrinks ? pick->revealGrayNumberLabel : pick->revealNumberLabel, creditText(revealPick->credits));
    }
}

} // namespace casino
