#pragma once

#include "slots/games/layered/LayeredSlotBaseGame.h"

namespace casino {

/// The base game of a machine whose front reels move, spin by spin, in front of the columns that the server names.
class SlidingSlotBaseGame : public LayeredSlotBaseGame {
public:
    void setReelStopOrder() override;
    void setEngine() override;

protected:
    void onCreate() override;
};

} // namespace casino
