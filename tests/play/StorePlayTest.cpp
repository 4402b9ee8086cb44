/*
 * Buys one product from the lobby through the purchase library and follows it until the store no
 * longer counts it as owned. The purchase runs as an engine coroutine while the test taps the
 * store's sheet, and its result comes back through the completion event. That transaction is then
 * handed to FinishTransaction, which must come last because it needs the completed one.
 */
#include "platform/device/StoreBilling.h"
#include "platform/device/StoreSheet.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchasePackage.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/iap/Transaction.h"
#include "sdk/tasks/QTaskExtensions.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class StorePlayTest : public GameTest {
public:
    static std::shared_ptr<iap::IInAppPurchase> library()
    {
        return iap::InAppPurchasePackage::instance()->InAppPurchase();
    }

    // An unknown id gives an empty item and so false; a listed item counts only once its StoreInfo
    // is there.
    static bool storeKnows(const std::string& productId)
    {
        const auto item = library()->PurchasableItemsByProductId().valueOr(productId);
        return item && item->StoreInfo;
    }
};

TEST_F(StorePlayTest, ThePlayerBuysOnTheStoresSheetAndTheBackEndValidatesIt)
{
    startToLobby();
    const std::string productId = "example.luckyreels.coins_5";
    waitFor("the store and its products", [&] { return library()->IsInitialized() && storeKnows(productId); });
    EXPECT_EQ(library()->PurchasableItemsByProductId().valueOr(productId)->DisplayPrice, "$4.99");

    std::vector<iap::TransactionPtr> completed;
    // Listening begins before the purchase does, so its completion cannot be missed.
    const sdk::Subscription listening = library()->AddOnPurchaseCompleted(
        [&](const iap::TransactionEventArgs& args) { completed.push_back(args.Transaction); });
    sdk::QTaskExtensions::RunEngineCoroutine(
        library()->Purchase(library()->PurchasableItemsByProductId().valueOr(productId)));
    waitFor("the store's sheet", [] { return static_cast<bool>(platform::StoreSheet::shown()); });
    screenshot("store_sheet_over_lobby.png");
    tap("store_sheet/Buy");
    waitFor("the validated purchase", [&] { return !completed.empty(); });
    EXPECT_EQ(completed[0]->State, iap::Transaction::TransactionState::Completed);
    // The item carries the short id, while the lookups by product use the full one.
    EXPECT_EQ(completed[0]->PurchasableItem->Id, "coins_5");

    sdk::QTaskExtensions::RunEngineCoroutine(library()->FinishTransaction(completed[0]));
    waitFor("the purchase to be consumed", [&] { return !platform::StoreBilling::current().owns(productId); });
}

} // namespace
} // namespace casino
