#include "bonus/outcomes/ThresholdLadderOutcome.h"

#include "core/json/JSON.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

ThresholdLadderOutcome::ThresholdLadderOutcome(const Shared<SlotOutcome>& baseOutcome)
{
    entries.emplace();
    const List<Shared<JSON>> outcomes = baseOutcome->getJsonSubOutcomes();
    // A ladder that came without its rounds is the game's to end, which tells of it.
    if (outcomes.empty())
        return;
    paytable = baseOutcome->getBonusGamePayTable();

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
