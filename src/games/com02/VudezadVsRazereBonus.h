/*
 * Declares a pick game built from routines: a press on a slot object reaches pickemButtonPressed,
 * and pick, revealSlot and fightAnimation carry the steps of a turn. The multiplier and the slot
 * list are kept as members, so they persist from one pick to the next. An outcome handle and
 * single PickemPick handles carry the results the reveals are given.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "core/math/Vector2int.h"

namespace platform {
class Label;
class Sprite;
} // namespace platform

namespace casino {

// Forward declarations are enough because the header names these types only inside Ref and Shared
// handles; code that reaches into them needs the full headers.
class PickemOutcome;
class PickemPick;
class SkippableWait;

/// The private against the sergeant: closed slots hide credits or a fight; each fight the private wins raises the
/// multiplier at which every later credit is paid, and the one the sergeant wins ends the game.
class VudezadVsRazereBonus : public ChallengeGame {
public:
    static void describe(Description<VudezadVsRazereBonus>& type);

    enum class AnimationStage { DEFAULT = 0, CLOUD1 = 1, CLOUD2 = 2, WIN = 3, LOSS = 4 };

    static constexpr const char* FIGHT_PICK = "FIGHT";
    static constexpr const char* MULTIPLIER_LOCALIZED_TEXT = "{0}X";
    // At 0.2 s a frame, a fight of 5 to 10 frames lasts about 1 to 2 seconds.
    static constexpr float TIME_BETWEEN_FIGHT_FRAMES = 0.2f;
    static constexpr float TIME_AFTER_FIGHT_FRAMES = 1;
    static constexpr float TIME_TO_WAIT_AFTER_GAME_END = 2;
    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    static constexpr float TIME_FROM_FIGHT_TO_MULTIPLIER = 0.5f;
    static constexpr float TIME_FROM_MULTIPLIER_TO_PICK = 1;
    static constexpr float TIME_DELAY_BEFORE_SHOWING_VALUE = 0.6f;
    static constexpr int MAX_NUMBER_OF_FIGHT_FRAMES = 10;
    static constexpr int MIN_NUMBER_OF_FIGHT_FRAMES = 5;
    static constexpr int NUMBER_OF_FIGHT_STAGES = 2;
    static constexpr const char* BACKGROUND_MUSIC = "WelcomeIdleBonusRazere";
    static constexpr const char* FIGHT_ADVANCE = "FightAdvanceX";
    static constexpr const char* PICKEM_PRESSED = "SparklyCardFlip";
    static constexpr const char* REVEAL_NOT_CHOSEN = "reveal_not_chosen";
    static constexpr const char* SARGE_WINS = "SargeWins";
    static constexpr const char* START_FIGHT1 = "FightBell";
    static constexpr const char* START_FIGHT2 = "SargeVsRazere";
    static constexpr const char* VALUE_MOVE = "value_move";
    static constexpr const char* VALUE_LAND = "value_land";

    void init() override;

    bool inputEnabled() const { return _buttonsEnabled; }
    void setInputEnabled(bool enabled);
    void toggleFightStage(AnimationStage stage);
    void enableButtonColorTweens(bool enabled);

    // Starts at 1, the neutral factor, so credits found before any fight is won are paid
    // unchanged. It is 64 bits wide like the scores it multiplies.
    int64_t _multiplier = 1;
    List<Ref<SceneObject>> slots;
    Ref<SceneObject> multiplierSparkleTrailVfxTemplate;

private:
    void pickemButtonPressed(const Ref<SceneObject>& buttonObj);
    // Takes its handle by value, unlike the press handler above: a routine outlives the call that
    // starts it, so a reference parameter could dangle after the first suspension.
    Routine pick(Ref<SceneObject> buttonObj);
    Routine revealSlot(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick);
    Routine revealRemainingSlots();
    Routine toggleRemainingSlots(bool toShow);
    Routine fightAnimation(bool win);
    Routine animateUpdateScoreMultiplier();
    Routine animateApplyScoreMultiplier(Ref<Label> label, int64_t newValue);
    Routine animateScore(int64_t startScore, int64_t endScore);
    Routine flyTrail(Vec3 from, Vec3 to, float time);

    Ref<SceneObject> inputBlocker;
    Ref<Label> scoreLabel;
    Ref<Label> multiplierLabel;
    Ref<SceneObject> buttonTemplate;
    // The steps have opposite signs: two steps along x and one along y give an offset of (448,
    // -224).
    Vec3 buttonSpacing{224, -224, 0};
    Vector2int gridSize{4, 5};
    Ref<SceneObject> buttonRevealVfxTemplate;
    Ref<Sprite> fightingIcon;
    Ref<Sprite> fightLostIcon;
    Ref<Sprite> buttonBackgroundIcon;
    Ref<SceneObject> scoreVfxParent;
    Ref<SceneObject> multiplierSparklePopVfxTemplate;
    Ref<Sprite> razereSprite;
    Ref<Sprite> snorkleSprite;
    Ref<Sprite> fightCloudSprite1;
    Ref<Sprite> fightCloudSprite2;
    Ref<Sprite> fightWinSprite;
    Ref<Sprite> fightLoseSprite;
    Ref<Label> fightWinMultiplierLabel;
    Ref<Label> gameOver;

    Shared<PickemOutcome> _pickemOutcome;
    bool _buttonsEnabled = true;
    // Has no initializer, so it must be given a wait before a routine uses it.
    Shared<SkippableWait> revealWait;
};

} // namespace casino
