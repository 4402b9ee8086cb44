/*
 * Declares the portal's settings and the coroutines that play it. Most of the class is
 * configuration: scene references, state names, sound keys and waits, which describe() lists by
 * name and the coroutines read as they go. The public entry points are init, which prepares the
 * result and starts the intro, and choiceSelectedCoroutine, which plays everything after a pick.
 * Some settings change at run time, as the outro values are overwritten for the won kind, so a
 * value read later may differ from the one configured.
 */
#pragma once

#include "bonus/portals/PickPortalBase.h"
#include "media/audio/AudioListController.h"
#include "ui/animation/AnimationListController.h"

namespace casino {

/// A choose-your-bonus screen of its own: the player picks a button, which shows the bonus that the spin has won, the
/// others show greyed what was not won, and the won bonus starts.
class PickPortal : public PickPortalBase {
public:
    static void describe(Description<PickPortal>& type);

    static constexpr const char* TRANSITION_TO_PORTAL_SOUND_KEY = "bonus_portal_transition_to_portal";
    static constexpr const char* BONUS_PORTAL_INTRO_ANIM_SOUND_KEY = "bonus_portal_intro_anim";
    static constexpr const char* BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY = "bonus_portal_pick_animation";
    static constexpr const char* REVEAL_PICK_CREDITS_SOUND_KEY = "bonus_portal_reveal_credits";
    static constexpr const char* CHALLENGE_REVEAL_VO_KEY = "portal_reveal_pick_bonus_vo";
    static constexpr const char* FREESPIN_REVEAL_VO_KEY = "portal_reveal_freespin_vo";
    static constexpr const char* REVEAL_OTHERS_CREDITS_SOUND_KEY = "bonus_portal_reveal_others_credits";
    static constexpr const char* FREESPIN_INTRO_SOUND_KEY = "freespinintro";

    void init() override;

    Routine choiceSelectedCoroutine(Ref<SceneObject> obj) override;

protected:
    Shared<SlotOutcome> getFreeSpinOutcome() override;
    Routine pickMeAnimCallback() override;
    List<Ref<SceneObject>> offeredChoices() const override;

    Routine waitThenSetDidInit();
    Routine playFadeAnimations(Ref<SceneObject> obj);
    // The strings are taken by value, so the coroutine keeps its own copies across its waits.
    Routine playBackgroundTransition(std::string state, std::string soundKey, float soundDelay);
    Routine playPortalOutroTransition();
    Routine turnOnUpcomingWings(float wait);
    // Only for a transition that has been detached from the portal; otherwise it is not started.
    Routine destroyTransitionObject();

    // Pick buttons and scene.
    List<Ref<PickGameButton>> pickButtons;
    Ref<Animator> preBackgroundAnimator;
    AnimationListController::AnimationInformationList portalIntroAnimList;
    // Root of the transition objects. It is needed for an outro that outlives the portal: without
    // it, the outro runs inside the portal.
    Ref<SceneObject> portalTransitionParent;
    // Serves both the intro and the outro transition. For the outro it may be replaced by one of
    // the two below, depending on the won kind.
    Ref<Animator> portalTransitionAnimator;
    Ref<Animator> freeSpinsTransitionAnimator;
    Ref<Animator> pickingGameTransitionAnimator;
    AudioListController::AudioInformationList pickIntroSounds;

    // The outcome.
    bool hasPickMajorFreespins = false;
    // Read only when hasPickMajorFreespins is set.
    int numberOfMajorSymbols = 4;

    // Pick-me.
    std::string PICKME_ANIM_NAME;
    // When set, a name from the list below is drawn for each pick-me and stored in
    // PICKME_ANIM_NAME.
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
    std::string REVEAL_PICKING_ANIM_NAME;
    std::string REVEAL_FREESPINS_ANIM_NAME;
    std::string REVEAL_CREDITS_ANIM_NAME;
    std::string REVEAL_GRAY_PICKING_ANIM_NAME;
    std::string REVEAL_GRAY_FREESPINS_ANIM_NAME;
    std::string REVEAL_GRAY_CREDITS_ANIM_NAME;
    std::string PRE_REVEAL_PICKING_BACKGROUND_ANIM_NAME;
    std::string PRE_REVEAL_FREESPINS_BACKGROUND_ANIM_NAME;
    std::string POST_REVEAL_FADE_PICKED_CREDITS_ANIM_NAME;
    std::string POST_REVEAL_FADE_UNPICKED_CREDITS_ANIM_NAME;

    // Outro.
    bool gameSpecificPortalOutro = false;
    // Without this, the parent keeps its current state, so it must already be active for the outro
    // to be seen.
    bool shouldActivateTransitionParent = false;
    bool shouldContinueTransitionAfterPortalIsDestroyed = false;
    bool hideObjectsBeforeOutroTransition = false;
    // Works only together with gameSpecificPortalOutro, and only for free spins and challenge; the
    // same holds for the two hide flags.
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
    // Looked at in init only, and only when there is no transition sound.
    bool shouldQueuePortalBgMusic = false;
    bool shouldPlayPortalTransitionSound = false;
    // Puts the music off until an intro animation has played, so it needs a background intro or an
    // intro list.
    bool playBGMusicAfterBackgroundAnimation = false;

    // Sounds.
    std::string REVEAL_BONUS_VO_SOUND_KEY = "bonus_portal_reveal_bonus_vo";
    std::string PORTAL_TRANSITION_PICKING_SOUND_KEY = "bonus_portal_transition_picking";
    std::string PORTAL_TRANSITION_FREESPINS_SOUND_KEY = "bonus_portal_transition_freespins";
    std::string PORTAL_BACKDROP_SOUND_KEY = "bonus_portal_backdrop";
    std::string PORTAL_END_FREESPINS_SOUND_KEY = "bonus_portal_end_outcome_freespins";
    std::string PORTAL_END_PICKING_SOUND_KEY = "bonus_portal_end_outcome_picking";
    // The sound that is actually played. If it is empty, the won kind's sound from the next two
    // fields is copied into it.
    std::string portalOutroSound;
    std::string freeSpinsOutroSound;
    std::string pickingGameOutroSound;
    std::string PORTAL_OUTRO_VO;

    // Waits and lengths.
    float BACKGROUND_ANIM_INTRO_WAIT = 0;
    float PRE_INTRO_TRANSITION_WAIT = 0;
    float POST_INTRO_TRANSITION_WAIT = 0;
    float PRE_OUTRO_TRANSITION_WAIT = 0;
    float WAIT_BEFORE_ENDING_PORTAL_FREESPIN = 0;
    float WAIT_BEFORE_ENDING_PORTAL_CHALLENGE = 0;
    float WAIT_BEFORE_ENDING_PORTAL_CREDIT = 0;
    // Covers the picked button's credit reveal only; the other buttons use a shared length.
    float REVEAL_CREDITS_ANIM_LENGTH = 0;
    float POST_TRANSITION_ANIMATION_WAIT = 0;
    // How long the portal waits for a detached outro before it goes on; unused when the outro runs
    // inside the portal.
    float SECONDS_TO_WAIT_FOR_SPLIT_TRANSITION = 0;
    // -1 keeps the general wait above. Any other value, 0 included, replaces it when this kind is
    // won.
    float WAIT_FOR_SPLIT_FREE_SPINS_TRANSITION = -1;
    float WAIT_FOR_SPLIT_PICKING_GAME_TRANSITION = -1;
    float WAIT_BEFORE_DESTROYING_TRANSITION_OBJECT = 0;
    float WAIT_BEFORE_DESTROYING_FREESPIN_TRANSITION_OBJECT = 0;
    float WAIT_BEFORE_DESTROYING_CHALLENGE_TRANSITION_OBJECT = 0;
    float WAIT_BEFORE_DESTROYING_CREDIT_TRANSITION_OBJECT = 0;
    // Seconds between the last reveal and the first fade; at 0 no wait is made.
    float PLAY_FADE_ANIMATIONS_DELAY = 0;
    // How long the transition sound has to itself before the portal music starts.
    float PORTAL_BG_MUSIC_DELAY_AFTER_TRANSITION = 0;

    // Sound delays.
    float TRANSITION_TO_PORTAL_SOUND_DELAY = 0;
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
    /// The kinds that the buttons not picked showed, in the order shown.
    List<PortalTypeEnum> revealedPortalTypeList;

private:
    void startPortalMusic();
    void findWonBonus();
    void chooseOutro();
    Routine revealPick(Ref<PickGameButton> button);
    Routine revealOthers(Ref<PickGameButton> picked);
    Routine playEnding(Ref<PickGameButton> picked);
    Routine playOutro();
    float waitBeforeEnding() const;

    // On by default, so a transition sound is played as music unless this is switched off. It
    // matters only when shouldPlayPortalTransitionSound is set.
    bool isPlayingTransitionToPortalSoundAsMusic = true;
};

} // namespace casino
