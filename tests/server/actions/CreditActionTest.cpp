/*
 * Makes purchase and bonus actions and compares the batch text with the exact properties that each
 * type should write. The fixture leaves a batch unanswered, so the actions pile up in the queue,
 * numbered from 1, until getBatchString writes them out.
 */
#include "server/actions/CreditAction.h"
#include "server/actions/BuyCreditsProgressiveAction.h"
#include "server/actions/PrePaymentAction.h"
#include "server/actions/WindowsPaymentAction.h"
#include "tests/support/SessionTest.h"

namespace casino {
namespace {

class CreditActionTest : public SessionTest {
public:
    CreditActionTest()
    {
        logIn();
        exchangeBatch();
        // A batch in flight holds the queue, so that the forced sends below write nothing out.
        ServerAction::processPendingActions(true);
    }
};

// An action writes the properties listed for its type, in the order of that list and not of the
// arguments. A property without a value is left out: the empty event of the second action and the
// payout number of the third do not appear.
TEST_F(CreditActionTest, EachActionWritesItsOwnPropertiesInTableOrder)
{
    CreditAction::acceptPurchasedItem("ev\"1");
    CreditAction::acceptChallengeCredits("");
    CreditAction::claimTimerCredits(CreditAction::NO_PAYOUT_NUMBER, "bonus", false);
    CreditAction::claimTimerCredits(3, "super", true);
    CreditAction::setTimerClaimDay(4);
    CreditAction::claimInviteIncentive("inv");
    // The reference is JSON already and goes in as an object, not as a quoted text.
    PrePaymentAction::prePayment("coins_5", R"({"p":"BuyCreditsDialog","g":"lobby"})");
    BuyCreditsProgressiveAction::getInfo();
    BuyCreditsProgressiveAction::reset();

    EXPECT_EQ(ServerAction::getBatchString(),
        R"({"actions":[{"sort_order":1,"type":"accept_purchased_item","event":"ev\"1"},)"
        R"({"sort_order":2,"type":"accept_credits"},)"
        R"({"sort_order":3,"type":"collect_bonus","bonus":"bonus","auto_collect":false},)"
        R"({"sort_order":4,"type":"collect_bonus","bonus":"super","payout_number":3,"auto_collect":true},)"
        R"({"sort_order":5,"type":"set_timer","timer":"jxt_bonus","day":4,"time":10},)"
        R"({"sort_order":6,"type":"claim_invite_incentive","event":"inv"},)"
        R"({"sort_order":7,"type":"pre_payment","package_name":"coins_5",)"
        R"("ref_str":{"p":"BuyCreditsDialog","g":"lobby"}},)"
        R"({"sort_order":8,"type":"get_buy_credits_progressive_jackpot_info"},)"
        R"({"sort_order":9,"type":"reset_buy_credits_progressive_jackpots"}]})");
}

TEST_F(CreditActionTest, AWindowsPaymentNamesItsItemAndReference)
{
    // Known keys are renamed, as receiptXml becomes receipt_xml, and the item code gains a prefix.
    // The remaining keys, p and g, are gathered in "ref", where g comes first although it was
    // given last.
    WindowsPaymentAction::doWindowPaymentAction({{"receiptXml", "<r/>"}, {"transactionId", "t1"}, {"receiptId", "r1"},
        {"itemCode", "coins_5"}, {"usdAmount", "4.99"}, {"clientId", "c"}, {"snId", "1"}, {"transactionTime", "now"},
        {"p", "BuyCreditsDialog"}, {"g", "lobby"}});

    EXPECT_EQ(ServerAction::getBatchString(),
        R"({"actions":[{"sort_order":1,"type":"grant_goods_windows","receipt_xml":"<r/>","transaction_id":"t1",)"
        R"("receipt_id":"r1","item_code":"popcorn:coins_5","usd_amount":"4.99","client_id":"c","sn_id":"1",)"
        R"("transaction_time":"now","ref":{"g":"lobby","p":"BuyCreditsDialog"}}]})");
}

TEST_F(CreditActionTest, AnActionOfAnUnlistedTypeIsSentBare)
{
    // A type without a property list is reported as an error but still goes out, with its sort
    // order and type alone.
    expectError("No properties defined for action: accept_mystery");
    makeShared<CreditAction>(ActionPriority::HIGH, "accept_mystery");
    EXPECT_EQ(ServerAction::getBatchString(), R"({"actions":[{"sort_order":1,"type":"accept_mystery"}]})");
}

} // namespace
} // namespace casino
