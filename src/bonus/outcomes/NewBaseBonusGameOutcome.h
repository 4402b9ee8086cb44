#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"
#include "bonus/outcomes/RoundPicks.h"
#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class BasePick;
class JSON;
class RoundPicks;
class SlotOutcome;

/// A bonus that is played in rounds of picks.
class NewBaseBonusGameOutcome : public BaseBonusGameOutcome {
public:
    NewBaseBonusGameOutcome() = default;
    /// A bonus that is played on the reels scales its credits by the base game's multiplier instead of the wager.
    explicit NewBaseBonusGameOutcome(const Shared<SlotOutcome>& baseOutcome, bool isUsingBaseGameMultiplier = false);

    /// An item with a "win_id" stands for that win of the pay table.
    Shared<BasePick> makePick(const Shared<JSON>& singleSelectedPick, bool isUsingBaseGameMultiplier) const;
    /// Up to the first round that is missing.
    List<Shared<RoundPicks>> getRoundPicksAsList() const;
    bool hasPicksLeft() const { return totalPicksLeft() > 0; }
    int totalPicksLeft() const;

    /// By the pay table's round number.
    OrderedMap<int, List<Shared<JSON>>> possiblePaytableWins;
    OrderedMap<std::string, Shared<JSON>> paytableGroups;
    OrderedMap<int, Shared<JSON>> allWins;
    OrderedMap<std::string, Shared<JSON>> paytablePools;
    /// By the round's place in the outcome, from 0.
    OrderedMap<int, Shared<RoundPicks>> roundPicks;
    int64_t awardMultiplier = -1;

private:
    void indexPaytable(const JSON& paytable);
};

} // namespace casino
