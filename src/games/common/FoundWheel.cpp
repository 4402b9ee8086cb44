/*
 * Looks up a wheel's outcome within the current bonus outcome and lists the slices that a spin did
 * not land on. Both functions are stateless; outcomeOf returns null on a failed lookup, so its
 * result needs a test before use.
 */
#include "games/common/FoundWheel.h"

#include "bonus/BonusGameManager.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

Shared<WheelOutcome> FoundWheel::outcomeOf(const std::string& bonusGame, const std::string& game)
{
    const Shared<SlotOutcome> wheel =
        SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, bonusGame, true, false);
    if (!wheel) {
        logError(game + " - the pick names the bonus \"" + bonusGame + "\", which the outcome does not hold.");
        return nullptr;
    }
    return makeShared<WheelOutcome>(wheel, false, 0, false);
}

List<Shared<WheelPick>> FoundWheel::slicesNotWon(const WheelPick& spin)
{
    List<Shared<WheelPick>> others;
    for (int i = 0; i < spin.wins.count(); ++i) {
        // Slices are told apart by position, not by value, so another slice with the same prize as
        // the won one stays in the list. With four slices and winIndex 1, entries 0, 2 and 3 are
        // returned.
        if (i != spin.winIndex)
            others.push_back(spin.wins[i]);
    }
    return others;
}

} // namespace casino
