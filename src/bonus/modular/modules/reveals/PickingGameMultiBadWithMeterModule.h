#pragma once

#include "bonus/modular/modules/reveals/PickingGameBadPickModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiBadWithMeter.h"

namespace casino {

/// Reveals a bad pick as its base does and fills the next slot of its meter.
using PickingGameMultiBadWithMeterModule = PickingGameMultiBadWithMeter<PickingGameBadPickModule>;

} // namespace casino
