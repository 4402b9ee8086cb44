/*
 * Registers the store's promotion actions under string keys such as "popcorn_sale" and "buycoins".
 * An action decides what opens when it is used (doAction), whether its promotion may be advertised
 * now (getIsValidToSurface) and, for those with an end, which timer counts down to it (getTimer).
 * These are separate calls that look up the sale state afresh, so a sale may end between being
 * shown and being used. For that reason several doAction bodies check again and fall back to the
 * buy page. No state is shared here beyond the type and key held by a SaleAction.
 */
#include "core/time/GameTimer.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/actions/DoSomethingAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BRAQSaleDialog.h"
#include "store/sales/BuyCreditsDialog.h"
#include "store/sales/RainyDay.h"
#include "store/sales/RainyDayEvent.h"
#include "store/sales/RainyDayEventMOTD.h"
#include "store/sales/RainyDayMOTD.h"
#include "store/sales/StarterDialog.h"
#include "store/sales/SubscriptionMOTD.h"
#include "store/sales/SubscriptionManager.h"
#include "store/sales/TargetedSaleDialog.h"

namespace casino {

namespace {

void openBuyPageAtOnce()
{
    BuyCreditsDialog::showDialog("", true);
}

/// Opens one type of sale, or the buy page while that sale is off.
class SaleAction : public DoSomethingAction {
protected:
    // The type finds the sale for opening and surfacing, while the key finds it for the timer, so
    // both must name the same sale. The key is kept as a bare pointer and must outlive the action,
    // which the string literals passed below do.
    SaleAction(BRAQSale::SaleType type, const char* actionKey)
        : type(type)
        , actionKey(actionKey)
    {
    }

private:
    void doAction(Parameter) override
    {
        // The sale that was checked is the one handed to the dialog, so the check and the display
        // cannot disagree.
        if (const auto sale = BRAQSale::getActiveSale(type))
            BRAQSaleDialog::showDialog(sale);
        else
            openBuyPageAtOnce();
    }

    bool getIsValidToSurface(Parameter) override
    {
        const auto sale = BRAQSale::getSale(type);
        return sale && sale->isActive();
    }

    Shared<GameTimer> getTimer(Parameter) override
    {
        const auto sale = BRAQSale::getSaleByAction(actionKey);
        // A sale can be present without an action, and the time window belongs to the action, so
        // both are tested before the window is read. Null means there is no end to count down to.
        return sale && sale->action ? endOf(sale->action->timerRange) : nullptr;
    }

    BRAQSale::SaleType type;
    const char* actionKey;
};

// The key given to the base is repeated in the registration below. Change both together, or the
// timer lookup will use another key than the one the action is registered under.
class DoSomethingPopcornSale : public SaleAction {
public:
    DoSomethingPopcornSale()
        : SaleAction(BRAQSale::SaleType::POPCORN, "popcorn_sale")
    {
    }
};
REGISTER_ACTION("popcorn_sale", DoSomethingPopcornSale);

class DoSomethingHappyHourSale : public SaleAction {
public:
    DoSomethingHappyHourSale()
        : SaleAction(BRAQSale::SaleType::HAPPY_HOUR, "happy_hour_sale")
    {
    }
};
REGISTER_ACTION("happy_hour_sale", DoSomethingHappyHourSale);

class DoSomethingVipSale : public SaleAction {
public:
    DoSomethingVipSale()
        : SaleAction(BRAQSale::SaleType::VIP, "vip_sale")
    {
    }
};
REGISTER_ACTION("vip_sale", DoSomethingVipSale);

class DoSomethingPayerReactivationSale : public SaleAction {
public:
    DoSomethingPayerReactivationSale()
        : SaleAction(BRAQSale::SaleType::PAYER_REACTIVATION, "payer_reactivation_sale")
    {
    }
};
REGISTER_ACTION("payer_reactivation_sale", DoSomethingPayerReactivationSale);

// This and the next two actions split one offer by experiment and sale, so at most one of them
// surfaces. Outside the experiment with no sale it is "buycoins"; inside it, "buycoins_new"
// without a sale and "buycoins_new_sale" with one. Outside the experiment during a sale, none of
// the three does.
class DoSomethingBuyCoins : public DoSomethingAction {
    void doAction(Parameter) override { BuyCreditsDialog::showDialog(); }

    bool getIsValidToSurface(Parameter) override
    {
        return !ExperimentWrapper::BuyPageVersionThree::isInExperiment() && !BRAQAction::isSaleActive();
    }
};
REGISTER_ACTION("buycoins", DoSomethingBuyCoins);

class DoSomethingBuyCoinsNew : public DoSomethingAction {
    void doAction(Parameter) override { BuyCreditsDialog::showDialog(); }

    bool getIsValidToSurface(Parameter) override
    {
        return ExperimentWrapper::BuyPageVersionThree::isInExperiment() && !BRAQAction::isSaleActive();
    }
};
REGISTER_ACTION("buycoins_new", DoSomethingBuyCoinsNew);

class DoSomethingBuyCoinsNewSale : public DoSomethingAction {
    void doAction(Parameter) override { BuyCreditsDialog::showDialog(); }

    bool getIsValidToSurface(Parameter) override
    {
        return ExperimentWrapper::BuyPageVersionThree::isInExperiment() && BRAQAction::isSaleActive();
    }

    Shared<GameTimer> getTimer(Parameter) override
    {
        const auto deal = BRAQAction::findBuyCreditsDialog();
        return deal ? endOf(deal->timerRange) : nullptr;
    }
};
REGISTER_ACTION("buycoins_new_sale", DoSomethingBuyCoinsNewSale);

class DoSomethingMultiplierSale : public DoSomethingAction {
    void doAction(Parameter) override { BuyCreditsDialog::showDialog(); }

    // The bound is strict: a multiplier of 2 surfaces the action, while 1, which multiplies
    // nothing, does not.
    bool getIsValidToSurface(Parameter) override { return BRAQAction::findBuyCreditsMultiplier() > 1; }
};
REGISTER_ACTION("multiplier_sale", DoSomethingMultiplierSale);

class DoSomethingPercentageSale : public DoSomethingAction {
    void doAction(Parameter) override { BuyCreditsDialog::showDialog(); }

    bool getIsValidToSurface(Parameter) override { return BRAQAction::findBuyCreditsSalePercentage() > 0; }
};
REGISTER_ACTION("percentage_sale", DoSomethingPercentageSale);

class DoSomethingTargetedSale : public DoSomethingAction {
    void doAction(Parameter) override { TargetedSaleDialog::showDialog(); }

    // CarouselData::getIsValid makes the same lookup for its TARGETED_SALE slides, so slide and
    // action agree on whether there is a deal.
    bool getIsValidToSurface(Parameter) override { return static_cast<bool>(BRAQAction::findTargetedSale()); }

    Shared<GameTimer> getTimer(Parameter) override
    {
        const auto deal = BRAQAction::findTargetedSale();
        return deal ? endOf(deal->timerRange) : nullptr;
    }
};
REGISTER_ACTION("targeted_sale", DoSomethingTargetedSale);

class DoSomethingStarterPack : public DoSomethingAction {
    void doAction(Parameter) override
    {
        if (StarterDialog::isActive())
            StarterDialog::showDialog();
        else
            openBuyPageAtOnce();
    }

    bool getIsValidToSurface(Parameter parameter) override
    {
        // The parameter picks the artwork: of several slides with this action, only those whose
        // parameter equals the current art package surface. Opening the dialog ignores the
        // parameter.
        return StarterDialog::isActive() && parameter == ExperimentWrapper::StarterPackIrka::artPackage();
    }

    Shared<GameTimer> getTimer(Parameter) override { return StarterDialog::saleTimer; }
};
REGISTER_ACTION("starter_pack", DoSomethingStarterPack);

class DoSomethingRainyDayEvent : public DoSomethingAction {
    void doAction(Parameter) override
    {
        // The order matters: the event's dialog wins while the event runs, the plain one serves
        // when only RainyDay is active, and the buy page is left for when neither is. Surfacing is
        // stricter and needs both to be active.
        if (RainyDayEvent::isActive())
            RainyDayEventMOTD::showDialog();
        else if (RainyDay::isActive())
            RainyDayMOTD::showDialog();
        else
            openBuyPageAtOnce();
    }

    bool getIsValidToSurface(Parameter) override { return RainyDayEvent::isActive() && RainyDay::isActive(); }

    Shared<GameTimer> getTimer(Parameter) override
    {
        return RainyDayEvent::isActive() ? endOf(RainyDayEvent::timerRange) : nullptr;
    }
};
REGISTER_ACTION("rainy_day_event", DoSomethingRainyDayEvent);

// Shares its dialog with the lapsing action below, but their conditions exclude each other through
// isLapsingSoon. A subscription that is active and about to lapse therefore surfaces the lapsing
// action alone.
class DoSomethingSubscription : public DoSomethingAction {
    void doAction(Parameter) override { SubscriptionMOTD::showDialog(); }

    bool getIsValidToSurface(Parameter) override
    {
        return ExperimentWrapper::Subscriptions::isInExperiment() && !SubscriptionManager::isLapsingSoon()
            && !SubscriptionManager::isUserSubscriptionActive();
    }
};
REGISTER_ACTION("subscription", DoSomethingSubscription);

class DoSomethingSubscriptionLapsing : public DoSomethingAction {
    void doAction(Parameter) override { SubscriptionMOTD::showDialog(); }

    bool getIsValidToSurface(Parameter) override
    {
        return ExperimentWrapper::Subscriptions::isInExperiment() && SubscriptionManager::isLapsingSoon();
    }
};
REGISTER_ACTION("subscription_lapsing", DoSomethingSubscriptionLapsing);

} // namespace

} // namespace casino
