#pragma once

#include "slots/games/SlotModule.h"

namespace casino {

class SceneObjectCacher;

/// Trigger symbols that land keep animating while an effect flies in from the left or the right edge of the reels
/// onto each cell of the server's trigger grid, turning it into the flying wild; at the end the triggers turn too.
/// The effect can also simply appear on its cell.
class TWFlyInLeftAndRightFeatureModule : public SlotModule {
public:
    static void describe(Description<TWFlyInLeftAndRightFeatureModule>& type);

    static constexpr Vec3 TW_REVERSE_X_AXIS_LOCAL_SCALE = {-1, 1, 1};

    bool needsToExecuteOnReelEndRollback(const Shared<SlotReel>& reel) override { return hasMutations(); }
    Routine executeOnReelEndRollback(Shared<SlotReel> reel) override;
    bool needsToExecuteOnReelsStoppedCallback() override { return hasMutations(); }
    Routine executeOnReelsStoppedCallback() override;

    Routine moveTWAnimationToTargetSymbol(int mutationReelIndex, int symbolIndex);
    Routine placeTWAnimationAndPlay(int mutationReelIndex, int symbolIndex);
    Routine playTWWDExplosionAnim(Shared<SlotSymbol> targetSymbol);
    Routine playTWAnimationTillDone(Shared<SlotSymbol> twSymbol);

    Ref<SceneObject> twAnimationTemplate;
    Ref<SceneObject> mutationRevealAnimTemplate;
    float TIME_BEFORE_START_TW_ANIMS = 0;
    Ref<SceneObject> leftMotionStartLocation;
    Ref<SceneObject> rightMotionStartLocation;
    float TW_MOVE_ALONG_TWEEN_TIME = 0;
    float TW_ANIMATION_TIME_1 = 0;
    float TW_ANIMATION_TIME_2 = 0;
    float TIME_BETWEEN_TW_ANIMATIONS = 0;
    float POST_MUTATION_WAIT = 0;
    float TW_OUTCOME_ANIMATION_SHOW_TIME = 0;
    int middleReelIndex = 0;
    bool shouldFlyInOnPath = true;
    std::string TW_INIT_SOUND_KEY = "trigger_symbol";
    std::string TW_SYMBOL_REVEAL_SOUND_KEY = "TW_symbol_reveal";
    std::string TW_MUTATE_SOUND_KEY = "tw_effect_land";
    float TW_MUTATE_SOUND_DELAY_TIME = 0;
    std::string TW_FLY_IN_SOUND_KEY = "tw_effect_travel";
    float TW_FLY_SOUND_DELAY_TIME = 0;
    std::string FINAL_TW_TRANSFORM_SOUND_KEY = "tw_final_symbol_transform";
    float FINAL_TW_TRANSFORM_SOUND_DELAY_TIME = 0;
    std::string TW_SEQUENCE_END_SOUND_KEY = "tw_sequence_end_vo";
    float TW_SEQUENCE_END_SOUND_DELAY_TIME = 0;

protected:
    void onCreate() override;

    bool hasMutations() const;

    Shared<SceneObjectCacher> twAnimationCacher;
    Shared<SceneObjectCacher> mutationRevealAnimCacher;
    bool isDoingTwAnimations = false;
    /// Cells, the triggers among them, that have yet to show the wild: the wins wait for them.
    int cellsStillChanging = 0;

private:
    static void playMapped(const std::string& key, float delay = 0);
    Shared<SlotSymbol> targetAt(int reelIndex, int row) const;
};

} // namespace casino
