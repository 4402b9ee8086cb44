#pragma once

#include "bonus/outcomes/GenericBonusGameOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/Prelude.h"

namespace casino {

class JSON;
class SlotOutcome;

/// The spins of a wheel bonus. Its reveals are the slices that did not win.
class WheelOutcome : public GenericBonusGameOutcome<WheelPick> {
public:
    using Picks = List<Shared<WheelPick>>;

    /// With `getChildOutcomes` the spins lie one level deeper, and only the entries and `rounds` are read.
    explicit WheelOutcome(const Shared<SlotOutcome>& bonusOutcome, bool multipleSliceWins = false,
        int maxPossibleRoundStops = 0, bool getChildOutcomes = false);

    /// One spin for each slice of the round, as if that slice had won.
    Picks getAllPaytableEntriesForRound(int roundNumber) const;
    List<Picks> getWheelEntriesByOutcome() const { return picksByOutcome(Slices::Winning); }
    List<Picks> getWheelRevealsByOutcome() const { return picksByOutcome(Slices::Losing); }

    /// The pay table's rounds, one for each spin.
    List<Shared<JSON>> rounds;
    int parameter = 0;
    List<int> roundStopIDS;
    /// What some bonuses need to know of the spin that won them, such as the number of bonus symbols.
    int extraInfo = 0;
    Shared<SlotOutcome> baseOutcome;

private:
    enum class Slices { Winning, Losing };

    void readChildOutcomes(SlotOutcome& bonusOutcome);
    void readMultipleSliceWins();
    void readOneWinPerRound();
    List<Picks> picksByOutcome(Slices wanted) const;
    Picks picksOf(int round, int winId, Slices wanted) const;
    List<Shared<JSON>> winsOf(int round) const;
};

} // namespace casino
