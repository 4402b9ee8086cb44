#pragma once

#include "bonus/modular/modules/reveals/PickingGameAdvanceModule.h"
#include "bonus/modular/modules/reveals/PickingGameBadPickModule.h"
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

/// The same for an advance pick that also pays credits.
class PickingGameMultiAdvanceAndCreditsWithMeterModule : public PickingGameAdvanceAndCreditsModule {
public:
    static void describe(Description<PickingGameMultiAdvanceAndCreditsWithMeterModule>& type);

    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    PickingGameMultiAdvanceWithMeterModuleController multiAdvanceModuleController;
    float TIME_BEFORE_HANDLING_METER_ANIMS = 0.15f;
};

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

/// The same for a game-over pick that also pays credits.
class PickingGameMultiBadAndCreditsWithMeterModule : public PickingGameBadAndCreditsModule {
public:
    static void describe(Description<PickingGameMultiBadAndCreditsWithMeterModule>& type);

    bool needsToExecuteCopyDataFromModulesOfPrevRound() override { return isCopyingNumBadRevealsFromPreviousRound; }
    void executeCopyDataFromModulesOfPrevRound(List<Ref<ChallengeGameModule>> modulesToCopyFrom) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    PickingGameMultiBadWithMeterModuleController multiBadModuleController;
    float TIME_BEFORE_HANDLING_METER_ANIMS = 0.15f;
    bool isCopyingNumBadRevealsFromPreviousRound = false;
};

} // namespace casino
