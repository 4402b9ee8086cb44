/*
 * Turns each pick into one step of a multiplier ladder or into its end on credits. Two indices,
 * the row and the position in it, select the multiplier, and the picks only move them forward.
 * startLadder has to run before the first pick, because it loads the rows and fetches the entry
 * which that pick will show; every later entry is fetched at the end of the pick before it.
 */
#include "games/common/PoolLadderPickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/MultiplierPoolTable.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/picking/PickGameButtonData.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PoolLadderPickem, RoundBasedPickem);

void PoolLadderPickem::describe(Description<PoolLadderPickem>&) {}

void PoolLadderPickem::startLadder(const std::string& poolName)
{
    paytableMultipliers = multiplierPoolRows(poolName);
    currentRoundPick = roundOf(currentStage);
    currentPick = currentRoundPick->getNextEntry();
}

Routine PoolLadderPickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    // The paths that end on credits return with input still off; only a pick that lets play go on
    // turns it back on.
    inputEnabled = false;
    const int index = getButtonIndex(button);
    removeButtonFromSelectableList(button);
    const Shared<PickGameButtonData> pick = getPickGameButton(index);
    const Shared<BasePick> entry = currentPick;
    if (!entry) {
        logError("The multiplier ladder has no entry for the pick.");
        co_yield StartCoroutine(endOnCredits(pick, 0));
        co_return;
    }
    switch (kindOf(*entry)) {
    case Entry::Credits:
        co_yield StartCoroutine(endOnCredits(pick, entry->credits));
        co_return;
    case Entry::Advance:
        ++verticalMultiplierIndex;
        co_yield StartCoroutine(advance(pick));
        break;
    case Entry::Increase:
        ++horizontalMultiplierIndex;
        co_yield StartCoroutine(increase(pick));
        break;
    case Entry::Nothing:
        // The server sends none, but one would otherwise leave nothing to pick: it shows nothing and play goes on.
        break;
    }
    currentPick = currentRoundPick->getNextEntry();
    inputEnabled = true;
}

int PoolLadderPickem::activeMultiplier() const
{
    // Play starts at row 1, position 0; after one Advance and one Increase this reads row 2,
    // position 1.
    return MultiplierPoolTable::valueAt(paytableMultipliers, horizontalMultiplierIndex, verticalMultiplierIndex);
}

int PoolLadderPickem::shownMultiplier(int position) const
{
    return MultiplierPoolTable::valueAt(paytableMultipliers, horizontalMultiplierIndex, position, 0);
}

void PoolLadderPickem::payAtActiveMultiplier(int64_t credits) const
{
    BonusGamePresenter::instance()->currentPayout += credits * activeMultiplier();
}

PoolLadderPickem::Entry PoolLadderPickem::kindOf(const BasePick& entry)
{
    // Credits are tested first, so an entry that has both credits and a pool key still ends the
    // bonus. With no credits and a key, a vertical shift of 1 gives Advance and 0 gives Increase.
    if (entry.credits != 0)
        return Entry::Credits;
    if (entry.poolKeyName.empty())
        return Entry::Nothing;
    return entry.verticalShift != 0 ? Entry::Advance : Entry::Increase;
}

} // namespace casino
