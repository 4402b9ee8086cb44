/*
 * Plays free spins on the base game's own reels. initFreespins has to come first: it fetches the
 * outcomes and sets the paytable, spin count, multiplier and the presenter that pays out. After
 * that, each startNextFreespin call either starts one spin or, once the count is used up, ends the
 * game. A spin is counted off before the reels move, but its outcome is taken from the server's
 * entries only after reelsSpinning has finished. Ending waits for the modules and then hands over
 * to the presenter.
 */
#include "slots/games/ReelGame.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/sound/Sounds.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/SlotModule.h"
#include "store/CreditsEconomy.h"

namespace casino {

namespace {

constexpr float FIRST_SPIN_DELAY = 1.5f;
constexpr float ADDITIONAL_INFO_DELAY = 1;

void showMessage(const std::string& message)
{
    if (const auto panel = BonusSpinPanel::instance())
        panel->messageLabel->setText(message);
}

} // namespace

void ReelGame::initFreespins()
{
    Sounds::instance().masterVolume = 1;
    setReelStopOrder();

    const Held<BonusGameManager> manager = BonusGameManager::instance();
    freeSpinsOutcomes = manager->outcomes.valueOr(BonusGameType::GIFTING).as<FreeSpinsOutcome>();
    // Leaving here skips the payout setup and the game start modules; only the master volume and
    // the stop order have been changed by then.
    if (!freeSpinsOutcomes) {
        logError("ReelGame.initFreespins() - The bonus manager holds no free spins.");
        return;
    }
    // A paytable without a "free_spins" entry gives ENDLESS_SPINS instead of a fixed count.
    setNumberOfFreespinsRemaining(freeSpinsOutcomes->paytable->getInt("free_spins", ENDLESS_SPINS));

    const std::string paytableKey = freeSpinsOutcomes->paytable->getString("free_spin_pay_table");
    freespinsPaytable = PayTable::find(paytableKey);
    BonusGameManager::currentBaseGame = activeGame();
    // The manager and the outcome display get the same paytable, and the engine gets its key. The
    // three must agree, or wins would be worked out and shown from different tables.
    manager->currentBonusPaytable = freespinsPaytable;
    clearOutcome();
    engine->setFreespinsPaytableKey(paytableKey);
    outcomeDisplayController->payTable = freespinsPaytable;

    showMessage(Localize::text("good_luck"));
    if (const auto panel = BonusSpinPanel::instance())
        panel->winningsAmountLabel->setText(CreditsEconomy::convertCredits(runningPayoutRollupValue));

    // Done before the start modules run, so a presenter already exists for them.
    setUpFreespinPayout();
    StartCoroutine(continueToBasegameFreespins());
}

void ReelGame::setUpFreespinPayout()
{
    // No bonus template is loaded for these spins, but it takes a presenter to pay them out.
    if (!BonusGamePresenter::instance()) {
        const Ref<SceneObject> holder = SceneObject::create("Free Spins Presenter", transform());
        BonusGamePresenter::setInstance(holder->addComponent<BonusGamePresenter>());
    }

    // Gifted spins take their multiplier from the game's data; the other branch needs a live
    // SlotBaseGame to read it from.
    if (GameState::giftedBonus())
        setMultiplier(SlotGameData::find(currentGameKey())->giftBetMultiplier);
    else
        setMultiplier(SlotBaseGame::instance()->multiplier());

    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // A carryover of 2 sets the current multiplier to 3, while 0 leaves both the flag and the
    // multiplier as they were.
    if (BonusGamePresenter::carryoverMultiplier > 0) {
        presenter->useMultiplier = true;
        BonusGameManager::instance()->currentMultiplier = BonusGamePresenter::carryoverMultiplier + 1;
    }
    // Starts the presenter from what has already been rolled up, so earlier winnings stay in the
    // total.
    presenter->currentPayout = runningPayoutRollupValue;
}

Routine ReelGame::continueToBasegameFreespins()
{
    co_yield StartCoroutine(executeGameStartModules());
}

void ReelGame::matchFreespinCountToServer()
{
    if (!freeSpinsOutcomes || !freeSpinsOutcomes->entries || !hasFreespinGameStarted)
        return;
    // The count runs behind the server's spins until a spin shows the spins that it adds, so only its ends can be
    // told apart from the server's.
    const int served = freeSpinsOutcomes->entryCount();
    const int counted = numberOfFreespinsRemaining();
    // In endless mode only an exact 0 means the end, which is also the value written below once
    // the server has nothing left.
    const bool isCountedOut = endlessMode ? counted == 0 : !hasFreespinsSpinsRemaining();
    // With 2 counted and 0 served, the count drops to 0 and the caller ends the game. With 0
    // counted and 3 served, it rises to 3 and play goes on. With 2 counted and 5 served, nothing
    // changes.
    if (served == 0 && !isCountedOut) {
        logError(formatText(
            "ReelGame.startNextFreespin() - {0} free spins are counted, but the server sent no more.", counted));
        setNumberOfFreespinsRemaining(0);
    } else if (served > 0 && isCountedOut && !endlessMode) {
        logError(formatText(
            "ReelGame.startNextFreespin() - No free spins are counted, but the server sent {0} more.", served));
        setNumberOfFreespinsRemaining(served);
    }
}

void ReelGame::startNextFreespin()
{
    lastPayoutRollupValue = 0;
    matchFreespinCountToServer();
    // Must follow the matching above, which may have changed the count. A count of 0 before the
    // game has started just returns, without ending anything.
    if (endlessMode ? numberOfFreespinsRemaining() == 0 : !hasFreespinsSpinsRemaining()) {
        if (hasFreespinGameStarted)
            gameEnded();
        return;
    }

    // Read before the count goes down, so 1 means the spin about to start is the last. With
    // additional info set, "good_luck" is left out because showAdditionalInformation fills the
    // label a second later.
    if (numberOfFreespinsRemaining() == 1 && !endlessMode)
        showMessage(Localize::text("last_spin"));
    else if (additionalInfo.empty())
        showMessage(Localize::text("good_luck"));

    if (!endlessMode)
        setNumberOfFreespinsRemaining(numberOfFreespinsRemaining() - 1);
    // Both routines run side by side, so the delayed message doesn't hold up the spin.
    StartCoroutine(startNextFreespinCoroutine());
    StartCoroutine(showAdditionalInformation());
}

Routine ReelGame::startNextFreespinCoroutine()
{
    co_yield StartCoroutine(prespin());
    if (isFirstSpin && playFreespinsInBasegame) {
        isFirstSpin = false;
        co_yield RuxoWaitForSeconds(FIRST_SPIN_DELAY);
    }

    resetReevaluationState();
    // Goes back to the default reel set before the reels move, in case an earlier spin switched to
    // another one.
    if (currentReelSetName != defaultReelSetName)
        setReelSet(defaultReelSetName);
    engine->spinReels();
    clearOutcome();
    co_yield StartCoroutine(reelsSpinning());

    // Emptied before the new outcome is set, so reevaluation spins of the previous spin aren't
    // carried into this one.
    _reevaluationSpins.clear();
    const Shared<SlotOutcome> nextOutcome = freeSpinsOutcomes->getNextEntry();
    outcome = nextOutcome;
    setOutcome(nextOutcome);
    engine->setOutcome(outcome);
}

Routine ReelGame::showAdditionalInformation()
{
    if (additionalInfo.empty())
        co_return;
    co_yield RuxoWaitForSeconds(ADDITIONAL_INFO_DELAY);
    showMessage(additionalInfo);
}

void ReelGame::gameEnded()
{
    StartCoroutine(waitForModulesThenEndGame());
}

Routine ReelGame::waitForModulesThenEndGame()
{
    // Modules run one after another, each waited for, so the presenter isn't told of the end until
    // the last one is through.
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnGameEnd))
        co_yield StartCoroutine(module->executeOnGameEnd());

    payoutCarriedOver = 0;
    // Cleared before the presenter is called, so a startNextFreespin that finds no spins from here
    // on returns without ending the game twice.
    hasFreespinGameStarted = false;
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
