/*
 * Shows one share of the bonus, either counted up over a short turn or set at once when the
 * animation is skipped. The box starts blank in its normal look, and showWhetherEarned later
 * settles its colour separately from the number.
 */
#include "features/dailybonus/CollectBonusScoreBox.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(CollectBonusScoreBox, RuxoCoroutineBehaviour);

void CollectBonusScoreBox::describe(Description<CollectBonusScoreBox>& type)
{
    type.field("bottomInfo", &CollectBonusScoreBox::bottomInfo)
        .field("score", &CollectBonusScoreBox::score)
        .field("multiplierBurst", &CollectBonusScoreBox::multiplierBurst)
        .field("middleContents", &CollectBonusScoreBox::middleContents)
        .field("boxNormal", &CollectBonusScoreBox::boxNormal)
        .field("boxRed", &CollectBonusScoreBox::boxRed);
}

Routine CollectBonusScoreBox::rollup(int64_t scoreToRoll, bool shouldPlayStreakSounds)
{
    // A share of zero still takes its 0.4 second turn, but leaves the score text untouched instead
    // of counting from 0 to 0.
    if (scoreToRoll == 0)
        co_yield RuxoWaitForSeconds(DELAY);
    else if (shouldPlayStreakSounds)
        co_yield StartCoroutine(
            SlotUtils::rollup(0, scoreToRoll, score, true, DELAY, true, true, "DBTallyLoop", "DBDayStreakDayTotal"));
    else
        co_yield StartCoroutine(SlotUtils::rollup(0, scoreToRoll, score, false, DELAY));
}

void CollectBonusScoreBox::setValueImmediately(int64_t finalScore)
{
    score->setText(CreditsEconomy::convertCredits(finalScore));
}

// Expects zero or more. An amount of 250 shows the normal box with its contents and 0 shows only
// the red one, while a negative amount would match neither test and hide all three.
void CollectBonusScoreBox::showWhetherEarned(int64_t amount)
{
    boxNormal->setActive(amount > 0);
    middleContents->setActive(amount > 0);
    boxRed->setActive(amount == 0);
}

void CollectBonusScoreBox::onCreate()
{
    multiplierBurst->setActive(false);
    boxRed->setActive(false);
    boxNormal->setActive(true);
    score->setText("");
}

} // namespace casino
