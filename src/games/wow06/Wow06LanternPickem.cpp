/*
 * Plays a picking round in which each good lantern pays its credits times a multiplier that then
 * grows by one, and a game-over lantern pays its plain credits and ends the round. A press takes
 * the next entry of the outcome, so the order of the presses, not the lantern chosen, decides what
 * is shown. Input stays off from the press until the candle is home again; after a game over it
 * stays off while revealAllLanterns shows the rest and ends the bonus. The running total lives in
 * the presenter's currentPayout.
 */
#include "games/wow06/Wow06LanternPickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Wow06LanternPickem, PickingGame<PickemOutcome>);

namespace {

// Subtracted from the lantern's position, so a lantern at (1, 2, 0) draws the candle to (1, 1.75,
// 0.28).
const Vec3 CANDLE_OFFSET_AT_LANTERN{0, 0.25f, -0.28f};
constexpr float LANTERN_FORWARD = -0.05f;

void playOn(const Ref<Animator>& animator, const char* state)
{
    if (animator)
        animator->play(state);
}

/// A lantern's pair of labels; a lantern drawn with one label for all of them shows everything there.
void showOn(const Ref<Label>& label, const Ref<Label>& outline, const PickGameButtonData& lantern, int64_t credits)
{
    // The text goes through paidFor, while the callers add the plain credits to currentPayout; the
    // two amounts should not be swapped.
    const std::string text = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits));
    PickGameButtonData::setLabelText(label ? label : lantern.revealNumberLabel, text);
    PickGameButtonData::setLabelText(outline, text);
}

} // namespace

void Wow06LanternPickem::describe(Description<Wow06LanternPickem>& type)
{
    type.field("candle", &Wow06LanternPickem::candle)
        .field("candleAnimator", &Wow06LanternPickem::candleAnimator)
        .field("winBoxAnimator", &Wow06LanternPickem::winBoxAnimator)
        .field("candleMultiplier", &Wow06LanternPickem::candleMultiplier)
        .field("candleMultiplierShadow", &Wow06LanternPickem::candleMultiplierShadow);
}

void Wow06LanternPickem::init()
{
    PickingGame::init();
    Audio::play(INTRO_VO);
    showMultiplier();
}

void Wow06LanternPickem::showMultiplier()
{
    // The label and its shadow get the same text, and it has to be refreshed after each change of
    // multiplier. A multiplier of 3 fills the format as 3X.
    const std::string text = Localize::text("{0}X", multiplier);
    PickGameButtonData::setLabelText(candleMultiplier, text);
    PickGameButtonData::setLabelText(candleMultiplierShadow, text);
}

Routine Wow06LanternPickem::pickMeAnimCallback()
{
    const Shared<PickGameButtonData> lantern = getRandomPickMe();
    if (!lantern)
        co_return;
    playOn(lantern->animator, LANTERN_PICKME_ANIM);
    Audio::play(PICKME_SOUND);
    co_yield RuxoWaitForSeconds(PICKME_DELAY);
    // The lantern may have been picked during the wait, and the still state would then cut off its
    // reveal.
    if (isButtonAvailableToSelect(lantern))
        playOn(lantern->animator, LANTERN_STILL_ANIM);
}

Routine Wow06LanternPickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    // Blocks a second press while this routine waits; only the end of a good pick turns input on
    // again.
    inputEnabled = false;
    pickemPick = outcome->getNextEntry();
    const int index = getButtonIndex(button);
    // Taken off the list at once, so that neither the hints nor the final reveal can choose this
    // lantern again.
    removeButtonFromSelectableList(button);
    const Shared<PickGameButtonData> lantern = getPickGameButton(index);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();

    if (pickemPick->isGameOver) {
        Audio::play(LANTERN_STINGER);
        Audio::playWithDelay(FIREWORK_SPRAY, 0.8f);
        playOn(lantern->animator, LANTERN_REVEAL_GAME_OVER_ANIM);
        // The game-over credits are shown and paid without the multiplier. After good picks of 100
        // and 200, a last one of 50 gives 100 x 1 + 200 x 2 + 50 = 550.
        showOn(lantern->multiplierLabel, lantern->multiplierOutlineLabel, *lantern, pickemPick->credits);
        co_yield RuxoWaitForSeconds(POST_FIRECRACKER_DELAY);
        co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + pickemPick->credits));
        // Raised only after the count-up, which needs the old total as its start, and before
        // revealAllLanterns, which ends the game with this total.
        presenter->currentPayout += pickemPick->credits;
        co_yield RuxoWaitForSeconds(POST_LANTERN_SELECTED);
        StartCoroutine(revealAllLanterns());
        co_return;
    }

    Audio::play(LANTERN_SHIMMER);
    const Ref<SceneObject> art = lantern->animator ? lantern->animator->sceneObject() : lantern->button;
    // Moves the lantern slightly along its local z axis before the reveal. The candle's target is
    // read from the art afterwards, so it includes this shift.
    if (art)
        art->transform()->setLocalPosition(art->transform()->localPosition() + Vec3{0, 0, LANTERN_FORWARD});
    playOn(lantern->animator, LANTERN_REVEAL_ANIM);
    showOn(lantern->revealNumberLabel, lantern->revealNumberOutlineLabel, *lantern, pickemPick->credits);
    co_yield RuxoWaitForSeconds(POST_LANTERN_SELECTED);

    // Remembered before the flight, because the tween changes the position and the candle has to
    // return here for the next pick.
    const Vec3 candleHome = candle ? candle->transform()->position() : Vec3{};
    if (candle && art)
        Tween::moveTo(candle, art->transform()->position() - CANDLE_OFFSET_AT_LANTERN,
            {.time = CANDLE_FLIGHT_TIME, .ease = Ease::Linear});
    Audio::play(CANDLE_TRAVEL_SFX);
    // The tween is not waited for itself; this wait of the same length makes the ignition fall on
    // the candle's arrival.
    co_yield RuxoWaitForSeconds(CANDLE_FLIGHT_TIME);

    playOn(candleAnimator, CANDLE_FADE);
    // Uses the multiplier as it stood at the press; it grows only after this win is paid. The
    // label changes from the plain credits to this product, for example from 200 to 400 at a
    // multiplier of 2.
    const int64_t win = pickemPick->credits * multiplier;
    showOn(lantern->revealNumberLabel, lantern->revealNumberOutlineLabel, *lantern, win);
    Audio::play(LANTERN_IGNITE);
    co_yield RuxoWaitForSeconds(IGNITE_TIME);

    playOn(lantern->animator, LANTERN_FLY_ANIM);
    Audio::play(LANTERN_FLOAT);
    playOn(winBoxAnimator, WINBOX_ANIM);
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + win));
    presenter->currentPayout += win;
    if (candle)
        candle->transform()->setPosition(candleHome);
    // The candle gets one frame at its home position before its loop starts.
    co_yield nextFrame;

    playOn(candleAnimator, CANDLE_LOOP);
    playOn(winBoxAnimator, WINBOX_STILL);
    // Raised after the payment and before input returns, so that the next press already meets the
    // new value and its label.
    ++multiplier;
    showMultiplier();
    inputEnabled = true;
}

Routine Wow06LanternPickem::revealAllLanterns()
{
    co_yield RuxoWaitForSeconds(PRE_REVEAL_DELAY);
    while (const Shared<PickemPick> reveal = outcome->getNextReveal()) {
        // A skipped reveal runs through the remaining lanterns quickly, and the sound is left out
        // then.
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS);
        const Ref<SceneObject> button = grabNextButtonAndRemoveIt();
        const Shared<PickGameButtonData> lantern = button ? getPickGameButton(getButtonIndex(button)) : nullptr;
        // The outcome may hold more reveals than there are lanterns left; the round then goes
        // straight on to its end.
        if (!lantern)
            break;
        playOn(lantern->animator, reveal->isGameOver ? LANTERN_REVEAL_GRAY_GO_ANIM : LANTERN_REVEAL_GRAY_NUM_ANIM);
        showOn(lantern->multiplierLabel, lantern->multiplierOutlineLabel, *lantern, reveal->credits);
        // Both label pairs get the same amount. When a lantern lacks these labels, both calls fall
        // back to revealNumberLabel and write the same text twice.
        showOn(lantern->extraLabel, lantern->extraOutlineLabel, *lantern, reveal->credits);
        co_yield StartCoroutine(revealWait->wait(LANTERN_REVEAL_DELAY));
    }
    co_yield RuxoWaitForSeconds(END_GAME_DELAY);
    Audio::play(SUMMARY_VO);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
