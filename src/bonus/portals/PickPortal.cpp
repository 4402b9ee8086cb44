/*
 * Runs a bonus-choosing screen as a chain of coroutines, from the intro to the start of the won
 * bonus. init deals kinds for the buttons and reads which bonus the spin has won, so the result
 * stands before the player picks. waitThenSetDidInit plays the intros and opens input last;
 * choiceSelectedCoroutine then goes through reveal, fades, ending, outro and beginBonus one after
 * another. The steps share bonusOutcome, whose flags choose between picking, free spins and
 * credits, and two lists of kinds: randomPortalTypeList, which the reveal uses up, and
 * revealedPortalTypeList, which the fades read back. Many steps are optional and are skipped when
 * their state name is empty.
 */
#include "bonus/portals/PickPortal.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "bonus/picking/PickGameButton.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(PickPortal, PickPortalBase);

namespace {

using PortalType = PickPortal::PortalTypeEnum;

// Goes with each switchMusicTo call. The paths that call Audio::switchMusicKey directly do not use
// it.
constexpr float MUSIC_FADEOUT = 2;
// Seconds before the backdrop appears, counted after the wait for the portal music if there was
// one.
constexpr float BACKDROP_DELAY = 2;
// Used only to end the free spins post-reveal sound when it outlasts its animation.
constexpr float POST_REVEAL_SOUND_FADEOUT = 0.3f;

// Takes a sound key that is not yet mapped: soundMap is applied here, so a caller must not map it
// first.
void switchMusicTo(const std::string& soundKey)
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(soundKey), MUSIC_FADEOUT);
}

// Starts a state and returns at once; the timing comes from the wait that the caller adds. A null
// animator or an empty state name does nothing, so callers may pass buttons and names that were
// never set up.
void play(const Ref<Animator>& animator, const std::string& state)
{
    if (animator && !state.empty())
        animator->play(state);
}

} // namespace

// Pairs a name with each data member that this class declares, except revealedPortalTypeList,
// which is filled while the portal plays. A new setting needs its own entry here, and a renamed
// one must keep string and member pointer in step. Being a member, this function can also reach
// the private isPlayingTransitionToPortalSoundAsMusic.
void PickPortal::describe(Description<PickPortal>& type)
{
    using P = PickPortal;
    type.field("pickButtons", &P::pickButtons)
        .field("preBackgroundAnimator", &P::preBackgroundAnimator)
        .field("portalIntroAnimList", &P::portalIntroAnimList)
        .field("portalTransitionParent", &P::portalTransitionParent)
        .field("portalTransitionAnimator", &P::portalTransitionAnimator)
        .field("freeSpinsTransitionAnimator", &P::freeSpinsTransitionAnimator)
        .field("pickingGameTransitionAnimator", &P::pickingGameTransitionAnimator)
        .field("pickIntroSounds", &P::pickIntroSounds)
        .field("hasPickMajorFreespins", &P::hasPickMajorFreespins)
        .field("numberOfMajorSymbols", &P::numberOfMajorSymbols)
        .field("PICKME_ANIM_NAME", &P::PICKME_ANIM_NAME)
        .field("PLAY_RANDOM_PICKME_ANIM", &P::PLAY_RANDOM_PICKME_ANIM)
        .field("RANDOM_PICKME_ANIM_NAMES", &P::RANDOM_PICKME_ANIM_NAMES)
        .field("PICKME_ANIM_LENGTH", &P::PICKME_ANIM_LENGTH)
        .field("PRE_PICKME_ANIM_WAIT", &P::PRE_PICKME_ANIM_WAIT)
        .field("BACKGROUND_ANIM_INTRO_NAME", &P::BACKGROUND_ANIM_INTRO_NAME)
        .field("PORTAL_PICKS_INTRO_ANIM_NAME", &P::PORTAL_PICKS_INTRO_ANIM_NAME)
        .field("PORTAL_INTRO_TRANSITION_ANIM", &P::PORTAL_INTRO_TRANSITION_ANIM)
        .field("PORTAL_OUTRO_TRANSITION_ANIM", &P::PORTAL_OUTRO_TRANSITION_ANIM)
        .field("PORTAL_OUTRO_FREESPINS_TRANSITION_ANIM", &P::PORTAL_OUTRO_FREESPINS_TRANSITION_ANIM)
        .field("PORTAL_OUTRO_CHALLENGE_TRANSITION_ANIM", &P::PORTAL_OUTRO_CHALLENGE_TRANSITION_ANIM)
        .field("PORTAL_OUTRO_CREDIT_TRANSITION_ANIM", &P::PORTAL_OUTRO_CREDIT_TRANSITION_ANIM)
        .field("REVEAL_PICKING_ANIM_NAME", &P::REVEAL_PICKING_ANIM_NAME)
        .field("REVEAL_FREESPINS_ANIM_NAME", &P::REVEAL_FREESPINS_ANIM_NAME)
        .field("REVEAL_CREDITS_ANIM_NAME", &P::REVEAL_CREDITS_ANIM_NAME)
        .field("REVEAL_GRAY_PICKING_ANIM_NAME", &P::REVEAL_GRAY_PICKING_ANIM_NAME)
        .field("REVEAL_GRAY_FREESPINS_ANIM_NAME", &P::REVEAL_GRAY_FREESPINS_ANIM_NAME)
        .field("REVEAL_GRAY_CREDITS_ANIM_NAME", &P::REVEAL_GRAY_CREDITS_ANIM_NAME)
        .field("PRE_REVEAL_PICKING_BACKGROUND_ANIM_NAME", &P::PRE_REVEAL_PICKING_BACKGROUND_ANIM_NAME)
        .field("PRE_REVEAL_FREESPINS_BACKGROUND_ANIM_NAME", &P::PRE_REVEAL_FREESPINS_BACKGROUND_ANIM_NAME)
        .field("POST_REVEAL_FADE_PICKED_CREDITS_ANIM_NAME", &P::POST_REVEAL_FADE_PICKED_CREDITS_ANIM_NAME)
        .field("POST_REVEAL_FADE_UNPICKED_CREDITS_ANIM_NAME", &P::POST_REVEAL_FADE_UNPICKED_CREDITS_ANIM_NAME)
        .field("gameSpecificPortalOutro", &P::gameSpecificPortalOutro)
        .field("shouldActivateTransitionParent", &P::shouldActivateTransitionParent)
        .field("shouldContinueTransitionAfterPortalIsDestroyed", &P::shouldContinueTransitionAfterPortalIsDestroyed)
        .field("hideObjectsBeforeOutroTransition", &P::hideObjectsBeforeOutroTransition)
        .field("switchUpcomingWingsDuringOutro", &P::switchUpcomingWingsDuringOutro)
        .field("waitBeforeSwitchingToFreespinsWings", &P::waitBeforeSwitchingToFreespinsWings)
        .field("waitBeforeSwitchingToChallengeWings", &P::waitBeforeSwitchingToChallengeWings)
        .field("hideUpcomingWingsDuringOutroFreespins", &P::hideUpcomingWingsDuringOutroFreespins)
        .field("hideUpcomingWingsDuringOutroChallenge", &P::hideUpcomingWingsDuringOutroChallenge)
        .field("PORTAL_OUTRO_FREESPINS_TRANSITION_SOUND", &P::PORTAL_OUTRO_FREESPINS_TRANSITION_SOUND)
        .field("PORTAL_OUTRO_CHALLENGE_TRANSITION_SOUND", &P::PORTAL_OUTRO_CHALLENGE_TRANSITION_SOUND)
        .field("PORTAL_OUTRO_CREDIT_TRANSITION_SOUND", &P::PORTAL_OUTRO_CREDIT_TRANSITION_SOUND)
        .field("fadeBasegameMusicImmediately", &P::fadeBasegameMusicImmediately)
        .field("playOutroSoundOnce", &P::playOutroSoundOnce)
        .field("transitionIsUsingIntroMusic", &P::transitionIsUsingIntroMusic)
        .field("shouldPlayFreeSpinIntroSound", &P::shouldPlayFreeSpinIntroSound)
        .field("shouldQueuePortalBgMusic", &P::shouldQueuePortalBgMusic)
        .field("shouldPlayPortalTransitionSound", &P::shouldPlayPortalTransitionSound)
        .field("playBGMusicAfterBackgroundAnimation", &P::playBGMusicAfterBackgroundAnimation)
        .field("isPlayingTransitionToPortalSoundAsMusic", &P::isPlayingTransitionToPortalSoundAsMusic)
        .field("REVEAL_BONUS_VO_SOUND_KEY", &P::REVEAL_BONUS_VO_SOUND_KEY)
        .field("PORTAL_TRANSITION_PICKING_SOUND_KEY", &P::PORTAL_TRANSITION_PICKING_SOUND_KEY)
        .field("PORTAL_TRANSITION_FREESPINS_SOUND_KEY", &P::PORTAL_TRANSITION_FREESPINS_SOUND_KEY)
        .field("PORTAL_BACKDROP_SOUND_KEY", &P::PORTAL_BACKDROP_SOUND_KEY)
        .field("PORTAL_END_FREESPINS_SOUND_KEY", &P::PORTAL_END_FREESPINS_SOUND_KEY)
        .field("PORTAL_END_PICKING_SOUND_KEY", &P::PORTAL_END_PICKING_SOUND_KEY)
        .field("portalOutroSound", &P::portalOutroSound)
        .field("freeSpinsOutroSound", &P::freeSpinsOutroSound)
        .field("pickingGameOutroSound", &P::pickingGameOutroSound)
        .field("PORTAL_OUTRO_VO", &P::PORTAL_OUTRO_VO)
        .field("BACKGROUND_ANIM_INTRO_WAIT", &P::BACKGROUND_ANIM_INTRO_WAIT)
        .field("PRE_INTRO_TRANSITION_WAIT", &P::PRE_INTRO_TRANSITION_WAIT)
        .field("POST_INTRO_TRANSITION_WAIT", &P::POST_INTRO_TRANSITION_WAIT)
        .field("PRE_OUTRO_TRANSITION_WAIT", &P::PRE_OUTRO_TRANSITION_WAIT)
        .field("WAIT_BEFORE_ENDING_PORTAL_FREESPIN", &P::WAIT_BEFORE_ENDING_PORTAL_FREESPIN)
        .field("WAIT_BEFORE_ENDING_PORTAL_CHALLENGE", &P::WAIT_BEFORE_ENDING_PORTAL_CHALLENGE)
        .field("WAIT_BEFORE_ENDING_PORTAL_CREDIT", &P::WAIT_BEFORE_ENDING_PORTAL_CREDIT)
        .field("REVEAL_CREDITS_ANIM_LENGTH", &P::REVEAL_CREDITS_ANIM_LENGTH)
        .field("POST_TRANSITION_ANIMATION_WAIT", &P::POST_TRANSITION_ANIMATION_WAIT)
        .field("SECONDS_TO_WAIT_FOR_SPLIT_TRANSITION", &P::SECONDS_TO_WAIT_FOR_SPLIT_TRANSITION)
        .field("WAIT_FOR_SPLIT_FREE_SPINS_TRANSITION", &P::WAIT_FOR_SPLIT_FREE_SPINS_TRANSITION)
        .field("WAIT_FOR_SPLIT_PICKING_GAME_TRANSITION", &P::WAIT_FOR_SPLIT_PICKING_GAME_TRANSITION)
        .field("WAIT_BEFORE_DESTROYING_TRANSITION_OBJECT", &P::WAIT_BEFORE_DESTROYING_TRANSITION_OBJECT)
        .field(
            "WAIT_BEFORE_DESTROYING_FREESPIN_TRANSITION_OBJECT", &P::WAIT_BEFORE_DESTROYING_FREESPIN_TRANSITION_OBJECT)
        .field("WAIT_BEFORE_DESTROYING_CHALLENGE_TRANSITION_OBJECT",
            &P::WAIT_BEFORE_DESTROYING_CHALLENGE_TRANSITION_OBJECT)
        .field("WAIT_BEFORE_DESTROYING_CREDIT_TRANSITION_OBJECT", &P::WAIT_BEFORE_DESTROYING_CREDIT_TRANSITION_OBJECT)
        .field("PLAY_FADE_ANIMATIONS_DELAY", &P::PLAY_FADE_ANIMATIONS_DELAY)
        .field("PORTAL_BG_MUSIC_DELAY_AFTER_TRANSITION", &P::PORTAL_BG_MUSIC_DELAY_AFTER_TRANSITION)
        .field("TRANSITION_TO_PORTAL_SOUND_DELAY", &P::TRANSITION_TO_PORTAL_SOUND_DELAY)
        .field("REVEAL_PICKING_SOUND_KEY_DELAY", &P::REVEAL_PICKING_SOUND_KEY_DELAY)
        .field("REVEAL_FREESPINS_SOUND_KEY_DELAY", &P::REVEAL_FREESPINS_SOUND_KEY_DELAY)
        .field("BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY_DELAY", &P::BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY_DELAY)
        .field("POST_REVEAL_PICKING_SOUND_DELAY", &P::POST_REVEAL_PICKING_SOUND_DELAY)
        .field("POST_REVEAL_FREESPINS_SOUND_DELAY", &P::POST_REVEAL_FREESPINS_SOUND_DELAY)
        .field("PORTAL_TRANSITION_PICKING_SOUND_DELAY", &P::PORTAL_TRANSITION_PICKING_SOUND_DELAY)
        .field("PORTAL_TRANSITION_FREESPINS_SOUND_DELAY", &P::PORTAL_TRANSITION_FREESPINS_SOUND_DELAY)
        .field("PORTAL_END_PICKING_SOUND_DELAY", &P::PORTAL_END_PICKING_SOUND_DELAY)
        .field("PORTAL_END_FREESPINS_SOUND_DELAY", &P::PORTAL_END_FREESPINS_SOUND_DELAY)
        .field("PORTAL_OUTRO_SOUND_DELAY", &P::PORTAL_OUTRO_SOUND_DELAY)
        .field("PORTAL_OUTRO_VO_DELAY", &P::PORTAL_OUTRO_VO_DELAY);
}

// Starts the sound, works out the result and launches the intro. The order matters: the kinds must
// be dealt before the won one is taken out of them, and findWonBonus must set portalType before
// that removal and chooseOutro read it.
void PickPortal::init()
{
    // Comes first, so that whatever it sets is in place before the keys, delays and names below
    // are read.
    setPseudoConstants();
    // With a transition sound, the portal's music and voice are held back here and left to
    // waitThenSetDidInit. Without one, both start now.
    if (shouldPlayPortalTransitionSound) {
        // Played as music, the transition sound starts without TRANSITION_TO_PORTAL_SOUND_DELAY;
        // only the plain sound uses that delay.
        if (isPlayingTransitionToPortalSoundAsMusic)
            switchMusicTo(TRANSITION_TO_PORTAL_SOUND_KEY);
        else
            playIfMapped(TRANSITION_TO_PORTAL_SOUND_KEY, TRANSITION_TO_PORTAL_SOUND_DELAY);
    } else {
        // Queueing is tested first, so it wins when fadeBasegameMusicImmediately is set as well.
        if (shouldQueuePortalBgMusic) {
            Audio::switchMusicKey(Audio::soundMap(BONUS_PORTAL_BG_MUSIC_KEY));
        } else if (fadeBasegameMusicImmediately) {
            // The running music is stopped before the portal music is asked for, so this path does
            // not go through the MUSIC_FADEOUT switch.
            Audio::stopMusic(0);
            Audio::switchMusicKey(Audio::soundMap(BONUS_PORTAL_BG_MUSIC_KEY));
        } else {
            switchMusicTo(BONUS_PORTAL_BG_MUSIC_KEY);
        }
        playIfMapped(PORTAL_VO_SOUND_KEY, PORTAL_VO_SOUND_KEY_DELAY);
    }

    randomPortalTypeList = dealPortalTypes(pickButtons.count(), hasCreditBonus);
    findWonBonus();
    if (!wingsIncludedInBackground && BonusGameManager::instance()->wings)
        BonusGameManager::instance()->wings->forceShowPortalWings(true);
    // NONE means that no won bonus could be read. The presenter is told that the game is over, and
    // the return keeps the intro coroutine, which opens input, from starting.
    if (portalType == PortalType::NONE) {
        logError("Portal Data wasn't in expected format, terminating the portal!");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    // What stays in the list is what the buttons not picked will show. If picking, free spins and
    // credits were dealt and free spins won, picking and credits are left for revealOthers.
    randomPortalTypeList.remove(portalType);
    StartCoroutine(waitThenSetDidInit());
    chooseOutro();
}

// Takes the spin's portal outcome and matches it against this game's bonus names. The outcome must
// be stored before readWonBonus is called, because getFreeSpinOutcome, run for its last argument,
// searches in bonusOutcome.
void PickPortal::findWonBonus()
{
    const std::string gameKey = GameState::gameKey();
    bonusOutcome = takePortalOutcome();
    // The credit name stays empty unless the game has a credit bonus and a name pattern for it, so
    // an empty pattern is never formatted.
    const WonBonusNames names{.challenge = formatText(CHALLENGE_OUTCOME_NAME, gameKey),
        .credit = hasCreditBonus && !CREDIT_OUTCOME_NAME.empty() ? formatText(CREDIT_OUTCOME_NAME, gameKey) : "",
        .freeSpinOverride = FREESPIN_PORTAL_OVERRIDE_NAME,
        .challengeView = bonusOutcomeType};
    portalType = readWonBonus(bonusOutcome, names, getFreeSpinOutcome());
}

// Folds the settings for the won kind into the general ones, so that playOutro and
// playPortalOutroTransition need to read only the general fields. A credit win changes nothing and
// keeps the general outro.
void PickPortal::chooseOutro()
{
    if (portalType == PortalType::FREESPINS) {
        // For the sound, a general value that is already set wins over the one for the kind. For
        // the animator below it is the other way round: the one for the kind replaces the general
        // one.
        if (portalOutroSound.empty() && !freeSpinsOutroSound.empty())
            portalOutroSound = freeSpinsOutroSound;
        if (freeSpinsTransitionAnimator)
            portalTransitionAnimator = freeSpinsTransitionAnimator;
        // -1 stands for "not set", so 0 is a real override. With a general wait of 2, a value of 0
        // here makes it 0, while -1 leaves it at 2.
        if (WAIT_FOR_SPLIT_FREE_SPINS_TRANSITION != -1)
            SECONDS_TO_WAIT_FOR_SPLIT_TRANSITION = WAIT_FOR_SPLIT_FREE_SPINS_TRANSITION;
    } else if (portalType == PortalType::PICKING) {
        if (portalOutroSound.empty() && !pickingGameOutroSound.empty())
            portalOutroSound = pickingGameOutroSound;
        if (pickingGameTransitionAnimator)
            portalTransitionAnimator = pickingGameTransitionAnimator;
        if (WAIT_FOR_SPLIT_PICKING_GAME_TRANSITION != -1)
            SECONDS_TO_WAIT_FOR_SPLIT_TRANSITION = WAIT_FOR_SPLIT_PICKING_GAME_TRANSITION;
    }
}

// Depends on bonusOutcome being set already. Games with pick-major free spins need a lookup that
// also takes numberOfMajorSymbols; the others search by the formatted name alone.
Shared<SlotOutcome> PickPortal::getFreeSpinOutcome()
{
    const std::string name = formatText(FREESPIN_OUTCOME_NAME, GameState::gameKey());
    if (hasPickMajorFreespins)
        return SlotOutcome::getPickMajorFreeSpinOutcome(bonusOutcome, name, numberOfMajorSymbols);
    return SlotOutcome::getBonusGameOutcome(bonusOutcome, name);
}

// Late start of the portal's music and voice, for waitThenSetDidInit. Unlike init, it does not
// look at shouldQueuePortalBgMusic: the choice here is only between a stop followed by a switch
// and a faded switch.
void PickPortal::startPortalMusic()
{
    if (fadeBasegameMusicImmediately) {
        Audio::stopMusic(0);
        Audio::switchMusicKey(Audio::soundMap(BONUS_PORTAL_BG_MUSIC_KEY));
    } else {
        switchMusicTo(BONUS_PORTAL_BG_MUSIC_KEY);
    }
    playIfMapped(PORTAL_VO_SOUND_KEY, PORTAL_VO_SOUND_KEY_DELAY);
}

// Plays the intro in a fixed order: music, backdrop, transition, background, intro list, buttons.
// Each part is optional, and the waits between them hold back the moment at which the player may
// pick.
Routine PickPortal::waitThenSetDidInit()
{
    // init has started the music already if there was no transition sound. With
    // playBGMusicAfterBackgroundAnimation the start moves further down, to the end of the intro
    // animations.
    if (shouldPlayPortalTransitionSound && !playBGMusicAfterBackgroundAnimation) {
        co_yield RuxoWaitForSeconds(PORTAL_BG_MUSIC_DELAY_AFTER_TRANSITION);
        startPortalMusic();
    }
    if (portalPicksBackdrop) {
        co_yield RuxoWaitForSeconds(BACKDROP_DELAY);
        portalPicksBackdrop->setActive(true);
    }
    playIfMapped(PORTAL_BACKDROP_SOUND_KEY);
    if (portalTransitionAnimator && !PORTAL_INTRO_TRANSITION_ANIM.empty()) {
        co_yield RuxoWaitForSeconds(PRE_INTRO_TRANSITION_WAIT);
        portalTransitionAnimator->play(PORTAL_INTRO_TRANSITION_ANIM);
        // The longer of the two waits covers both the animation and the voice, which run at the
        // same time. With 1.5 for the transition and 3 for the voice, the wait is 3 seconds, not
        // 4.5.
        co_yield RuxoWaitForSeconds(std::max(POST_INTRO_TRANSITION_WAIT, POST_INTRO_VO_WAIT));
    } else if (!Audio::muteSound()) {
        // Without a transition only the voice is waited for, so a muted game skips the wait
        // altogether.
        co_yield RuxoWaitForSeconds(POST_INTRO_VO_WAIT);
    }

    // Set by either the background intro or the intro list. Music that was put off until after the
    // intro starts only if one of them ran.
    bool hasPlayedIntro = false;
    if (backgroundAnimator && !BACKGROUND_ANIM_INTRO_NAME.empty()) {
        playIfMapped(BONUS_PORTAL_INTRO_ANIM_SOUND_KEY);
        backgroundAnimator->play(BACKGROUND_ANIM_INTRO_NAME);
        co_yield RuxoWaitForSeconds(BACKGROUND_ANIM_INTRO_WAIT);
        hasPlayedIntro = true;
    }
    if (portalIntroAnimList.Count() > 0) {
        // This list is played to its end before anything else happens, whereas pickIntroSounds
        // further down run alongside the remaining steps.
        co_yield StartCoroutine(AnimationListController::playListOfAnimationInformation(portalIntroAnimList));
        hasPlayedIntro = true;
    }
    if (hasPlayedIntro && playBGMusicAfterBackgroundAnimation)
        startPortalMusic();

    if (!PORTAL_PICKS_INTRO_ANIM_NAME.empty()) {
        for (const Ref<PickGameButton>& button : pickButtons)
            play(button->animator, PORTAL_PICKS_INTRO_ANIM_NAME);
    }
    if (pickIntroSounds.Count() > 0)
        StartCoroutine(AudioListController::playListOfAudioInformation(pickIntroSounds));
    co_yield RuxoWaitForSeconds(PRE_PICKME_ANIM_WAIT);

    // The button animators are enabled before the pick-me loop starts, since pick-me states are
    // played on them.
    for (const Ref<PickGameButton>& button : pickButtons) {
        if (button->animator)
            button->animator->setEnabled(true);
    }
    startPickMe();
    // Both flags are set after the last wait, so input opens only once the intros are over. A step
    // added to the intro belongs above this line.
    _didInit = true;
    isInputEnabled = true;
}

// Offers the objects of the pick buttons. choiceSelectedCoroutine looks for a PickGameButton on
// the object it is given, so the two must go on using the same objects.
List<Ref<SceneObject>> PickPortal::offeredChoices() const
{
    return shownObjectsOf(pickButtons);
}

// Draws one button at random and plays its pick-me state. With no buttons it ends at once, since
// there would be nothing to index.
Routine PickPortal::pickMeAnimCallback()
{
    if (pickButtons.empty())
        co_return;
    const Ref<PickGameButton> button = pickButtons[Random::range(0, pickButtons.count())];
    playIfMapped(PORTAL_PICKME_SOUND_KEY);
    // The drawn name is written into PICKME_ANIM_NAME itself, so it replaces the configured name
    // for later calls as well.
    if (PLAY_RANDOM_PICKME_ANIM && !RANDOM_PICKME_ANIM_NAMES.empty()) {
        // An empty name keeps the last one.
        if (const std::string& name = RANDOM_PICKME_ANIM_NAMES[Random::range(0, RANDOM_PICKME_ANIM_NAMES.count())];
            !name.empty())
            PICKME_ANIM_NAME = name;
    }
    play(button->animator, PICKME_ANIM_NAME);
    // The wait is the configured length and is not measured from the state, so it has to be kept
    // in step with the animation. With a random choice, one length serves all the names.
    co_yield RuxoWaitForSeconds(PICKME_ANIM_LENGTH);
}

// The whole sequence after a pick. Each step is waited for before the next begins, and two orders
// are fixed: revealOthers must run before playFadeAnimations, which reads the list it fills, and
// beginBonus must come last.
Routine PickPortal::choiceSelectedCoroutine(Ref<SceneObject> obj)
{
    // A null object, or one without the component, gives a null button. The reveal then plays no
    // state for the picked button, but sounds, waits and the bonus still follow.
    const Ref<PickGameButton> button = obj ? obj->component<PickGameButton>() : nullptr;
    // The game's own step is finished before any reveal sound or animation starts.
    co_yield StartCoroutine(gameSpecificSelectedCoroutine(button));
    playIfMapped(REVEAL_PICK_SOUND_KEY);
    playIfMapped(REVEAL_BONUS_VO_SOUND_KEY, REVEAL_BONUS_VO_SOUND_KEY_DELAY);
    if (!PRE_REVEAL_PICK_ANIM_NAME.empty() && button)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(button->animator, PRE_REVEAL_PICK_ANIM_NAME));
    co_yield StartCoroutine(revealPick(button));
    co_yield StartCoroutine(revealOthers(button));
    co_yield StartCoroutine(playFadeAnimations(obj));
    co_yield StartCoroutine(playEnding(button));
    co_yield StartCoroutine(playOutro());
    // This wait comes on top of whatever playOutro has already waited.
    co_yield RuxoWaitForSeconds(waitBeforeEnding());
    beginBonus();
}

// Shows the won bonus on the picked button. The flags of bonusOutcome decide what appears, never
// the position of the button, so each button would have shown the same result. An outcome that is
// neither challenge nor gifting is shown as credits.
Routine PickPortal::revealPick(Ref<PickGameButton> button)
{
    const Ref<Animator> animator = button ? button->animator : nullptr;
    if (bonusOutcome->isChallenge) {
        play(animator, REVEAL_PICKING_ANIM_NAME);
        playIfMapped(BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY, BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY_DELAY);
        writeBottomText(Localize::textUpper(CHALLENGE_LOCALIZATION_KEY));
        playIfMapped(REVEAL_PICK_PICKING_SOUND_KEY, REVEAL_PICKING_SOUND_KEY_DELAY);
        // Uses the same delay as the general reveal voice, which choiceSelectedCoroutine starts
        // before this coroutine.
        playIfMapped(CHALLENGE_REVEAL_VO_KEY, REVEAL_BONUS_VO_SOUND_KEY_DELAY);
        co_yield RuxoWaitForSeconds(REVEAL_PICKING_ANIM_LENGTH);
    } else if (bonusOutcome->isGifting) {
        play(animator, REVEAL_FREESPINS_ANIM_NAME);
        playIfMapped(BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY, BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY_DELAY);
        writeBottomText(Localize::textUpper(FREESPIN_LOCALIZATION_KEY));
        playIfMapped(REVEAL_PICK_FREESPINS_SOUND_KEY, REVEAL_FREESPINS_SOUND_KEY_DELAY);
        playIfMapped(FREESPIN_REVEAL_VO_KEY, REVEAL_BONUS_VO_SOUND_KEY_DELAY);
        co_yield RuxoWaitForSeconds(REVEAL_FREESPINS_ANIM_LENGTH);
    } else {
        play(animator, REVEAL_CREDITS_ANIM_NAME);
        playIfMapped(BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY, BONUS_PORTAL_PICK_ANIMATION_SOUND_KEY_DELAY);
        // Credits have no caption of their own, so the line is emptied and the amount goes on the
        // button instead.
        writeBottomText("");
        setCreditText(button, true);
        playIfMapped(REVEAL_PICK_CREDITS_SOUND_KEY);
        co_yield RuxoWaitForSeconds(REVEAL_CREDITS_ANIM_LENGTH);
    }
}

// Gives the kinds that were not won to the other buttons, taken from the back of the list. With
// three buttons, the middle one picked and free spins then credits left in the list, button 0
// shows credits and button 2 shows free spins; revealedPortalTypeList becomes credits, free spins.
Routine PickPortal::revealOthers(Ref<PickGameButton> picked)
{
    revealedPortalTypeList.clear();
    // Stops at whichever runs out first, so with fewer kinds than buttons the last buttons stay
    // unrevealed.
    for (int i = 0; i < pickButtons.count() && !randomPortalTypeList.empty(); ++i) {
        const Ref<PickGameButton> button = pickButtons[i];
        if (button == picked)
            continue;
        const PortalType kind = randomPortalTypeList.back();
        randomPortalTypeList.pop_back();
        // Recorded in button order with the picked one left out, which is the order
        // playFadeAnimations counts on.
        revealedPortalTypeList.push_back(kind);
        playIfMapped(REVEAL_OTHERS_SOUND_KEY, REVEAL_OTHERS_SOUND_KEY_DELAY);
        if (!PRE_REVEAL_PICK_ANIM_NAME.empty())
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(button->animator, PRE_REVEAL_PICK_ANIM_NAME));
        if (kind == PortalType::PICKING) {
            play(button->animator, REVEAL_GRAY_PICKING_ANIM_NAME);
            playIfMapped(REVEAL_OTHERS_PICKING_SOUND_KEY);
        } else if (kind == PortalType::FREESPINS) {
            play(button->animator, REVEAL_GRAY_FREESPINS_ANIM_NAME);
            playIfMapped(REVEAL_OTHERS_FREESPINS_SOUND_KEY);
        } else {
            // The text is set before the grey state starts, so the amount is in place when the
            // state shows it. The false marks a button that was not picked; revealPick passes
            // true.
            setCreditText(button, false);
            play(button->animator, REVEAL_GRAY_CREDITS_ANIM_NAME);
            playIfMapped(REVEAL_OTHERS_CREDITS_SOUND_KEY);
        }
        // The wait is inside the loop, so the buttons are revealed one by one: two of them at 0.5
        // seconds each take 1 second, plus any pre-reveal animation.
        co_yield RuxoWaitForSeconds(REVEAL_NOT_SELECTED_ANIM_LENGTH);
    }
}

// Fades out the picked button, the backdrop with its text, and the other buttons, all started
// without a wait between them. It must repeat the walk of revealOthers exactly, or a button would
// get the fade of another kind.
Routine PickPortal::playFadeAnimations(Ref<SceneObject> obj)
{
    if (PLAY_FADE_ANIMATIONS_DELAY != 0)
        co_yield RuxoWaitForSeconds(PLAY_FADE_ANIMATIONS_DELAY);
    const Ref<PickGameButton> picked = obj ? obj->component<PickGameButton>() : nullptr;
    const std::string& pickedFade = bonusOutcome->isChallenge ? POST_REVEAL_FADE_PICKED_PICKING_ANIM_NAME
        : bonusOutcome->isGifting                             ? POST_REVEAL_FADE_PICKED_FREESPINS_ANIM_NAME
                                                              : POST_REVEAL_FADE_PICKED_CREDITS_ANIM_NAME;
    // Started but not waited for, so it overlaps the fades of the other buttons.
    if (picked && !pickedFade.empty())
        StartCoroutine(CommonAnimation::playAnimAndWait(picked->animator, pickedFade));
    if (portalPicksBackdrop && !PORTAL_PICKS_BACKDROP_EXIT_ANIM_NAME.empty())
        play(portalPicksBackdrop->component<Animator>(), PORTAL_PICKS_BACKDROP_EXIT_ANIM_NAME);
    play(portalPicksBackdropTextAnimator, PORTAL_PICKS_BACKDROP_TEXT_EXIT_ANIM_NAME);

    // Holds the fade started last, the only one waited for. It stays null, and the wait is
    // skipped, when no other button has a fade to play.
    Shared<RuxoCoroutine> lastFade;
    int next = 0;
    for (const Ref<PickGameButton>& button : pickButtons) {
        if (button == picked)
            continue;
        // Buttons that revealOthers did not reach have no recorded kind, so they get no fade.
        if (next >= revealedPortalTypeList.count())
            break;
        // The index moves on only for buttons that were not picked. With button 1 of three picked,
        // button 0 reads entry 0 and button 2 reads entry 1.
        const PortalType kind = revealedPortalTypeList[next++];
        const std::string& fade = kind == PortalType::PICKING ? POST_REVEAL_FADE_UNPICKED_PICKING_ANIM_NAME
            : kind == PortalType::FREESPINS                   ? POST_REVEAL_FADE_UNPICKED_FREESPINS_ANIM_NAME
                                                              : POST_REVEAL_FADE_UNPICKED_CREDITS_ANIM_NAME;
        if (!fade.empty())
            lastFade = StartCoroutine(CommonAnimation::playAnimAndWait(button->animator, fade));
    }
    if (lastFade)
        co_yield lastFade;
}

// Leads from the reveal towards the won bonus. Picking and free spins follow the same pattern: end
// music, post-reveal sound and state, pre-background state, background transition, closing sound.
// Each animation is waited for, so the closing sound starts after the last of them.
Routine PickPortal::playEnding(Ref<PickGameButton> picked)
{
    const Ref<Animator> animator = picked ? picked->animator : nullptr;
    if (bonusOutcome->isChallenge) {
        switchMusicTo(BONUS_PORTAL_END_PICKING_BG_MUSIC_KEY);
        playIfMapped(POST_REVEAL_PICKING_SOUND_KEY, POST_REVEAL_PICKING_SOUND_DELAY);
        if (!POST_REVEAL_PICKING_ANIM_NAME.empty())
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, POST_REVEAL_PICKING_ANIM_NAME));
        if (preBackgroundAnimator && !PRE_REVEAL_PICKING_BACKGROUND_ANIM_NAME.empty())
            co_yield StartCoroutine(
                CommonAnimation::playAnimAndWait(preBackgroundAnimator, PRE_REVEAL_PICKING_BACKGROUND_ANIM_NAME));
        if (backgroundAnimator && !REVEAL_PICKING_BACKGROUND_ANIM_NAME.empty())
            co_yield StartCoroutine(playBackgroundTransition(REVEAL_PICKING_BACKGROUND_ANIM_NAME,
                PORTAL_TRANSITION_PICKING_SOUND_KEY, PORTAL_TRANSITION_PICKING_SOUND_DELAY));
        playIfMapped(PORTAL_END_PICKING_SOUND_KEY, PORTAL_END_PICKING_SOUND_DELAY);
    } else if (bonusOutcome->isGifting) {
        switchMusicTo(BONUS_PORTAL_END_FREESPINS_BG_MUSIC_KEY);
        playIfMapped(POST_REVEAL_FREESPINS_SOUND_KEY, POST_REVEAL_FREESPINS_SOUND_DELAY);
        if (!POST_REVEAL_FREESPINS_ANIM_NAME.empty()) {
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, POST_REVEAL_FREESPINS_ANIM_NAME));
            // The sound may be longer than its animation. If it is still playing it is faded out
            // here, before the free spins intro sound and the background transition. Without a
            // post-reveal state it is left to run.
            if (const Ref<PlayingAudio> sound =
                    Audio::findPlayingAudio(Audio::soundMap(POST_REVEAL_FREESPINS_SOUND_KEY)))
                Audio::stopSound(sound, POST_REVEAL_SOUND_FADEOUT);
        }
        if (shouldPlayFreeSpinIntroSound)
            playIfMapped(FREESPIN_INTRO_SOUND_KEY);
        if (preBackgroundAnimator && !PRE_REVEAL_FREESPINS_BACKGROUND_ANIM_NAME.empty())
            co_yield StartCoroutine(
                CommonAnimation::playAnimAndWait(preBackgroundAnimator, PRE_REVEAL_FREESPINS_BACKGROUND_ANIM_NAME));
        if (backgroundAnimator && !REVEAL_FREESPINS_BACKGROUND_ANIM_NAME.empty())
            co_yield StartCoroutine(playBackgroundTransition(REVEAL_FREESPINS_BACKGROUND_ANIM_NAME,
                PORTAL_TRANSITION_FREESPINS_SOUND_KEY, PORTAL_TRANSITION_FREESPINS_SOUND_DELAY));
        playIfMapped(PORTAL_END_FREESPINS_SOUND_KEY, PORTAL_END_FREESPINS_SOUND_DELAY);
    } else {
        // Credits have no background transition, which is where the other kinds hide these
        // objects, so they are hidden here.
        hideObjects(objectsToHideForTransition);
    }
}

// Plays the closing transition, either as part of the portal or detached from it. chooseOutro has
// already put the animator, sound and split wait for the won kind into the general fields.
Routine PickPortal::playOutro()
{
    // Without an animator the whole outro is left out, its sound and voice included.
    if (!portalTransitionAnimator)
        co_return;
    if (PRE_OUTRO_TRANSITION_WAIT > 0)
        co_yield RuxoWaitForSeconds(PRE_OUTRO_TRANSITION_WAIT);
    // The parent is switched on before the transition is played.
    if (shouldActivateTransitionParent && portalTransitionParent)
        portalTransitionParent->setActive(true);
    if (!portalOutroSound.empty()) {
        // Played once, the sound uses PORTAL_OUTRO_SOUND_DELAY; played as music, it replaces the
        // portal's music and the delay has no effect.
        if (playOutroSoundOnce)
            playIfMapped(portalOutroSound, PORTAL_OUTRO_SOUND_DELAY);
        else
            switchMusicTo(portalOutroSound);
        // Nested under the outro sound, so a voice set up without an outro sound is not played.
        if (!PORTAL_OUTRO_VO.empty())
            playIfMapped(PORTAL_OUTRO_VO, PORTAL_OUTRO_VO_DELAY);
    }
    if (shouldContinueTransitionAfterPortalIsDestroyed && portalTransitionParent) {
        // The outro goes on over the bonus that follows, so it runs where the portal's end cannot stop it.
        portalTransitionParent->transform()->setParent(nullptr);
        const Ref<RoutineRunner> runner = RoutineRunner::instance();
        runner->StartCoroutine(playPortalOutroTransition());
        // Runs beside the transition on the same runner, since the detached object no longer goes
        // away with the portal.
        runner->StartCoroutine(destroyTransitionObject());
        // The portal waits only for its share of the outro. If the animation lasts 4 seconds and
        // this is 1.5, the portal goes on after 1.5 and the other 2.5 seconds run on beyond it.
        co_yield RuxoWaitForSeconds(SECONDS_TO_WAIT_FOR_SPLIT_TRANSITION);
    } else {
        co_yield StartCoroutine(playPortalOutroTransition());
    }
}

// Games without an outro of their own use one common wait. The others have one for each kind, and
// an outcome with none of the three flags gives 0, so the bonus begins without a further pause.
float PickPortal::waitBeforeEnding() const
{
    if (!gameSpecificPortalOutro)
        return WAIT_BEFORE_ENDING_PORTAL;
    if (bonusOutcome->isGifting)
        return WAIT_BEFORE_ENDING_PORTAL_FREESPIN;
    if (bonusOutcome->isChallenge)
        return WAIT_BEFORE_ENDING_PORTAL_CHALLENGE;
    return bonusOutcome->isCredit ? WAIT_BEFORE_ENDING_PORTAL_CREDIT : 0;
}

// Hides the scene objects, starts the sound and plays one background state to its end, followed by
// a fixed pause. Ends at once, hiding nothing, if there is no animator or state.
Routine PickPortal::playBackgroundTransition(std::string state, std::string soundKey, float soundDelay)
{
    if (!backgroundAnimator || state.empty())
        co_return;
    hideObjects(objectsToHideForTransition);
    // As music, the sound starts without soundDelay.
    if (transitionIsUsingIntroMusic)
        switchMusicTo(soundKey);
    else
        playIfMapped(soundKey, soundDelay);
    // The background object is switched on before its state is played, in case it was inactive
    // until now.
    backgroundAnimator->sceneObject()->setActive(true);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(backgroundAnimator, state));
    co_yield RuxoWaitForSeconds(POST_TRANSITION_ANIMATION_WAIT);
}

// Plays the outro animation itself. playOutro runs it inside the portal or on the separate runner,
// so it takes no arguments and reads the outcome and settings from the members.
Routine PickPortal::playPortalOutroTransition()
{
    if (hideObjectsBeforeOutroTransition)
        hideObjects(objectsToHideForTransition);
    // One common state for all kinds. Wings and the sounds for each kind are handled only in a
    // game-specific outro.
    if (!gameSpecificPortalOutro) {
        if (!PORTAL_OUTRO_TRANSITION_ANIM.empty())
            co_yield StartCoroutine(
                CommonAnimation::playAnimAndWait(portalTransitionAnimator, PORTAL_OUTRO_TRANSITION_ANIM));
        co_return;
    }
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // Accepts either a sound key or a plain sound name: what cannot be mapped is played as it
    // stands, and an empty string is skipped.
    const auto playSound = [](const std::string& sound) {
        if (!sound.empty())
            Audio::play(Audio::canSoundBeMapped(sound) ? Audio::soundMap(sound) : sound);
    };
    std::string state;
    float wingsWait = 0;
    bool hidesWings = false;
    if (bonusOutcome->isGifting) {
        playSound(PORTAL_OUTRO_FREESPINS_TRANSITION_SOUND);
        state = PORTAL_OUTRO_FREESPINS_TRANSITION_ANIM;
        wingsWait = waitBeforeSwitchingToFreespinsWings;
        hidesWings = hideUpcomingWingsDuringOutroFreespins;
    } else if (bonusOutcome->isChallenge) {
        playSound(PORTAL_OUTRO_CHALLENGE_TRANSITION_SOUND);
        state = PORTAL_OUTRO_CHALLENGE_TRANSITION_ANIM;
        wingsWait = waitBeforeSwitchingToChallengeWings;
        hidesWings = hideUpcomingWingsDuringOutroChallenge;
    } else {
        // Credits lead to no screen with wings of its own, so this branch plays its state and
        // returns before the wing handling.
        playSound(PORTAL_OUTRO_CREDIT_TRANSITION_SOUND);
        if (!PORTAL_OUTRO_CREDIT_TRANSITION_ANIM.empty())
            co_yield StartCoroutine(
                CommonAnimation::playAnimAndWait(portalTransitionAnimator, PORTAL_OUTRO_CREDIT_TRANSITION_ANIM));
        co_return;
    }
    // The sound for the kind has already started by now; an empty state leaves out only the wings
    // and the animation.
    if (state.empty())
        co_return;
    // Started without waiting, so the wings change while the animation plays. With a wait of 1,
    // they change about 1 second into the outro.
    if (switchUpcomingWingsDuringOutro)
        StartCoroutine(turnOnUpcomingWings(wingsWait));
    if (hidesWings && manager->wings)
        manager->wings->hide();
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(portalTransitionAnimator, state));
}

// Shows the wings of the bonus to come after a delay. Outcomes other than free spins and challenge
// leave the wings as they are.
Routine PickPortal::turnOnUpcomingWings(float wait)
{
    co_yield RuxoWaitForSeconds(wait);
    // Fetched after the wait, because the manager's wings may have changed or gone in the
    // meantime.
    const Ref<BonusGameWings> wings = BonusGameManager::instance()->wings;
    if (!wings)
        co_return;
    if (bonusOutcome->isGifting)
        wings->forceShowFreeSpinWings(true, 1);
    else if (bonusOutcome->isChallenge)
        wings->forceShowChallengeWings(true);
}

// Cleans up the detached transition. Nothing links this timer to the animation, so the configured
// wait has to be at least as long as the outro, or the object disappears while it is still
// playing.
Routine PickPortal::destroyTransitionObject()
{
    float wait = WAIT_BEFORE_DESTROYING_TRANSITION_OBJECT;
    // A game-specific outro has one wait for each kind. An outcome with none of the three flags
    // returns here and leaves the object in place.
    if (gameSpecificPortalOutro) {
        if (bonusOutcome->isGifting)
            wait = WAIT_BEFORE_DESTROYING_FREESPIN_TRANSITION_OBJECT;
        else if (bonusOutcome->isChallenge)
            wait = WAIT_BEFORE_DESTROYING_CHALLENGE_TRANSITION_OBJECT;
        else if (bonusOutcome->isCredit)
            wait = WAIT_BEFORE_DESTROYING_CREDIT_TRANSITION_OBJECT;
        else
            co_return;
    }
    co_yield RuxoWaitForSeconds(wait);
    // Checked after the wait, since the object may already be gone by then.
    if (portalTransitionParent)
        destroy(portalTransitionParent);
}

} // namespace casino
