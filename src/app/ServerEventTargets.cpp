#include "server/ServerEventTargets.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/summary/BonusGameErrorDialog.h"
#include "features/dailybonus/CollectBonusDialog.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
#include "features/quests/RaceToRichesMapDialog.h"
#include "store/sales/BuyCreditsMultiplierDialog.h"
#include "store/sales/SubscriptionManager.h"

#include <utility>

namespace casino {

namespace {

// The dialogs and features that the server's own event handlers hand their events to.
[[maybe_unused]] const bool handsInTheTargets = [] {
    ServerEventTargets::showSuperStreakBonus = &SuperStreakBonusDialog::showDialog;
    ServerEventTargets::showCollectBonus = &CollectBonusDialog::showDialog;
    // The race to riches map claims a daily bonus of its own where the lobby's button is not.
    ServerEventTargets::isCollectBonusShown = [] {
        return DailyBonusButton::instance() || std::exchange(RaceToRichesMapDialog::isClaimingDailyBonus, false);
    };
    ServerEventTargets::processAutoclaimOutcome = &SubscriptionManager::processAutoclaimOutcome;
    ServerEventTargets::addBonusEventIdentifier = &BonusGamePresenter::AddBonusEventIdentifier;
    ServerEventTargets::showMissedBonusSummary = &BonusGameErrorDialog::showDialog;
    ServerEventTargets::showMissedPurchaseMultiplier = &BuyCreditsMultiplierDialog::showDialogMissed;
    return true;
}();

} // namespace

} // namespace casino
