#pragma once

#include "tests/support/GameTest.h"

namespace casino {

/// Reads the prizes of the wheel on the screen with the text watch as they stand at rest, at three moments of the spin
/// that a tap on `spin` starts, and once `untilStopped` has waited for the wheel to stop, each at both shapes of the
/// window and pictured as `picture` with what it shows. Gives what the watch found: nothing where every prize read in
/// one piece, stacked or in a row, clear of the pointer.
std::string readWheelPrizesThroughASpin(
    GameTest& test, const std::string& picture, const std::string& spin, const Delegate<void()>& untilStopped);

} // namespace casino
