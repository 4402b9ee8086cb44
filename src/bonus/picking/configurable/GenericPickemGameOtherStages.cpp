// The stage types whose picks are not built yet. Each answers as a round with nothing to show: the pick's end check
// follows at once.
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/configurable/GenericPickemGameCore.h"

namespace casino {

// TODO(feature): single pick of credits or a multiplier (stage type 1).
Routine GenericPickemGameCore::singlePickCreditsOrMultiplierButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    co_return;
}

// TODO(feature): the leftovers of stage type 1.
void GenericPickemGameCore::singlePickCreditsOrMultiplierRevealRemainingPick(const Shared<PickGameButtonData>& pick) {}

// TODO(feature): credits or a fight that loses or multiplies (stage type 2).
Routine GenericPickemGameCore::creditsOrFightWithLoseOrMultiplierButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    co_return;
}

// TODO(feature): the leftovers of stage type 2.
void GenericPickemGameCore::creditsOrFightWithLoseOrMultiplierRevealRemainingPick(
    const Shared<PickGameButtonData>& pick)
{
}

// TODO(feature): a single pick that advances (stage type 3).
Routine GenericPickemGameCore::singlePickAdvanceButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    co_return;
}

// TODO(feature): the leftovers of stage type 3.
void GenericPickemGameCore::singlePickAdvanceRevealRemainingPick(const Shared<PickGameButtonData>& pick) {}

// TODO(feature): credits, an advance or the jackpot that ends (stage type 4).
Routine GenericPickemGameCore::creditsOrAdvanceOrJackpotEndButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    co_return;
}

// TODO(feature): the leftovers of stage type 4.
void GenericPickemGameCore::creditsOrAdvanceOrJackpotEndRevealRemainingPick(const Shared<PickGameButtonData>& pick) {}

// TODO(feature): a retreat or the end (stage type 5).
Routine GenericPickemGameCore::retreatOrEndButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    co_return;
}

// TODO(feature): the leftovers of stage type 5.
void GenericPickemGameCore::retreatOrEndRevealRemainingPick(const Shared<PickGameButtonData>& pick) {}

// TODO(feature): the multiplier ladder's advance or increase (stage type 6).
Routine GenericPickemGameCore::multiplierAdvanceOrIncreaseCreditsOnEndCoroutine(Ref<SceneObject> pickButton)
{
    co_return;
}

// TODO(feature): the leftovers of stage type 6.
void GenericPickemGameCore::multiplierAdvanceOrIncreaseCreditsOnEndRevealRemainingPick(
    const Shared<PickGameButtonData>& pick)
{
}

// TODO(feature): the activation of the ladder's current cell.
Routine GenericPickemGameCore::activateCurrentMultiplierCell(bool deactivatePrevious)
{
    co_return;
}

// TODO(feature): the fighter's flight to the fight locations and what they play (stage type 2).
Routine GenericPickemGameCore::doSpecialFightSequence(Ref<SceneObject> pickButton, bool isGood)
{
    co_return;
}

// TODO(feature): the fighter's return to where it waits (stage type 2).
void GenericPickemGameCore::resetFighter() {}

// TODO(feature): find a number of one group to advance (stage type 8).
Routine GenericPickemGameCore::findToAdvanceWithCreditsAndBadEndButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    co_return;
}

// TODO(feature): the leftovers of stage type 8.
void GenericPickemGameCore::findToAdvanceWithCreditsAndBadEndRevealRemainingPick(const Shared<PickGameButtonData>& pick)
{
}

// TODO(feature): a pick that chooses the number of picks (stage type 9).
Routine GenericPickemGameCore::pickNumPicksButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    co_return;
}

// TODO(feature): the leftovers of stage type 9.
void GenericPickemGameCore::pickNumPicksRevealRemainingPick(const Shared<PickGameButtonData>& pick) {}

// TODO(feature): credits and multipliers (stage type 10).
Routine GenericPickemGameCore::creditsAndMultipliersButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    co_return;
}

// TODO(feature): the leftovers of stage type 10.
void GenericPickemGameCore::creditsAndMultipliersRevealRemainingPick(const Shared<PickGameButtonData>& pick) {}

// TODO(feature): a single pick of an advance with credits, collect-all or the end (stage type 13).
Routine GenericPickemGameCore::singlePickAdvanceWithCreditsOrCollectAllOrBadEnd(Ref<SceneObject> pickButton)
{
    co_return;
}

// TODO(feature): the leftovers of stage type 13.
void GenericPickemGameCore::singlePickAdvanceWithCreditsOrCollectAllOrBadEndRevealRemainingPick(
    const Shared<PickGameButtonData>& pick)
{
}

} // namespace casino
