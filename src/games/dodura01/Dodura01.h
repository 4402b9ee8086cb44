#pragma once

#include "slots/engine/StopInfo.h"
#include "slots/games/layered/MultiSlotBaseGame.h"

namespace casino {

/// The base game of a machine of two games, each behind a layer of its own: the first game's reels stop, then its
/// layer's, then the second game's and last its layer's.
class Dodura01 : public LayeredMultiSlotBaseGame {
public:
    void setReelStopOrder() override;
    /// One stop a step, in the order that they come to rest.
    static StopOrder stopOrderTable();
};

} // namespace casino
