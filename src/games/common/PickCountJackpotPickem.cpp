#include "games/common/PickCountJackpotPickem.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/collections/CommonDataStructures.h"
#include "core/json/JSON.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(PickCountJackpotPickem, PickingGame<WheelOutcome>);

const List<int> PickCountJackpotPickem::POSSIBLE_PICK_COUNTS = {8, 9, 10};

void PickCountJackpotPickem::describe(Description<PickCountJackpotPickem>&) {}

void PickCountJackpotPickem::readValueRound(
    const WheelPick& entry, const std::string& code, const Ref<Label>& jackpotLabel)
{
    const Shared<SlotOutcome> values =
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, entry.bonusGame, true, false);
    if (!values) {
        logError(sceneObject()->name() + " - the count names the pick'em \"" + entry.bonusGame
            + "\", which the bonus's outcome does not hold.");
        pickemOutcome = makeShared<PickemOutcome>();
        return;
    }
    pickemOutcome = makeShared<PickemOutcome>(values);
    // Of two groups of the code, the later one's credits count.
    for (const Shared<JSON>& group : pickemOutcome->paytableGroups) {
        if (group->getString("group_code") != code)
            continue;
        jackpotAmount = group->getLong("credits") * GameState::baseWagerMultiplier()
            * GameState::bonusGameMultiplierForLockedWagers();
        if (jackpotLabel)
            jackpotLabel->setText(CreditsEconomy::convertCredits(jackpotAmount, true));
    }
}

List<int> PickCountJackpotPickem::shuffledCounts()
{
    List<int> counts = POSSIBLE_PICK_COUNTS;
    CommonDataStructures::shuffleList(counts);
    return counts;
}

void PickCountJackpotPickem::removeWonCount(List<int>& counts, int count)
{
    counts.remove(count);
}

int PickCountJackpotPickem::takeCountNotWon(List<int>& counts, bool fromBack)
{
    if (counts.empty())
        return 0;
    return counts.takeAt(fromBack ? counts.count() - 1 : 0);
}

} // namespace casino
