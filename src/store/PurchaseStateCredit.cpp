#include "store/PurchaseState.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CreditLedger.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "sdk/analytics/UAWrapper.h"
#include "server/Server.h"
#include "server/ServerAction.h"
#include "store/purchases/BuyCreditsConfirmationDialog.h"
#include "store/purchases/PurchasablePackage.h"
#include "store/sales/RainyDay.h"
#include "store/sales/RainyDayBuyConfirmDialog.h"
#include "store/sales/StarterDialog.h"

namespace casino {

namespace {

constexpr const char* RAINY_DAY_EVENT = "rainy_day_purchased";

/// What the server's purchase event says, with the defaults of absent fields.
struct PurchaseEvent {
    explicit PurchaseEvent(const JSON& data)
        : type(data.getString("type"))
        , eventId(data.getString("event"))
        , credits(data.getInt("credits"))
        , vipPoints(data.getInt("vip_points"))
        , vipCredits(data.getInt("vip_credits"))
        , hasServerTotal(data.hasKey("player_total_credits"))
        , serverTotal(data.getLong("player_total_credits"))
        , premiumCredits(data.getLong("premium_credits"))
        , gameKey(data.getString("game_key"))
        , packageKey(data.getString("popcorn_package_key_name"))
        , feature(data.getString("feature"))
        , xpromoTarget(data.getString("xpromo_target"))
        , bonusPercent(data.getInt("bonus_pct"))
        , saleBonusPercent(data.getInt("sale_bonus_pct"))
        , vipBonusPercent(data.getInt("vip_bonus_pct"))
        , transactionId(data.getString("transaction_id"))
        , receiptId(data.getString("receipt_id"))
        , receiptSignature(data.getString("receipt_sig"))
        , currency(data.getString("currency", "USD"))
        , amount(data.getFloat("amount"))
        , itemKey(data.getString("item_key", packageKey))
    {
    }

    std::string type;
    std::string eventId;
    int credits;
    int vipPoints;
    int vipCredits;
    bool hasServerTotal;
    int64_t serverTotal;
    int64_t premiumCredits;
    std::string gameKey;
    std::string packageKey;
    std::string feature;
    std::string xpromoTarget;
    int bonusPercent;
    int saleBonusPercent;
    int vipBonusPercent;
    std::string transactionId;
    std::string receiptId;
    std::string receiptSignature;
    std::string currency;
    float amount;
    std::string itemKey;
};

void noteCrossPromotionUnlock(const PurchaseEvent& event)
{
    if (event.feature != "xpromo" || event.xpromoTarget.empty())
        return;
    const Shared<LobbyGame> game = LobbyGame::find(event.gameKey);
    if (game && LobbyGame::skuGameUnlock && LobbyGame::skuGameUnlock != game)
        logError("SKU Game Unlock: " + event.gameKey + " from server is different than "
            + LobbyGame::skuGameUnlock->keyName + " in client.");
    LobbyGame::skuGameUnlock = game;
}

/// Asks the dialog that started the purchase whether this manager shall credit it, and closes that dialog if so.
bool shouldCredit(const Ref<DialogBase>& clickedDialog, const Shared<JSON>& data)
{
    bool credit = true;
    if (const Ref<DialogBase> dialog = clickedDialog) {
        credit = dialog->purchaseSucceeded(data);
        if (credit)
            Dialog::close(dialog);
    }
    return credit;
}

/// Adds the purchase, as the server's total says it stands against the balance that the client expects of it.
void addCredits(const PurchaseEvent& event, const std::string& mismatchError)
{
    const Shared<PlayerResource> credits = SlotsPlayer::instance()->credits;
    // Without the server's total there is nothing to correct against, and reading it as 0 would wipe the balance.
    const CreditLedger::Grant grant = event.hasServerTotal
        ? CreditLedger::grantOf(event.credits, event.serverTotal, credits->amount)
        : CreditLedger::Grant{event.credits, false};
    if (grant.isMismatch)
        logError(mismatchError);
    credits->add(grant.credits, "purchase", true, false);
}

/// Both confirmations open over the waiting notice, which they find still up. Gives the arguments of the one that
/// stacks by them.
Shared<Dict> showConfirmation(const PurchaseEvent& event, const Shared<JSON>& data, std::string& packageKeyForLogs)
{
    if (event.type == RAINY_DAY_EVENT) {
        if (RainyDay::package)
            packageKeyForLogs = RainyDay::package->keyName;
        RainyDayBuyConfirmDialog::showDialog(event.credits, event.eventId);
        return nullptr;
    }
    const Shared<Dict> args = Dict::create(D::BONUS_CREDITS, int64_t{event.vipCredits}, D::TOTAL_CREDITS,
        int64_t{event.credits}, D::PACKAGE_KEY, event.packageKey, D::VIP_POINTS, event.vipPoints, D::DATA, data,
        D::BASE_CREDITS, event.premiumCredits, D::BONUS_PERCENT, event.bonusPercent, D::SALE_BONUS_PERCENT,
        event.saleBonusPercent, D::VIP_BONUS_PERCENT, event.vipBonusPercent, D::STACK, true);
    BuyCreditsConfirmationDialog::showDialog(args);
    return args;
}

/// The longest that the waiting notice stays for a confirmation that does not come over it, such as one whose
/// creation failed; it then leaves as any notice does.
constexpr float LONGEST_WAIT_FOR_CONFIRMATION_SECONDS = 5;

/// Closes the waiting notice once the confirmation stands over it, hidden, so that the dim and a dialog hold from the
/// one to the other: closed first, the notice slid out and the dim faded before the confirmation came, and for a
/// moment the player saw the bare lobby. The confirmation then stacks no more, so that the offer it hands its
/// arguments on to queues behind what waits.
Routine closeOnceCovered(Ref<DialogBase> notice, Shared<Dict> confirmation)
{
    float waited = 0;
    while (notice) {
        // Covered, it goes as the confirmation opens, while that takes no taps yet.
        const bool isCovered = Dialog::current() != notice;
        if (isCovered || (!Dialog::isAnimating() && waited > LONGEST_WAIT_FOR_CONFIRMATION_SECONDS)) {
            if (confirmation)
                confirmation->set(D::STACK, false);
            Dialog::close(notice);
            co_return;
        }
        if (!isCovered)
            waited += Time::delta();
        co_yield nullptr;
    }
}

} // namespace

void PurchaseState::credit(const Shared<JSON>& data, const std::string& mismatchError)
{
    ServerAction::clearFastUpdateMode();
    if (!data) {
        logError("EconomyManager.creditPurchase() callback called with no data!");
        return;
    }
    const PurchaseEvent event(*data);
    noteCrossPromotionUnlock(event);
    if (!event.gameKey.empty()) {
        SlotsPlayer::unlockGame(event.eventId, event.gameKey);
        return;
    }

    _purchaseInProgress = false;
    const bool isConfirmed = shouldCredit(clickedDialog, data) && event.credits > 0;
    // What is on top goes with the credit: the waiting notice, or the notice that the store took long, or after a
    // restart whatever shows. The waiting notice of this purchase stays until its confirmation covers it.
    const Ref<DialogBase> notice = isConfirmed ? openWaitingNotice() : nullptr;
    if (!notice && Dialog::isShowing())
        Dialog::close();
    waitingNotice = nullptr;
    if (event.vipPoints > 0)
        SlotsPlayer::instance()->addVIPPoints(event.vipPoints);
    std::string packageKeyForLogs = event.itemKey;
    Shared<Dict> confirmation;
    if (isConfirmed) {
        addCredits(event, mismatchError);
        confirmation = showConfirmation(event, data, packageKeyForLogs);
    }
    if (notice)
        RoutineRunner::instance()->StartCoroutine(closeOnceCovered(notice, confirmation));

    if (event.amount > 0)
        UAWrapper::Instance()->TrackPurchase(
            event.amount, event.currency, event.transactionId, event.receiptId, event.receiptSignature);
    count("credit_purchase", formatText("{0}", event.amount));
    if (purchasesFailedWaiting == 1)
        purchasesFailedWaiting = 0;

    if (Glb::serverLogPayments || Data::debugEconomy()) {
        const std::string summary =
            formatText("[package={0}] [credits={1}] [vip_points={2}] [vip_credits={3}] [base_credits={4}]",
                packageKeyForLogs, event.credits, event.vipPoints, event.vipCredits, event.premiumCredits);
        if (Glb::serverLogPayments)
            Server::sendLogInfo("PURCHASE", "[purchase_event=PURCHASE_COMPLETED] " + summary);
        if (Data::debugEconomy())
            logInfo("EconomyManager::creditPurchase - " + summary);
    }
    endTransactionPending();
    StarterDialog::didPurchase = true;
}

} // namespace casino
