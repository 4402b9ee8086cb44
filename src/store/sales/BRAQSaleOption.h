#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "store/sales/BRAQAction.h"

namespace platform {
class Label;
}

namespace casino {

class BRAQSale;
class PurchasablePackage;

/// One package of a sale, on widget labels: its bonus, credits, VIP points and price; a tap buys it.
class BRAQSaleOption : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BRAQSaleOption>& type);

    void setOption(const Shared<BRAQAction::BRAQCreditPackage>& braqPackage, const Shared<BRAQSale>& newSale);
    void purchasePackage();

    int index = 0;
    Ref<Label> bonusAmountLabel;
    Ref<Label> totalCreditsLabel;
    Ref<Label> vipPointsLabel;
    Ref<Label> vipPointsAmountLabel;
    Ref<Label> priceLabel;
    Shared<PurchasablePackage> creditPackage;
    int bonusPercentage = 0;
    Shared<BRAQSale> sale;
};

} // namespace casino
