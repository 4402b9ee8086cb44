/*
 * Gives a bonus game the three score boxes it will write to and blanks their labels, so no earlier
 * figures show when the game begins.
 */
#include "features/dailybonus/superstreak/DailyBonusGame.h"

#include "features/dailybonus/superstreak/DbsScoreBox.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(DailyBonusGame, RuxoCoroutineBehaviour);

void DailyBonusGame::describe(Description<DailyBonusGame>& type) {}

void DailyBonusGame::setScoreBoxes(
    Ref<DbsScoreBox> newCoinsScoreBox, Ref<DbsScoreBox> newMultiplierScoreBox, Ref<DbsScoreBox> newTotalScoreBox)
{
    coinsScoreBox = newCoinsScoreBox;
    multiplierScoreBox = newMultiplierScoreBox;
    totalScoreBox = newTotalScoreBox;
    // Each box is dereferenced unchecked, so all three must be set and have their labels.
    for (const Ref<DbsScoreBox>& box : {coinsScoreBox, multiplierScoreBox, totalScoreBox})
        box->scoreLabel->setText("");
}

} // namespace casino
