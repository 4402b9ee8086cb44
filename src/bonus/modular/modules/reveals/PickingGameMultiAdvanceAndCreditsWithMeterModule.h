#pragma once

#include "bonus/modular/modules/reveals/PickingGameAdvanceAndCreditsModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiAdvanceWithMeterModuleController.h"

namespace casino {

/// Reveals an advance pick that pays credits, and a moment later fills the next slot of its meter.
class PickingGameMultiAdvanceAndCreditsWithMeterModule : public PickingGameAdvanceAndCreditsModule {
public:
    static void describe(Description<PickingGameMultiAdvanceAndCreditsWithMeterModule>& type);

    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    PickingGameMultiAdvanceWithMeterModuleController multiAdvanceModuleController;
    float TIME_BEFORE_HANDLING_METER_ANIMS = 0.15f;
};

} // namespace casino
