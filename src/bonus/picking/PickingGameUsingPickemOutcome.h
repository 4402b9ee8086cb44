#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace casino {

/// The base of a picking bonus whose picks are the entries of a PickemOutcome.
class PickingGameUsingPickemOutcome : public PickingGame<PickemOutcome> {};

} // namespace casino
