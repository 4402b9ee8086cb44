/*
 * Declares a bonus of two stages that share one running payout, one tap lock and one skippable
 * wait. The scene parts come in parallel lists, where one index means the same page or the same
 * monster piece throughout. Outcome objects supply the results in order, and the current result is
 * kept in a member because the coroutines read it across their waits. init must succeed before
 * update drives the idle cues.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"
#include "platform/math/Color.h"

#include <optional>

namespace platform {
class Animator;
class ClipPlayer;
class Label;
class Material;
class Sprite;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class PlayingAudio;
class SkippableWait;
class UILabelStyle;
class WheelOutcome;
class WheelPick;

/// Fifteen pages of a spell book hide credits, spell pages or the end; three spell pages wake the monster, one of
/// whose three pieces adds credits to the win or multiplies it.
class dead01Pickem : public ChallengeGame {
public:
    static void describe(Description<dead01Pickem>& type);

    static constexpr const char* REVEAL_PAGE = "DEDRevealPages";
    static constexpr const char* LEVEL1_BG = "DestroyRudaZevu2Level1";
    static constexpr const char* LEVEL2_BG = "DestroyRudaZevu2Level2";
    static constexpr const char* INTRO_VO = "DEDIntroVO";
    static constexpr const char* PICKME_SFX = "DEDPickMe";
    static constexpr const char* PAGE_1_VO = "ANNosferatos1";
    static constexpr const char* PAGE_2_VO = "ANAlAmmemnon1";
    static constexpr const char* PAGE_3_VO = "ANVavud1";
    static constexpr const char* FINAL_VAVUD = "ANVavud3";
    static constexpr const char* TREE_TRANSITION = "DEDTransitionToTree";
    static constexpr const char* TREE_VO = "DEDTreeVO";
    static constexpr const char* REVEAL_CREDIT = "DEDRevealCredit";
    static constexpr const char* REVEAL_HENRIETTA = "DEDRevealHenrietta";
    static constexpr const char* REVEAL_HENRIETTA_VO = "DEDRevealHenriettaVO";
    static constexpr const char* INCANTATION_VO = "DEDincantationVO";
    static constexpr const char* MULTIPLIER_AMBIANCE = "PickAMultiplierAmbienceLoop";
    static constexpr const char* REVEAL_MULTIPLIER = "DEDRevealMultiplier";
    static constexpr const char* FINAL_PICK_VO = "DEDFinalPickVO";
    static constexpr const char* REVEAL_CHAINSAW = "DEDRevealChainsaw";
    static constexpr const char* PICK_TOP_MULTIPLIER = "DEDPickTopMultiplier";
    static constexpr const char* SUMMARY_VO = "SummaryBonusRudaZevu2";
    static constexpr const char* REVEAL_SPELL_ANIM = "Dead01_PickingBonus_PickObject_RevealSpellPage_Animation";
    static constexpr const char* REVEAL_CREDIT_ANIM = "Dead01_PickingBonus_PickObject_RevealNumber_Animation";
    static constexpr const char* REVEAL_END_ANIM = "Dead01_PickingBonus_PickObject_RevealEndBonus_Animation";
    static constexpr const char* REVEAL_SPELL_LOOP_ANIM =
        "Dead01_PickingBonus_PickObject_RevealSpellPageGlowLoop_Animation";
    static constexpr const char* PICKEM_ANIM = "Dead01_PickingBonus_PickObject_PickMe_Animation";
    static constexpr const char* MONSTER_INTRO = "Dead01_MonsterPick_Intro";
    static constexpr const char* MONSTER_OUTRO = "Dead01_MonsterPick_Outtro";
    // The repeater is given 2 and 5 seconds as the shortest and longest time for its idle cues.
    static constexpr float MIN_TIME_ANIM = 2.0f;
    static constexpr float MAX_TIME_ANIM = 5.0f;
    static constexpr float TIME_BETWEEN_REVEALS = 0.25f;

    void init() override;
    // Expects the page reveals to be over, and leaves the tap lock to be released by
    // beginIdleAnimations.
    void beginSecondGameSection();

protected:
    void update() override;

private:
    void pageSelected(const Ref<SceneObject>& page);
    void monsterClicked(const Ref<SceneObject>& monsterPiece);
    Routine animCallback();
    Routine revealSinglePick(int arrayIndex);
    Routine beginIdleAnimations();
    Routine revealAllPicks(bool gameEnded);
    Routine revealRemainingMonsterPiecesAndEndGame(int arrayIndex);

    Routine rollUpPage();
    void playPageClip(int index, const std::string& clip);
    void showCredits(const Ref<Label>& label, int64_t credits);
    void setMonsterColors(Color color);
    void playOnMonsters(const std::string (&states)[3]);

    Ref<SceneObject> screen1;
    Ref<SceneObject> screen2;
    Ref<SceneObject> smoke;
    Ref<SceneObject> endsBonusLabel;
    // A page's position here is also its index in pickemAnimationObjects, pageSprites,
    // revealTexts, pageRevealTexts and hasPageBeenSelected, so all must be filled in the same
    // order.
    List<Ref<SceneObject>> colliderObjects;
    List<Ref<ClipPlayer>> pickemAnimationObjects;
    List<Ref<Sprite>> pageSprites;
    List<Ref<Label>> revealTexts;
    // Credits on spell pages appear here, while credits and end pages use revealTexts.
    List<Ref<Label>> pageRevealTexts;
    // Used only for the two pieces the player did not tap; the tapped one writes to the
    // monsterReveal or monsterPageReveal labels.
    List<Ref<Label>> monsterForegroundRevealTexts;
    List<Ref<SceneObject>> monsterForegroundPages;
    Ref<Label> winAmountLabel;
    Ref<Label> pageCountRemaining;
    Ref<UILabelStyle> revealPageGrayedOut;
    List<Ref<Animator>> monsterAnimators;
    Ref<ClipPlayer> vortexAnimator;
    List<Ref<SceneObject>> selectableMonsterPieces;
    List<Ref<Label>> monsterRevealTexts;
    List<Ref<Label>> monsterRevealShadowTexts;
    List<Ref<Label>> monsterPageRevealTexts;
    List<Ref<Label>> monsterPageRevealShadowTexts;
    // Each material's emission colour is changed on its own, so a piece can go dark while the
    // others keep their glow.
    List<Shared<Material>> monsterMaterials;
    Ref<UILabelStyle> revealCreditGrayedOut;

    // One flag per page, set on tap and never cleared; idle cues and the final reveals pass over
    // flagged pages.
    List<bool> hasPageBeenSelected = List<bool>(15, false);
    Shared<SkippableWait> revealWait;
    Shared<PickemOutcome> pickemOutcome;
    // Stays null until the third spell page has been found and its nested outcome read.
    Shared<WheelOutcome> monsterOutcome;
    // During play this is the next result, fetched before the tap that shows it; during the final
    // reveals it is the page being opened. Null means the outcome has run out.
    Shared<PickemPick> pick;
    Shared<WheelPick> monsterPick;
    // Optional because it can only be built in init, where its callback and times are given.
    std::optional<CoroutineRepeater> pickemRepeater;
    Ref<PlayingAudio> treeAmbianceLoop;
    // Means that the page stage is over, not the whole bonus: it is also true while the monster
    // waits for a tap.
    bool gameEnded = false;
    bool game2Ended = false;
    // False while a reveal or transition runs. It gates taps, idle cues and the voice countdown
    // together, so a path that forgets to release it stops all three.
    bool canAnimate = true;
    // Seconds until the next incantation; a negative value means it has not been started.
    float soundCounter = -1;
    int pageFoundCount = 0;
};

} // namespace casino
