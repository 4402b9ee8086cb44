#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"
#include "media/audio/AudioListController.h"
#include "platform/base/EnumNames.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class BaseBonusGameOutcome;
class PickGameButton;
class SlotOutcome;

/// A choose-your-bonus screen of its own: the player picks a button, which shows the bonus that the spin has won, the
/// others show greyed what was not won, and the won bonus starts.
class PickPortal : public ChallengeGame {
public:
    static void describe(Description<PickPortal>& type);

    enum class PortalTypeEnum { NONE = -1, PICKING = 0, FREESPINS = 1, CREDITS = 2 };
    /// How the challenge's outcome is read.
    enum class BonusGameDataTypeEnum {
        WheelOutcome,
        PickemOutcome,
        NewBaseBonusOutcome,
        WheelOutcomeWithChildOutcomes,
        CrosswordOutcome
    };

    static constexpr const char* TRANSITION_TO_PORTAL_SOUND_KEY = "bonus_portal_transition_to_portal";
    static constexpr const char* BONUS_PORTAL_BG_MUSIC_KEY = "bonus_portal_bg";
    static constexpr const char* PORTAL_VO_SOUND_KEY = "bonus_portal_vo";
    static constexpr const char* BONUS_PORTAL_INTRO_ANIM_SOUND_KEY = "bonus_portal_intro_anim";
    static constexpr const char* PORTAL_PICKME_SOUND_KEY = "bonus_portal_pickme";
    static constexpr const char* REVEAL_PICK_SOUND_KEY = "bonus_portal_reveal_bonus";
    static constexpr const char* BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY = "bonus_portal_pick_animation";
    static constexpr const char* REVEAL_PICK_PICKING_SOUND_KEY = "bonus_portal_reveal_picking";
    static constexpr const char* REVEAL_PICK_FREESPINS_SOUND_KEY = "bonus_portal_reveal_freespins";
    static constexpr const char* REVEAL_PICK_CREDITS_SOUND_KEY = "bonus_portal_reveal_credits";
    static constexpr const char* CHALLENGE_REVEAL_VO_KEY = "portal_reveal_pick_bonus_vo";
    static constexpr const char* FREESPIN_REVEAL_VO_KEY = "portal_reveal_freespin_vo";
    static constexpr const char* REVEAL_OTHERS_SOUND_KEY = "bonus_portal_reveal_others";
    static constexpr const char* REVEAL_OTHERS_PICKING_SOUND_KEY = "bonus_portal_reveal_others_picking";
    static constexpr const char* REVEAL_OTHERS_FREESPINS_SOUND_KEY = "bonus_portal_reveal_others_freespins";
    static constexpr const char* REVEAL_OTHERS_CREDITS_SOUND_KEY = "bonus_portal_reveal_others_credits";
    static constexpr const char* BONUS_PORTAL_END_PICKING_BG_MUSIC_KEY = "bonus_portal_end_picking_bg";
    static constexpr const char* BONUS_PORTAL_END_FREESPINS_BG_MUSIC_KEY = "bonus_portal_end_freespins_bg";
    static constexpr const char* POST_REVEAL_PICKING_SOUND_KEY = "bonus_portal_pickme_post_reveal";
    static constexpr const char* POST_REVEAL_FREESPINS_SOUND_KEY = "bonus_portal_freespins_post_reveal";
    static constexpr const char* FREESPIN_INTRO_SOUND_KEY = "freespinintro";

    /// The names under which a portal's outcome holds its bonuses, as they stand in the outcome. An empty credit name
    /// offers no credits.
    struct WonBonusNames {
        std::string challenge;
        std::string credit;
        /// The name that a free-spin bonus's summary shows, when it is not the free spins' own.
        std::string freeSpinOverride;
        BonusGameDataTypeEnum challengeView = BonusGameDataTypeEnum::WheelOutcome;
    };

    /// The kinds that the buttons may show: each kind once, then random ones until there are as many as buttons,
    /// shuffled. The won kind is taken out of it once it is known.
    static List<PortalTypeEnum> dealPortalTypes(int buttonCount, bool hasCreditBonus);
    /// The outcome that a portal presents: the base game's override, which it uses up, or the spin's own.
    static Shared<SlotOutcome> takePortalOutcome();
    /// Marks the outcome with each bonus that it holds and leaves the bonus manager their outcomes. The kind that the
    /// pick shows is the last found of challenge, credits and free spins; NONE when it holds none of them.
    static PortalTypeEnum readWonBonus(
        const Shared<SlotOutcome>& outcome, const WonBonusNames& names, const Shared<SlotOutcome>& freeSpins);
    static Shared<BaseBonusGameOutcome> createChallengeBonusData(
        BonusGameDataTypeEnum bonusOutcomeType, const Shared<SlotOutcome>& outcome);

    /// Most of a portal's sounds belong to a few machines, so each plays only where the game maps it.
    static void playIfMapped(const std::string& soundKey, float delay = 0);
    static void showObjects(const List<Ref<SceneObject>>& objects);
    static void hideObjects(const List<Ref<SceneObject>>& objects);

    void init() override;

    /// The pick buttons' click.
    void choiceSelected(Ref<SceneObject> obj);
    Routine choiceSelectedCoroutine(Ref<SceneObject> obj);

protected:
    void update() override;

    /// Where a machine's own portal sets its constants, before anything else.
    virtual void setPseudoConstants() {}
    /// Runs first after the pick, and is waited for.
    virtual Routine gameSpecificSelectedCoroutine(Ref<PickGameButton> button) { return {}; }
    /// Writes a credit prize on the picked button, or a made-up one on another.
    virtual void setCreditText(Ref<PickGameButton> button, bool isPick) {}
    virtual Shared<SlotOutcome> getFreeSpinOutcome();

    void beginBonus();
    Shared<BaseBonusGameOutcome> createChallengeBonusData(const Shared<SlotOutcome>& outcome);
    Routine waitThenSetDidInit();
    Routine pickMeAnimCallback();
    Routine playFadeAnimations(Ref<SceneObject> obj);
    Routine playBackgroundTransition(std::string state, std::string soundKey, float soundDelay);
    Routine playPortalOutroTransition();
    Routine turnOnUpcomingWings(float wait);
    Routine destroyTransitionObject();

    // Pick buttons and scene.
    List<Ref<PickGameButton>> pickButtons;
    List<Ref<Label>> bottomTextLabel;
    List<Ref<SceneObject>> objectsToHideOnPick;
    List<Ref<SceneObject>> objectsToShowOnPick;
    Ref<SceneObject> portalPicksBackdrop;
    Ref<Animator> portalPicksBackdropTextAnimator;
    Ref<Animator> preBackgroundAnimator;
    Ref<Animator> backgroundAnimator;
    AnimationListController::AnimationInformationList portalIntroAnimList;
    Ref<SceneObject> portalTransitionParent;
    Ref<Animator> portalTransitionAnimator;
    Ref<Animator> freeSpinsTransitionAnimator;
    Ref<Animator> pickingGameTransitionAnimator;
    List<Ref<SceneObject>> objectsToHideForTransition;
    AudioListController::AudioInformationList pickIntroSounds;

    // The outcome.
    bool hasCreditBonus = true;
    bool hasPickMajorFreespins = false;
    int numberOfMajorSymbols = 4;
    BonusGameDataTypeEnum bonusOutcomeType = BonusGameDataTypeEnum::WheelOutcome;
    /// Formats in which {0} is the game's key.
    std::string CHALLENGE_OUTCOME_NAME;
    std::string FREESPIN_OUTCOME_NAME;
    std::string CREDIT_OUTCOME_NAME;
    std::string FREESPIN_PORTAL_OVERRIDE_NAME;
    std::string CHALLENGE_LOCALIZATION_KEY;
    std::string FREESPIN_LOCALIZATION_KEY;

    // Pick-me.
    float minPickMeTime = 1.5f;
    float maxPickMeTime = 2.5f;
    std::string PICKME_ANIM_NAME;
    bool PLAY_RANDOM_PICKME_ANIM = false;
    List<std::string> RANDOM_PICKME_ANIM_NAMES;
    float PICKME_ANIM_LENGTH = 0;
    float PRE_PICKME_ANIM_WAIT = 0;

    // Animator states.
    std::string BACKGROUND_ANIM_INTRO_NAME;
    std::string PORTAL_PICKS_INTRO_ANIM_NAME;
    std::string PORTAL_INTRO_TRANSITION_ANIM;
    std::string PORTAL_OUTRO_TRANSITION_ANIM;
    std::string PORTAL_OUTRO_FREESPINS_TRANSITION_ANIM;
    std::string PORTAL_OUTRO_CHALLENGE_TRANSITION_ANIM;
    std::string PORTAL_OUTRO_CREDIT_TRANSITION_ANIM;
    std::string PRE_REVEAL_PICK_ANIM_NAME;
    std::string REVEAL_PICKING_ANIM_NAME;
    std::string REVEAL_FREESPINS_ANIM_NAME;
    std::string REVEAL_CREDITS_ANIM_NAME;
    std::string POST_REVEAL_PICKING_ANIM_NAME;
    std::string POST_REVEAL_FREESPINS_ANIM_NAME;
    std::string REVEAL_GRAY_PICKING_ANIM_NAME;
    std::string REVEAL_GRAY_FREESPINS_ANIM_NAME;
    std::string REVEAL_GRAY_CREDITS_ANIM_NAME;
    std::string PRE_REVEAL_PICKING_BACKGROUND_ANIM_NAME;
    std::string REVEAL_PICKING_BACKGROUND_ANIM_NAME;
    std::string PRE_REVEAL_FREESPINS_BACKGROUND_ANIM_NAME;
    std::string REVEAL_FREESPINS_BACKGROUND_ANIM_NAME;
    std::string PORTAL_PICKS_BACKDROP_EXIT_ANIM_NAME;
    std::string PORTAL_PICKS_BACKDROP_TEXT_EXIT_ANIM_NAME;
    std::string POST_REVEAL_FADE_PICKED_PICKING_ANIM_NAME;
    std::string POST_REVEAL_FADE_UNPICKED_PICKING_ANIM_NAME;
    std::string POST_REVEAL_FADE_PICKED_FREESPINS_ANIM_NAME;
    std::string POST_REVEAL_FADE_UNPICKED_FREESPINS_ANIM_NAME;
    std::string POST_REVEAL_FADE_PICKED_CREDITS_ANIM_NAME;
    std::string POST_REVEAL_FADE_UNPICKED_CREDITS_ANIM_NAME;

    // Outro.
    bool gameSpecificPortalOutro = false;
    bool shouldActivateTransitionParent = false;
    bool shouldContinueTransitionAfterPortalIsDestroyed = false;
    bool hideObjectsBeforeOutroTransition = false;
    bool switchUpcomingWingsDuringOutro = false;
    float waitBeforeSwitchingToFreespinsWings = 0;
    float waitBeforeSwitchingToChallengeWings = 0;
    bool hideUpcomingWingsDuringOutroFreespins = false;
    bool hideUpcomingWingsDuringOutroChallenge = false;
    std::string PORTAL_OUTRO_FREESPINS_TRANSITION_SOUND;
    std::string PORTAL_OUTRO_CHALLENGE_TRANSITION_SOUND;
    std::string PORTAL_OUTRO_CREDIT_TRANSITION_SOUND;

    // Music.
    bool fadeBasegameMusicImmediately = false;
    bool playOutroSoundOnce = false;
    bool transitionIsUsingIntroMusic = false;
    bool shouldPlayFreeSpinIntroSound = false;
    bool shouldQueuePortalBgMusic = false;
    bool shouldPlayPortalTransitionSound = false;
    bool playBGMusicAfterBackgroundAnimation = false;

    // Sounds.
    std::string REVEAL_BONUS_VO_SOUND_KEY = "bonus_portal_reveal_bonus_vo";
    std::string PORTAL_TRANSITION_PICKING_SOUND_KEY = "bonus_portal_transition_picking";
    std::string PORTAL_TRANSITION_FREESPINS_SOUND_KEY = "bonus_portal_transition_freespins";
    std::string PORTAL_BACKDROP_SOUND_KEY = "bonus_portal_backdrop";
    std::string PORTAL_END_FREESPINS_SOUND_KEY = "bonus_portal_end_outcome_freespins";
    std::string PORTAL_END_PICKING_SOUND_KEY = "bonus_portal_end_outcome_picking";
    std::string portalOutroSound;
    std::string freeSpinsOutroSound;
    std::string pickingGameOutroSound;
    std::string PORTAL_OUTRO_VO;

    // Waits and lengths.
    float BACKGROUND_ANIM_INTRO_WAIT = 0;
    float PRE_INTRO_TRANSITION_WAIT = 0;
    float POST_INTRO_TRANSITION_WAIT = 0;
    float POST_INTRO_VO_WAIT = 0;
    float PRE_OUTRO_TRANSITION_WAIT = 0;
    float WAIT_BEFORE_ENDING_PORTAL = 0;
    float WAIT_BEFORE_ENDING_PORTAL_FREESPIN = 0;
    float WAIT_BEFORE_ENDING_PORTAL_CHALLENGE = 0;
    float WAIT_BEFORE_ENDING_PORTAL_CREDIT = 0;
    float REVEAL_PICKING_ANIM_LENGTH = 0;
    float REVEAL_FREESPINS_ANIM_LENGTH = 0;
    float REVEAL_CREDITS_ANIM_LENGTH = 0;
    float REVEAL_NOT_SELECTED_ANIM_LENGTH = 0;
    float POST_TRANSITION_ANIMATION_WAIT = 0;
    float SECONDS_TO_WAIT_FOR_SPLIT_TRANSITION = 0;
    float WAIT_FOR_SPLIT_FREE_SPINS_TRANSITION = -1;
    float WAIT_FOR_SPLIT_PICKING_GAME_TRANSITION = -1;
    float WAIT_BEFORE_DESTROYING_TRANSITION_OBJECT = 0;
    float WAIT_BEFORE_DESTROYING_FREESPIN_TRANSITION_OBJECT = 0;
    float WAIT_BEFORE_DESTROYING_CHALLENGE_TRANSITION_OBJECT = 0;
    float WAIT_BEFORE_DESTROYING_CREDIT_TRANSITION_OBJECT = 0;
    float PLAY_FADE_ANIMATIONS_DELAY = 0;
    float PORTAL_BG_MUSIC_DELAY_AFTER_TRANSITION = 0;

    // Sound delays.
    float TRANSITION_TO_PORTAL_SOUND_DELAY = 0;
    float PORTAL_VO_SOUND_KEY_DELAY = 0;
    float REVEAL_BONUS_VO_SOUND_KEY_DELAY = 0;
    float REVEAL_OTHERS_SOUND_KEY_DELAY = 0;
    float REVEAL_PICKING_SOUND_KEY_DELAY = 0;
    float REVEAL_FREESPINS_SOUND_KEY_DELAY = 0;
    float BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY_DELAY = 0;
    float POST_REVEAL_PICKING_SOUND_DELAY = 0;
    float POST_REVEAL_FREESPINS_SOUND_DELAY = 0;
    float PORTAL_TRANSITION_PICKING_SOUND_DELAY = 0;
    float PORTAL_TRANSITION_FREESPINS_SOUND_DELAY = 0;
    float PORTAL_END_PICKING_SOUND_DELAY = 0;
    float PORTAL_END_FREESPINS_SOUND_DELAY = 0;
    float PORTAL_OUTRO_SOUND_DELAY = 0;
    float PORTAL_OUTRO_VO_DELAY = 0;

    // While it plays.
    bool isInputEnabled = false;
    Shared<SlotOutcome> bonusOutcome;
    PortalTypeEnum portalType = PortalTypeEnum::NONE;
    /// The kinds still to show on buttons that were not picked.
    List<PortalTypeEnum> randomPortalTypeList;
    /// The kinds that those buttons showed, in the order shown.
    List<PortalTypeEnum> revealedPortalTypeList;
    std::optional<CoroutineRepeater> pickMeController;

private:
    void startPortalMusic();
    void findWonBonus();
    void chooseOutro();
    Routine revealPick(Ref<PickGameButton> button);
    Routine revealOthers(Ref<PickGameButton> picked);
    Routine playEnding(Ref<PickGameButton> picked);
    Routine playOutro();
    float waitBeforeEnding() const;

    bool isPlayingTransitionToPortalSoundAsMusic = true;
};

ENUM_NAMES(PickPortal::PortalTypeEnum, NONE, PICKING, FREESPINS, CREDITS);
ENUM_NAMES(PickPortal::BonusGameDataTypeEnum, WheelOutcome, PickemOutcome, NewBaseBonusOutcome,
    WheelOutcomeWithChildOutcomes, CrosswordOutcome);

} // namespace casino
