#include "store/buypage/BuyCreditsOptionJXT.h"

#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "store/CreditsEconomy.h"
#include "store/buypage/BuyCreditsDialogJXT.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/BuyPagePerk.h"

namespace casino {

namespace {

void show(const Ref<SceneObject>& object, bool shown)
{
    if (object)
        object->setActive(shown);
}

bool isShown(const Ref<SceneObject>& object)
{
    return object && object->isActiveSelf();
}

} // namespace

REGISTER_COMPONENT(BuyCreditsOptionJXT, BuyCreditsOptionVIP);

void BuyCreditsOptionJXT::describe(Description<BuyCreditsOptionJXT>& type)
{
    type.field("baseCreditsLabel", &BuyCreditsOptionJXT::baseCreditsLabel)
        .field("mostPopular", &BuyCreditsOptionJXT::mostPopular)
        .field("bestValue", &BuyCreditsOptionJXT::bestValue)
        .field("percentageBonusParent", &BuyCreditsOptionJXT::percentageBonusParent)
        .field("percentageBonusLabel", &BuyCreditsOptionJXT::percentageBonusLabel)
        .field("backgroundNormal", &BuyCreditsOptionJXT::backgroundNormal)
        .field("backgroundHighlighted", &BuyCreditsOptionJXT::backgroundHighlighted)
        .field("coins", &BuyCreditsOptionJXT::coins)
        .field("buffIcons", &BuyCreditsOptionJXT::buffIcons)
        .method("OnClick", &BuyCreditsOptionJXT::OnClick);
}

void BuyCreditsOptionJXT::setIndex(int newIndex, const Ref<BuyCreditsDialog>& page, bool buyTwice)
{
    dialog = page.as<BuyCreditsDialogJXT>();
    index = newIndex;
    creditPackage = findPackage("BuyCreditsOptionJXT");
    initCoins(newIndex);
    if (!creditPackage)
        return;

    const Shared<PurchasablePackage>& package = creditPackage->package;
    if (package) {
        cost->setText(package->getLocalizedPrice());
        totalCredits->setText(CreditsEconomy::convertCredits(totalAmount()));
        vipBonus->setText(Localize::textUpper("plus_{0}", CommonText::formatNumber(package->vipPoints())));
    } else {
        // The store does not sell this package: the row says so and buys nothing.
        cost->setText(Localize::textUpper("unavailable"));
        totalCredits->setText("");
        vipBonus->setText("");
    }
    baseCreditsLabel->setText(CreditsEconomy::convertCredits(creditPackage->baseCoins));

    if (salePercent() > 0)
        percentageBonusLabel->setText(Localize::textUpper("{0}_percent", salePercent()));
    else
        show(percentageBonusParent, false);

    show(bestValue, creditPackage->isBestValue);
    if (!creditPackage->isBestValue)
        show(mostPopular, creditPackage->isMostPopular);
    const bool highlighted = isShown(bestValue) || isShown(mostPopular);
    show(backgroundNormal, !highlighted);
    show(backgroundHighlighted, highlighted);
}

void BuyCreditsOptionJXT::initCoins(int activeIndex)
{
    for (int i = 0; i < static_cast<int>(coins.size()); ++i)
        show(coins[i], i == activeIndex);
}

void BuyCreditsOptionJXT::setBuffIcon(int iconIndex)
{
    const bool hasPerk = creditPackage && !creditPackage->perkPackage.empty();
    for (int i = 0; i < static_cast<int>(buffIcons.size()); ++i)
        show(buffIcons[i], hasPerk && i == iconIndex);
}

void BuyCreditsOptionJXT::OnClick()
{
    if (!creditPackage || !creditPackage->package)
        return;
    const bool isPerkPurchase = BuyPagePerk::isActiveAndBest() && !BuyPagePerk::isInUse();
    const std::string buffKey = isPerkPurchase ? creditPackage->perkPackage : std::string();
    if (isPerkPurchase && dialog)
        dialog->economyTrackingName += "_perks";

    const Shared<PurchasablePackage> package = creditPackage->package;
    package->makePurchase(creditPackage->bonus, 0, false, index, {}, salePercent(), buffKey);
    if (!package->keyName.empty()) {
        StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, isPerkPurchase ? "buy_page_perk" : "buy_page",
            package->keyName, StatsManager::getGameTheme(), StatsManager::getGameName(""), "click", 1);
    }
}

} // namespace casino
