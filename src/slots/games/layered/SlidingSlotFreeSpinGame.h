#pragma once

#include "slots/games/layered/LayeredSlotFreeSpinGame.h"

namespace casino {

/// The free spins of a machine whose front reels move in front of the columns that the server names.
class SlidingSlotFreeSpinGame : public LayeredSlotFreeSpinGame {
public:
    void setReelStopOrder() override;
    void setEngine(const std::string& payTableKey) override;

protected:
    void onCreate() override;
};

} // namespace casino
