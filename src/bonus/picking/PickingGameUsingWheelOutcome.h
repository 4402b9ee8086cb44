#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace casino {

/// The base of a picking bonus whose picks are the entries of a WheelOutcome.
class PickingGameUsingWheelOutcome : public PickingGame<WheelOutcome> {};

} // namespace casino
