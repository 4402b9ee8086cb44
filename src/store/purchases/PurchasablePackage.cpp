/*
 * Keeps the catalogue of credit packages, computes their bonuses and starts their purchase.
 * populateAll turns the server's list into packages through create, which links each one to its
 * store items and files it by name and by id; the lookups refuse to answer until that has happened
 * once. makePurchase runs purchaseRoutine, which may first refresh the VIP status, then checks
 * that the player may pay, and hands the new store item to NewEconomyManager. A package without
 * that item stays in the catalogue but cannot be bought.
 */
#include "store/purchases/PurchasablePackage.h"
#include "services/experiments/ExperimentLinks.h"
#include "services/experiments/ExperimentWrapper.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "economy/model/Item.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/net/ExternalLinks.h"
#include "platform/routines/RoutineRunner.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/iap/PurchasableItem.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "server/actions/NetworkAction.h"
#include "services/identity/SocialMember.h"
#include "store/EconomyManager.h"
#include "store/NewEconomyManager.h"
#include "store/purchases/BonusShare.h"
#include "store/vip/LinkedVipProgram.h"
#include "store/vip/VIPLevel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace casino {

namespace {

// Both maps share the same package objects, here by key name and below by id, so they have to be
// filled and emptied together.
OrderedMap<std::string, Shared<PurchasablePackage>> all;
OrderedMap<int, Shared<PurchasablePackage>> allById;
// Shared between populateAll, which starts and closes the text, and create, which adds one entry
// for each package.
std::string logBuilder;

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

void notAllowedAnswered(Shared<Dict> answer)
{
    // "1" stands for the first option, the support button of showPurchaseNotAllowedDialog. Other
    // answers need no action here.
    if (answer->getWithDefault(D::ANSWER, "") == "1")
        ExternalLinks::open(Glb::HELP_LINK_SUPPORT);
}

/// Shows the offers of the player's new VIP level in the dialog that was open.
struct OfferRefresh : Counted {
    void answered(Shared<Dict> answer)
    {
        // There may have been no dialog open when the purchase was tried. Otherwise a second init
        // rebuilds it for the current level.
        if (dialog)
            dialog->init();
    }
    Ref<DialogBase> dialog;
};

} // namespace

REGISTER_RESET(PurchasablePackage);

namespace {

void forgetPackages()
{
    PurchasablePackage::resetStaticClassData();
    // The reset empties the maps but leaves this flag alone, so shutdown clears it here.
    PurchasablePackage::initialized = false;
}

} // namespace

REGISTER_SHUTDOWN(forgetPackages);

void PurchasablePackage::resetStaticClassData()
{
    all = {};
    allById = {};
}

Shared<PurchasablePackage> PurchasablePackage::create(const Shared<JSON>& data)
{
    const auto package = makeShared<PurchasablePackage>();
    package->id = data->getInt("id", -1);
    package->keyName = data->getString("key_name");
    package->priceTier = data->getInt("dollar_cost");
    package->creditsRewarded = data->getInt("package_coins");
    package->isActive = data->getBool("is_active", true);
    package->zItem = EconomyManager::getQorvexEconomyItemByPackageName(package->keyName);
    package->newZItem = NewEconomyManager::getQorvexEconomyItemByPackageName(package->keyName);

    // The new store item supplies the price text and currency as the store gives them.
    if (const auto& item = package->newZItem) {
        package->priceLocalized = item->DisplayPrice;
        package->currencyCode = item->Currency;
        if (Data::debugEconomy())
            logInfo(formatText("PurchaseablePackage - Added package: {0} SKU: {1}", package->keyName, item->GameSkuId));
    } else {
        // With no store item the price is guessed from the tier, a cent below the whole dollar:
        // tier 5 gives "$4.99". Tier 0 gives a negative price, so the text stays empty.
        const float price = static_cast<float>(package->priceTier) - 0.01f;
        if (price > 0)
            package->priceLocalized = "$" + toText(price, "n2");
        if (Data::debugEconomy())
            logWarning("PurchaseablePackage - Failed to find store item for: " + package->keyName);
    }

    all.set(package->keyName, package);
    // Packages that arrive without an id all use the key -1 here, so look those up by name
    // instead.
    allById.set(package->id, package);
    logBuilder += formatText("[package_name={0}][price_tier={1}][price_localized={2}][currency_code={3}]",
        package->keyName, package->priceTier, package->priceLocalized, package->currencyCode);
    return package;
}

void PurchasablePackage::populateAll(const List<Shared<JSON>>& data)
{
    // Assigned rather than appended, so the log covers this batch alone.
    logBuilder = "[log_name=purchasablePackageLog][packages={";
    for (const Shared<JSON>& item : data) {
        logBuilder += "{";
        create(item);
        logBuilder += "},";
    }
    logBuilder += "}]";
    // Set even when the list was empty: it says that the catalogue was loaded, not that it holds
    // anything.
    initialized = true;
    if (Glb::serverLogPurchasablePackages) {
        logInfo("purchasable package log: " + logBuilder);
        Server::sendLogInfo("Economy_PopulatePackages", logBuilder);
    }
}

bool PurchasablePackage::checkInitialized()
{
    // Reading too early is logged as an error, and the callers then answer with null or 0 instead
    // of searching.
    if (!initialized)
        logError("Attempting to read PurchasablePackage item before initialization.");
    return initialized;
}

Shared<PurchasablePackage> PurchasablePackage::find(const std::string& keyName)
{
    return checkInitialized() ? all.valueOr(keyName) : nullptr;
}

Shared<PurchasablePackage> PurchasablePackage::findByPriceTier(int priceTier)
{
    if (!checkInitialized())
        return nullptr;
    for (const auto& [key, package] : all) {
        // Packages without a new store item are passed over, since purchaseRoutine could not buy
        // them. Among several of one tier, the first in the map's order wins.
        if (package->newZItem && package->priceTier == priceTier)
            return package;
    }
    return nullptr;
}

List<Shared<PurchasablePackage>> PurchasablePackage::getAll()
{
    // Has no check for loading: before populateAll the list is simply empty. It also includes
    // packages that have no store item.
    return all.values();
}

Shared<PurchasablePackage> PurchasablePackage::findByID(int id)
{
    return checkInitialized() ? allById.valueOr(id) : nullptr;
}

float PurchasablePackage::findUSDByAmount(int credits)
{
    if (!checkInitialized())
        return 0;
    for (const auto& [key, package] : all) {
        if (package->newZItem && package->creditsRewarded == credits)
            return static_cast<float>(package->newZItem->PriceAmount.toDouble());
    }
    // 0 means that no package with a store item gives exactly this many credits, or that the
    // catalogue is not loaded yet.
    return 0;
}

Shared<PurchasablePackage> PurchasablePackage::getBySku(const std::string& sku)
{
    if (!checkInitialized())
        return nullptr;
    for (const auto& [key, package] : all) {
        // Matches the text SKU of the older store item; getNewBySku matches the numeric id of the
        // new one. Both log an error when nothing fits, which find does not.
        if (package->zItem && package->zItem->Sku == sku)
            return package;
    }
    logError("Could not find reference to PurchasablePackage item: " + sku);
    return nullptr;
}

Shared<PurchasablePackage> PurchasablePackage::getNewBySku(int sku)
{
    if (!checkInitialized())
        return nullptr;
    for (const auto& [key, package] : all) {
        if (package->newZItem && package->newZItem->GameSkuId == sku)
            return package;
    }
    logError("Could not find reference to PurchasablePackage item: " + std::to_string(sku));
    return nullptr;
}

int64_t PurchasablePackage::bonusCredits(int bonusPercent, bool isBuyPage, int bonusSalePercent) const
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    const Shared<VIPLevel> level = player ? VIPLevel::find(player->vipNewLevel) : nullptr;
    // Without a player or a known VIP level the whole bonus is 0, the general and sale parts
    // included, and totalCredits falls back to the package's own credits.
    if (!level)
        return 0;
    const int64_t base = creditsRewarded;
    // base × v × (1 + b), with v and b in percent.
    const int64_t bonus = bonusShare(base, bonusPercent, 100)
        + bonusShare(base, int64_t{level->purchaseBonusPct} * (100 + bonusPercent), 10'000);
    // The sale is taken on everything before it, the base included. For 1000 credits with 10
    // percent general, 20 percent VIP and 50 percent sale: 100 + 220 = 320, then 50 percent of
    // 1320 adds 660, so the bonus is 980.
    return bonus + bonusShare(bonus + base, bonusSalePercent, 100);
}

int64_t PurchasablePackage::totalCredits(int bonusPercent, bool isBuyPage, int bonusSalePercent) const
{
    return creditsRewarded + bonusCredits(bonusPercent, isBuyPage, bonusSalePercent);
}

// Raises a written price by a percentage without knowing its currency or format. For "$4.99" and
// 50, the prefix is "$", the digits form 499, the scaled number is 748.5 rounded down to 748, and
// the point goes back two places from the end: "$7.48".
std::string PurchasablePackage::modifyPrice(const std::string& price, int bonus)
{
    const auto first = std::find_if(price.begin(), price.end(), isDigit);
    // A bonus below 1, or a text with no digit in it, leaves the price as it came.
    if (bonus < 1 || first == price.end())
        return price;
    // base() of the reverse iterator points just past the last digit, so the suffix starts there.
    // A digit is sure to exist, because the search above found one.
    const auto last = std::find_if(price.rbegin(), price.rend(), isDigit).base();
    const std::string prefix(price.begin(), first);
    const std::string suffix(last, price.end());
    const std::string middle(first, last);

    // The separators keep their distance from the end, so that "4,99 €" stays in the same shape.
    std::string digits;
    List<std::pair<size_t, char>> separators;
    for (size_t fromEnd = 0; fromEnd < middle.size(); ++fromEnd) {
        const char c = middle[middle.size() - 1 - fromEnd];
        if (isDigit(c))
            digits.insert(digits.begin(), c);
        else
            separators.push_back({fromEnd, c});
    }
    const int number = tryParseInt(digits).value_or(0);
    const auto scaled = static_cast<int64_t>(std::floor(static_cast<float>(number) * ((bonus + 100) / 100.0f)));
    std::string text = std::to_string(scaled);
    // Goes from the rightmost separator to the left, since each distance counts the separators to
    // its right, which must be back in place by then. Doubling "1,299.00" gives 259800, then
    // "2598.00", then "2,598.00". The min keeps the position inside a text that is shorter than
    // the distance.
    for (const auto& [fromEnd, separator] : separators)
        text.insert(text.size() - std::min(fromEnd, text.size()), 1, separator);
    return prefix + text + suffix;
}

void PurchasablePackage::makePurchase(int bonusPercent, int reBuy, bool isMultiplierPurchase,
    int buyCreditsPagePackageIndex, const std::string& packageClass, int saleBonusPercent, const std::string& buffKey,
    const std::string& transactionName)
{
    // Runs on the shared runner rather than on a dialog, so closing the dialog does not stop the
    // purchase. The call returns at once, before anything has been bought.
    RoutineRunner::instance()->StartCoroutine(
        purchaseRoutine(bonusPercent, reBuy, isMultiplierPurchase, buyCreditsPagePackageIndex, packageClass,
            saleBonusPercent, buffKey, transactionName.empty() ? "purchase-package-" + keyName : transactionName));
}

void PurchasablePackage::makeRainyDayPurchase()
{
    makePurchase(0, NewEconomyManager::REBUY_NONE, false, -1, "RainyDayPackage", 0, {});
}

// The strings are taken by value because the routine can pause and outlive the call that passed
// them; references could be left dangling after the first wait.
Routine PurchasablePackage::purchaseRoutine(int bonusPercent, int reBuy, bool isMultiplierPurchase,
    int buyCreditsPagePackageIndex, std::string packageClass, int saleBonusPercent, std::string buffKey,
    std::string transactionName)
{
    const Shared<SlotsPlayer> player = SlotsPlayer::instance();
    if (LinkedVipProgram::isEligible() && LinkedVipProgram::isConnected) {
        // The request is queued and the batch is waited for, so that the level compared below is
        // the one the server has just sent.
        NetworkAction::getVipStatus();
        co_yield RoutineRunner::instance()->StartCoroutine(ServerAction::waitForActionBatch());
        // The offers on screen were worked out with the player's VIP level, so after a drop they
        // would promise too much. The purchase is given up, and the dialog is rebuilt once the
        // player has answered.
        if (player->vipNewLevel < LinkedVipProgram::previousNetworkLevel) {
            logError(
                "PurchasablePackage -- makePurchase -- network_level doesn't match the client vip level, reloading "
                "dialog");
            // This local goes away at co_return, long before the player answers, so the callback
            // has to hold on to it.
            const auto refresh = makeShared<OfferRefresh>();
            // Taken before the message is shown, while the current dialog is still the one with
            // the offers.
            refresh->dialog = Dialog::current();
            GenericDialog::showDialog(
                Dict::create(D::TITLE, Localize::text("actions_error_title"), D::MESSAGE,
                    Localize::text("vip_level_changed_offers"), D::OPTION1, Localize::text("ok"), D::CALLBACK,
                    DialogBase::AnswerDelegate(refresh, &OfferRefresh::answered).held()),
                true);
            co_return;
        }
    }
    // Checked before the transaction begins, so a blocked player leaves no open transaction
    // behind.
    if (!player->allowedPayments) {
        showPurchaseNotAllowedDialog();
        co_return;
    }

    Crittercism::BeginTransaction(transactionName);
    if (newZItem) {
        // The transaction stays open here and its name goes along with the purchase. On the path
        // below, where there is nothing to buy, it is failed at once.
        NewEconomyManager::startPurchase(newZItem, transactionName, bonusPercent, {}, reBuy, isMultiplierPurchase,
            buyCreditsPagePackageIndex, packageClass, saleBonusPercent, buffKey);
        co_return;
    }
    logError(formatText("PurchaseablePackage Error - Cannot purchase, credits package not found: {0}", keyName));
    Crittercism::FailTransaction(transactionName);
    GenericDialog::showDialog(
        Dict::create(D::TITLE, Localize::text("error"), D::MESSAGE, Localize::text("error_failed_to_send_actions")),
        true);
}

void PurchasablePackage::showPurchaseNotAllowedDialog()
{
    logError("Player is prohibited from purchasing.");
    const auto args = Dict::create(D::TITLE, Localize::toTitle(Localize::textOr("access_denied", "Access Denied")));
    // The player's id is added on lines of its own, so that it can be quoted to customer support.
    args->merge(D::MESSAGE,
        Localize::textOr("access_denied_purchase_cs",
            "This account is currently blocked from making purchases. Please contact customer support.")
            + "\n\nQID " + SlotsPlayer::instance()->socialMember->qId);
    // Support has to stay the first option, because notAllowedAnswered opens the help page on the
    // answer "1".
    args->merge(D::OPTION1, Localize::textOr("help_support_button", "Support"));
    args->merge(D::OPTION2, Localize::textOr("ok", "Ok"));
    args->merge(D::CALLBACK, DialogBase::AnswerDelegate(&notAllowedAnswered));
    GenericDialog::showDialog(args, true);
}

// Passes straight to find, so a call before the catalogue is loaded logs an error and returns null
// here too.
Shared<PurchasablePackage> ExperimentLinks::packageNamed(const std::string& keyName)
{
    return PurchasablePackage::find(keyName);
}

} // namespace casino
