#include "standin/slots/Spin.h"

#include "standin/slots/ReelMode.h"

namespace standin {

Spin::Spin(Round& round, const ReelMode& mode, DataNode& memory)
    : round(round)
    , mode(mode)
    , memory(memory)
    , reelSet(&mode.reelSet)
{
}

void Spin::award(const Bonus& bonus, int scatterWinId, int64_t credits)
{
    BonusResult result = bonus.play(round);
    wins.push_back({.kind = Win::Kind::Scatter,
        .id = scatterWinId,
        .credits = credits,
        .bonus = std::move(result.outcome),
        .bonusCredits = result.credits});
}

int Spin::startingReelOf(int game) const
{
    return game == 0 ? 0 : mode.grid["layers"][game - 1]["starting_reel"].asInt(0);
}

int64_t Spin::credits() const
{
    int64_t total = extraCredits;
    for (const Win& win : wins)
        total += win.total();
    return total;
}

DataNode Spin::toOutcome() const
{
    // The client decides when a mutation shows, so only untouched reels can be checked at their stop. The empty list
    // keeps a free spin from inheriting the paid spin's.
    const bool isCheckable = grid == landed && !reelSet->shape.isIndependent;
    DataNode outcome = DataNode::object({
        {"reel_set", reelSet->key},
        {"pay_table", mode.key},
        {"reel_stops", stops},
        {"debug_symbols", isCheckable ? landed.describe() : DataNode::array()},
        {"outcomes", DataNode::array()},
    });
    for (const Win& win : wins)
        outcome["outcomes"].push(win.toOutcome());
    for (const DataNode& told : subOutcomes)
        outcome["outcomes"].push(told);
    for (const Trigger& trigger : mode.triggers)
        trigger.addAnticipation(landed, outcome);
    if (extras.isObject())
        outcome.merge(extras);
    return outcome;
}

} // namespace standin
