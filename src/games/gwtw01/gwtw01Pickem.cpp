/*
 * Plays a pick game over a row of multipliers, one of which is lit. A pick either moves the light
 * (advance), raises the row (increase) or holds credits, which end the game (endOnCredits). The
 * first two only show the new state, which they read from verticalMultiplierIndex and
 * shownMultiplier. endOnCredits pays, reveals the remaining buttons through revealTheOthers and
 * closes the bonus.
 */
#include "games/gwtw01/gwtw01Pickem.h"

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

namespace casino {

REGISTER_COMPONENT(gwtw01Pickem, PoolLadderPickem);

namespace {

using G = gwtw01Pickem;

// In advance the trail stays visible for TRAIL_STEP_WAIT + CONTAINER_WAIT = 0.5 + 0.5 = 1 second,
// the same as TRAIL_TIME in endOnCredits; the light changes halfway.
constexpr float TRAIL_STEP_WAIT = 0.5f;
constexpr float CONTAINER_WAIT = 0.5f;
constexpr float TRAIL_TIME = 1;

} // namespace

void gwtw01Pickem::describe(Description<gwtw01Pickem>& type)
{
    type.field("winboxAnimator", &G::winboxAnimator)
        .field("scarlettAnimator", &G::scarlettAnimator)
        .field("rhettAnimator", &G::rhettAnimator)
        .field("multiplierLabels", &G::multiplierLabels)
        .field("multiplierShadowLabels", &G::multiplierShadowLabels)
        .field("multiplierBlueShadowLabels", &G::multiplierBlueShadowLabels)
        .field("multiplierWhiteShadowLabels", &G::multiplierWhiteShadowLabels)
        .field("multiplierAnimators", &G::multiplierAnimators)
        .field("multiplierWinBoxAnimators", &G::multiplierWinBoxAnimators);
}

void gwtw01Pickem::init()
{
    PickingGame::init();
    // The ladder starts before the labels are written, because their texts are taken from
    // shownMultiplier.
    startLadder(POOL_NAME);
    for (int position = 0; position < multiplierLabels.count(); ++position)
        writeMultiplier(position);
    // The row begins with its first position lit.
    play(at(multiplierAnimators, 0), MULTIPLIER_ON);
    Audio::play(INTRO_VO);
}

// Writes the same text to the label and its three shadow layers, which must stay in step or the
// old number would show behind the new one. The position is an index into all four lists.
void gwtw01Pickem::writeMultiplier(int position)
{
    const std::string text = multiplierText(shownMultiplier(position));
    for (const List<Ref<Label>>* row :
        {&multiplierLabels, &multiplierShadowLabels, &multiplierBlueShadowLabels, &multiplierWhiteShadowLabels})
        setText(at(*row, position), text);
}

Routine gwtw01Pickem::pickMeAnimCallback()
{
    co_yield StartCoroutine(pickMeStep(PICKME_ON, PICKME_OFF, PICKME_SFX, PICKME_DELAY, PICKME_DELAY, PICKME_DELAY));
}

// Does not move the light's position itself: verticalMultiplierIndex must already name the box to
// be lit, as both the trail's target and the loop below rely on it.
Routine gwtw01Pickem::advance(Shared<PickGameButtonData> pick)
{
    const Ref<Animator> picked = pick ? pick->animator : nullptr;
    play(scarlettAnimator, SCARLETT_ANIMATION_ON);
    Audio::play(SCARLETT_SFX);
    Audio::playWithDelay(SCARLETT_VO, SCARLETT_VO_DELAY);
    play(picked, VERTICAL_REVEAL);
    co_yield RuxoWaitForSeconds(VERTICAL_REVEAL_DELAY);
    launchSparkleTrail(objectOf(picked), objectOf(at(multiplierWinBoxAnimators, verticalMultiplierIndex)), -1);
    co_yield RuxoWaitForSeconds(TRAIL_STEP_WAIT);
    // Goes through every box instead of just the old and the new one, so a single box ends up lit
    // wherever the light was before. With index 2, box 2 goes on and the others go off.
    for (int box = 0; box < multiplierAnimators.count(); ++box) {
        if (box == verticalMultiplierIndex) {
            Audio::play(VERTICAL_ADVANCE_SFX);
            play(multiplierAnimators[box], MULTIPLIER_ON);
        } else {
            play(multiplierAnimators[box], MULTIPLIER_OFF);
        }
    }
    co_yield RuxoWaitForSeconds(CONTAINER_WAIT);
    setActive(bonusSparkleTrail, false);
    play(scarlettAnimator, SCARLETT_ANIMATION_OFF);
}

// The raise must already be in the ladder's state when this starts; each label is rewritten from
// shownMultiplier in turn, so the row climbs visibly from the first position to the last.
Routine gwtw01Pickem::increase(Shared<PickGameButtonData> pick)
{
    const Ref<Animator> picked = pick ? pick->animator : nullptr;
    play(rhettAnimator, RHETT_ANIMATION_ON);
    Audio::play(RHETT_SFX);
    Audio::playWithDelay(RHETT_VO, RHETT_VO_DELAY);
    play(picked, HORIZONTAL_REVEAL);
    co_yield RuxoWaitForSeconds(HORIZONTAL_REVEAL_DELAY);
    for (int position = 0; position < multiplierLabels.count(); ++position) {
        Audio::play(REVEAL_ALL_SFX);
        play(at(multiplierWinBoxAnimators, position), INCREASE_MULTIPLIER_ON);
        // Changed while the box's animation is on; the wait after it keeps that animation up
        // before the next position follows.
        writeMultiplier(position);
        co_yield RuxoWaitForSeconds(RHETT_INCREASE_DELAY);
        play(at(multiplierWinBoxAnimators, position), INCREASE_MULTIPLIER_OFF);
    }
    play(rhettAnimator, RHETT_ANIMATION_OFF);
}

// Counts the win in two steps. With credits of 200 and a final payout of 600, the score runs from
// 0 to 200, the other buttons open, and after the trail from the lit multiplier it runs from 200
// to 600.
Routine gwtw01Pickem::endOnCredits(Shared<PickGameButtonData> pick, int64_t credits)
{
    if (pick) {
        Audio::play(CREDIT_SFX);
        Audio::play(CREDIT_VO);
        play(pick->animator, NUMBER_REVEAL);
        for (const Ref<Label>& label : {pick->revealNumberLabel, pick->revealNumberOutlineLabel, pick->multiplierLabel})
            setText(label, creditText(credits));
    }
    co_yield RuxoWaitForSeconds(CREDIT_REVEAL_DELAY);
    play(winboxAnimator, WINBOX_ON);
    co_yield StartCoroutine(animateScore(0, credits));
    play(winboxAnimator, WINBOX_OFF);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    const int64_t firstWin = credits;
    // Paid before the remaining buttons open, while the score on show stays at the plain credits
    // until the trail arrives.
    payAtActiveMultiplier(credits);

    co_yield StartCoroutine(revealTheOthers());

    const Ref<Animator> lit = at(multiplierWinBoxAnimators, verticalMultiplierIndex);
    launchSparkleTrail(objectOf(lit), objectOf(winboxAnimator));
    co_yield RuxoWaitForSeconds(TRAIL_TIME);
    setActive(bonusSparkleTrail, false);
    play(winboxAnimator, WINBOX_ON);
    co_yield StartCoroutine(animateScore(firstWin, presenter->currentPayout));
    play(winboxAnimator, WINBOX_OFF);
    // The payout joins the shared total before the presenter is told that the game has ended.
    addPayoutToMultiBonusGames();
    presenter->gameEnded();
}

// Pairs each remaining reveal of the round with the next unopened button and stops when no reveal
// is left.
Routine gwtw01Pickem::revealTheOthers()
{
    revealWait->reset();
    while (const Shared<BasePick> reveal = currentRoundPick->getNextReveal()) {
        currentPick = reveal;
        // Taking the button off the list keeps it from being used for a second reveal.
        const Shared<PickGameButtonData> other = getPickGameButton(getButtonIndex(grabNextButtonAndRemoveIt()));
        if (other) {
            const Entry kind = kindOf(*reveal);
            // Only credits need a text, and they are shown without the lit multiplier.
            if (kind == Entry::Credits) {
                setText(other->extraLabel, creditText(reveal->credits));
                setText(other->extraOutlineLabel, creditText(reveal->credits));
            }
            // What holds nothing shows as a raise of the row.
            play(other->animator,
                kind == Entry::Credits       ? NUMBER_REVEAL_GRAY
                    : kind == Entry::Advance ? VERTICAL_REVEAL_GRAY
                                             : HORIZONTAL_REVEAL_GRAY);
        }
        // Runs even when no button was found for the reveal, so the pace stays even.
        co_yield StartCoroutine(revealWait->wait(revealWaitTime));
    }
}

} // namespace casino
