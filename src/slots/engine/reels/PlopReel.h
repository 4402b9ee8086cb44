#pragma once

#include "slots/engine/reels/SlotReel.h"

namespace casino {

/// A reel that stands still while it spins and then jumps to its stop. Its game plops the symbols in.
class PlopReel : public SlotReel {
public:
    using SlotReel::SlotReel;

    void frameUpdate() override;

private:
    void updateSpinEnding();
};

} // namespace casino
