/*
 * Gates and opens the sale and subscription dialogs. The sale kinds share one session counter in
 * MOTDFramework: each shouldShow() requires room under the limit, and each show() uses up one
 * place, so showing one sale can block all the others. The subscription kinds ignore that counter
 * and depend on the experiment and the player's subscription state instead. show() does not test
 * the limit itself, so shouldShow() has to be asked just before it, not once for several sales in
 * advance.
 */
#include "features/promotions/motd/MOTDKinds.h"

#include "features/promotions/MOTDFramework.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BRAQSaleDialog.h"
#include "store/sales/BuyCreditsDialog.h"
#include "store/sales/SubscriptionEventCenterDialog.h"
#include "store/sales/SubscriptionMOTD.h"
#include "store/sales/SubscriptionManager.h"
#include "store/sales/TargetedSaleDialog.h"

namespace casino {

namespace {

using SaleType = BRAQSale::SaleType;

// Returns an empty text when the condition holds, so that a chain of checks joined with + lists
// just the failures.
std::string unless(bool holds, const char* reason)
{
    return holds ? "" : reason;
}

/// Sales share one limit for the session.
bool hasRoomForSale()
{
    // The comparison is strict because the counter holds sales already shown. With a limit of 1, a
    // count of 0 leaves room and a count of 1 does not; a limit of 0 blocks sales from the start.
    return MOTDFramework::currentSaleCount < MOTDFramework::limitSessionSale;
}

void showSale(SaleType type, const std::string& key)
{
    // The place is taken before the dialog is requested and isn't given back here, whatever
    // becomes of the dialog.
    ++MOTDFramework::currentSaleCount;
    BRAQSaleDialog::showDialog(BRAQSale::getSale(type), key);
}

bool inSubscriptions()
{
    return ExperimentWrapper::Subscriptions::isInExperiment();
}

// Shared by the three subscription kinds, so the experiment is reported in the same words for
// each.
std::string subscriptionReason()
{
    return unless(inSubscriptions(), "Subscriptions not in experiment.\n");
}

} // namespace

bool MOTDDialogDataHappyHourSale::shouldShow() const
{
    return hasRoomForSale() && BRAQSale::isSaleActive(SaleType::HAPPY_HOUR);
}

std::string MOTDDialogDataHappyHourSale::noShowReason() const
{
    // Neither the session limit nor an inactive sale is named here; the payer reactivation kind
    // below does spell out both.
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataHappyHourSale::show()
{
    showSale(SaleType::HAPPY_HOUR, keyName);
}

bool MOTDDialogDataPopcornSale::shouldShow() const
{
    return hasRoomForSale() && BRAQSale::isSaleActive(SaleType::POPCORN);
}

std::string MOTDDialogDataPopcornSale::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataPopcornSale::show()
{
    showSale(SaleType::POPCORN, keyName);
}

bool MOTDDialogDataVIPSale::shouldShow() const
{
    return hasRoomForSale() && BRAQSale::isSaleActive(SaleType::VIP);
}

std::string MOTDDialogDataVIPSale::noShowReason() const
{
    return MOTDDialogData::noShowReason();
}

void MOTDDialogDataVIPSale::show()
{
    showSale(SaleType::VIP, keyName);
}

bool MOTDDialogDataPayerReactivationSale::shouldShow() const
{
    return hasRoomForSale() && BRAQSale::isSaleActive(SaleType::PAYER_REACTIVATION);
}

std::string MOTDDialogDataPayerReactivationSale::noShowReason() const
{
    // Both conditions are checked separately, so a reached limit does not hide the fact that the
    // sale is inactive as well.
    return MOTDDialogData::noShowReason() + unless(hasRoomForSale(), "Reached the sale limit.\n")
        + unless(BRAQSale::isSaleActive(SaleType::PAYER_REACTIVATION), "Reactivation sale isn't active.\n");
}

void MOTDDialogDataPayerReactivationSale::show()
{
    showSale(SaleType::PAYER_REACTIVATION, keyName);
}

bool MOTDDialogDataTargetedSale::shouldShow() const
{
    // The search result serves only as a yes or no here and isn't kept, so the sale found now is
    // not passed on to show().
    return hasRoomForSale() && BRAQAction::findTargetedSale();
}

std::string MOTDDialogDataTargetedSale::noShowReason() const
{
    return MOTDDialogData::noShowReason() + unless(hasRoomForSale(), "Reached the sale limit.\n")
        + unless(static_cast<bool>(BRAQAction::findTargetedSale()), "Couldn't find targeted sale.\n");
}

void MOTDDialogDataTargetedSale::show()
{
    // This kind opens its own dialog and so bypasses showSale(); it must raise the counter itself,
    // or the showing would not count towards the session limit.
    ++MOTDFramework::currentSaleCount;
    TargetedSaleDialog::showDialog(keyName);
}

bool MOTDDialogDataTwoForOneSale::shouldShow() const
{
    // Even with room and an active sale, the dialog is withheld once hasSeenSale is set, which
    // spares the player a repeat of a sale already seen.
    return hasRoomForSale() && BRAQAction::isSaleActive() && !BuyCreditsDialog::hasSeenSale;
}

std::string MOTDDialogDataTwoForOneSale::noShowReason() const
{
    return MOTDDialogData::noShowReason() + unless(hasRoomForSale(), "Reached the sale limit.\n")
        + unless(BRAQAction::isSaleActive(), "A sale isn't active.\n")
        + unless(!BuyCreditsDialog::hasSeenSale, "Have already seen the sale.\n");
}

void MOTDDialogDataTwoForOneSale::show()
{
    // Counted by hand for the same reason as the targeted sale: showSale() isn't involved.
    ++MOTDFramework::currentSaleCount;
    BuyCreditsDialog::showDialog(keyName, false);
}

bool MOTDDialogDataSubscriptions::shouldShow() const
{
    // Aimed at players with no current or recent subscription. Those about to lapse or recently
    // lapsed are left to the two kinds below, which test exactly the states excluded here, so this
    // one never qualifies alongside either for the same state.
    return inSubscriptions() && !SubscriptionManager::isLapsingSoon() && !SubscriptionManager::hasLapsedRecently()
        && !SubscriptionManager::isSubscriber();
}

std::string MOTDDialogDataSubscriptions::noShowReason() const
{
    return MOTDDialogData::noShowReason() + subscriptionReason()
        + unless(!SubscriptionManager::isLapsingSoon(), "Subscription is lapsing soon.\n")
        + unless(!SubscriptionManager::hasLapsedRecently(), "Subscription lapsed recently.\n")
        + unless(!SubscriptionManager::isSubscriber(), "Is already a subscriber.\n");
}

void MOTDDialogDataSubscriptions::show()
{
    // No sale place is used up, so subscription dialogs neither consume nor respect the session
    // limit.
    SubscriptionEventCenterDialog::showDialog(keyName);
}

bool MOTDDialogDataSubscriptionsLapsed::shouldShow() const
{
    return inSubscriptions() && SubscriptionManager::hasLapsedRecently();
}

std::string MOTDDialogDataSubscriptionsLapsed::noShowReason() const
{
    return MOTDDialogData::noShowReason() + subscriptionReason()
        + unless(SubscriptionManager::hasLapsedRecently(), "Subscription hasn't lapsed recently.\n");
}

void MOTDDialogDataSubscriptionsLapsed::show()
{
    // The lapsing kind opens the same dialog class; the key passed along is the only thing that
    // differs between the two calls.
    SubscriptionMOTD::showDialog(keyName);
}

bool MOTDDialogDataSubscriptionsLapsing::shouldShow() const
{
    return inSubscriptions() && SubscriptionManager::isLapsingSoon();
}

std::string MOTDDialogDataSubscriptionsLapsing::noShowReason() const
{
    return MOTDDialogData::noShowReason() + subscriptionReason()
        + unless(SubscriptionManager::isLapsingSoon(), "Subscription isn't lapsing soon.\n");
}

void MOTDDialogDataSubscriptionsLapsing::show()
{
    SubscriptionMOTD::showDialog(keyName);
}

} // namespace casino
