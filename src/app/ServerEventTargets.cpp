/*
 * Each function hands one kind of server event straight to the dialog or feature that deals with
 * it, so the caller needs to include only ServerEventTargets.h. The data is passed on unchanged
 * and unchecked.
 */
#include "server/ServerEventTargets.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/summary/BonusGameErrorDialog.h"
#include "features/dailybonus/CollectBonusDialog.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "store/sales/BuyCreditsMultiplierDialog.h"
#include "store/sales/SubscriptionManager.h"

#include <utility>

namespace casino {

void ServerEventTargets::showSuperStreakBonus(const Shared<JSON>& data)
{
    SuperStreakBonusDialog::showDialog(data);
}

void ServerEventTargets::showCollectBonus(const Shared<JSON>& data)
{
    CollectBonusDialog::showDialog(data);
}

// The race to riches map claims a daily bonus of its own where the lobby's button is not.
bool ServerEventTargets::isCollectBonusShown()
{
    // Asking can change the answer. Without a button, a claim by the map gives true and clears the
    // flag in the same step, so a second call gives false. With a button, the right-hand side is
    // not evaluated and the flag keeps its value. Call it once for each bonus and keep the result.
    return DailyBonusButton::instance() || std::exchange(RaceToRichesMapDialog::isClaimingDailyBonus, false);
}

void ServerEventTargets::processAutoclaimOutcome(const Shared<JSON>& data)
{
    SubscriptionManager::processAutoclaimOutcome(data);
}

void ServerEventTargets::addBonusEventIdentifier(const std::string& name, int gameNum)
{
    BonusGamePresenter::AddBonusEventIdentifier(name, gameNum);
}

void ServerEventTargets::showMissedBonusSummary(const Shared<JSON>& data)
{
    BonusGameErrorDialog::showDialog(data);
}

void ServerEventTargets::showMissedPurchaseMultiplier(const Shared<JSON>& data)
{
    BuyCreditsMultiplierDialog::showDialogMissed(data);
}

void ServerEventTargets::markTimerActionCalled()
{
    DailyBonusGameTimer::markTimerActionCalled();
}

} // namespace casino
