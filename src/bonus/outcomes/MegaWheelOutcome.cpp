/*
 * Builds a list of picks and a wheel stop from the spin's sub-outcomes and the bonus pay table.
 * The constructor takes the first sub-outcome as the pick round and leaves the others as winning
 * slices. getNextEntry() then walks the ids kept in _picks and looks each up among the entries.
 */
#include "bonus/outcomes/MegaWheelOutcome.h"

#include "core/json/JSON.h"
#include "slots/data/SlotOutcome.h"

#include <algorithm>

namespace casino {

MegaWheelOutcome::MegaWheelOutcome(const Shared<SlotOutcome>& baseOutcome)
{
    _winningSlices = baseOutcome->getJsonSubOutcomes();
    // A wheel that came without a round is the game's to end, which tells of it.
    if (_winningSlices.empty())
        return;
    const Shared<JSON> paytable = baseOutcome->getBonusGamePayTable();
    if (!paytable) {
        logError("The mega wheel has no pay table.");
        return;
    }
    _hasRound = true;

    entries.emplace();
    for (const Shared<JSON>& pick : paytable->getJsonArray("picks"))
        entries->push_back(makeShared<MegaWheelPick>(pick));

    const Shared<JSON> pickRound = _winningSlices.takeAt(0);
    _picks = pickRound->getIntArray("picks");
    // Sorting comes before the reveals are appended: picks 7, 3 and reveals 5, 1 give 3, 7, 5, 1.
    std::sort(_picks.begin(), _picks.end());
    _picks.append(pickRound->getIntArray("reveals"));

    if (const List<Shared<JSON>> rounds = paytable->getJsonArray("rounds"); !rounds.empty())
        readSlices(rounds.front()->getJsonArray("wins"), baseOutcome->getFirstRoundStopID());
}

Shared<MegaWheelPick> MegaWheelOutcome::getNextEntry()
{
    if (!_picks.hasIndex(_currPick))
        return nullptr;
    // The cursor moves on even when no entry has this id, and the result is null then too.
    const int id = _picks[_currPick++];
    Shared<MegaWheelPick> found;
    for (const Shared<MegaWheelPick>& pick : *entries) {
        if (pick->id == id)
            found = pick;
    }
    return found;
}

void MegaWheelOutcome::readSlices(const List<Shared<JSON>>& wins, int stopId)
{
    for (int i = 0; i < wins.count(); ++i) {
        if (const int credits = wins[i]->getInt("credits"))
            _creditValues.push_back(credits);
        // This index counts all the wins, while _creditValues leaves out those without credits.
        if (stopId != -1 && wins[i]->getInt("id", -1) == stopId)
            _sliceToStop = i;
    }
}

} // namespace casino
