/*
 * Runs a picking game in which credit picks are multiplied and a bad pick ends the round. Each
 * press takes the next entry from the outcome, so the result does not depend on which lantern was
 * touched. A credit pick shows its value, multiplies it, adds it to the presenter's payout and
 * then raises the multiplier. A game-over pick pays its own credits, reveals the lanterns that are
 * left and ends the bonus.
 */
#include "games/gen10/Gen10PickemWolfGame.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Gen10PickemWolfGame, PickingGame<PickemOutcome>);

namespace {

void playOn(const Ref<Animator>& animator, const char* state)
{
    if (animator)
        animator->play(state);
}

/// What a lantern was worth, on its extra label, or on its one label where it has no extra one.
void showOnExtraLabel(const PickGameButtonData& lantern, int64_t credits)
{
    PickGameButtonData::setLabelText(lantern.extraLabel ? lantern.extraLabel : lantern.revealNumberLabel,
        CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
}

} // namespace

void Gen10PickemWolfGame::describe(Description<Gen10PickemWolfGame>& type)
{
    type.field("winBoxAnimator", &Gen10PickemWolfGame::winBoxAnimator)
        .field("moonAnimator", &Gen10PickemWolfGame::moonAnimator)
        .field("multiplierText", &Gen10PickemWolfGame::multiplierText)
        .field("SPARKLE_TRAIL_TIMING", &Gen10PickemWolfGame::SPARKLE_TRAIL_TIMING)
        .field("SPARKLE_HOLD_TIMING", &Gen10PickemWolfGame::SPARKLE_HOLD_TIMING)
        .field("SPARKLE_EXPLOSION_DUR", &Gen10PickemWolfGame::SPARKLE_EXPLOSION_DUR);
}

void Gen10PickemWolfGame::init()
{
    PickingGame::init();
    showMultiplier();
    Audio::play(INTRO_VO);
    playOn(winBoxAnimator, WINBOX_STILL);
}

void Gen10PickemWolfGame::showMultiplier()
{
    if (multiplierText)
        multiplierText->setText(Localize::text("{0}X", multiplier));
}

Routine Gen10PickemWolfGame::pickMeAnimCallback()
{
    const Shared<PickGameButtonData> lantern = getRandomPickMe();
    if (!lantern)
        co_return;
    playOn(lantern->animator, PICKME_ANIM);
    Audio::play(PICKME_SOUND);
    co_yield RuxoWaitForSeconds(PICKME_DELAY);
    // The lantern may have been picked during the wait; the still state would then replace its
    // reveal animation.
    if (isButtonAvailableToSelect(lantern))
        playOn(lantern->animator, STILL_ANIM);
    co_yield RuxoWaitForSeconds(POST_PICKME_DELAY);
}

Routine Gen10PickemWolfGame::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    // Input comes back at the end of a credit pick. The game-over path leaves it off, since no
    // further pick may follow.
    inputEnabled = false;
    pickemPick = outcome->getNextEntry();
    const Shared<PickGameButtonData> lantern = getPickGameButtonAndRemoveIt(button);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();

    if (pickemPick->isGameOver) {
        Audio::play(PICK_BAD);
        Audio::playWithDelay(POOPER_VO, POOPER_VO_DELAY);
        playOn(lantern->animator, OBJECT_REVEAL_GAME_OVER_ANIM);
        showOnExtraLabel(*lantern, pickemPick->credits);
        co_yield RuxoWaitForSeconds(POST_REVEAL_ANIM_DELAY);
        // The roll-up needs the old payout as its start, so the payout is raised only after it.
        // These credits are not multiplied: 100 credits at 4X add 100.
        co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + pickemPick->credits));
        presenter->currentPayout += pickemPick->credits;
        co_yield RuxoWaitForSeconds(POST_OBJECT_SELECTED);
        // Started without waiting, so this coroutine ends while the reveal goes on and later
        // closes the game.
        StartCoroutine(revealAllLanterns());
        co_return;
    }

    Audio::play(HOWL_WOLF);
    Audio::play(HOWL_REVEAL_WOLF);
    // The voice alternates: by default it speaks on the first credit pick, stays silent on the
    // second and speaks on the third.
    if (playPickVO)
        Audio::play(HOWL_VO);
    playPickVO = !playPickVO;
    playOn(lantern->animator, OBJECT_REVEAL_ANIM);
    // The plain credits are shown first; the multiplied win replaces them once the trail has
    // arrived.
    lantern->setNumberText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pickemPick->credits)));
    co_yield RuxoWaitForSeconds(POST_OBJECT_SELECTED);

    Audio::play(TRAIL_SFX);
    const Ref<SceneObject> target = lantern->animator ? lantern->animator->sceneObject() : lantern->button;
    // The trail needs both ends. Without them it is skipped, but the win below is multiplied all
    // the same.
    if (multiplierText && target)
        co_yield StartCoroutine(animateSparkleTrail({.startObject = multiplierText->sceneObject(),
            .endObject = target,
            .dur = SPARKLE_TRAIL_TIMING,
            .holdDur = SPARKLE_HOLD_TIMING,
            .shouldRotate = false}));

    // Uses the multiplier as it stood before this pick raises it: the third credit pick, at 3X,
    // turns 200 credits into 600.
    const int64_t win = pickemPick->credits * multiplier;
    lantern->setNumberText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(win)));
    Audio::play(MULTIPLIER_LANDED);
    if (target)
        co_yield StartCoroutine(animateSparkleExplosion(target, SPARKLE_EXPLOSION_DUR));
    co_yield RuxoWaitForSeconds(IGNITE_TIME);

    playOn(winBoxAnimator, WINBOX_ANIM);
    co_yield StartCoroutine(animateScore(presenter->currentPayout, presenter->currentPayout + win));
    presenter->currentPayout += win;
    co_yield nextFrame;

    playOn(winBoxAnimator, WINBOX_STILL);
    ++multiplier;
    showMultiplier();
    playOn(moonAnimator, MOON_REVEAL);
    // Tested after the increment, so the special sound marks the step from 14 to 15, after the
    // fourteenth credit pick.
    Audio::play(multiplier == 15 ? FINAL_MULTIPLIER_VALUE : MULTIPLIER_ADVANCE);
    co_yield RuxoWaitForSeconds(POST_MOON_REVEAL_DELAY);
    playOn(moonAnimator, MOON_LOOP);
    inputEnabled = true;
}

Routine Gen10PickemWolfGame::revealAllLanterns()
{
    co_yield RuxoWaitForSeconds(PRE_REVEAL_DELAY);
    Shared<PickemPick> reveal = outcome->getNextReveal();
    while (reveal) {
        // Skipping silences the reveal sound, but the remaining lanterns are still opened one by
        // one.
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS);
        const Shared<PickGameButtonData> lantern = removeNextPickGameButton();
        // The loop ends when either the reveals or the lanterns run out, so the two counts need
        // not agree.
        if (!lantern)
            break;
        playOn(lantern->animator, reveal->isGameOver ? OBJECT_REVEAL_GRAY_GO_ANIM : OBJECT_REVEAL_GRAY_NUM_ANIM);
        showOnExtraLabel(*lantern, reveal->credits);
        reveal = outcome->getNextReveal();
        co_yield StartCoroutine(revealWait->wait(OBJECT_REVEAL_DELAY));
    }
    co_yield RuxoWaitForSeconds(END_GAME_DELAY);
    Audio::play(SUMMARY_VO);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
