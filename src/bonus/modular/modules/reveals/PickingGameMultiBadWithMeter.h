#pragma once

#include "bonus/modular/modules/reveals/PickingGameMultiBadWithMeterModuleController.h"

namespace casino {

class ChallengeGameModule;

/// A bad-pick reveal of `Base` that also fills the next slot of its meter, which can go on from the last round's.
/// `PickingGameMultiBadWithMeterModule` and `PickingGameMultiBadAndCreditsWithMeterModule` are this over the plain
/// and the paying bad reveal; `className` is the name each registers and writes in its messages.
template <typename Base>
class PickingGameMultiBadWithMeter : public Base {
public:
    static void describe(Description<PickingGameMultiBadWithMeter>& type);
    static const char* const className;

    bool needsToExecuteCopyDataFromModulesOfPrevRound() override { return isCopyingNumBadRevealsFromPreviousRound; }
    void executeCopyDataFromModulesOfPrevRound(List<Ref<ChallengeGameModule>> modulesToCopyFrom) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    PickingGameMultiBadWithMeterModuleController multiBadModuleController;
    float TIME_BEFORE_HANDLING_METER_ANIMS = 0.15f;
    bool isCopyingNumBadRevealsFromPreviousRound = false;
};

} // namespace casino
