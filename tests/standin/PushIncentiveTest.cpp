#include "tests/standin/WireClient.h"

namespace standin {
namespace {

using PushIncentiveServerTest = StandInTest;

// The reward for turning on notifications is paid once, and only where the experiment offers it; the eligibility
// answered after it is paid says so.
TEST_F(PushIncentiveServerTest, TheRewardIsPaidOnceAndOnlyWhereItIsOffered)
{
    struct Case {
        const char* what;
        const char* tables;
        int64_t paid;
    };
    const Case cases[] = {
        {"offered", R"({"login": {"irka": {"pn_incentive": {"enabled": "true", "pn_incentive_amount": "25000"}}},
            "replies": {"pn_incentive_eligible": [{"type": "pn_incentive", "eligible": true}]}})",
            25000},
        {"in the experiment but not eligible", R"({"login": {"irka": {"pn_incentive": {"enabled": "true",
            "pn_incentive_amount": "25000"}}}, "replies": {"pn_incentive_eligible": [{"type": "pn_incentive",
            "eligible": false}]}})",
            0},
        {"outside the experiment", R"({"login": {"irka": {"pn_incentive": {"enabled": "false",
            "pn_incentive_amount": "25000"}}}, "replies": {"pn_incentive_eligible": [{"type": "pn_incentive",
            "eligible": true}]}})",
            0},
    };
    for (const Case& c : cases) {
        server.overrideTables(DataNode::parse(c.tables));
        WireClient player{server.port()};
        player.logIn();
        const int64_t before = server.credits(player.qid);
        EXPECT_EQ(eventOf(player.act("pn_incentive_eligible"), "pn_incentive")["eligible"].asBool(), c.paid > 0)
            << c.what;
        const DataNode reply = player.act("pn_incentive_update_coin");
        EXPECT_EQ(eventOf(reply, "on_incentive_grant")["credits"].asLong(), c.paid) << c.what;
        EXPECT_EQ(reply["ending_credits"].asLong(), before + c.paid) << c.what;
        player.act("pn_incentive_update_coin");
        EXPECT_EQ(server.credits(player.qid), before + c.paid) << c.what << ": a second grant pays nothing";
        // Another device of the same account asks after the grant, and is offered nothing more.
        EXPECT_FALSE(eventOf(player.act("pn_incentive_eligible"), "pn_incentive")["eligible"].asBool()) << c.what;
    }
}

} // namespace
} // namespace standin
