/*
 * Declares the picture-matching bonus with its scene references, animation names and timings.
 * State names are assembled at run time from a prefix, a picture name and a suffix, so the strings
 * have to agree with the states in the animators. The two maps use picture names as keys and are
 * filled in init, before the first press reads them. The press handler and the cue routine share
 * the input flag, the timer and the current pick.
 */
#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"

#include <map>

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class PickemPick;

/// The photo shoot: each pick develops a picture whose gem flies to its row, and the first full row wins its prize.
class Calvenne01Pickem : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<Calvenne01Pickem>& type);

    static constexpr const char* PICKME_ANIM = "calvenne01_PickingBonus_PickObject_Pickme";
    static constexpr const char* PICK_OBJECT_REVEAL_PREFIX = "calvenne01_PickingBonus_PickObject_Revealed_";
    // Follows a gem prefix and a picture name: the second picture's gem plays
    // "calvenne01_PickingBonus_Jem_M2_Reveal".
    static constexpr const char* REVEALED_SUFFIX = "_Reveal";
    static constexpr const char* IDLE2_SUFFIX = "_Idle2";
    // Names a child object, not an animation state: "Revealed_M4" is looked up beneath the
    // object's animator in order to tint it.
    static constexpr const char* REVEALED_PREFIX = "Revealed_";
    static constexpr const char* JEM_ANIMATION_PREFIX = "calvenne01_PickingBonus_Jem_";
    static constexpr const char* ICON_ANIMATOR_PREFIX = "calvenne01_PickingBonus_";
    static constexpr const char* ICON_ANIMATOR_SUFFIX = "_icon_animation";
    // With the icon prefix and M2 this makes "calvenne01_PickingBonus_M2_icon_Still", the state an
    // icon rests in.
    static constexpr const char* ICON_STILL_ANIMATOR_SUFFIX = "_icon_Still";
    static constexpr const char* BONUS_BG = "BonusBgCalvenne01";
    static constexpr const char* INTRO_VO = "CCIntroVO";
    static constexpr const char* PICKME_VO = "CCPickMeVO";
    static constexpr const char* REVEAL_OTHERS = "reveal_others";
    static constexpr const char* REVEAL_M1 = "CCRevealM1";
    static constexpr const char* REVEAL_SMALL = "CCRevealSmall";
    static constexpr const char* REVEAL_MEDIUM = "CCRevealMedium";
    static constexpr const char* REVEAL_HIGHLIGHT = "CCRevealHighlight";
    static constexpr const char* REVEAL_VO = "CCRevealVO";
    static constexpr const char* JACKPOT_CALVENNE = "CCJackpotCalvenne01";
    static constexpr const char* JACKPOT_VO = "CCJackpotVO";
    static constexpr const char* CAMERA_FLASH_SOUND = "CCRevealFoleyCameraFlash";
    static constexpr float PICKEM_WAIT_TIME = 1;
    static constexpr float TRAIL_WAIT_TIME = 1;
    static constexpr float REVEAL_DELAY = 1;
    // Used twice: between a gem's reveal and its idle animation, and before the leftover pictures
    // start to open.
    static constexpr float IDLE_ANIM_DELAY = 1.3f;
    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;
    static constexpr float POST_REVEAL_WAIT_TIME = 1;
    static constexpr float REGULAR_HIGHLIGHT_DELAY = 0.7f;
    static constexpr float INCREASED_HIGHLIGHT_DELAY = 1.25f;
    static constexpr float REGULAR_REVEAL_VO_DELAY = 1.1f;
    static constexpr float INCREASED_REVEAL_VO_DELAY = 1.65f;
    static constexpr float JACKPOT_CALVENNE_DELAY = 0.4f;
    static constexpr float REGULAR_JACKPOT_VO_DELAY = 0.4f;
    static constexpr float INCREASED_JACKPOT_VO_DELAY = 0.8f;

    using PickingGame::init;
    void init() override;

    // Active from the press until the trail has landed; it may be null.
    Ref<SceneObject> cameraFlash;
    /// For each picture from M1, its gem slots in the order they fill.
    List<List<Ref<Animator>>> gemList;
    /// The first list holds the pictures' icons, from M1.
    List<List<Ref<Animator>>> iconList;

protected:
    void update() override;
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj) override;
    Routine pickMeAnimCallback() override;

private:
    Routine playIconAnimation(Ref<Animator> selectedGemAnimator, std::string selectedGem, bool loopForever);
    Routine beginIdleGemAnimation(Ref<Animator> selectedGemAnimator, std::string selectedGem);
    Routine revealAllPictures();
    static std::string pictureOf(const PickemPick& pick);
    Ref<Animator> iconOf(const std::string& picture) const;

    // Finds so far for each picture, raised by one per pick and compared with the number needed to
    // win.
    std::map<std::string, int, std::less<>> gemCount;
    // Maps a picture name to its column in the first icon list: "M1" to 0, "M5" to 4.
    std::map<std::string, int, std::less<>> allIcons;
    // The entry that the next press will show, or, during a press, the one being shown.
    Shared<PickemPick> currentPick;
    // Seconds until a cue may play again; starts at 1.5 and is set to 1 after each pick that does
    // not win.
    float pickMeTimer = 1.5f;
    // True until the first cue has taken its longer wait.
    bool playingIntro = true;
};

} // namespace casino
