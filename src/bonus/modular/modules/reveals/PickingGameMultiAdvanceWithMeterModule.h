#pragma once

#include "bonus/modular/modules/reveals/PickingGameAdvanceModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiAdvanceWithMeterModuleController.h"

namespace casino {

/// Reveals an advance pick as its base does and, a moment later, fills the next slot of its meter.
class PickingGameMultiAdvanceWithMeterModule : public PickingGameAdvanceModule {
public:
    static void describe(Description<PickingGameMultiAdvanceWithMeterModule>& type);

    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    PickingGameMultiAdvanceWithMeterModuleController multiAdvanceModuleController;
    float TIME_BEFORE_HANDLING_METER_ANIMS = 0.15f;
};

} // namespace casino
