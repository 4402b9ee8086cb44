/*
 * Takes the spins, starting reel sets and reel data from the slot outcome, and finds the paytable
 * by name.
 */
#include "bonus/outcomes/FreeSpinsOutcome.h"

#include "bonus/BonusGamePaytable.h"
#include "core/json/JSON.h"

namespace casino {

FreeSpinsOutcome::FreeSpinsOutcome(const Shared<SlotOutcome>& baseOutcome)
{
    // With an empty name there is no lookup, and paytable stays null.
    if (const std::string name = baseOutcome->getBonusGamePayTableName(); !name.empty())
        paytable = BonusGamePaytable::findPaytable("free_spin", name);
    entries = baseOutcome->getSubOutcomes();
    freeSpinInitialReelSet = baseOutcome->getFreeSpinInitialReelSet();
    reelInfo = baseOutcome->getReelInfo();
}

} // namespace casino
