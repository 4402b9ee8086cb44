/*
 * Supplies the steps that round-based picking games share, from taking a pick to paying it and
 * revealing what is left. A pick is paired with the round's next entry, then either settled here,
 * when it ends the bonus, or handed to revealRoundEntry. The payout lives in BonusGamePresenter,
 * so credits have to be added there before gameEnded is called. The pauses between reveals go
 * through revealWait, whose skip state also silences the reveal sounds.
 */
#include "games/common/RoundBasedPickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "bonus/outcomes/MultiplierPoolTable.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(RoundBasedPickem, PickingGame<NewBaseBonusGameOutcome>);

void RoundBasedPickem::describe(Description<RoundBasedPickem>&) {}

Shared<RoundPicks> RoundBasedPickem::roundOf(int stage) const
{
    if (outcome) {
        if (const Shared<RoundPicks> round = outcome->roundPicks.valueOr(stage))
            return round;
    }
    logError("The bonus outcome has no round " + std::to_string(stage) + ".");
    return makeShared<RoundPicks>(List<Shared<BasePick>>(), List<Shared<BasePick>>());
}

std::map<int, List<int>> RoundBasedPickem::multiplierPoolRows(const std::string& poolName) const
{
    // Without an outcome, or without a pool of that name in it, rowsOf is given null instead of a
    // pool.
    return MultiplierPoolTable::rowsOf(outcome ? outcome->paytablePools.valueOr(poolName) : nullptr, {1, 2, 3});
}

RoundBasedPickem::RoundPick RoundBasedPickem::takeRoundPick(
    const Ref<SceneObject>& button, const Shared<RoundPicks>& round, const std::string& missing)
{
    const int index = getButtonIndex(button);
    removeButtonFromSelectableList(button);
    // Taking the entry moves the round on, so a caller must use the one returned here and not
    // fetch it again for the same pick.
    RoundPick picked{.pick = getPickGameButton(index), .entry = round->getNextEntry()};
    if (!picked)
        logError(missing);
    return picked;
}

// Neither this nor the base endStage touches inputEnabled: the caller has to block input before
// the pick and allow it again if play goes on.
Routine RoundBasedPickem::settleRoundPick(Ref<SceneObject> button, Shared<RoundPicks> round, GameOverLook gameOver)
{
    const RoundPick picked = takeRoundPick(button, round, "The round has no entry for the pick.");
    if (!picked) {
        // Nothing lies behind this pick: show what the round held and end with what was won.
        co_yield StartCoroutine(endStage(true));
        co_return;
    }
    const auto& [pick, entry] = picked;
    if (!entry->isGameOver) {
        co_yield StartCoroutine(revealRoundEntry(pick, entry));
        co_return;
    }
    Audio::play(gameOver.sound);
    Audio::play(gameOver.voice);
    if (pick->animator)
        pick->animator->play(gameOver.state);
    // An ender that still carries credits shows them on its face, or the win would grow by an amount that no pick
    // shows; one that carries none keeps its face bare.
    if (entry->credits != 0) {
        setText(pick->revealNumberLabel, creditText(entry->credits));
        setText(pick->revealNumberOutlineLabel, creditText(entry->credits));
    }
    co_yield RuxoWaitForSeconds(gameOver.preRollupWait);
    // The credits go in before endStage, which ends the game on whatever the payout then holds. An
    // ender with 0 credits takes the same path and rolls from the payout to itself.
    co_yield StartCoroutine(addPickCredits(entry->credits));
    co_yield StartCoroutine(endStage(true));
}

Routine RoundBasedPickem::endStage(bool endGame)
{
    if (endGame)
        BonusGamePresenter::instance()->gameEnded();
    co_return;
}

Routine RoundBasedPickem::revealRoundEnd(Shared<RoundPicks> round, RoundEndWaits waits)
{
    // This has to come before the first wait on revealWait, or a skip from an earlier round would
    // rush this one too.
    if (waits.resetsSkip)
        revealWait->reset();
    co_yield RuxoWaitForSeconds(waits.before);
    bool shown = false;
    // The loop ends at the first null reveal. revealIcon is given only the reveal, so an override
    // finds the object to show it on itself, for which nextObjectToReveal is meant. With the
    // default waits and no skipping, three reveals take 0.5 + 3 × 0.2 + 2 = 3.1 seconds, and a
    // round with none takes 0.5 + 1 = 1.5.
    while (const Shared<BasePick> reveal = round->getNextReveal()) {
        revealIcon(reveal);
        shown = true;
        co_yield StartCoroutine(revealWait->wait(waits.between));
    }
    co_yield RuxoWaitForSeconds(shown ? waits.afterShown : waits.afterNone);
}

Routine RoundBasedPickem::endRound(Shared<RoundPicks> round, RoundEndWaits waits, bool endGame)
{
    co_yield StartCoroutine(revealRoundEnd(round, waits));
    if (endGame)
        BonusGamePresenter::instance()->gameEnded();
}

Shared<PickGameButtonData> RoundBasedPickem::nextObjectToReveal(const std::string& sound)
{
    if (!anyButtonsAvailableToSelect())
        return nullptr;
    const Shared<PickGameButtonData> pick = removeNextPickGameButton();
    // While the player skips, the objects turn over in quick succession, and a sound for each
    // would pile up.
    if (pick && !revealWait->isSkipping)
        Audio::play(sound);
    return pick;
}

Routine RoundBasedPickem::addPickCredits(int64_t credits)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    presenter->currentPayout += credits;
    // The payout has already been raised, so the old value is found by subtraction: 500 plus a
    // pick of 200 is stored as 700 and rolls from 500 to 700.
    co_yield StartCoroutine(animateScore(presenter->currentPayout - credits, presenter->currentPayout));
}

Routine RoundBasedPickem::multiplyWholeWin(int multiplier)
{
    const int64_t before = BonusGamePresenter::instance()->currentPayout;
    // Both ends of the roll are fixed here and the payout is written only after it: 300 times 3
    // rolls from 300 to 900, then stores 900. Credits added elsewhere during the roll would be
    // overwritten.
    const int64_t after = before * multiplier;
    co_yield StartCoroutine(animateScore(before, after));
    BonusGamePresenter::instance()->currentPayout = after;
}

Routine RoundBasedPickem::pickMeStep(
    std::string anim, std::string still, std::string sound, float hold, float after, float noneWait)
{
    const Shared<PickGameButtonData> pick = getRandomPickMe();
    if (!pick) {
        if (noneWait > 0)
            co_yield RuxoWaitForSeconds(noneWait);
        co_return;
    }
    if (pick->animator)
        pick->animator->play(anim);
    if (!sound.empty())
        Audio::play(sound);
    co_yield RuxoWaitForSeconds(hold);
    // The player may have picked this object during the hold; playing the still state then would
    // cut off its reveal.
    if (pick->animator && isButtonAvailableToSelect(pick))
        pick->animator->play(still);
    if (after > 0)
        co_yield RuxoWaitForSeconds(after);
}

void RoundBasedPickem::launchSparkleTrail(const Ref<SceneObject>& from, const Ref<SceneObject>& to, float depthOffset)
{
    if (!bonusSparkleTrail || !from || !to)
        return;
    // The trail is moved to its source before it is switched on, so it does not flash up at the
    // place where it last ended. The tween is not waited for, and the call returns at once.
    bonusSparkleTrail->transform()->setParent(from->transform());
    bonusSparkleTrail->transform()->setPosition(from->transform()->position());
    bonusSparkleTrail->setActive(true);
    Tween::moveTo(bonusSparkleTrail, to->transform()->position() + Vec3{0, 0, depthOffset});
}

void RoundBasedPickem::addPayoutToMultiBonusGames()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // This adds to the running total, so it must be called once for each bonus. A payout of 400 at
    // a multiplier of 5 adds 2000.
    manager->multiBonusGamePayout += BonusGamePresenter::instance()->currentPayout * manager->currentMultiplier;
}

void RoundBasedPickem::showChallengeWings(int which)
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    if (!manager || !manager->wings)
        return;
    switch (which) {
    case 1:
        manager->wings->forceShowChallengeWings(true);
        break;
    case 2:
        manager->wings->forceShowSecondaryChallengeWings(true);
        break;
    case 3:
        manager->wings->forceShowThirdChallengeWings(true);
        break;
    default:
        // Any number other than 1, 2 or 3 ends up here, 0 included.
        manager->wings->forceShowFourthChallengeWings(true);
        break;
    }
}

std::string RoundBasedPickem::creditText(int64_t credits)
{
    return CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true);
}

std::string RoundBasedPickem::multiplierText(int multiplier)
{
    return Localize::text("{0}X", CommonText::formatNumber(multiplier));
}

void RoundBasedPickem::setText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->setText(text);
}

} // namespace casino
