/*
 * Plays a ladder of multiplier cells in which a pick advances the lit cell, increases all the
 * values or ends the bonus on credits. Setup fills the cells from a paytable row and lights the
 * first one with input closed. The overrides advance, increase and endOnCredits each play the
 * button's reveal first and then change the ladder, waiting on each animation so that the steps
 * don't overlap. multiplierCellIndex is the state they share, and activateCurrentMultiplierCell is
 * where cells are lit and put out.
 */
#include "games/rhw02/Rhw02Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/animation/CommonAnimation.h"
#include "games/common/SceneParts.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Rhw02Pickem, PoolLadderPickem);

namespace {

// Used for both flights of the sparkle trail: the trail is hidden this many seconds after its
// launch.
constexpr float TRAIL_TIME = 1;
constexpr float CELL_VALUE_DELAY = 0.1f;
constexpr float END_WAIT = 1;

} // namespace

void Rhw02Pickem::describe(Description<Rhw02Pickem>& type)
{
    type.field("multiplierCells", &Rhw02Pickem::multiplierCells).field("winBox", &Rhw02Pickem::winBox);
}

void Rhw02Pickem::init()
{
    PickingGame::init();
    startLadder(POOL_NAME);
    // Needs paytableMultipliers to hold this row by now, which is why startLadder comes first.
    const List<int>& row = paytableMultipliers[horizontalMultiplierIndex];
    // Stops at the shorter of the two lists: with five cells and four values, the fifth cell keeps
    // what it showed.
    for (int cell = 0; cell < multiplierCells.count() && cell < row.count(); ++cell)
        multiplierCells[cell].setValue(row[cell]);
    StartCoroutine(activateInitialMultiplierCell());
}

Routine Rhw02Pickem::activateInitialMultiplierCell()
{
    // Input stays closed until the first cell is lit, so no pick can move the ladder during its
    // opening animation.
    inputEnabled = false;
    co_yield StartCoroutine(activateCurrentMultiplierCell(false));
    inputEnabled = true;
}

Routine Rhw02Pickem::pickMeAnimCallback()
{
    if (const Shared<PickGameButtonData> pick = getRandomPickMe(); pick && pick->animator) {
        // The invitation shows for its own length before the button rests again.
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pick->animator, PICKEM_BUTTON_PICKME_ANIM_NAME));
        // The button may have been picked while the invitation played. Sending it to its default
        // state then would cut off its reveal.
        if (isButtonAvailableToSelect(pick))
            pick->animator->play(PICKEM_BUTTON_DEFAULT_ANIM_NAME);
    }
    co_yield nextFrame;
}

Routine Rhw02Pickem::advance(Shared<PickGameButtonData> pick)
{
    if (pick)
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(pick->animator, PICKEM_BUTTON_REVEAL_ADVANCE_ANIM_NAME));
    // Raised before the cell is lit, since activateCurrentMultiplierCell lights this index and
    // puts out the one before it.
    ++multiplierCellIndex;
    if (pick && multiplierCells.hasIndex(verticalMultiplierIndex)) {
        // The trail aims by verticalMultiplierIndex, which this class reads but doesn't set, while
        // the lighting goes by multiplierCellIndex. The two must agree for the trail to land on
        // the cell about to light.
        launchSparkleTrail(objectOf(pick->animator), objectOf(multiplierCells[verticalMultiplierIndex].animator), -1);
        co_yield RuxoWaitForSeconds(TRAIL_TIME);
        setActive(bonusSparkleTrail, false);
    }
    co_yield StartCoroutine(activateCurrentMultiplierCell(true));
}

Routine Rhw02Pickem::increase(Shared<PickGameButtonData> pick)
{
    if (pick)
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(pick->animator, PICKEM_BUTTON_REVEAL_INCREASE_ANIM_NAME));
    co_yield StartCoroutine(playIncreaseAnimation());
}

void Rhw02Pickem::playOnWinBox()
{
    if (const Ref<Animator> box = winBox ? winBox->component<Animator>() : nullptr)
        box->play(WINBOX_CELEBRATION_ANIM_NAME);
}

Routine Rhw02Pickem::endOnCredits(Shared<PickGameButtonData> picked, int64_t credits)
{
    // With no button or zero credits the reveal is skipped, but the rest of the ending still runs
    // and closes the bonus.
    if (picked && credits != 0) {
        setText(picked->revealNumberLabel, creditText(credits));
        co_yield StartCoroutine(
            CommonAnimation::playAnimAndWait(picked->animator, PICKEM_BUTTON_REVEAL_CREDIT_ANIM_NAME));
    }
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    playOnWinBox();
    // The win is counted in two parts. With 200 credits and a payout that stands at 600 by the
    // end, it counts 0 to 200 here and 200 to 600 after the leftovers.
    co_yield StartCoroutine(animateScore(0, credits));
    payAtActiveMultiplier(credits);
    const int64_t firstWin = credits;

    while (const Shared<BasePick> reveal = currentRoundPick->getNextReveal()) {
        // A button is used up for each leftover even if nothing can be shown on it; such a
        // leftover passes without animation or wait.
        const Shared<PickGameButtonData> pick = getPickGameButton(getButtonIndex(grabNextButtonAndRemoveIt()));
        if (!pick)
            continue;
        const char* state = nullptr;
        switch (kindOf(*reveal)) {
        case Entry::Credits:
            setText(pick->revealGrayNumberLabel, creditText(reveal->credits));
            state = PICKEM_BUTTON_REVEAL_CREDIT_GRAY_ANIM_NAME;
            break;
        case Entry::Advance:
            state = PICKEM_BUTTON_REVEAL_ADVANCE_GRAY_ANIM_NAME;
            break;
        case Entry::Increase:
            state = PICKEM_BUTTON_REVEAL_INCREASE_GRAY_ANIM_NAME;
            break;
        case Entry::Nothing:
            continue;
        }
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(pick->animator, state));
        co_yield RuxoWaitForSeconds(revealWaitTime);
    }

    if (multiplierCells.hasIndex(verticalMultiplierIndex)) {
        launchSparkleTrail(objectOf(multiplierCells[verticalMultiplierIndex].animator), winBox);
        co_yield RuxoWaitForSeconds(TRAIL_TIME);
        setActive(bonusSparkleTrail, false);
    }
    playOnWinBox();
    co_yield StartCoroutine(animateScore(firstWin, presenter->currentPayout));
    addPayoutToMultiBonusGames();
    co_yield RuxoWaitForSeconds(END_WAIT);
    // Comes last, once the final count and the closing pause are over, so the bonus doesn't close
    // on a moving score.
    presenter->gameEnded();
}

Routine Rhw02Pickem::activateCurrentMultiplierCell(bool deactivatePrevious)
{
    // Cell 0 has no cell before it, and the opening call passes false because nothing is lit yet.
    if (deactivatePrevious && multiplierCellIndex > 0 && multiplierCells.hasIndex(multiplierCellIndex - 1)) {
        if (const Ref<Animator>& previous = multiplierCells[multiplierCellIndex - 1].animator)
            previous->play(DEACTIVATE_ANIM_NAME);
    }
    // An index beyond the last cell lights nothing, and the routine still takes one frame.
    if (multiplierCells.hasIndex(multiplierCellIndex)) {
        const Ref<Animator> cell = multiplierCells[multiplierCellIndex].animator;
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(cell, ADVANCE_ANIM_NAME));
        if (cell)
            cell->play(ACTIVE_ANIM_NAME);
    }
    co_yield nextFrame;
}

Routine Rhw02Pickem::playIncreaseAnimation()
{
    for (int cell = 0; cell < multiplierCells.count(); ++cell) {
        // Started without waiting, so the new value appears 0.1 seconds after the cell's increase
        // animation begins. The cells themselves go one after another.
        StartCoroutine(increaseMultiplierCellValue(cell));
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(multiplierCells[cell].animator, INCREASE_ANIM_NAME));
        // The increase animation has taken the lit cell out of its active state, so it is lit
        // again while the next cell is already rising.
        if (cell == multiplierCellIndex)
            StartCoroutine(activateCurrentMultiplierCell(false));
    }
    co_yield nextFrame;
}

Routine Rhw02Pickem::increaseMultiplierCellValue(int index)
{
    co_yield RuxoWaitForSeconds(CELL_VALUE_DELAY);
    // The value is looked up after the delay, so it is the multiplier that holds at that moment.
    if (multiplierCells.hasIndex(index))
        multiplierCells[index].setValue(shownMultiplier(index));
}

} // namespace casino
