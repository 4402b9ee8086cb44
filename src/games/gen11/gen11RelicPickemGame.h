#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"

#include <array>

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

/// The walk to the temple of the tigress: four rounds of relics, scrolls, rings, idols and keys, one picked a round
/// for credits, the round's win-all or the end of the walk, and then a tiger picked for credits or a doubling of all
/// that was won.
class gen11RelicPickemGame : public PickingGame<WheelOutcome> {
public:
    static void describe(Description<gen11RelicPickemGame>& type);

    enum class StageEnum { Scrolls = 0, Rings = 1, Idols = 2, Keys = 3, Tigers = 4 };
    static constexpr int STAGE_COUNT = 5;

    static const std::array<const char*, STAGE_COUNT> BG_MUSIC_NAMES;
    static const std::array<const char*, STAGE_COUNT> INTRO_VO_NAMES;
    static const std::array<const char*, STAGE_COUNT> PICK_CREDITS_SOUND_NAMES;

    static constexpr const char* INTRO_MUSIC_NAME = "TempleIntro";
    static constexpr const char* FOREST_ADVANCE_SOUND_NAME = "TempleIntroAnimation";
    static constexpr const char* FOREST_TEMPLE_SOUND_NAME = "TransitionToFinalBonusTiger";
    static constexpr const char* PICK_ME_SOUND_NAME = "TemplePickMe";
    static constexpr const char* PICK_WIN_ALL_SOUND_NAME = "TempleRevealWinAll";
    static constexpr const char* PICK_WIN_ALL_TIGER_SOUND_NAME = "M2RoarTiger";
    static constexpr const char* PICK_END_BONUS_SOUND_NAME = "TempleRevealBad";
    static constexpr const char* REVEAL_RELIC_SOUND_NAME = "TempleRevealOthers";
    static constexpr const char* PICK_TIGER_CREDITS_SOUND_NAME = "TempleTigerRevealCredit";
    static constexpr const char* PICK_TIGER_MULTIPLIER_SOUND_NAME = "TempleTigerRevealMultiplier";

    static constexpr const char* PICK_ME_ANIM_NAME = "pickme";
    static constexpr const char* IDLE_ANIM_NAME = "idle";
    static constexpr const char* GRAY_OUT_ANIM_NAME = "gray_idle";
    static constexpr const char* PICK_WIN_ALL_ANIM_NAME = "winAll";
    static constexpr const char* PICK_CREDITS_ANIM_NAME = "number";
    static constexpr const char* PICK_END_BONUS_ANIM_NAME = "endsBonus";
    static constexpr const char* PICK_MULTIPLIER_ANIM_NAME = "2x";
    static constexpr const char* REVEAL_WIN_ALL_ANIM_NAME = "winAll_gray";
    static constexpr const char* REVEAL_CREDITS_ANIM_NAME = "number_gray";
    static constexpr const char* REVEAL_END_BONUS_ANIM_NAME = "endsBonus_gray";
    static constexpr const char* REVEAL_MULTIPLIER_ANIM_NAME = "2x_gray";
    static constexpr const char* FOREST_IDLE_ANIM_NAME = "1234_still";
    static constexpr const char* FOREST_ADVANCE_ANIM_NAME = "advance1234_playTwice";
    static constexpr const char* FOREST_TEMPLE_ANIM_NAME = "advance5";
    // The box glows while the bonus ends and idles while the tiger's win counts up, whatever the names say.
    static constexpr const char* TIGER_WIN_BOX_GLOW_ANIM_NAME = "idle";
    static constexpr const char* TIGER_WIN_BOX_IDLE_ANIM_NAME = "glow";

    /// The round's largest prize when it is worth all the round's other prizes together, else 0.
    static int64_t winAllAmountOf(const WheelPick& pick);

    using PickingGame::init;
    void init() override;

    float WAIT_FOR_FOREST_DUR = 1;
    float WAIT_FOR_REVEAL_RELIC = 1;
    float WAIT_FOR_REVEAL_TIGER = 1;
    float WAIT_TO_ADVANCE_DUR = 1;
    float WAIT_TO_END_GAME_DUR = 1;
    float PICK_WIN_ALL_TIGER_SOUND_DELAY = 0.3f;
    Ref<Animator> forestAnimator;
    List<Ref<Label>> titleLabels;
    Ref<SceneObject> relicUI;
    Ref<SceneObject> tigerUI;
    Ref<Label> tigerWinAmountLabel;
    Ref<Animator> tigerWinBoxAnimator;

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine pickMeAnimCallback() override;

private:
    Routine playBgMusic();
    Routine Wait();
    Routine relicButtonPressedCoroutine(Ref<SceneObject> relicButton);
    Routine revealRemainingRelics();
    Routine revealRemainingRelic(int iRelic);
    Routine tigerButtonPressedCoroutine(Ref<SceneObject> tigerButton);
    Routine revealRemainingTigers();
    Routine revealRemainingTiger(int iTiger);
    /// Takes the picked object out of play and greys the others; its data, or nothing.
    Shared<PickGameButtonData> takePick(const Ref<SceneObject>& button);
    Routine advanceForest();
    void IdentifyWinAll();

    Shared<WheelPick> wheelPick;
    int64_t winAllAmount = 0;
    bool isWaiting = false;
};

} // namespace casino
