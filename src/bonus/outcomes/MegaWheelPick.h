#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// One pick of the round that comes before the mega wheel's spin.
class MegaWheelPick : public Counted {
public:
    explicit MegaWheelPick(const Shared<JSON>& pick);

    int id = 0;
    int multiplier = 0;
    std::string group;
    /// The pointers that the pick lights.
    int pointerMask = 0;
    /// The pick ends the round.
    bool isSpinNow = false;
};

} // namespace casino
