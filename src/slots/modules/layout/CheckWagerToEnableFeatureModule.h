#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// Shows a feature as on while the bet is at least the reel set's checkpoint bet, and as off below it.
class CheckWagerToEnableFeatureModule : public SlotModule {
public:
    static void describe(Description<CheckWagerToEnableFeatureModule>& type);

    /// Reads the checkpoint, so it says yes only once that is done.
    bool needsToExecuteOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
    void executeOnSlotGameStartedNoCoroutine(const Shared<JSON>& reelSetDataJson) override;
    bool needsToExecuteOnBigWinEnd() override { return true; }
    void executeOnExecuteOnBigWinEnd() override;
    bool needsToExecuteOnWagerChange(int64_t currentWager) override { return true; }
    void executeOnWagerChange(int64_t currentWager) override { checkWagerToEnableFeature(true); }

    void checkWagerToEnableFeature(bool includeAudio);

    AnimationListController::AnimationInformationList featureOn;
    AnimationListController::AnimationInformationList featureOff;
    std::string checkpointWagerKey;
    int64_t checkpointWager = 0;
    int64_t oldWager = 0;

protected:
    void onEnable() override;
};

} // namespace casino
