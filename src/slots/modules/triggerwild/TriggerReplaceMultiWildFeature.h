#pragma once

#include "platform/math/Vector.h"
#include "slots/games/SlotModule.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class SceneObjectCacher;
class StandardMutation;

/// Drops fall onto the reels in a random order once they rest: one onto each cell of the trigger grid, which turns
/// into the animated wild and then the plain one, and a few decoys onto random reels that change nothing. Without a
/// drop effect the cells simply change in turn.
class TriggerReplaceMultiWildFeature : public SlotModule {
public:
    static void describe(Description<TriggerReplaceMultiWildFeature>& type);

    struct WildReplacementObject {
        Ref<SceneObject> teaserObject;
        /// None for a decoy.
        Shared<SlotSymbol> slotSymbol;
        Ref<Animator> animator;
    };

    static constexpr const char* ANIMATED_WILD = "TW-WD";
    static constexpr const char* FINAL_WILD = "WD1";

    bool needsToExecutePreReelsStopSpinning() override { return true; }
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnSpecificReelStop(const Shared<SlotReel>& stoppingReel) override;
    Routine executeOnSpecificReelStop(Shared<SlotReel> stoppingReel) override;
    bool needsToExecuteOnReelsStoppedCallback() override;
    Routine executeOnReelsStoppedCallback() override;

    Routine doWildDrop(WildReplacementObject replacementObject);
    Routine doWildMutate(Shared<SlotSymbol> symbol);

    Ref<SceneObject> teaserEffect;
    Vec3 defaultTeaserPostion;
    std::string teaseAnimation = "fall";
    float teaseAnimationLength = 1;
    int minNumberOfTeasers = 2;
    int maxNumberOfTeasers = 3;
    std::string TW_FEATURE_BG_SOUND;
    bool shouldPlayAsMusic = false;
    std::string TW_FEATURE_START_VO;
    std::string TW_LANDING_SOUND;
    std::string PRE_WD_MUTATE_SOUND;
    std::string WD_MUTATE_SOUND;
    std::string POST_WD_MUTATE_SOUND;
    float pauseBeforeWildMutates = 0;
    float pauseBetweenEachWildMutate = 0;
    float pauseAfterWildMutates = 0;
    float pauseOnFeatureEnd = 0;

protected:
    void onCreate() override;

    WildReplacementObject recordFor(const Ref<SceneObject>& drop, const Shared<SlotSymbol>& symbol) const;

    Shared<SceneObjectCacher> teaserEffectCacher;
    Shared<StandardMutation> featureMutation;
    List<WildReplacementObject> currentTeasersPlaying;
};

} // namespace casino
