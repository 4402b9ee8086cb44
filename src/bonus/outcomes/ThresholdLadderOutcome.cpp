#include "bonus/outcomes/ThresholdLadderOutcome.h"

#include "core/json/JSON.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

ThresholdLadderOutcome::ThresholdLadderOutcome(const Shared<SlotOutcome>& baseOutcome)
{
    paytable = baseOutcome->getBonusGamePayTable();
    entries.emplace();
    const List<Shared<JSON>> outcomes = baseOutcome->getJsonSubOutcomes();
    if (outcomes.empty()) {
        logError("The ladder bonus has no outcome.");
        return;
    }

    const JSON& ladder = *outcomes.front();
    progressivePool = ladder.getString("progressive_pool");
    winRound = ladder.getInt("win_round") - 1;
    const List<List<int>> picked = ladder.getIntListList("cards_picked");
    List<List<int>> revealed = ladder.getIntListList("cards_revealed");
    revealed.resize(picked.size());
    for (int i = 0; i < picked.count(); ++i)
        entries->push_back(makeShared<ThresholdLadderRound>(picked[i], revealed[i]));
}

} // namespace casino
