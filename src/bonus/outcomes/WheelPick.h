#pragma once

#include "bonus/outcomes/CorePickData.h"
#include "core/Prelude.h"

namespace casino {

class JSON;

/// One slice of a wheel, or one spin: the winning slice together with all the slices of its wheel.
class WheelPick : public CorePickData {
public:
    /// A slice.
    explicit WheelPick(const Shared<JSON>& possibleWin);
    /// A spin. With an id that no slice has, it wins nothing and `winIndex` stays -1.
    WheelPick(const List<Shared<JSON>>& winsJson, int winId, const std::string& sourcePaytable);
    std::string ToString() const;
    /// Of a spin: the other slices, in their order around the wheel, without the one that won. The items that a
    /// player did not pick show these in turn.
    List<Shared<WheelPick>> otherWins() const;
    /// The places in `wins` of those other slices.
    List<int> otherWinIndices() const;

    /// Of a spin: the slices in their order around the wheel.
    List<Shared<WheelPick>> wins;
    int winID = 0;
    /// Of a spin, the winning slice's place in `wins`; of a slice, its id.
    int winIndex = -1;
    std::string progressivePool;
    std::string extraData;
    bool canContinue = false;
    int extraRound = 0;
    std::string paytableName;

private:
    void takePrizeOf(const WheelPick& slice);
};

} // namespace casino
