#pragma once

#include "bonus/modular/modules/reveals/PickingGameBadAndCreditsModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiBadWithMeter.h"

namespace casino {

/// Reveals a game-over pick that pays credits and fills the next slot of its meter.
using PickingGameMultiBadAndCreditsWithMeterModule = PickingGameMultiBadWithMeter<PickingGameBadAndCreditsModule>;

} // namespace casino
