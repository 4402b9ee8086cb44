/*
 * Declares the two-stage picking game with its timings in seconds, its sound and animation names,
 * and the state that its stage routines share. The base class calls in through the overridden
 * hooks, and the private routines carry out each stage. The described fields can be set from
 * outside, while the constants are fixed.
 */
#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"
#include "platform/math/Color.h"

namespace platform {
class ClipPlayer;
class Label;
} // namespace platform

namespace casino {

// Only shared handles to these types appear below, so forward declarations are enough and the
// source file includes the full ones.
class PickemOutcome;
class PickemPick;
class WheelPick;

/// Pappy's jugs: an ammo box tells how many shots the player has, and each shot breaks a jug of credits, a raise of
/// the running multiplier at which later credits are paid, or an empty shell.
class bbh01Pickem : public PickingGame<WheelOutcome> {
public:
    static void describe(Description<bbh01Pickem>& type);

    static constexpr const char* PICKEM_INTRO_MUSIC = "IdleBonusBBH01";
    static constexpr const char* PICKEM_BG_MUSIC = "BonusBgBBH01";
    static constexpr float AMMO_PICK_ME_OPEN_TO_CLOSE_DUR = 1;
    static constexpr const char* AMMO_OPEN_AMMO_SOUND = "JugOpenAmmoBox";
    static constexpr float AMMO_PICK_OPEN_TO_NUM_SHOTS_DUR = 1;
    static constexpr const char* AMMO_SHOW_NUM_SHOTS_SOUND = "RollupTermBaseBBH01";
    static constexpr float AMMO_PICK_NUM_SHOTS_TO_REVEALS_DUR = 1;
    static constexpr float AMMO_REVEALS_OPEN_TO_NUM_SHOTS_DUR = 1;
    // Shorter than the wait between opening a box and showing its number, so the reveals overlap.
    static constexpr float AMMO_REVEALS_OPEN_TO_NEXT_DUR = 0.5f;
    static constexpr float AMMO_REVEALS_TO_SPARKLE_DUR = 1;
    static constexpr const char* JUG_PICK_ME_SOUND = "RifleCock";
    static constexpr float JUG_PICK_ME_SHAKE_TO_STILL_DUR = 1;
    static constexpr const char* JUG_SHOOT_JUG_SOUND = "RifleShot";
    static constexpr float JUG_SHOT_TO_SHATTER_DUR = 0.12f;
    static constexpr const char* JUG_SHATTER_JUG_SOUND = "JugShatter";
    static constexpr float JUG_SHATTER_TO_FREAKIN_DUR = 0.7f;
    static constexpr const char* JUG_PAPPY_FREAKIN_SOUND = "JugPappyFreakin";
    static constexpr float JUG_MULTIPLIER_TO_SPARKLE_TRAIL_DUR = 0.9f;
    // The flight from the ammo box to the shot counter uses this time as well, so a change affects
    // both stages.
    static constexpr float JUG_SPARKLE_TRAIL_DUR = 1;
    static constexpr const char* JUG_SPARKLE_TRAIL_SOUND = "SparklyWhooshDown1";
    static constexpr const char* JUG_SPARKLE_EXPLOSION_SOUND = "value_land";
    static constexpr float JUG_SPARKLE_EXPLOSION_DUR = 0.8f;
    // How long plain credits stay readable before the multiplied amount takes their place.
    static constexpr float JUG_CREDITS_TO_MULTIPLIED_CREDITS_DUR = 0.9f;
    static constexpr float JUG_REVEALS_SHATTER_TO_NEXT_DUR = 0.4f;
    static constexpr float JUGS_TO_END_DUR = 1;
    static constexpr const char* JUG_PAPPY_SUMMARY_SOUND = "JugSummaryVO";
    static const List<int> POSSIBLE_NUM_SHOTS;

    static constexpr const char* BOX_PICK_ME_ANIM = "BBH01_PappysJugs_PickingObjectBox_PickMe";
    static constexpr const char* BOX_STILL_ANIM = "BBH01_PappysJugs_PickingObjectBox_Still";
    static constexpr const char* BOX_REVEAL_ANIM = "BBH01_PappysJugs_PickingObjectBox_Reveal";
    static constexpr const char* JUG_PICK_ME_ANIM = "BBH01_PappysJugs_PickingObject_Jug_PickMe";
    static constexpr const char* JUG_STILL_ANIM = "BBH01_PappysJugs_PickingObject_Jug_Still";
    static constexpr const char* JUG_REVEAL_NUMBER_ANIM = "BBH01_PappysJugs_PickingObject_Jug_RevealNumber";
    static constexpr const char* JUG_REVEAL_SHELL_ANIM = "BBH01_PappysJugs_PickingObject_Jug_RevealShell";

    using PickingGame::init;
    // The using declaration above keeps the base class's other init overloads visible, which this
    // override would otherwise hide.
    void init() override;
    void continueToNextStage(bool keepShowingCurrentStage = false) override;

    Color AMMO_REVEAL_GRAY_COLOR{0.33f, 0.33f, 0.33f, 1};
    // A key that is looked up in the sound map, unlike the sound constants above, which are played
    // by name.
    std::string AMMO_REVEAL_AMMO_SOUND = DEFAULT_NOT_CHOSEN_SOUND_KEY;
    // Counted from the opening of a box. The number appears after 1 second, so by default this
    // sound follows it by about 0.1 second.
    float AMMO_REVEAL_AMMO_SOUND_DELAY = 1.1f;

    Shared<WheelOutcome> wheelOutcome;
    // Names the bonus game whose outcome the ammo press opens.
    Shared<WheelPick> wheelPick;
    // The counts not yet shown on a box. The picked count is removed first, and each reveal takes
    // the front one.
    List<int> possibleNumShots;
    Shared<PickemOutcome> pickemOutcome;
    // The entry that the next jug press will pay. It is fetched ahead of the press, and a null one
    // plays as an empty shell.
    Shared<PickemPick> pickemPick;
    // Shots still to fire. It is zero until a box is picked, which the ammo hints use as their
    // sign that the pick is open, and zero again after the last shot.
    int numShots = 0;

    Ref<Label> numShotsLabel;
    Ref<Label> instructionsLabel;
    Ref<ClipPlayer> pappyAnimation;

protected:
    // Both hooks branch on currentStage, so a new stage needs a branch in each.
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine pickMeAnimCallback() override;

private:
    Routine startJugsStage();
    Routine ammoPickMeAnimCallback();
    // Must run before any jug press, because it fills pickemOutcome, pickemPick and numShots.
    Routine ammoPickemButtonPressedCoroutine(Ref<SceneObject> button);
    Routine openRevealAmmos(Ref<SceneObject> pickedBox);
    Routine openRevealAmmo();
    Routine jugPickMeAnimCallback();
    Routine animatePappy();
    Routine jugPickemButtonPressedCoroutine(Ref<SceneObject> button);
    Routine shatterRevealJugs();
    // Uses up one standing jug for each call, and does nothing if none is left.
    void shatterRevealJug(const Shared<PickemPick>& pickemReveal);

    /// A copy of the trail flies from one label to another and is gone when it arrives.
    Routine flySparkleTrail(Ref<Label> from, Ref<Label> to);
    void showSparkleExplosion(const Ref<Label>& over);
    void setRevealTexts(const Shared<PickGameButtonData>& pick, const std::string& text);
    void tint(const Shared<PickGameButtonData>& pick);
};

} // namespace casino
