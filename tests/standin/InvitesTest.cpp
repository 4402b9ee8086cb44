#include "standin/core/Player.h"
#include "tests/standin/WireClient.h"

namespace standin {
namespace {

class InvitesTest : public StandInTest {
protected:
    void SetUp() override { client.logIn(); }

    /// Leaves an award waiting, as a friend's joining does, after as many accepted invites.
    void awardAfter(int64_t accepted, const std::string& event)
    {
        server.withPlayer([&](Player& player) {
            DataNode& state = player.state("invites");
            state["accepted"] = accepted;
            state["awards"][event] = DataNode::object({{"fb_id", "100000008"}});
        });
    }
};

// An award pays the tier that the accepted invites have reached, as the client works it out from the same table, and
// pays once.
TEST_F(InvitesTest, AnAwardPaysItsTierOnce)
{
    for (const auto& [accepted, credits] :
        {std::pair{0, 5000}, {2, 5000}, {3, 10000}, {9, 10000}, {10, 25000}, {40, 25000}}) {
        const std::string event = "invite_" + std::to_string(accepted);
        awardAfter(accepted, event);
        const int64_t before = server.credits(client.qid);
        ASSERT_TRUE(client.act("claim_invite_incentive", DataNode::object({{"event", event}})).has("events"));
        EXPECT_EQ(server.credits(client.qid), before + credits) << accepted << " accepted";
        EXPECT_FALSE(client.act("claim_invite_incentive", DataNode::object({{"event", event}})).has("events"))
            << "a second claim is refused";
        EXPECT_EQ(server.credits(client.qid), before + credits);
        EXPECT_EQ(client.logIn()["player"]["accepted_invites"].asLong(), accepted + 1);
    }
    EXPECT_FALSE(client.act("claim_invite_incentive", DataNode::object({{"event", ""}})).has("events"));
}

} // namespace
} // namespace standin
