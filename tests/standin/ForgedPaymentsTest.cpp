// Requests about money that the real game never sends: counts of credits that are not whole, receipts that the store
// never signed, and offers that the server never made. None moves more than the server itself would.

#include "standin/core/Player.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

namespace standin {

namespace {

using testing::HasSubstr;

class ForgedPaymentsTest : public StandInTest {
protected:
    ForgedPaymentsTest() { client.logIn(); }

    /// The account as the server keeps it.
    DataNode account() const
    {
        DataNode record;
        server.withPlayer([&](Player& player) { record = player.record; });
        return record;
    }

    /// Sends the action and expects the protocol's error block, with nothing of the account changed.
    DataNode expectRefused(const std::string& type, const DataNode& properties)
    {
        const DataNode before = account();
        const DataNode reply = client.act(type, properties);
        EXPECT_EQ(reply["error"]["response"].asString(), "fail") << type << " " << properties.toText();
        EXPECT_FALSE(reply.has("events"));
        EXPECT_EQ(account().toText(), before.toText()) << type << " " << properties.toText();
        return reply;
    }
};

TEST_F(ForgedPaymentsTest, ABetThatIsNotAWholeNumberOfCreditsIsRefusedAndCutToNothing)
{
    for (const char* spin : {"slots_spin15", "slots_spin_dev"}) {
        for (const char* wager : {"1000.5", "999.999", "\"1000\""}) {
            const DataNode properties =
                DataNode::parse(std::string(R"({"game": "orchard01", "flat_wager_amount": )") + wager + "}");
            const DataNode reply = expectRefused(spin, properties);
            if (std::string_view(wager) == "1000.5")
                EXPECT_THAT(reply["error"]["message"].asString(), HasSubstr("not a whole number")) << spin;
        }
    }
    // A whole bet still plays.
    const DataNode reply =
        client.act("slots_spin15", DataNode::object({{"game", "orchard01"}, {"flat_wager_amount", 1000}}));
    EXPECT_EQ(eventOf(reply, "slots_outcome")["wager"].asLong(), 1000) << reply.toText();
}

TEST_F(ForgedPaymentsTest, EveryOtherCountOfCreditsOrPointsThatIsNotWholeIsRefused)
{
    const struct {
        const char* type;
        const char* field;
    } counts[] = {
        {"add_credits", "amount"},
        {"add_experience", "amount"},
        {"add_vip_points", "amount"},
        {"add_levels", "levels"},
    };
    for (const auto& count : counts)
        expectRefused(count.type, DataNode::parse(std::string(R"({")") + count.field + R"(": 1000.5})"));
}

} // namespace

} // namespace standin
