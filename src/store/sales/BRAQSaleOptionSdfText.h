#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "store/sales/BRAQAction.h"

namespace platform {
class RichText;
}

namespace casino {

class BRAQSale;
class PurchasablePackage;

/// One package of a sale dialog, with its sale bonus, credits, VIP points and struck-out price; a tap buys it.
class BRAQSaleOptionSdfText : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BRAQSaleOptionSdfText>& type);

    static constexpr float COIN_SPACING = 40;

    virtual void setOption(const Shared<BRAQAction::BRAQCreditPackage>& braqPackage, const Shared<BRAQSale>& sale);
    virtual void setLabels(int saleBonusPercent, int64_t totalCredits);
    virtual void purchasePackage();
    virtual void logPurchase();

    int index = 0;
    Ref<RichText> bonusAmountLabel;
    Ref<RichText> totalCreditsLabel;
    Ref<RichText> vipPointsLabel;
    Ref<RichText> vipPointsAmountLabel;
    Ref<RichText> priceLabel;
    Ref<RichText> oldPriceLabel;
    Ref<Transform> coinIcon;
    Shared<PurchasablePackage> creditPackage;
    int bonusPercentage = 0;
    Shared<BRAQSale> sale;
    bool isPackageValid = true;

private:
    void clicked() { purchasePackage(); }
};

/// A row of the MVL sale dialog, which shows the row's bonus and the linked VIP program's logo.
class BRAQSaleOptionSdfTextMVL : public BRAQSaleOptionSdfText {
public:
    static void describe(Description<BRAQSaleOptionSdfTextMVL>& type);

    void setOption(const Shared<BRAQAction::BRAQCreditPackage>& braqPackage, const Shared<BRAQSale>& sale) override;
    void logPurchase() override;

    Ref<SceneObject> linkedVIPLogo;
};

/// A row of the JXT sale dialog, which applies the row's own sale percent.
class BRAQSaleOptionSdfTextJXT : public BRAQSaleOptionSdfText {
public:
    static void describe(Description<BRAQSaleOptionSdfTextJXT>& type);

    void setOption(const Shared<BRAQAction::BRAQCreditPackage>& braqPackage, const Shared<BRAQSale>& sale) override;
    void setLabels(int saleBonusPercent, int64_t totalCredits) override;
    void purchasePackage() override;
    void logPurchase() override;

    Ref<RichText> ulmaryDenVIPLabel;
    int saleBonusPercentage = 0;
};

} // namespace casino
