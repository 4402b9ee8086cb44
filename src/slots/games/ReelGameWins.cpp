#include "slots/games/ReelGame.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/base/Rounding.h"
#include "platform/engine/Random.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/SlotModule.h"
#include "slots/games/layered/MultiSlotBaseGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

Routine ReelGame::onPaylineDisplayed(Shared<SlotOutcome> win, PayTable::LineWin lineWin, Color paylineColor)
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnPaylineDisplay))
        co_yield StartCoroutine(module->executeOnPaylineDisplay(win, lineWin, paylineColor));
}

Routine ReelGame::onPaylineHidden()
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnPaylineHide))
        co_yield StartCoroutine(module->executeOnPaylineHide());
}

void ReelGame::doModulesOnPaylines(bool winsShown, const Shared<RuxoCoroutine>& rollupCoroutine)
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnPaylines))
        module->executeOnPaylinesCallback(winsShown, rollupCoroutine);
}

Routine ReelGame::checkModulesAtBonusPoolCoroutineStop()
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnStartPayoutRollupEnd))
        co_yield StartCoroutine(module->executeOnStartPayoutRollupEnd());
}

Routine ReelGame::waitForModulesAfterPaylines(bool winsShown)
{
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteAfterPaylines))
        co_yield StartCoroutine(module->executeAfterPaylinesCallback(winsShown));
}

bool ReelGame::isModuleCurrentlySpinBlocking() const
{
    return modulesThat(&SlotModule::isCurrentlySpinBlocking).any();
}

void ReelGame::retireGoodLuck(const Ref<RichText>& caption, int64_t shownWin)
{
    // A win that counts up has answered the wish: the caption waits for the win's own words, such as a line's pay,
    // rather than wishing luck over it. Not every win has words of its own, and some count before theirs show.
    if (shownWin > 0)
        retireGoodLuck(caption);
}

void ReelGame::retireGoodLuck(const Ref<RichText>& caption)
{
    if (caption && caption->text() == Localize::text("good_luck"))
        caption->setText("");
}

void ReelGame::onPayoutRollup(int64_t payoutValue)
{
    if (hasFreespinGameStarted) {
        const int64_t total = payoutValue + runningPayoutRollupValue;
        BonusGamePresenter::instance()->currentPayout = total;
        if (const auto panel = BonusSpinPanel::instance()) {
            panel->winningsAmountLabel->setText(CreditsEconomy::convertCredits(FreeSpinGame::shownAsPaid(total)));
            retireGoodLuck(panel->messageLabel, payoutValue);
        }
    } else if (const auto panel = SpinPanel::instance(); panel && panel->winningsAmountLabel) {
        panel->winningsAmountLabel->setText(CreditsEconomy::convertCredits(payoutValue));
        retireGoodLuck(panel->messageLabel, payoutValue);
    }
    lastPayoutRollupValue = payoutValue;
}

Routine ReelGame::onEndRollup(bool)
{
    co_yield nextFrame;
}

bool ReelGame::isOverBigWinThreshold(int64_t payout) const
{
    return payout + payoutCarriedOver >= Glb::BIG_WIN_THRESHOLD * betAmount();
}

Routine ReelGame::forceTriggerBigWin(int64_t payout, float specificRollupTime)
{
    if (modulesThat(&SlotModule::shouldDelayBigWin).any())
        co_return;

    lastPayoutRollupValue = 0;
    runningPayoutRollupValue = 0;
    onBigWinNotification(payout);

    const RollupDelegate showPayout{activeGame(), &ReelGame::onPayoutRollup};
    co_yield StartCoroutine(SlotUtils::rollup(0, payout, showPayout, true, specificRollupTime));
    co_yield StartCoroutine(activeGame()->onEndRollup(true));
}

namespace {

/// The outcome whose credit prize a portal presents: the spin's own, except where a multi-game plays a portal that
/// one of its games won, apart from the spin's outcome.
Shared<SlotOutcome> creditBonusOf(const ReelGame& game)
{
    const auto* multiGame = dynamic_cast<const MultiSlotBaseGame*>(&game);
    const Shared<SlotOutcome> portal = multiGame ? multiGame->portalInPlay() : nullptr;
    return portal ? portal : game.outcome;
}

/// The prizes of the machine's credit bonus, in credits of the smallest bet, as its pay table lists them: a wheel's
/// played as credits, or a prize paid at once; none for a machine without one.
List<int64_t> creditBonusPrizes()
{
    List<int64_t> prizes;
    const Shared<JSON> table =
        BonusGamePaytable::findPaytable(BonusGamePaytable::WHEEL_PAYTABLE, GameState::gameKey() + "_credit_bonus");
    for (const Shared<JSON>& round : table ? table->getJsonArray("rounds") : List<Shared<JSON>>()) {
        for (const Shared<JSON>& win : round->getJsonArray("wins")) {
            if (const int64_t credits = win->getLong("credits"); credits > 0)
                prizes.push_back(credits);
        }
    }
    return prizes;
}

} // namespace

std::optional<int64_t> ReelGame::drawOwnCreditPrize()
{
    const List<int64_t> prizes = creditBonusPrizes();
    if (prizes.empty())
        return std::nullopt;
    return prizes[Random::range(0, prizes.count())];
}

int64_t ReelGame::getCreditBonusValue() const
{
    const Shared<SlotOutcome> bonus = creditBonusOf(*this);
    return bonus && bonus->isCredit ? bonus->winAmount * relativeMultiplier() : 0;
}

int64_t ReelGame::getCreditMadeupValue() const
{
    const Shared<SlotOutcome> bonus = creditBonusOf(*this);
    if (!bonus || !bonus->isBonus())
        return 0;
    if (bonus->isCredit)
        return getCreditBonusValue();

    // A machine whose own credit bonus the client knows shows one of that bonus's prizes at the bet played: a purse of
    // 4, 8, 12 or 20 times the bet is never shown holding 15.
    if (const std::optional<int64_t> prize = drawOwnCreditPrize())
        return *prize * relativeMultiplier();

    // One to five steps. The product of two draws makes the small amounts the likely ones.
    constexpr int64_t BETS_PER_STEP = 5;
    const float firstDraw = Random::value();
    const int steps = roundToInt(firstDraw * 4 * Random::value() + 1);
    return BETS_PER_STEP * steps * SlotBaseGame::instance()->betAmount();
}

std::string ReelGame::getCreditBonusValueText(bool isVertical) const
{
    const Shared<SlotOutcome> bonus = creditBonusOf(*this);
    if (!bonus || !bonus->isBonus())
        return {};
    const int64_t amount = getCreditMadeupValue();
    if (isVertical)
        return CommonText::makeVertical(CreditsEconomy::convertCredits(amount, false));
    return CreditsEconomy::convertCredits(amount);
}

} // namespace casino
