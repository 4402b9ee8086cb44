/*
 * Gives the buy page's rows their shared work: finding the package for a place on the page,
 * pricing it under the running sale and buying it. A subclass settles index first, through
 * isWatchToEarnRow, because findPackage uses index to pick from the deal or from the fallback
 * keys. The result belongs in creditPackage, which salePercent, totalAmount and buyRowPackage then
 * read.
 */
#include "store/buypage/BuyCreditsOptionVIP.h"

#include "app/Glb.h"
#include "dialogs/Dialog.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/StatsManager.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/rewards/WatchToEarn.h"

namespace casino {

REGISTER_COMPONENT(BuyCreditsOptionVIP, RuxoCoroutineBehaviour);

void BuyCreditsOptionVIP::describe(Description<BuyCreditsOptionVIP>& type)
{
    type.field("totalCredits", &BuyCreditsOptionVIP::totalCredits)
        .field("cost", &BuyCreditsOptionVIP::cost)
        .field("vipBonus", &BuyCreditsOptionVIP::vipBonus)
        .field("background", &BuyCreditsOptionVIP::background);
}

void BuyCreditsOptionVIP::show(const Ref<SceneObject>& part, bool shown)
{
    if (part)
        part->setActive(shown);
}

bool BuyCreditsOptionVIP::isShown(const Ref<SceneObject>& part)
{
    return part && part->isActiveSelf();
}

void BuyCreditsOptionVIP::buyRowPackage(const std::string& kingdom)
{
    const Shared<BRAQAction> action = BRAQAction::findBuyCreditsDialog();
    const std::string packageClass = action && action->isFreeCharmsActive() && creditPackage->isFreeCharmEligible
        ? "PopcornSalePackageWithCharms"
        : "";
    // Needs creditPackage and its package to be set already. The index sent along is the one that
    // isWatchToEarnRow may have moved back.
    const Shared<PurchasablePackage> package = creditPackage->package;
    package->makePurchase(creditPackage->bonus, 0, false, index, packageClass, salePercent(), {});
    if (!package->keyName.empty()) {
        StatsManager::Instance()->LogCount(DialogBase::TRACK_COUNTER, kingdom, package->keyName,
            StatsManager::getGameTheme(), StatsManager::getGameName(""), "click", 1);
    }
}

bool BuyCreditsOptionVIP::isWatchToEarnRow()
{
    if (!WatchToEarn::isEnabled())
        return false;
    if (index == 0)
        return true;
    // The shift changes the field itself, so call this once per binding. With videos on, place 3
    // becomes package 2, and a second call would make it 1.
    --index;
    return false;
}

Shared<BRAQAction::BRAQCreditPackage> BuyCreditsOptionVIP::findPackage(
    const std::string& rowName, const std::string& fallbackName) const
{
    const Shared<BRAQAction> action = BRAQAction::findBuyCreditsDialog();
    // A deal with 4 packages serves index 0 to 3, and index 4 goes on to the fallback keys.
    if (action && static_cast<int>(action->newCreditPackages.size()) > index)
        return action->newCreditPackages[index];

    logError(rowName + " -- BRAQAction for New Buy Page is not setup correct, defaulting to fallback QRTN values...");
    const List<std::string>& keys = Glb::BUY_PAGE_DEFAULT_PACKAGES;
    if (index < 0 || index >= static_cast<int>(keys.size())) {
        logError(rowName + " -- The default Buy Page Packages are not set up properly, this is super duper bad...");
        return nullptr;
    }
    const std::string& key = keys[index];
    if (key.empty())
        logError(fallbackName + " -- The default package key is empty");
    Shared<PurchasablePackage> package = PurchasablePackage::find(key);
    if (!package)
        logError(fallbackName + " -- The fallback Package " + key + "could not be found");
    // A fallback carries no bonus and no free charms. Its package is null when the key is unknown,
    // which is why totalAmount tests both levels.
    return makeShared<BRAQAction::BRAQCreditPackage>(std::move(package), 0, false);
}

int BuyCreditsOptionVIP::salePercent() const
{
    return creditPackage && BRAQAction::isSaleActive() ? creditPackage->saleBonusPercent : 0;
}

int64_t BuyCreditsOptionVIP::totalAmount() const
{
    if (!creditPackage || !creditPackage->package)
        return 0;
    return creditPackage->package->totalCredits(creditPackage->bonus, true, salePercent());
}

} // namespace casino
