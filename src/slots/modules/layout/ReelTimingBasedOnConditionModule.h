#pragma once

#include "platform/base/EnumNames.h"
#include "slots/games/SlotModule.h"

namespace casino {

class FreeSpinGame;

/// Gives chosen reels a pause of their own before they stop, in place of the outcome's, while a condition holds.
class ReelTimingBasedOnConditionModule : public SlotModule {
public:
    enum class TimingCondition { EndlessModeFalse = 0, EndlessModeTrue = 1, SceneObjectArrayIndexedByReelID = 2 };

    static void describe(Description<ReelTimingBasedOnConditionModule>& type);

    bool shouldReplaceDelaySpecificReelStop(const Shared<SlotReel>& stopReel) override;
    float getReplaceDelaySpecificReelStop(const Shared<SlotReel>& stopReel) override { return INITIAL_REEL_DELAY; }

    /// -1 for every reel.
    int reelID = 0;
    /// -1 for every layer.
    int layer = -1;
    float INITIAL_REEL_DELAY = 0;
    TimingCondition condition = TimingCondition::EndlessModeFalse;
    List<Ref<SceneObject>> sceneObjectArray;

protected:
    void onCreate() override;

    Ref<FreeSpinGame> freeSpinGame;

private:
    bool holds(const Shared<SlotReel>& stopReel) const;
};

ENUM_NAMES(ReelTimingBasedOnConditionModule::TimingCondition, EndlessModeFalse, EndlessModeTrue,
    SceneObjectArrayIndexedByReelID);

} // namespace casino
