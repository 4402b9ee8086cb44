#pragma once

#include "bonus/modular/modules/reveals/PickingGameMultiBadWithMeterModuleController.h"

namespace casino {

class ChallengeGameModule;

/// A bad-pick reveal of `Base` that also fills the next slot of its meter, which can go on from the last round's.
/// `PickingGameMultiBadWithMeterModule` and `PickingGameMultiBadAndCreditsWithMeterModule` are this over the plain
/// and the paying bad reveal, each with its own messages.
template <typename Base>
class PickingGameMultiBadWithMeter : public Base {
public:
    static void describe(Description<PickingGameMultiBadWithMeter>& type);

    /// What the meter says when it cannot take the count of the round before.
    struct CopyMessages {
        const char* none;
        const char* several;
        const char* otherClass;
    };
    static const CopyMessages copyMessages;

    bool needsToExecuteCopyDataFromModulesOfPrevRound() override { return isCopyingNumBadRevealsFromPreviousRound; }
    void executeCopyDataFromModulesOfPrevRound(List<Ref<ChallengeGameModule>> modulesToCopyFrom) override;
    Routine executeOnItemClick(Ref<PickingGameBasePickItem> pickItem) override;

    PickingGameMultiBadWithMeterModuleController multiBadModuleController;
    float TIME_BEFORE_HANDLING_METER_ANIMS = 0.15f;
    bool isCopyingNumBadRevealsFromPreviousRound = false;
};

} // namespace casino
