// Requests that the real game never sends, forged to move credits that the player may not move. Each is refused with
// the game server's error block, and the account is left as it was.

#include "standin/core/Player.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

#include <functional>

namespace standin {

namespace {

using testing::HasSubstr;

class ForgedRequestsTest : public StandInTest {
protected:
    ForgedRequestsTest() { client.logIn(); }

    DataNode account() const
    {
        DataNode record;
        server.withPlayer([&](Player& player) { record = player.record; });
        return record;
    }

    void change(const std::function<void(Player&)>& work) { server.withPlayer(work); }

    static DataNode spinOf(const std::string& game, int64_t wager = 1000)
    {
        return DataNode::object({{"game", game}, {"flat_wager_amount", wager}});
    }

    /// Sends the action and expects it refused for the reason, with nothing of the account changed.
    void expectRefused(const std::string& type, const DataNode& properties, const std::string& complaint)
    {
        const DataNode before = account();
        const DataNode reply = client.act(type, properties);
        EXPECT_THAT(reply["error"]["message"].asString(), HasSubstr(complaint)) << type << " " << properties.toText();
        EXPECT_EQ(reply["error"]["response"].asString(), "fail");
        EXPECT_FALSE(reply.has("events"));
        EXPECT_EQ(account().toText(), before.toText()) << type << " " << properties.toText();
    }

    void expectSpun(const DataNode& spin)
    {
        const DataNode reply = client.act("slots_spin15", spin);
        EXPECT_FALSE(reply.has("error")) << spin.toText() << ": " << reply["error"]["message"].asString();
        EXPECT_EQ(eventOf(reply, "slots_outcome")["wager"].asLong(), spin["flat_wager_amount"].asLong());
    }
};

TEST_F(ForgedRequestsTest, ABetOutsideWhatTheMachineAndTheLevelAllowIsRefused)
{
    // Orchard has the standard set; Reef is given the high-limit one, whose first bets open below the ladder's level.
    server.overrideTables(DataNode::parse(R"({"machines": {"reef01": {"wager_set": "high_limit"}}})"));
    struct Case {
        const char* machine;
        int64_t wager;
        int level;
        bool isAllowed;
    };
    const Case cases[] = {
        {"orchard01", 1500, 99, false}, // on no list
        {"orchard01", 5000, 1, true},
        {"orchard01", 10000, 2, false}, // the ladder opens it at level 3
        {"orchard01", 10000, 3, true},
        {"orchard01", 1000000, 79, false},
        {"orchard01", 1000000, 80, true}, // the max bet of level 80
        {"reef01", 1000, 50, false}, // on the ladder, but not in this machine's set
        {"reef01", 10000, 1, true}, // the set opens it at level 1
        {"reef01", 100000, 29, false}, // the set leaves its level to the ladder
        {"reef01", 100000, 30, true},
    };
    server.setCredits(10'000'000);
    for (const Case& bet : cases) {
        SCOPED_TRACE(std::string(bet.machine) + " " + std::to_string(bet.wager) + " at " + std::to_string(bet.level));
        change([&](Player& player) { player.record["level"] = bet.level; });
        if (bet.isAllowed)
            expectSpun(spinOf(bet.machine, bet.wager));
        else
            expectRefused("slots_spin15", spinOf(bet.machine, bet.wager), "Invalid wager");
    }
}

} // namespace

} // namespace standin
