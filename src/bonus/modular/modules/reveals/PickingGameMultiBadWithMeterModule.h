#pragma once

#include "bonus/modular/modules/reveals/PickingGameBadPickModule.h"
#include "bonus/modular/modules/reveals/PickingGameMultiBadWithMeterModuleController.h"

namespace casino {

/// Reveals a bad pick as its base does and fills the next slot of its meter, which can go on from the last round's.
class PickingGameMultiBadWithMeterModule : public PickingGameBadPickModule {
public:
    static void describe(Description<PickingGameMultiBadWithMeterModule>& type);

    bool needsToExecuteCopyDataFromModulesOfPrevRound() override { return isCopyingNumBadRevealsFromPreviousRound; }
    void executeCopyDataFromModulesOfPrevRound(List<Ref<ChallengeGameModule>> modulesToCopyFrom) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    PickingGameMultiBadWithMeterModuleController multiBadModuleController;
    float TIME_BEFORE_HANDLING_METER_ANIMS = 0.15f;
    bool isCopyingNumBadRevealsFromPreviousRound = false;
};

} // namespace casino
