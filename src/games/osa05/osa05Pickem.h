#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <optional>

namespace platform {
class Animator;
class ClipPlayer;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class PlayingAudio;
class SkippableWait;
class UILabelStyle;

/// The great wizard's head over fourteen items: credits paid at the game's multiplier, which a fireball carries to
/// them, characters of the story who each raise the multiplier and are awarded by the wizard, and his wrath, which
/// ends the game.
class osa05Pickem : public ChallengeGame {
public:
    static void describe(Description<osa05Pickem>& type);

    static constexpr float MIN_TIME_ANIM = 2;
    static constexpr float MAX_TIME_ANIM = 5;
    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    static constexpr const char* PICK_ITEM_LOC = "pick_an_item";
    static constexpr const char* PICK_AGAIN = "pick_again";
    static constexpr const char* WIZARD_HEAD_ANIM = "AnimationLoop";
    static constexpr const char* WIZARD_HEAD_IDLE_ANIM = "Idle";
    static constexpr const char* ICON_REVEAL_ANIM = "OSA05_PB_Pick_Icon_Reveal_Animation";
    static constexpr const char* PARTICLE_IDLE_ANIM = "OSA05_PB_WizardHead_ParticleSet_Idle_Animation";
    static constexpr const char* PARTICLE_GOOD_ANIM = "OSA05_PB_WizardHead_ParticleSet_LipSynching_Animation";
    static constexpr const char* PARTICLE_BAD_ANIM = "OSA05_PB_WizardHead_ParticleSet_PickBad_Animation";
    static constexpr const char* INTRO_VO = "TRIntroVO";
    static constexpr const char* BONUS_BG = "TRBonusBg";
    static constexpr const char* SMOKE_BG = "TRSmoke";
    static constexpr const char* PICK_ME = "TRPickme";
    static constexpr const char* SUMMARY_VO = "TRSummary";
    static constexpr const char* MULTIPLIER_TRAVEL = "TRMultiplierTravel";
    static constexpr const char* MULTIPLIER_CREDIT = "TRMultiplyCredit";
    static constexpr const char* ANGRY_WIZARD = "TRRevealAngryWizard";
    static constexpr const char* REVEAL_SPECIAL = "TRRevealSpecial";
    static constexpr const char* REVEAL_CREDIT = "TRRevealCredit";
    static constexpr const char* REVEAL_X = "TRRevealAdvanceX";
    static constexpr const char* IGNITE_SPECIAL = "TRIgniteSpecial";
    static constexpr const char* TINMAN_VO_1 = "WZStepForwardTinMan";
    static constexpr const char* TINMAN_VO_2 = "WZIAwardYouATestimonial";
    static constexpr const char* SCARECROW_VO_1 = "WZAndYouScarecrow";
    static constexpr const char* SCARECROW_VO_2 = "WZIAwardYouADiploma";
    static constexpr const char* LION_VO_1 = "WZAndYouLionWell";
    static constexpr const char* LION_VO_2 = "WZIAwardYouAMedal";
    static constexpr const char* DOROTHY_VO_1 = "WZAndYouWhippersnapper";
    static constexpr const char* DOROTHY_VO_2 = "WZOnlyWayDorothyKansasMeTakeHer";
    static constexpr const char* DO_NOT_AROUSE_ME = "WZDoNotArouseWrathGreatPowerfulOz";

    void init() override;

    /// The picture of the character that a multiplier stands for, or none beyond the four.
    static std::string characterSprite(int64_t multiplier);
    /// The character's first line, and the award that follows it, for a multiplier of 2 to 5.
    static std::string firstLine(int64_t multiplier);
    static std::string awardLine(int64_t multiplier);

    int64_t localMultiplier = 1;
    bool gameEnded = false;
    bool canAnimate = true;

protected:
    void update() override;

private:
    enum class Kind { Credits, Character, Wrath };
    static Kind kindOf(const PickemPick& pick);

    void pickSelected(const Ref<SceneObject>& icon);
    Routine beginBeginningWizard();
    Routine animCallback();
    Routine revealSinglePick(int arrayIndex);
    Routine startMultiplierSequence(int arrayIndex);
    Routine startFireballSequence(int arrayIndex);
    Routine makeWizardTalkForADuration(Ref<PlayingAudio> currentClip);
    Routine sparklesEverywhere();
    Routine poorWizardVOSequence();
    Routine revealAllPicks();
    void completePick();
    void checkForAllPicksSelected();
    void endTheGame();

    bool isRevealed(int index) const;
    void setAllColliders(bool enabled);
    void playHead(const std::string& clip);
    Routine flyPictureToMultiplier(int index);
    /// Counts the win label up between two payouts, each as the player is paid it at the bet.
    Routine rollUpTheWin(int64_t from, int64_t to);
    static float lengthOf(const Ref<PlayingAudio>& sound);

    List<Ref<SceneObject>> colliderObjects;
    List<Ref<SceneObject>> pickemAnimators;
    List<Ref<SceneObject>> revealAnimations;
    List<Ref<SceneObject>> gameOverAnimations;
    List<Ref<Sprite>> revealSprites;
    List<Ref<Label>> revealTexts;
    Ref<SceneObject> cardDissapearSparkle;
    Ref<Label> multiplierText;
    /// The frame that the multiplier stands in, if the screen has one: hidden once the wrath has emptied it.
    Ref<SceneObject> multiplierBox;
    Ref<ClipPlayer> wizardHead;
    Ref<Animator> wizardEffects;
    Ref<SceneObject> fireballTrail;
    Ref<SceneObject> fireballExplosion;
    Ref<Label> winAmountLabel;
    Ref<Label> bannerText;
    Ref<UILabelStyle> grayedOutRevealStyle;
    Ref<SceneObject> gameOverTextAnimation;

    Shared<SkippableWait> revealWait;
    Shared<PickemOutcome> pickemOutcome;
    Shared<PickemPick> pick;
    std::optional<CoroutineRepeater> pickemRepeater;
    Ref<PlayingAudio> bgLoop;
    Ref<PlayingAudio> ambientLoop;
    bool presenterEnded = false;
};

} // namespace casino
