/*
 * Turns the server's deal data into a table of deals keyed by type, and answers which deal applies
 * now. populateAll fills the table; each constructor reads its time window and package rows
 * according to the number range its type falls in. The sales are rebuilt after the table, because
 * they look their deals up in it, and the sale badge is refreshed last. The find methods read the
 * table afterwards: some return a deal whatever its window, others only while the window is
 * active, so callers must know which kind they use.
 */
#include "store/sales/BRAQAction.h"

#include "core/json/JSON.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/prompts/MobileXPromoDialog.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/Format.h"
#include "sdk/services/Packages.h"
#include "services/experiments/ExperimentWrapper.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/rewards/WatchToEarn.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/RainyDay.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace casino {

ENUM_NAMES(BRAQAction::Type, UNDEFINED, VALIDATION_ONLY, LOBBY_TARGETED_SALE_WEB, ONE_CLICK_SALE,
    OUT_OF_CREDITS_DIALOG_WEB, OUT_OF_CREDITS_DIALOG_IOS, OUT_OF_CREDITS_DIALOG_ANDROID, LOBBY_TARGETED_SALE_IOS,
    LOBBY_TARGETED_SALE_ANDROID, BUY_CREDITS_WEB, BUY_CREDITS_IOS, BUY_CREDITS_ANDROID, WATCH_TO_EARN_WEB,
    BUY_CREDITS_KINDLE, LOBBY_TARGETED_SALE_KINDLE, OUT_OF_CREDITS_DIALOG_KINDLE, MOBILE_TO_MOBILE_XPROMO,
    WATCH_TO_EARN, XPROMO_SURFACE_WEB, POPCORN_SALE_WEB, POPCORN_SALE_IOS, POPCORN_SALE_ANDROID, POPCORN_SALE_KINDLE,
    HAPPY_HOUR_SALE_WEB, HAPPY_HOUR_SALE_IOS, HAPPY_HOUR_SALE_ANDROID, HAPPY_HOUR_SALE_KINDLE,
    PAYER_REACTIVATION_SALE_WEB, PAYER_REACTIVATION_SALE_IOS, PAYER_REACTIVATION_SALE_ANDROID,
    PAYER_REACTIVATION_SALE_KINDLE, VIP_SALE_WEB, VIP_SALE_IOS, VIP_SALE_ANDROID, VIP_SALE_KINDLE, NEW_BUY_PAGE_WEB,
    NEW_BUY_PAGE_IOS, NEW_BUY_PAGE_ANDROID, NEW_BUY_PAGE_KINDLE, ON_CLICK_SALE_WEB, NEW_OOC_WEB, NEW_OOC_IOS,
    NEW_OOC_ANDROID, NEW_OOC_KINDLE, NEW_LOBBY_TARGETED_SALE_WEB, NEW_LOBBY_TARGETED_SALE_IOS,
    NEW_LOBBY_TARGETED_SALE_ANDROID, NEW_LOBBY_TARGETED_SALE_KINDLE, OOC_THREE_IOS, OOC_THREE_ANDROID, OOC_THREE_KINDLE,
    RAINY_DAY, MULTI_SKU_BUY_PAGE_IOS, MULTI_SKU_BUY_PAGE_ANDROID, MULTI_SKU_BUY_PAGE_KINDLE,
    MULTI_SKU_POPCORN_SALE_IOS, MULTI_SKU_POPCORN_SALE_ANDROID, MULTI_SKU_POPCORN_SALE_KINDLE, BUY_PAGE_V3_IOS,
    BUY_PAGE_V3_ANDROID, BUY_PAGE_V3_KINDLE);

namespace {

using Type = BRAQAction::Type;

// The hash function of the table below: a type hashes to its own number, and equality is left to
// the enum itself.
struct TypeEnumComparer {
    size_t operator()(Type type) const { return static_cast<size_t>(static_cast<int32_t>(type)); }
};

// Holds at most one deal per type. Clearing it drops only the table's references, so a deal that a
// BRAQSale still holds stays alive.
std::unordered_map<Type, Shared<BRAQAction>, TypeEnumComparer> all;

/// The package rows and the window keys of a family of deal types.
struct Family {
    // Names without the "group1_" prefix, which checkNewPackages adds. When the list is empty, no
    // rows are read.
    List<std::string> packageKeys;
    /// Empty for the generic window.
    std::string windowPrefix;
};

// Counts from 1, as the parameter names do: a prefix of "vip_sale_package_" with count 3 gives
// keys ending in 1, 2 and 3.
List<std::string> numbered(const std::string& prefix, int count)
{
    List<std::string> keys;
    for (int i = 1; i <= count; ++i)
        keys.push_back(prefix + std::to_string(i));
    return keys;
}

/// The iOS, Android and Kindle members of a family behave alike; the web member and every other type are untyped.
Family familyOf(int number)
{
    // Both ends are included, so 20 to 22 covers the iOS, Android and Kindle popcorn sales and
    // leaves out 19, the web one.
    const auto within = [number](int first, int last) { return number >= first && number <= last; };
    if (within(20, 22))
        return {numbered("popcorn_sale_package_", 3), "popcorn_sale"};
    if (within(24, 26))
        return {numbered("happy_hour_sale_package_", 2), "happy_hour_sale"};
    if (within(28, 30))
        return {numbered("payer_reactivation_sale_package_", 1), "payer_reactivation_sale"};
    if (within(32, 34))
        return {numbered("vip_sale_package_", 3), "vip_sale"};
    // Three generations of the buy page share six rows, and they use the popcorn sale's key names
    // rather than names of their own.
    if (within(36, 38) || within(56, 58) || within(76, 78))
        return {numbered("popcorn_sale_package_", 6), "popcorn_sale"};
    if (within(41, 43) || within(45, 47))
        return {numbered("popcorn_sale_package_", 1), "popcorn_sale"};
    // These types have package rows but no window prefix, so the constructor keeps the generic
    // start_date and end_date for them.
    if (within(51, 53))
        return {numbered("popcorn_sale_package_", 3), ""};
    if (within(60, 62))
        return {numbered("popcorn_sale_package_", 3), "popcorn_sale"};
    return {};
}

// True for the MULTI_SKU_BUY_PAGE and BUY_PAGE_V3 types, the ones whose largest row percentage the
// constructor works out.
bool readsSalePercent(int number)
{
    return (number >= 56 && number <= 58) || (number >= 76 && number <= 78);
}

// Only the exact string "on" counts. The defaults in use here, "" and "off", both mean false, as
// would "ON" or "true".
bool isOn(const Shared<JSON>& parameters, const std::string& key, const char* defaultVal = "")
{
    return parameters->getString(key, defaultVal) == "on";
}

bool paymentsEnabled()
{
    return sdk::Packages::PaymentsManagerEnabled();
}

// Accepts a null action, so callers can pass the result of a lookup straight in.
bool isWindowActive(const Shared<BRAQAction>& action)
{
    return action && action->timerRange && action->timerRange->isActive();
}

// Gives null while payments are disabled, but does not look at the window. A caller that needs a
// running deal must check that itself or use findActiveWhenPaid.
Shared<BRAQAction> findWhenPaid(Type type)
{
    return paymentsEnabled() ? BRAQAction::find(type) : nullptr;
}

Shared<BRAQAction> findActiveWhenPaid(Type type)
{
    const Shared<BRAQAction> action = findWhenPaid(type);
    return isWindowActive(action) ? action : nullptr;
}

// Registered on the timer of each deal's window, so that the badge is worked out again without
// waiting for the next login data. Being a free function, it keeps no reference to the deal.
void saleWindowExpired(Shared<Dict>, Shared<GameTimerRange>)
{
    BRAQAction::setSaleNotification();
}

} // namespace

REGISTER_RESET(BRAQAction);

BRAQAction::BRAQCreditPackage::BRAQCreditPackage(Shared<PurchasablePackage> package, int bonus, bool isJackpotEligible)
    : package(std::move(package))
    , bonus(bonus)
    , isJackpotEligible(isJackpotEligible)
{
}

std::string BRAQAction::BRAQCreditPackage::ToString() const
{
    return formatText("BRAQCreditPackage:[package_key:{0},bonus_percentage:{1},sale_multiplier:{2},sale_bonus_pct:{3},"
                      "base_coins:{4},is_jackpot:{5},is_best_value:{6},is_most_popular:{7},buff_key:{8}]",
        package ? package->keyName : std::string(), bonus, saleMultiplier, saleBonusPercent, baseCoins,
        isJackpotEligible ? "True" : "False", isBestValue ? "True" : "False", isMostPopular ? "True" : "False",
        perkPackage);
}

// Expects a definition that is not null, which populateAll has checked; its parameters may be
// missing. The number is cast without a range check, so a number with no enumerator still makes a
// deal that is stored under that value.
BRAQAction::BRAQAction(int typeNumber, const Shared<JSON>& definition)
    : type(static_cast<Type>(typeNumber))
{
    const Shared<JSON> parameters = definition->getJSON("parameters");
    int charmsStart = 0;
    int charmsEnd = 0;
    int start = 0;
    int end = 0;
    if (parameters) {
        charmsStart = parameters->getInt("charms_availability_start_date");
        charmsEnd = parameters->getInt("charms_availability_end_date");
        start = parameters->getInt("start_date");
        // A start or end of 0 counts as not given, and the popcorn sale's key is tried instead.
        if (start == 0)
            start = parameters->getInt("popcorn_sale_start_date");
        end = parameters->getInt("end_date");
        if (end == 0)
            end = parameters->getInt("popcorn_sale_end_date");
        imageFolderPath = parameters->getString("folder_name");
    }
    // Charms have a window of their own, separate from the deal's. isFreeCharmsActive reads it.
    freeCharmTimer = makeShared<GameTimerRange>(charmsStart, charmsEnd);

    const Family family = familyOf(typeNumber);
    if (!family.windowPrefix.empty()) {
        // A family's own keys replace the generic window; missing, they give a window that never opens.
        start = parameters ? parameters->getInt(family.windowPrefix + "_start_date", 1) : 1;
        end = parameters ? parameters->getInt(family.windowPrefix + "_end_date", 0) : 0;
    }
    // Must come before the percentage step below, which goes over the rows that this call adds.
    if (parameters && !family.packageKeys.empty())
        checkNewPackages(parameters, family.packageKeys);
    if (parameters && typeNumber >= 36 && typeNumber <= 38)
        bonusSaleMultiplier = parameters->getInt("popcorn_sale_sale_multiplier", 1);
    if (readsSalePercent(typeNumber)) {
        // Rows of 20, 50 and 35 percent give 50. The search starts from 0, so a deal with no rows
        // stays at 0 and does not count as a sale.
        for (const auto& row : newCreditPackages)
            maxBonusSalePercent = std::max(maxBonusSalePercent, row->saleBonusPercent);
    }
    // For these types the existence of an enabled deal is itself the message: the constructor
    // raises a flag in the class concerned.
    switch (type) {
    case Type::MOBILE_TO_MOBILE_XPROMO:
        MobileXPromoDialog::isInBraqPersona = true;
        break;
    case Type::WATCH_TO_EARN:
        WatchToEarn::isBraqEnabled = true;
        break;
    case Type::RAINY_DAY:
        RainyDay::isInBraqPersona = true;
        break;
    default:
        break;
    }

    timerRange = makeShared<GameTimerRange>(start, end);
    timerRange->registerFunction(&saleWindowExpired);
}

// Adds one row per name, in the order given. For "popcorn_sale_package_1" the package key is read
// from "group1_popcorn_sale_package_1", and the other values from that same key with a suffix such
// as "_bonus".
void BRAQAction::checkNewPackages(const Shared<JSON>& parameters, const List<std::string>& keyNames)
{
    for (const std::string& name : keyNames) {
        const std::string key = "group1_" + name;
        auto row = makeShared<BRAQCreditPackage>();
        const std::string packageKey = parameters->getString(key);
        row->package = PurchasablePackage::find(packageKey);
        // The row is kept with a null package, so the later rows keep their positions. Whoever
        // reads the rows has to check the package first.
        if (!row->package)
            logWarning("Could not find credit package for BRAQ action: " + packageKey);
        row->bonus = parameters->getInt(key + "_bonus");
        row->baseCoins = parameters->getLong(key + "_base_coins");
        // A missing multiplier becomes 1, which leaves an amount unchanged.
        row->saleMultiplier = parameters->getInt(key + "_sale_multiplier", 1);
        row->saleBonusPercent = parameters->getInt(key + "_sale_bonus_pct");
        // Both the experiment and the parameter must agree, so a player outside the experiment
        // never gets the mark, whatever the server sends for the row. The charm mark below works
        // the same way.
        row->isJackpotEligible = ExperimentWrapper::BuyPageProgressive::isInExperiment()
            && isOn(parameters, key + "_qualifies_for_buypage_pjp");
        row->isFreeCharmEligible =
            ExperimentWrapper::CharmWithPurchase::isInExperiment() && isOn(parameters, key + "_qualifies_for_charms");
        row->isBestValue = isOn(parameters, key + "_best_value", "off");
        row->isMostPopular = isOn(parameters, key + "_most_popular", "off");
        row->perkPackage = parameters->getString(key + "_buff_key");
        newCreditPackages.push_back(std::move(row));
    }
}

void BRAQAction::populateAll(const Shared<JSON>& data)
{
    // Returns before the clear, so missing data leaves the deals of an earlier call in place.
    if (!data) {
        logWarning("BRAQAction::populateAll - No actions to add.");
        return;
    }
    all.clear();
    // The data has two levels: groups, then deals keyed by type number. The group's own name is
    // used only to reach its deals.
    for (const std::string& groupKey : data->getKeyList()) {
        const Shared<JSON> group = data->getJSON(groupKey);
        if (!group)
            continue;
        for (const std::string& typeKey : group->getKeyList()) {
            const Shared<JSON> definition = group->getJSON(typeKey);
            if (!definition || !definition->getBool("enabled"))
                continue;
            int number = 0;
            // The whole key has to be a number: "57" gives 57, while "57a" stops before the end
            // and an empty key gives an error, and both are skipped with a warning.
            const auto [end, error] = std::from_chars(typeKey.data(), typeKey.data() + typeKey.size(), number);
            if (error != std::errc() || end != typeKey.data() + typeKey.size()) {
                logWarning("BRAQAction::populateAll - The deal type is not a number: " + typeKey);
                continue;
            }
            auto action = makeShared<BRAQAction>(number, definition);
            // emplace does not overwrite, so when two groups define the same type the first one
            // read stays and the second is dropped with a warning.
            if (!all.emplace(action->type, action).second)
                logWarning("Duplicate BRAQAction type: " + enumName(action->type));
        }
    }
    // Each BRAQSale finds its deal in its constructor, so this has to wait until the table is
    // complete.
    BRAQSale::populateAll();
    setSaleNotification();
}

void BRAQAction::resetStaticClassData()
{
    all.clear();
}

// Null when the server sent no enabled deal of this type.
Shared<BRAQAction> BRAQAction::find(Type type)
{
    const auto found = all.find(type);
    return found == all.end() ? nullptr : found->second;
}

// Checks neither payments nor the window; BRAQSale::isActive tests the window each time it is
// asked.
Shared<BRAQAction> BRAQAction::findPopcornSale()
{
    return find(Type::MULTI_SKU_POPCORN_SALE_ANDROID);
}

Shared<BRAQAction> BRAQAction::findTargetedSale()
{
    return findActiveWhenPaid(Type::NEW_LOBBY_TARGETED_SALE_ANDROID);
}

// Unlike the targeted sale, this deal is returned outside its window too.
Shared<BRAQAction> BRAQAction::findOutOfCreditsDialog()
{
    return findWhenPaid(Type::NEW_OOC_ANDROID);
}

Shared<BRAQAction> BRAQAction::findOutOfCreditsThreeDialog()
{
    return findWhenPaid(Type::OOC_THREE_ANDROID);
}

// The experiment chooses between types 77 and 57. The deal comes back whatever its window, since
// the page needs its package rows even when no sale is running.
Shared<BRAQAction> BRAQAction::findBuyCreditsDialog()
{
    return findWhenPaid(ExperimentWrapper::BuyPageVersionThree::isInExperiment() ? Type::BUY_PAGE_V3_ANDROID
                                                                                 : Type::MULTI_SKU_BUY_PAGE_ANDROID);
}

// Outside the window the answer is 0, although the deal keeps its maxBonusSalePercent.
int BRAQAction::findBuyCreditsSalePercentage()
{
    const Shared<BRAQAction> action = findBuyCreditsDialog();
    return isWindowActive(action) ? action->maxBonusSalePercent : 0;
}

int BRAQAction::findBuyCreditsMultiplier()
{
    const Shared<BRAQAction> action = findBuyCreditsDialog();
    return isWindowActive(action) ? action->bonusSaleMultiplier : 1;
}

Shared<BRAQAction> BRAQAction::findHappyHourSale()
{
    return findActiveWhenPaid(Type::HAPPY_HOUR_SALE_ANDROID);
}

Shared<BRAQAction> BRAQAction::findPayerReactivationSale()
{
    return findWhenPaid(Type::PAYER_REACTIVATION_SALE_ANDROID);
}

Shared<BRAQAction> BRAQAction::findVipSale()
{
    return findActiveWhenPaid(Type::VIP_SALE_ANDROID);
}

// An open window is not enough: at least one row must also have a percentage above 0.
bool BRAQAction::isSaleActive()
{
    return paymentsEnabled() && findBuyCreditsSalePercentage() > 0;
}

void BRAQAction::setSaleNotification()
{
    // Does nothing while there is no overlay or top bar, so it can be called from populateAll and
    // from timers at any moment.
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->setupSaleNotification();
}

// A running buy page sale rules out free charms, even inside the charm window, so the two offers
// never show together.
bool BRAQAction::isFreeCharmsActive() const
{
    if (isSaleActive() || !ExperimentWrapper::CharmWithPurchase::isInExperiment())
        return false;
    return freeCharmTimer && freeCharmTimer->isActive();
}

} // namespace casino
