/*
 * Wraps the deals in sales that have a dialog key, a statistics name and a record of having been
 * viewed, and picks the one to show. BRAQSale::populateAll builds one sale for each type in the
 * priority list and relies on the deal table being filled first. Lookups then ask each sale
 * whether its deal's window is open now. The second half builds image paths and dialog keys for
 * the popcorn sale's variant test.
 */
#include "store/sales/BRAQSale.h"

#include "core/data/CustomPlayerData.h"
#include "core/time/GameTimerRange.h"
#include "media/edition/SkuResources.h"
#include "platform/base/Format.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/sales/BRAQAction.h"

#include <map>

namespace casino {

namespace {

using SaleType = BRAQSale::SaleType;

// Replaced as a whole by populateAll; a shared pointer taken earlier keeps showing the old deal.
std::map<SaleType, Shared<BRAQSale>> sales;

const OrderedMap<std::string, std::string>& folderMap()
{
    static const OrderedMap<std::string, std::string> folders = {
        {"ovals", "PopcornSales_Ovals"},
        {"circles", "PopcornSales_Circles"},
        {"diamonds", "PopcornSales_Diamonds"},
        {"rectangles_stacked", "PopcornSales_Rectangles_Stacked"},
        {"rectangles_staggered", "PopcornSales_Rectangles_Staggered"},
    };
    return folders;
}

// Empty outside the experiment. Otherwise {0} is the SKU in capitals, {1} the template's folder
// and {2} the theme, as in PopcornSales_Ovals for "ovals".
std::string variantPath(const char* pattern, const std::string& templateName, const std::string& theme)
{
    if (!ExperimentWrapper::PopcornVariantTest::isInExperiment())
        return {};
    return formatText(pattern, toUpper(SkuResources::skuString), PopcornVariant::getFolderName(templateName), theme);
}

} // namespace

// The deal is looked up once, here, and may be null; the sale then exists but is never active.
BRAQSale::BRAQSale(SaleType type)
    : saleType(type)
{
    switch (type) {
    case SaleType::POPCORN:
        action = BRAQAction::findPopcornSale();
        dialogTypeKey = "popcorn_sale";
        kingdom = "popcorn";
        customDataKey = "braq_sale_viewed_popcorn";
        break;
    case SaleType::HAPPY_HOUR:
        action = BRAQAction::findHappyHourSale();
        dialogTypeKey = "happy_hour_sale";
        kingdom = "happy_hour";
        customDataKey = "braq_sale_viewed_happy_hour";
        break;
    case SaleType::VIP:
        action = BRAQAction::findVipSale();
        dialogTypeKey = "vip_sale";
        kingdom = "vip_sale";
        customDataKey = "braq_sale_viewed_vip_sale";
        break;
    case SaleType::PAYER_REACTIVATION:
        action = BRAQAction::findPayerReactivationSale();
        dialogTypeKey = "payer_reactivation_sale";
        kingdom = "payer_reactivation";
        customDataKey = "braq_sale_viewed_payer_reactivation";
        // Only this type reads its viewed mark back, so only it can be on cooldown. The value is
        // read at construction: a later markShown stores the mark but leaves this object's flag
        // alone.
        isOnCooldown = CustomPlayerData::getBool(customDataKey, false);
        break;
    case SaleType::NONE:
        break;
    }
    // Keeps what follows the last slash: "sales/summer" gives "summer". With no slash,
    // find_last_of returns npos, adding 1 wraps it to 0, and the whole path is kept.
    if (action)
        saleName = action->imageFolderPath.substr(action->imageFolderPath.find_last_of('/') + 1);
}

void BRAQSale::populateAll()
{
    sales.clear();
    for (const SaleType type : prioritizedTypeList)
        sales[type] = makeShared<BRAQSale>(type);
}

Shared<BRAQSale> BRAQSale::getSale(SaleType type)
{
    const auto found = sales.find(type);
    return found == sales.end() ? nullptr : found->second;
}

// Ignores the cooldown, which only getTopSale takes into account.
Shared<BRAQSale> BRAQSale::getActiveSale(SaleType type)
{
    const Shared<BRAQSale> sale = getSale(type);
    return sale && sale->isActive() ? sale : nullptr;
}

bool BRAQSale::isSaleActive(SaleType type)
{
    return getActiveSale(type) != nullptr;
}

Shared<BRAQSale> BRAQSale::getSaleByAction(const std::string& actionKey)
{
    if (actionKey.empty()) {
        logError("Trying to get a BRAQSale with a null/empty action string");
        return nullptr;
    }
    static const std::map<std::string, SaleType> byAction = {
        {"happy_hour_sale", SaleType::HAPPY_HOUR},
        {"payer_reactivation_sale", SaleType::PAYER_REACTIVATION},
        {"popcorn_sale", SaleType::POPCORN},
        {"vip_sale", SaleType::VIP},
    };
    const auto found = byAction.find(actionKey);
    // An unknown key is looked up as NONE.
    return getSale(found == byAction.end() ? SaleType::NONE : found->second);
}

// The order of prioritizedTypeList decides: the first sale that is active and not on cooldown
// wins, even if later ones are active too.
Shared<BRAQSale> BRAQSale::getTopSale()
{
    for (const SaleType type : prioritizedTypeList) {
        const Shared<BRAQSale> sale = getSale(type);
        if (sale && sale->isActive() && !sale->isOnCooldown)
            return sale;
    }
    return nullptr;
}

// Asks the timer on every call, so a sale ends by itself when its window closes.
bool BRAQSale::isActive() const
{
    return action && action->timerRange && action->timerRange->isActive();
}

void BRAQSale::markShown() const
{
    CustomPlayerData::setValue(customDataKey, true);
}

// The template must also be one that folderMap knows; for any other name there would be no art
// folder to build a path from.
bool PopcornVariant::isActive()
{
    return ExperimentWrapper::PopcornVariantTest::isInExperiment()
        && folderMap().contains(ExperimentWrapper::PopcornVariantTest::templateName());
}

std::string PopcornVariant::currentBackgroundPath()
{
    using Test = ExperimentWrapper::PopcornVariantTest;
    return backgroundPath(Test::templateName(), Test::theme());
}

std::string PopcornVariant::currentCarouselPath()
{
    using Test = ExperimentWrapper::PopcornVariantTest;
    return carouselPath(Test::templateName(), Test::theme());
}

std::string PopcornVariant::currentDialogKey()
{
    return dialogTypeKey(ExperimentWrapper::PopcornVariantTest::templateName());
}

std::string PopcornVariant::backgroundPath(const std::string& templateName, const std::string& theme)
{
    return variantPath("braq/popcorn_sales/{0}/{1}/{2}/DialogBG.png", templateName, theme);
}

std::string PopcornVariant::carouselPath(const std::string& templateName, const std::string& theme)
{
    return variantPath("braq/popcorn_sales/{0}/{1}/{2}/CarouselBG.jpg", templateName, theme);
}

// For example, "circles" gives "popcorn_sale_circles". The name is not checked against folderMap.
std::string PopcornVariant::dialogTypeKey(const std::string& name)
{
    return "popcorn_sale_" + name;
}

// An unknown template gives an empty string, so isActive should be checked before the paths are
// used.
std::string PopcornVariant::getFolderName(const std::string& templateName)
{
    return folderMap().valueOr(templateName, "");
}

} // namespace casino
