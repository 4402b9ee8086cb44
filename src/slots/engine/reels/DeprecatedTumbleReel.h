#pragma once

#include "slots/engine/reels/SlotReel.h"

namespace casino {

/// The reel of the older cascade games, which only keeps the place on the strip. Its game drops the symbols in.
class DeprecatedTumbleReel : public SlotReel {
public:
    using SlotReel::SlotReel;

    void frameUpdate() override;

private:
    void updateSpinEnding();
};

} // namespace casino
