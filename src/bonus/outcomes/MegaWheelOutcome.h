#pragma once

#include "bonus/outcomes/GenericBonusGameOutcome.h"
#include "bonus/outcomes/MegaWheelPick.h"
#include "core/Prelude.h"

namespace casino {

class JSON;
class SlotOutcome;

/// A round of picks and the wheel's stop. The entries are all the pay table's picks, and are never taken.
class MegaWheelOutcome : public GenericBonusGameOutcome<MegaWheelPick> {
public:
    explicit MegaWheelOutcome(const Shared<SlotOutcome>& baseOutcome);

    /// The player's picks, then those that are revealed, then nothing.
    Shared<MegaWheelPick> getNextEntry() override;

    /// Whether the spin brought no round of the wheel at all: no picks to make and no stop to spin to.
    bool holdsNoRound() const { return !_hasRound; }
    const List<Shared<JSON>>& winningSlices() const { return _winningSlices; }
    int sliceToStop() const { return _sliceToStop; }
    /// Of the slices that pay credits, in their order around the wheel.
    const List<int>& creditValues() const { return _creditValues; }

private:
    void readSlices(const List<Shared<JSON>>& wins, int stopId);

    List<int> _picks;
    List<Shared<JSON>> _winningSlices;
    int _currPick = 0;
    int _sliceToStop = 0;
    List<int> _creditValues;
    bool _hasRound = false;
};

} // namespace casino
