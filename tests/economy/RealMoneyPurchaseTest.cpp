/*
 * Follows real money purchases from the screening request through the store and the grant to the
 * finish, and checks how prices are shown and which items are offered. The service's double keeps
 * each request until the test answers it, so the test decides when and in what order verdicts
 * arrive. Outcomes are read from the listener's text, the stored transactions and the queued
 * events. The manager, the store, the configuration and the device facts are shared objects, so a
 * changed setting has to be put back.
 */
#include "economy/core/EconomyManager.h"
#include "economy/store/PurchaseListeners.h"
#include "economy/store/SimulatedStoreFront.h"
#include "platform/device/Device.h"
#include "tests/economy/PurchaseTest.h"

#include <gtest/gtest.h>

namespace economy {
namespace {

/// The game as the host is: it finishes what it is handed itself, and also says that it took it.
class FinishingGame : public RecordingPurchaseListener {
public:
    // Finishes the purchase inside the callback and still answers true, which makes the caller
    // finish it a second time. That double finish is what this class is for.
    bool HandlePurchase(
        std::shared_ptr<RealMoneyPurchase> purchase, const std::string& digest, const AdditionalDetails& d) override
    {
        // Recorded before the purchase is finished, so that "handle" comes ahead of "finished" in
        // the text.
        RecordingPurchaseListener::HandlePurchase(purchase, digest, d);
        EconomyManager::GetInstance().FinishPurchase(purchase);
        return true;
    }
};

class RealMoneyPurchaseTest : public PurchaseTest {
public:
    EconomyManager& manager = EconomyManager::GetInstance();

    /// The screen requests on their way, oldest first.
    platform::List<FakeRemoteService::Call> screens() const { return service->of("ScreenIAPPurchase"); }
};

TEST_F(RealMoneyPurchaseTest, ARejectedScreenNeverReachesTheStore)
{
    manager.Purchase(bag, newJsonMap());
    ASSERT_EQ(screens().size(), 1u);
    // Compares the exact text, so the order of the keys counts too. A missing variant is sent as
    // null rather than left out, and amounts go as numbers, not as strings.
    EXPECT_EQ(JsonText::Write(screens().at(0).parameters),
        R"({"processor_sku":"example.coins_5","variant_code":null,"unit_price_currency_code":"USD",)"
        R"("unit_price_amount":4.99,"localized_unit_price_currency_code":"USD","localized_unit_price_amount":4.99})");
    service->succeed(screens().at(0), newJsonMap({{"reject", true}}));
    EXPECT_EQ(game->purchases, "error example.coins_5 10 Purchase was rejected by screening process;");
    // The store was not reached: no transaction was recorded, and the rejection shows only as an
    // error and an event.
    EXPECT_TRUE(storage.GetProcessedRealTransactions().empty());
    EXPECT_EQ(events(), "screen_on screen_rejected");
}

TEST_F(RealMoneyPurchaseTest, EachScreenAnswersItsOwnPurchase)
{
    // Two purchases screened at once: each verdict must reach the purchase it was asked for.
    auto other = bagOfCoins();
    other->Sku = "example.coins_10";
    manager.Purchase(bag, newJsonMap());
    manager.Purchase(other, newJsonMap());
    ASSERT_EQ(screens().size(), 2u);
    // Answered in reverse order on purpose. If the manager kept only the latest purchase being
    // screened, the verdicts would land on the wrong ones; here coins_10 passes and coins_5 is
    // rejected.
    service->succeed(screens().at(1), newJsonMap());
    service->succeed(screens().at(0), newJsonMap({{"reject", true}}));
    EXPECT_EQ(storage.GetProcessedRealTransactions().size(), 1u);
    EXPECT_EQ(
        std::dynamic_pointer_cast<RealMoneyPurchase>(storage.GetProcessedRealTransactions().at(0)->Purchase)->ItemSku,
        "example.coins_10");
    EXPECT_NE(game->purchases.find("error example.coins_5 10"), std::string::npos);
}

TEST_F(RealMoneyPurchaseTest, AFailedScreenLetsThePurchaseThroughAndDeveloperModeSkipsIt)
{
    manager.Purchase(bag, newJsonMap());
    // Only an explicit rejection holds a purchase back. A failed request counts as a pass, so a
    // service that is down does not stop sales.
    service->fail(screens().at(0), 500, "down");
    EXPECT_EQ(storage.GetProcessedRealTransactions().size(), 1u);

    EconomyConfiguration::GetInstance().SetDeveloperMode(true);
    manager.Purchase(bag, newJsonMap());
    // Switched off before the checks, because the configuration is shared and would stay in
    // developer mode for later tests.
    EconomyConfiguration::GetInstance().SetDeveloperMode(false);
    // Still the one request from the first purchase, while the transactions went from one to two:
    // the second purchase reached the store without being screened.
    EXPECT_EQ(screens().size(), 1u);
    EXPECT_EQ(storage.GetProcessedRealTransactions().size(), 2u);
    EXPECT_EQ(events(), "screen_on screen_timed_out_or_failed screen_off");

    auto noPrice = bagOfCoins();
    noPrice->LocalizedPrice = nullptr;
    // Price is still set on this item, so the localized price is required in its own right. Both
    // this and a null item are reported by an exception.
    EXPECT_THROW(manager.Purchase(noPrice, newJsonMap()), std::invalid_argument);
    EXPECT_THROW(manager.Purchase(nullptr, newJsonMap()), std::invalid_argument);
}

TEST_F(RealMoneyPurchaseTest, APurchaseIsFinishedOnceHoweverOftenTheGameFinishesIt)
{
    auto host = std::make_shared<FinishingGame>();
    EconomyManagerTestAccess::synced(host);
    auto& store = SimulatedStoreFront::GetInstance();
    // The store reports a payment, which sends a create request. The purchase is handed to the
    // game once that request is answered.
    store.CreatePurchase(paid("t1"), std::string("req-t1"));
    service->succeed(service->of("CreateIAPPurchase").at(0), created("t1", 500, 600, 5));
    // The host has finished it in its grant; the proxy then finishes it again for the answer true.
    manager.FinishPurchase(host->handled);
    // The purchase can be finished through its object or by its transaction identifier, and both
    // count as the same one. With the two finishes during the grant this makes four calls, yet one
    // request.
    manager.FinishPurchase(std::string("t1"));
    EXPECT_EQ(service->of("FinishIAPPurchase").size(), 1u);
    EXPECT_EQ(host->purchases, "handle t1 digest-1;finished t1;");
    service->succeed(service->of("FinishIAPPurchase").at(0));
    // By now the service has confirmed the finish, and a further call still sends nothing.
    manager.FinishPurchase(host->handled);
    EXPECT_EQ(service->of("FinishIAPPurchase").size(), 1u);
    EXPECT_EQ(statusOf("t1"), TransactionStatus::Reconciled);
}

TEST_F(RealMoneyPurchaseTest, WithDuplicateHandlingTheFirstFinishIsHeldBack)
{
    // Set before the purchase is made, so that the setting is in force when the game first
    // finishes it.
    config({{"duplicate_handle_iap", "true"}});
    SimulatedStoreFront::GetInstance().CreatePurchase(paid("t2"), std::string("req-t2"));
    service->succeed(service->of("CreateIAPPurchase").at(0), created("t2", 500, 600, 5));
    manager.FinishPurchase(game->handled);
    // The first finish leaves the status at Processed and the second moves it to Finished and
    // sends the request. It does not go on to Reconciled, because this test leaves that request
    // unanswered.
    EXPECT_EQ(statusOf("t2"), TransactionStatus::Processed);
    manager.FinishPurchase(game->handled);
    EXPECT_EQ(statusOf("t2"), TransactionStatus::Finished);
    EXPECT_EQ(service->of("FinishIAPPurchase").size(), 1u);
}

TEST_F(RealMoneyPurchaseTest, PricesAreWrittenInTheStoresOwnWords)
{
    platform::DeviceFacts& facts = platform::Device::facts();
    // The facts are a shared reference, so the locale is saved here and put back after the checks.
    // They use EXPECT and not ASSERT, since a failed ASSERT would leave the test before the locale
    // is restored.
    const std::string locale = facts.localeCode;
    const auto price = [](const char* amount) { return sdk::Decimal::parse(amount); };
    facts.localeCode = "en_US";
    // A known currency is written in its own locale whatever the device's: a comma, a no-break
    // space and the sign at the end, even under en_US.
    EXPECT_EQ(manager.GetPriceInStoreLocale(price("4.99"), "EUR"), "4,99\u00A0€");
    // The currency code is matched without regard to case.
    EXPECT_EQ(manager.GetPriceInStoreLocale(price("4.99"), "usd"), "$4.99");
    // A currency without a locale of its own gets its code in front and the device's number
    // format, so the same amount reads "XYZ 4.99" here and "XYZ 4,99" under fr_FR.
    EXPECT_EQ(manager.GetPriceInStoreLocale(price("4.99"), "XYZ"), "XYZ 4.99");
    EXPECT_EQ(manager.GetPriceInStoreLocale(price("1234.5"), "GBP"), "£1,234.50");
    facts.localeCode = "fr_FR";
    EXPECT_EQ(manager.GetPriceInStoreLocale(price("4.99"), "EUR"), "4,99\u00A0€");
    EXPECT_EQ(manager.GetPriceInStoreLocale(price("4.99"), "XYZ"), "XYZ 4,99");
    facts.localeCode = locale;

    // Indian grouping takes the last three digits and then pairs, so 100000 becomes 1,00,000 while
    // 99999 looks the same as in English. No decimals are shown, which turns 4.99 into 5.
    EXPECT_EQ(EconomyManager::FormatPrice("hi-IN", price("100000")), "Rs. 1,00,000");
    EXPECT_EQ(EconomyManager::FormatPrice("hi-IN", price("99999")), "Rs. 99,999");
    EXPECT_EQ(EconomyManager::FormatPrice("hi-IN", price("4.99")), "Rs. 5");
    EXPECT_EQ(EconomyManager::FormatPrice("ja-JP", price("500")), "¥500");
    // The amount is rounded, not cut off, to two decimals; cutting would show $0.99.
    EXPECT_EQ(EconomyManager::FormatPrice("en-US", price("0.995")), "$1.00");
    EXPECT_EQ(EconomyManager::CURRENCY_TO_LOCALE_MAP.count(), 24);
    EXPECT_EQ(*EconomyManager::CURRENCY_TO_LOCALE_MAP.find("IDR"), "in-ID");

    auto displayed = std::make_shared<Price>(price("4.99"), std::string("USD"), true);
    displayed->DisplayPrice = "US$4.99";
    // A display price that is already set is returned as it stands; formatting the value would
    // have given "$4.99".
    EXPECT_EQ(manager.GetPriceInStoreLocale(displayed), "US$4.99");
}

TEST_F(RealMoneyPurchaseTest, AnItemIsOfferedUnlessEveryGoodItGrantsIsDurableAndHeld)
{
    // The hat is durable and the cake is not, which is the only difference that matters to the
    // cases below.
    storage.UpdateGoods(
        {std::make_shared<Good>(std::string("hat"), std::string("Hat"), nullptr, true, std::string("wear"), false),
            std::make_shared<Good>(
                std::string("cake"), std::string("Cake"), nullptr, false, std::string("food"), false)},
        true, platform::DateTime(2026, 1, 1));
    const auto granting = [](std::initializer_list<const char*> goods) {
        auto item = bagOfCoins();
        // The coins are taken out so that the goods alone decide the answer.
        item->Adjustments.clear();
        for (const char* good : goods)
            item->Adjustments.push_back(
                std::make_shared<AccountAdjustmentRecord>(AccountAdjustmentRecordType::GrantGood, good, 1));
        return item;
    };
    // An item without goods is offered, so having nothing left to own does not count as owning it
    // all. The hat alone is held back; adding the cake, which can be bought again, brings the
    // offer back, and a good that the storage does not know never blocks one.
    EXPECT_TRUE(manager.ShouldOfferForPurchase(granting({})));
    EXPECT_FALSE(manager.ShouldOfferForPurchase(granting({"hat"})));
    EXPECT_TRUE(manager.ShouldOfferForPurchase(granting({"hat", "cake"})));
    EXPECT_TRUE(manager.ShouldOfferForPurchase(granting({"unknown"})));
    // With the inventory emptied the hat is no longer held, so the same item is offered again.
    storage.SetInventory({});
    EXPECT_TRUE(manager.ShouldOfferForPurchase(granting({"hat"})));
}

} // namespace
} // namespace economy
