/*
 * Runs a portal where the bonus is settled before the player picks, and the pick only decides
 * which button shows it. init reads the won bonus, takes its kind out of the dealt list and starts
 * waitThenSetDidInit, which opens input. A choice then runs through choiceSelectedCoroutine: the
 * pick is revealed, then the other buttons, then come the fades and the ending, which begins the
 * bonus. These steps share bonusOutcome, whose isChallenge and isGifting flags choose the branch,
 * and randomPortalTypeList, which supplies the kinds for the unpicked buttons.
 */
#include "games/gen18/Gen18Portal.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "core/animation/CommonAnimation.h"
#include "games/gen18/Gen18PickGameButton.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

REGISTER_COMPONENT(Gen18Portal, PickPortalBase);

namespace {

using PortalType = PickPortalBase::PortalTypeEnum;

constexpr float MUSIC_FADEOUT = 2;
constexpr float BACKDROP_DELAY = 2;
constexpr float POST_REVEAL_SOUND_FADEOUT = 0.3f;

void playMapped(const std::string& soundKey, float delay = 0)
{
    // The key is mapped in both cases; a delay of zero or less plays at once.
    if (delay > 0)
        Audio::playWithDelay(Audio::soundMap(soundKey), delay);
    else
        Audio::play(Audio::soundMap(soundKey));
}

void switchMusicTo(const std::string& soundKey)
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(soundKey), MUSIC_FADEOUT);
}

} // namespace

void Gen18Portal::describe(Description<Gen18Portal>& type)
{
    using P = Gen18Portal;
    type.field("pickButtons", &P::pickButtons)
        .field("PICK_ME_TIME", &P::PICK_ME_TIME)
        .field("SHAKE_AMOUNT", &P::SHAKE_AMOUNT);
}

void Gen18Portal::init()
{
    setPseudoConstants();
    switchMusicTo(BONUS_PORTAL_BG_MUSIC_KEY);
    playIfMapped(PORTAL_VO_SOUND_KEY, PORTAL_VO_SOUND_KEY_DELAY);

    randomPortalTypeList = dealPortalTypes(pickButtons.count(), hasCreditBonus);
    // The names stand in the outcome as the template gives them.
    bonusOutcome = takePortalOutcome();
    const WonBonusNames names{.challenge = CHALLENGE_OUTCOME_NAME,
        .credit = hasCreditBonus ? CREDIT_OUTCOME_NAME : "",
        .freeSpinOverride = FREESPIN_PORTAL_OVERRIDE_NAME,
        .challengeView = bonusOutcomeType};
    // getFreeSpinOutcome reads bonusOutcome, so this has to follow takePortalOutcome.
    portalType = readWonBonus(bonusOutcome, names, getFreeSpinOutcome());

    // A background that already includes the wings does not need them forced on.
    if (!wingsIncludedInBackground && BonusGameManager::instance()->wings)
        BonusGameManager::instance()->wings->forceShowPortalWings(true);
    // Returning here leaves the pick-me loop and waitThenSetDidInit unstarted, so a portal without
    // a readable bonus is not opened for a pick.
    if (portalType == PortalType::NONE) {
        logError("Portal Data wasn't in expected format, terminating the portal!");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    // The picked button will show this kind, so it must not be left for the others. If picking,
    // free spins and credits were dealt and free spins won, picking and credits remain.
    randomPortalTypeList.remove(portalType);
    startPickMe();
    StartCoroutine(waitThenSetDidInit());
}

Shared<SlotOutcome> Gen18Portal::getFreeSpinOutcome()
{
    return SlotOutcome::getBonusGameOutcome(bonusOutcome, FREESPIN_OUTCOME_NAME);
}

Routine Gen18Portal::waitThenSetDidInit()
{
    // The delay belongs to the backdrop, and a portal without one goes straight on.
    if (portalPicksBackdrop) {
        co_yield RuxoWaitForSeconds(BACKDROP_DELAY);
        portalPicksBackdrop->setActive(true);
    }
    playIfMapped(PORTAL_BACKDROP_SOUND_KEY);
    // With sound muted there is no voice to wait for, and input opens sooner.
    if (!Audio::muteSound())
        co_yield RuxoWaitForSeconds(POST_INTRO_VO_WAIT);
    // Set last, so a choice is accepted only once the intro has finished.
    _didInit = true;
    isInputEnabled = true;
}

Routine Gen18Portal::pickMeAnimCallback()
{
    if (pickButtons.empty())
        co_return;
    // The upper bound must stay excluded: with three buttons the index is 0, 1 or 2. The empty
    // list is turned away above because it has no index to draw.
    const Ref<Gen18PickGameButton> button = pickButtons[Random::range(0, pickButtons.count())];
    if (button)
        Tween::shakeRotation(button->sceneObject(), Vec3(0, 0, SHAKE_AMOUNT), {.time = PICK_ME_TIME});
    playMapped(PORTAL_PICKME_SOUND_KEY);
    // Waits as long as the shake lasts, so the callback does not return while the button is still
    // moving.
    co_yield RuxoWaitForSeconds(PICK_ME_TIME);
}

List<Ref<SceneObject>> Gen18Portal::offeredChoices() const
{
    return shownObjectsOf(pickButtons);
}

Routine Gen18Portal::choiceSelectedCoroutine(Ref<SceneObject> obj)
{
    // The choice arrives as a scene object. Without the button component the reference is null,
    // and the later steps then treat every button as unpicked.
    const Ref<Gen18PickGameButton> button = obj ? obj->component<Gen18PickGameButton>() : nullptr;
    co_yield StartCoroutine(gameSpecificSelectedCoroutine(button));
    playMapped(REVEAL_PICK_SOUND_KEY);
    playMapped(REVEAL_BONUS_VO_SOUND_KEY, REVEAL_BONUS_VO_SOUND_KEY_DELAY);
    if (!PRE_REVEAL_PICK_ANIM_NAME.empty() && button)
        co_yield StartCoroutine(CommonAnimation::playAnimAndWait(button->animator, PRE_REVEAL_PICK_ANIM_NAME));
    // Each step is awaited, so the other buttons stay closed until the pick has had its full
    // reveal time.
    co_yield StartCoroutine(revealPick(button));
    co_yield StartCoroutine(revealOthers(button));
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_ENDING_PORTAL);
    co_yield StartCoroutine(playFadeAnimations(obj));
    co_yield StartCoroutine(playEnding(button));
}

Routine Gen18Portal::revealPick(Ref<Gen18PickGameButton> button)
{
    // The challenge flag is tested first here and in playEnding, so it wins if both flags are set.
    if (bonusOutcome->isChallenge) {
        if (button) {
            showObjects(button->challengeObjectsToActivate);
            hideObjects(button->challengeObjectsToDeactivate);
        }
        writeBottomText(Localize::textUpper(CHALLENGE_LOCALIZATION_KEY));
        playIfMapped(REVEAL_PICK_PICKING_SOUND_KEY);
        co_yield RuxoWaitForSeconds(REVEAL_PICKING_ANIM_LENGTH);
    } else if (bonusOutcome->isGifting) {
        if (button) {
            showObjects(button->freespinObjectsToActivate);
            hideObjects(button->freespinObjectsToDeactivate);
        }
        writeBottomText(Localize::textUpper(FREESPIN_LOCALIZATION_KEY));
        playIfMapped(REVEAL_PICK_FREESPINS_SOUND_KEY);
        co_yield RuxoWaitForSeconds(REVEAL_FREESPINS_ANIM_LENGTH);
    }
    // A credit bonus leaves the picked button as it was, and the others reveal at once.
}

Routine Gen18Portal::revealOthers(Ref<Gen18PickGameButton> picked)
{
    // Stops when either the buttons or the kinds run out. Kinds are taken from the back: with
    // picking and free spins left and the second of three buttons picked, the first shows free
    // spins and the third picking.
    for (int i = 0; i < pickButtons.count() && !randomPortalTypeList.empty(); ++i) {
        const Ref<Gen18PickGameButton> button = pickButtons[i];
        if (button == picked || !button)
            continue;
        const PortalType kind = randomPortalTypeList.back();
        randomPortalTypeList.pop_back();
        playMapped(REVEAL_OTHERS_SOUND_KEY, REVEAL_OTHERS_SOUND_KEY_DELAY);
        if (!PRE_REVEAL_PICK_ANIM_NAME.empty())
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(button->animator, PRE_REVEAL_PICK_ANIM_NAME));
        // A kind other than these two switches no objects, but it still uses up its entry, its
        // sound and its wait.
        if (kind == PortalType::FREESPINS) {
            showObjects(button->freespinObjectsGrey);
            hideObjects(button->freespinObjectsToDeactivate);
            playIfMapped(REVEAL_OTHERS_FREESPINS_SOUND_KEY);
        } else if (kind == PortalType::PICKING) {
            showObjects(button->challengeObjectsGrey);
            hideObjects(button->challengeObjectsToDeactivate);
            playIfMapped(REVEAL_OTHERS_PICKING_SOUND_KEY);
        }
        co_yield RuxoWaitForSeconds(REVEAL_NOT_SELECTED_ANIM_LENGTH);
    }
}

Routine Gen18Portal::playFadeAnimations(Ref<SceneObject> obj)
{
    const Ref<Gen18PickGameButton> picked = obj ? obj->component<Gen18PickGameButton>() : nullptr;
    // An empty state name means no fade. A challenge without a name of its own falls through to
    // the gifting test, and ends up empty unless that flag is set as well.
    const std::string pickedFade = bonusOutcome->isChallenge && !POST_REVEAL_FADE_PICKED_PICKING_ANIM_NAME.empty()
        ? POST_REVEAL_FADE_PICKED_PICKING_ANIM_NAME
        : bonusOutcome->isGifting ? POST_REVEAL_FADE_PICKED_FREESPINS_ANIM_NAME
                                  : std::string();
    // The fades of the picked button, the backdrop and its text are started without waiting, so
    // they run together and alongside the first of the unpicked fades below.
    if (picked && picked->animator && !pickedFade.empty())
        picked->animator->play(pickedFade);
    if (portalPicksBackdrop && !PORTAL_PICKS_BACKDROP_EXIT_ANIM_NAME.empty()) {
        if (const Ref<Animator> backdrop = portalPicksBackdrop->component<Animator>())
            backdrop->play(PORTAL_PICKS_BACKDROP_EXIT_ANIM_NAME);
    }
    if (portalPicksBackdropTextAnimator && !PORTAL_PICKS_BACKDROP_TEXT_EXIT_ANIM_NAME.empty())
        portalPicksBackdropTextAnimator->play(PORTAL_PICKS_BACKDROP_TEXT_EXIT_ANIM_NAME);

    // A button that was not picked fades with the other bonus's state.
    for (int i = 0; i < pickButtons.count(); ++i) {
        const Ref<Gen18PickGameButton> button = pickButtons[i];
        if (button == picked || !button)
            continue;
        // These fades are awaited one at a time, so each further button lengthens the portal. A
        // credit bonus plays none of them.
        if (bonusOutcome->isChallenge && !POST_REVEAL_FADE_UNPICKED_FREESPINS_ANIM_NAME.empty())
            co_yield StartCoroutine(
                CommonAnimation::playAnimAndWait(button->animator, POST_REVEAL_FADE_UNPICKED_FREESPINS_ANIM_NAME));
        else if (bonusOutcome->isGifting && !POST_REVEAL_FADE_UNPICKED_PICKING_ANIM_NAME.empty())
            co_yield StartCoroutine(
                CommonAnimation::playAnimAndWait(button->animator, POST_REVEAL_FADE_UNPICKED_PICKING_ANIM_NAME));
    }
}

Routine Gen18Portal::playEnding(Ref<Gen18PickGameButton> picked)
{
    const Ref<Animator> animator = picked ? picked->animator : nullptr;
    if (bonusOutcome->isChallenge) {
        // The music changes before the animations, so the new track already accompanies them.
        switchMusicTo(BONUS_PORTAL_END_PICKING_BG_MUSIC_KEY);
        if (!POST_REVEAL_PICKING_ANIM_NAME.empty()) {
            playMapped(POST_REVEAL_PICKING_SOUND_KEY);
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, POST_REVEAL_PICKING_ANIM_NAME));
        }
        co_yield StartCoroutine(
            playBackgroundTransition(REVEAL_PICKING_BACKGROUND_ANIM_NAME, PORTAL_TRANSITION_PICKING_SOUND_KEY));
        playMapped(PORTAL_END_PICKING_SOUND_KEY);
    } else if (bonusOutcome->isGifting) {
        switchMusicTo(BONUS_PORTAL_END_FREESPINS_BG_MUSIC_KEY);
        if (!POST_REVEAL_FREESPINS_ANIM_NAME.empty()) {
            playMapped(POST_REVEAL_FREESPINS_SOUND_KEY);
            co_yield StartCoroutine(CommonAnimation::playAnimAndWait(animator, POST_REVEAL_FREESPINS_ANIM_NAME));
            // The reveal sound may outlast its animation, so if it is still playing it is faded
            // out before the background transition.
            if (const Ref<PlayingAudio> sound =
                    Audio::findPlayingAudio(Audio::soundMap(POST_REVEAL_FREESPINS_SOUND_KEY)))
                Audio::stopSound(sound, POST_REVEAL_SOUND_FADEOUT);
        }
        co_yield StartCoroutine(
            playBackgroundTransition(REVEAL_FREESPINS_BACKGROUND_ANIM_NAME, PORTAL_TRANSITION_FREESPINS_SOUND_KEY));
        playMapped(PORTAL_END_FREESPINS_SOUND_KEY);
    }
    // Reached from every branch. A credit bonus comes straight here without music change or
    // transition.
    beginBonus();
}

// The strings are taken by value so that the coroutine keeps its own copies across the wait.
Routine Gen18Portal::playBackgroundTransition(std::string state, std::string soundKey)
{
    // Without an animator or a state there is no transition, so the objects stay visible and the
    // sound is not played.
    if (!backgroundAnimator || state.empty())
        co_return;
    hideObjects(objectsToHideForTransition);
    playMapped(soundKey);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(backgroundAnimator, state));
}

} // namespace casino
