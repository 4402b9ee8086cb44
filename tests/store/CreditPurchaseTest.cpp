/*
 * Hands purchase announcements straight to NewEconomyManager, with no store sheet, and checks what
 * they do to the player's balance, points and dialogs. Each announcement is built against the
 * balance of the moment, so the tests compare differences and do not depend on the starting
 * credits. They cover a total that fits, one that does not, one that includes an uncollected
 * prize, and announcements without a total or without credits.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/CreditLedger.h"
#include "core/data/PlayerResource.h"
#include "core/data/UncollectedPrizes.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "server/Server.h"
#include "services/RateMe.h"
#include "store/NewEconomyManager.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

class CreditPurchaseTest : public GameTest {
public:
    // Runs before each test's body, so the player exists and no start-up dialog can be mistaken
    // for the confirmation.
    CreditPurchaseTest()
    {
        startToLobby();
        closeDialogs();
    }

    static Shared<PlayerResource> credits() { return SlotsPlayer::instance()->credits; }

    /// An announcement of 500 credits, with the server's total as the player's balance plus `serverExtra`.
    static std::string purchaseEvent(int64_t serverExtra)
    {
        // The total is worked out at the time of the call, so the text has to be built before the
        // balance changes.
        return R"({"type": "popcorn_purchased", "event": "ev1", "credits": 500, "vip_points": 300,
            "popcorn_package_key_name": "coins_5", "player_total_credits": )"
            + std::to_string(credits()->amount + serverExtra) + "}";
    }
};

TEST_F(CreditPurchaseTest, TheBalanceIsBroughtToTheServersTotalAndTheConfirmationShowsThePurchase)
{
    struct Case {
        int64_t serverExtra;
        bool isMismatch;
    };
    // The announcement brings 500 credits. An extra of 500 agrees with that; an extra of 700
    // leaves 200 unexplained, which is logged, and the balance still follows the server.
    for (const Case& expected : {Case{500, false}, Case{700, true}}) {
        const int64_t before = credits()->amount;
        const int points = SlotsPlayer::instance()->vipPoints;
        // Set to one so that the reset to zero by the purchase can be seen.
        NewEconomyManager::purchase.purchasesFailedWaiting = 1;
        if (expected.isMismatch)
            expectError("found a total mismatch after adding credits to the user.");
        // The reply that carries the announcement states the same total.
        Server::shouldHaveCredits = before + expected.serverExtra;
        NewEconomyManager::creditPurchase(JSON::parse(purchaseEvent(expected.serverExtra)));

        EXPECT_EQ(credits()->amount, before + expected.serverExtra);
        EXPECT_EQ(SlotsPlayer::instance()->vipPoints, points + 300);
        EXPECT_EQ(NewEconomyManager::purchase.purchasesFailedWaiting, 0);
        waitForDialog("buy_credits_confirm");
        EXPECT_TRUE(showsText("YOU GOT 500 COINS"));
        closeDialogs();
    }
}

// The server's total holds a level's credits that it booked with a spin and the player has not collected yet: the
// purchase leaves them to the collect, which pays them once, and the balance is then the server's total.
TEST_F(CreditPurchaseTest, APrizeStillToCollectIsLeftToItsCollect)
{
    const int64_t before = credits()->amount;
    CreditLedger::book(2000, PrizeSource::LevelUp, "LEVEL UP");
    // 2,500 is the purchase's 500 and the booked 2,000. The balance rises by 500 now and by the
    // rest at the collect.
    NewEconomyManager::creditPurchase(JSON::parse(purchaseEvent(2500)));
    EXPECT_EQ(credits()->amount, before + 500);
    EXPECT_EQ(credits()->amount, CreditLedger::expectedOf(before + 2500));

    credits()->collect(2000, PrizeSource::LevelUp, "level up");
    EXPECT_EQ(credits()->amount, before + 2500);
    EXPECT_EQ(UncollectedPrizes::waitingCredits(), 0);
    EXPECT_EQ(CreditLedger::expectedOf(before + 2500), before + 2500);
}

TEST_F(CreditPurchaseTest, ClosingTheConfirmationInAMachineLeavesTheRatingForTheLobby)
{
    openMachine("orchard01");
    // Cleared first, so that the flag at the end can come from this purchase alone.
    RateMe::pendingPurchasePrompt = false;
    NewEconomyManager::creditPurchase(JSON::parse(purchaseEvent(500)));
    waitForDialog("buy_credits_confirm");
    tap("Sizer/Ok");
    waitFor("the close", [] { return !Dialog::isShowing(); });
    EXPECT_TRUE(RateMe::pendingPurchasePrompt);
}

TEST_F(CreditPurchaseTest, AnAnnouncementWithoutTheServersTotalAddsItsCredits)
{
    const int64_t before = credits()->amount;
    NewEconomyManager::creditPurchase(JSON::parse(R"({"type": "item_purchased", "event": "ev2", "credits": 500})"));
    EXPECT_EQ(credits()->amount, before + 500);
}

TEST_F(CreditPurchaseTest, AnAnnouncementWithNothingToCreditShowsNoConfirmation)
{
    const int64_t before = credits()->amount;
    NewEconomyManager::creditPurchase(JSON::parse(R"({"type": "popcorn_purchased", "event": "ev3"})"));
    // Leaves time for a confirmation to open, as its absence would prove nothing right after the
    // call.
    seconds(2);
    EXPECT_EQ(credits()->amount, before);
    EXPECT_FALSE(Dialog::isShowing());
}

} // namespace
} // namespace casino
