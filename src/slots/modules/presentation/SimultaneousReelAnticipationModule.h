#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

/// On a layered machine with two games side by side, holds one layer's reels spinning under an anticipation of its
/// own while the reel set that can hold bonus symbols is in play, and keeps the engine's own anticipation away.
class SimultaneousReelAnticipationModule : public SlotModule {
public:
    static void describe(Description<SimultaneousReelAnticipationModule>& type);

    static constexpr const char* leftGameAnticipateSound = "bonus_mega_anticipate";
    static constexpr const char* rightGameAnticipateSound = "bonus_mega_anticipate_game1";

    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppedReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppedReel) override;
    bool needsToPlayReelAnticipationEffectFromModule(const Shared<SlotReel>& stoppedReel) override { return true; }
    bool needsToHideReelAnticipationEffectFromModule(const Shared<SpinReel>& stoppedReel) override
    {
        return isAnticipating;
    }
    Routine hideReelAnticipationEffectFromModule(Shared<SpinReel> stoppedReel) override;
    bool needsToExecutePreReelsStopSpinning() override;
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return isAnticipating; }
    Routine executeOnReelsStoppedCallback() override;

    Ref<SceneObject> foregroundReels;
    Ref<SceneObject> secondaryAnticipation;
    int reelToAnticipateOn = 0;
    int layerToAnticipateOn = 0;
    int secondLayerToAnticipateOn = 0;
    std::string reelsetThatContainsBonuses;
    float anticipationLength = 0;
    float anticipationSoundDelay = 0;
    bool isAnticipating = false;

private:
    Routine playSecondSoundAfterDelay();
    void showSecondary(bool isShown) const;
};

} // namespace casino
