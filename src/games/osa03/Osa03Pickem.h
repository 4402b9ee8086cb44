/*
 * Declares a pick'em game that pays each credit pick at a multiplier and then raises it by one,
 * along with the scene objects, timings and animation names that describe exposes. The private
 * routines form one chain from pop-in to end of game and hand state on through the fields at the
 * bottom. That works because input is off while the chain runs.
 */
#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
class Label;
class Transform;
} // namespace platform

namespace casino {

class PickGameButtonData;
class PickemPick;

/// Picks under a creepy tree, which throws each credit pick an apple carrying the next multiplier, one higher each
/// time.
class Osa03Pickem : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<Osa03Pickem>& type);

    static constexpr const char* BACKGROUND_MUSIC_SOUND_KEY = "pickem_bg_music";
    static constexpr const char* INTRO_VO_SOUND_KEY = "pickem_intro_vo";
    static constexpr const char* OILCAN_POPIN_SOUND = "pickem_pick_object_appears";
    static constexpr const char* DEFAULT_REVEAL_BAD2_SOUND_KEY = "pickem_reveal_bad2";
    static constexpr const char* DEFAULT_MULTIPLIER_TRAVEL2_SOUND_KEY = "pickem_multiplier_travel2";
    static constexpr const char* DEFAULT_MULTIPLIER_TRAVEL3_SOUND_KEY = "pickem_multiplier_travel3";
    static constexpr const char* TREE_RELOAD_SOUND_KEY = "pickem_multiplier_arrive2";

    using PickingGame::init;
    // Returns before the board is ready: the base setup and the pop-in follow after
    // INIT_DELAY_TIME.
    void init() override;

    // The pattern for the copies, one for each entry of pickObjectPositions; switched off once
    // they are made.
    Ref<SceneObject> masterPickemObject;
    List<Ref<SceneObject>> pickObjectPositions;
    // A queue whose front is the multiplier in use. Each entry pairs with the label at the same
    // index.
    List<Ref<SceneObject>> multiplierObjects;
    List<Ref<Label>> multiplierLabels;
    // Carries the used multiplier to the apple and then travels with it; hidden between throws.
    Ref<SceneObject> tweenMultiplierObject;
    Ref<Label> tweenMultiplierLabel;
    Ref<SceneObject> creepyTree;
    Ref<SceneObject> treeApple;
    Ref<SceneObject> banner;
    Ref<SceneObject> celebrationMeter;
    Ref<SceneObject> sparkleExplosion;
    Ref<SceneObject> sparkleTrail;
    Ref<Label> winLabel;

    float INIT_DELAY_TIME = 0;
    float PICKEM_POPIN_TIME = 0;
    float TIME_BETWEEN_PICKEM_POPINS = 0;
    float WITCH_LAUGH_DELAY = 0;
    float MULTIPLIER_TWEEN_TIME = 0;
    float MULTIPLIER_QUEUE_TWEEN_TIME = 0;
    // Share of the path flown per second, so 0.5 takes about two seconds. The flight ends only if
    // this is above zero.
    float APPLE_THROW_SPEED = 0;
    float EXPLOSION_DELAY = 0;
    float SPARKLE_TRAIL_TWEEN_TIME = 0;
    std::string BANNER_PICKME_ANIM_STATE_NAME;
    std::string TREE_MULTIPLIER_ANIM_THROW_NAME;
    std::string TREE_MULTIPLIER_ANIM_START_NAME;
    std::string REVEAL_CREDIT_ANIM_NAME;
    std::string REVEAL_CREDIT_GRAY_ANIM_NAME;
    std::string PICKEM_REVEALS_BONUS_ANIM_NAME;
    std::string PICKEM_REVEALS_BONUS_GRAY_ANIM_NAME;
    std::string CELEBRATION_METER_ON_ANIM_NAME;

    /// The multiplier that the next credit pick is paid at.
    int currentMultiplierOfNextPick() const { return curMultiplier; }

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;
    Routine pickMeAnimCallback() override;

private:
    Routine waitThenInit();
    void delayedInit();
    Routine popInPickemButtons();
    // With gray set, the object was not picked: its content is shown and nothing is paid.
    Routine revealCredits(Ref<SceneObject> pickemButton, Shared<PickemPick> pick, bool gray);
    Routine animateTreeThrow(Ref<SceneObject> pickemButton);
    Routine animateMultiplierTween();
    void buildTreeApplePath(const Ref<SceneObject>& pickemButton);
    Routine updateTreeApple();
    void updateTweenMultiplierObject();
    void resetTweenMultiplierObject();
    // totalCredits already includes the multiplier but has not yet gone through paidFor.
    Routine animateCreditReveal(Ref<SceneObject> pickemButton, int64_t totalCredits, Ref<Label> revealNumberLabel);
    Routine animateTreeReload();
    /// The reveals of the objects left, and the end of the game.
    Routine endGame();
    Shared<PickGameButtonData> buttonDataOf(const Ref<SceneObject>& pickemButton) const;

    List<Ref<SceneObject>> pickemObjectList;
    // Grows by one at the end of each picked credit; gray and game-over reveals leave it alone.
    int curMultiplier = 1;
    // The payout before the pick being revealed, where its roll-up starts.
    int64_t previousPayout = 0;
    List<Ref<Transform>> treeAppleWaypointList;
    // Where the apple was when the flying multiplier last followed it.
    Vec3 treeAppleLastPos;
    Vec3 tweenMultiplierObjectStartPos;
};

} // namespace casino
