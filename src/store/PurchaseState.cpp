/*
 * Keeps the state of one running purchase and moves it from start to end. mayStart checks the
 * guards, begin records the purchase and shows the waiting notice, and waitOneFrame counts the
 * time until the purchase ends or runs out of it. The flag _purchaseInProgress ties these
 * together: begin sets it, while the time-out and both endings clear it. A count of timed-out
 * purchases outlives the single purchase and decides whether the next one is preceded by a
 * warning.
 */
#include "store/PurchaseState.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/ServiceSession.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "services/identity/QdkManager.h"
#include "store/buypage/BuyCreditsTwiceDialog.h"
#include "store/purchases/BuyCreditsConfirmationDialog.h"

namespace casino {

namespace {

/// No frame may move the purchase's clock on by more than this, so that a stall does not time it out at once.
constexpr float LONGEST_FRAME_SECONDS = 1;

/// "game" of "https://game.localhost:8080/path".
std::string serverEnvironment(const std::string& url)
{
    std::string host = url;
    if (const size_t scheme = host.find("://"); scheme != std::string::npos)
        host = host.substr(scheme + 3);
    // Cuts at the first dot, colon or slash, so "localhost:8080/path" gives "localhost". If none
    // of them occurs, the whole text is kept.
    return host.substr(0, host.find_first_of(".:/"));
}

/// Answers the warning about a purchase that is still out.
struct PendingWarning : Counted {
    void answered(Shared<Dict> answer)
    {
        // Must rise before the restart: mayStart warns while the count is exactly 1, so without
        // this step the restart would bring up the same warning again. It rises on "no" as well,
        // so the next attempt goes through without asking.
        state->purchasesFailedWaiting++;
        if (answer->getWithDefault(D::ANSWER, "") == "1")
            restart(PurchaseState::Request{.transactionName = transactionName});
    }

    // A plain pointer, so the state must stay at its address until the player answers. The
    // manager's static purchase does, even when forgetAll assigns it anew.
    PurchaseState* state = nullptr;
    PurchaseState::Restart restart;
    std::string transactionName;
};

} // namespace

void PurchaseState::count(
    const std::string& phylum, const std::string& klass, const std::string& family, const std::string& genus)
{
    StatsManager::Instance()->LogCount("debug", "purchasing", phylum, klass, family, genus, 1);
}

void PurchaseState::showNotice(const std::string& titleKey, const std::string& messageKey, Shared<Dict> extra)
{
    const auto args = Dict::create(D::TITLE, Localize::text(titleKey), D::MESSAGE, Localize::text(messageKey));
    if (extra)
        args->merge(extra);
    GenericDialog::showDialog(args, true);
}

// The order of the guards matters. A running purchase is refused first and without a notice, so
// its own waiting notice is not disturbed. A missing item or a closed store comes next, so the
// player is not asked about a purchase that could not be made anyway.
bool PurchaseState::mayStart(bool hasItem, bool purchasesEnabled, const Request& request, const Restart& restart)
{
    if (_purchaseInProgress) {
        if (Data::debugEconomy())
            logWarning("EconomyManager::startPurchaseCoroutine - Purchase already in progress.");
        return false;
    }
    // Runs before the remaining guards, so the primed second purchase is replaced with none even
    // if this one is then refused.
    if (request.reBuy != REBUY_STAGE_ONE)
        BuyCreditsTwiceDialog::primeBuyTwice(nullptr, 0);
    if (!hasItem || !purchasesEnabled) {
        logError("EconomyManager::startPurchase - Invalid purchase setup.");
        Crittercism::FailTransaction(request.transactionName);
        showNotice("error", "products_failed");
        count("products_failed");
        return false;
    }
    // Just one time-out brings up the warning. At 0 there is nothing to warn of, and from 2 on the
    // purchase goes ahead.
    if (purchasesFailedWaiting == 1) {
        if (Data::debugEconomy())
            logWarning(formatText("EconomyManager::startPurchaseCoroutine - Already have {0} purchases waiting.",
                purchasesFailedWaiting));
        // A fresh purchase of the same item, without the offer's extras.
        const auto warning = makeShared<PendingWarning>();
        warning->state = this;
        warning->restart = restart;
        warning->transactionName = request.transactionName;
        showNotice("pending", "pending_purchase_warning",
            Dict::create(D::OPTION1, Localize::textUpper("yes"), D::OPTION2, Localize::textUpper("no"), D::CALLBACK,
                DialogBase::AnswerDelegate(warning, &PendingWarning::answered).held()));
        return false;
    }
    return true;
}

std::string PurchaseState::begin(
    const std::string& itemSku, double price, const std::string& itemName, const Request& request)
{
    purchaseTransactionPending = request.transactionName;
    Crittercism::SetTransactionValue(request.transactionName, static_cast<int>(price * 100));
    Crittercism::LeaveBreadcrumb(
        formatText("EconomyManager::startPurchaseCoroutine - Item: {0} Trans: {1} Bonus: {2} Unlock: {3} ReBuy: {4}",
            itemSku, request.transactionName, request.bonusPercent, request.gameToUnlock, request.reBuy));
    if (const Shared<SlotsPlayer> player = SlotsPlayer::instance())
        BuyCreditsConfirmationDialog::vipNewLevelForPurchase = player->vipNewLevel;
    // Must be read before the notice is shown, because the notice would then be the current
    // dialog. buildRef takes the tracking name from it, and the endings report back to it.
    clickedDialog = Dialog::current();
    // A new Dict for each purchase, kept so that findWaitingNotice can recognise the dialog that
    // carries it.
    waitingNotice = Dict::create(D::TITLE, Localize::text("purchasing"), D::MESSAGE,
        Localize::text("purchase_in_progress"), D::IS_WAITING, true);
    GenericDialog::showDialog(waitingNotice, true);
    _purchaseInProgress = true;
    purchaseTime = 0;
    count("init_purchase", itemName);
    buildRef(request);
    return JSON::createJsonString({}, refDict);
}

// Starts from an empty map, so that optional entries of the previous purchase, such as an unlocked
// game, do not slip into this one. It relies on clickedDialog being set already.
void PurchaseState::buildRef(const Request& request)
{
    refDict = {};
    // The buy pages and offers start purchases from an open dialog; any other start is told apart by this name.
    refDict.set("p", clickedDialog ? clickedDialog->economyTrackingName : "none");
    refDict.set("g", GameState::currentStateName());
    if (const auto& session = QdkManager::Instance()->Qsession())
        refDict.set("qid", session->Qid.ToString());
    if (request.reBuy == REBUY_STAGE_TWO)
        refDict.set("repurchase", "1");
    if (request.bonusPercent != 0)
        refDict.set("bonus_percent", std::to_string(request.bonusPercent));
    // Zero is a valid index here, and -1 stands for none. The bonus percentage above differs:
    // there 0 means that no entry is written.
    if (request.buyCreditsPagePackageIndex >= 0)
        refDict.set("buy_page_package_index", std::to_string(request.buyCreditsPagePackageIndex));
    refDict.set("buy_page_sale_bonus_pct", std::to_string(request.bonusSalePercent));
    refDict.set("server_env", serverEnvironment(Data::serverUrl));
    if (!request.gameToUnlock.empty())
        refDict.set("unlock_slot", request.gameToUnlock);
    if (request.isMultiplierPurchase)
        refDict.set("is_multiplier_purchase", "1");
    if (!request.packageClass.empty())
        refDict.set("class", request.packageClass);
    if (!request.buffKey.empty())
        refDict.set("buff_key", request.buffKey);
}

bool PurchaseState::waitOneFrame(float frameSeconds)
{
    // An event handler has ended the purchase since the last frame; returning false stops the
    // routine that calls this.
    if (!_purchaseInProgress)
        return false;
    // A stall of 45 seconds adds 1 to the clock, so the time-out counts frames that really ran and
    // not the time the game stood still.
    purchaseTime += std::min(frameSeconds, LONGEST_FRAME_SECONDS);
    if (purchaseTime <= PURCHASE_TIMEOUT_SECONDS)
        return true;

    logError("EconomyManager::Update - Purchase timed out.");
    _purchaseInProgress = false;
    ServerAction::clearFastUpdateMode();
    if (clickedDialog)
        clickedDialog->purchaseFailed();
    // Goes before the new notice, so the player is not left with a waiting dialog that has no
    // buttons beneath it.
    closeWaitingNotice();
    showNotice("payment_wait", "payment_long_time");
    count("purchase_wait");
    if (Glb::serverLogPayments)
        Server::sendLogInfo("PURCHASE", "[purchase_event=PURCHASE_TIMEOUT] Critical failure.");
    // The name is cleared after the failure is reported, so a cancellation that arrives late does
    // not end the same transaction again.
    if (!purchaseTransactionPending.empty()) {
        Crittercism::FailTransaction(purchaseTransactionPending);
        purchaseTransactionPending.clear();
    }
    // The store may still answer this purchase, so the next mayStart asks first when the count
    // goes from 0 to 1.
    purchasesFailedWaiting++;
    return false;
}

void PurchaseState::endWithFailure()
{
    _purchaseInProgress = false;
    if (clickedDialog)
        clickedDialog->purchaseFailed();
    // A purchase that the store reports again after a restart has no notice of its own: what is open stays.
    closeWaitingNotice();
}

// Unlike a failure, a cancellation also ends the pending analytics transaction.
void PurchaseState::endWithCancel()
{
    _purchaseInProgress = false;
    if (clickedDialog)
        clickedDialog->purchaseCancelled();
    // The waiting notice has no buttons, so it must go also when no dialog started the purchase.
    closeWaitingNotice();
    endTransactionPending();
}

void PurchaseState::closeWaitingNotice()
{
    if (const Ref<DialogBase> notice = findWaitingNotice())
        Dialog::close(notice);
    // Once forgotten, the notice cannot be found again, so a repeated call closes nothing.
    waitingNotice = nullptr;
}

Ref<DialogBase> PurchaseState::findWaitingNotice() const
{
    const Held<Dialog> stack = Dialog::instance();
    // Without a notice of its own the search must stop here, or a dialog without arguments could
    // match the null pointer.
    if (!waitingNotice || !stack)
        return nullptr;
    for (const Held<DialogBase>& dialog : stack->dialogStack) {
        // Compares the Dict itself and not its texts, so another purchase's notice with the same
        // wording does not match.
        if (dialog && dialog->dialogArgs == waitingNotice)
            return Ref<DialogBase>(dialog);
    }
    return nullptr;
}

// Gives nothing while another dialog covers the notice, although findWaitingNotice still finds it.
Ref<DialogBase> PurchaseState::openWaitingNotice() const
{
    const Ref<DialogBase> notice = findWaitingNotice();
    return notice && notice == Dialog::current() ? notice : nullptr;
}

// Clearing the name makes a second call do nothing, so a transaction is not ended twice.
void PurchaseState::endTransactionPending()
{
    if (!purchaseTransactionPending.empty()) {
        Crittercism::EndTransaction(purchaseTransactionPending);
        purchaseTransactionPending.clear();
    }
}

} // namespace casino
