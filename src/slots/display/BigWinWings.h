#pragma once

#include "slots/display/ReelGameWings.h"

namespace casino {

/// The side panels of a big win.
class BigWinWings : public ReelGameWings {
protected:
    bool isBigWin() const override { return true; }
};

} // namespace casino
