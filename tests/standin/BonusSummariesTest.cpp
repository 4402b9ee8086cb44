#include "tests/standin/WireClient.h"
#include "tests/support/OpenMachine.h"

namespace standin {
namespace {

using BonusSummariesTest = StandInTest;

TEST_F(BonusSummariesTest, ABonusWhoseSummaryWasNotSeenIsToldOfAtEachLoginUntilItIs)
{
    client.logIn();
    const auto spin = [&](const char* game, const char* bonus) {
        server.force(game, bonus);
        return client.act("slots_spin15", DataNode::object({{"game", game}, {"flat_wager_amount", 3000}}));
    };
    const auto seen = [&](const std::string& event) {
        return client.act("bonus_game_summary_seen", DataNode::object({{"event", event}}));
    };
    const auto missedAtNextLogin = [&] {
        client.logIn();
        return eventOf(seen("unknown"), "show_missed_bonus_summary");
    };

    // A credit bonus shows its prize among the spin's wins, and has no summary to miss.
    EXPECT_TRUE(eventOf(spin("carnival01", "credits"), "pending_bonus_summary_id").isNull());
    const int64_t before = server.credits();
    const DataNode pending = eventOf(spin("orchard01", "free_spins"), "pending_bonus_summary_id");
    ASSERT_FALSE(pending.isNull());
    const std::string event = pending["event"].asString();

    for (int login = 0; login < 2; ++login) {
        const DataNode missed = missedAtNextLogin();
        EXPECT_EQ(missed["event"].asString(), event);
        EXPECT_EQ(missed["slots_game_key"].asString(), "orchard01");
        EXPECT_EQ(missed["credits"].asLong(), server.credits() - before + 3000) << "What the spin paid.";
    }
    seen(event);
    seen(event);
    EXPECT_TRUE(missedAtNextLogin().isNull());
}

// A portal's screen leads on without a summary: the bonus that it led to is the one summarised, and its credit prize,
// paid on the reels, has none to miss.
TEST_F(BonusSummariesTest, APortalBooksTheSummaryOfTheBonusItLedToAndNoneForItsCreditPrize)
{
    client.logIn();
    casino::openMachineForGood(server, "observatory01");
    const auto pendingAfter = [&](const char* bonus) {
        server.force("observatory01", bonus);
        const DataNode events =
            client.act("slots_spin15", DataNode::object({{"game", "observatory01"}, {"flat_wager_amount", 3000}}));
        return eventOf(events, "pending_bonus_summary_id");
    };
    EXPECT_TRUE(pendingAfter("observatory01_credit_bonus").isNull());
    const std::string event = pendingAfter("observatory01_challenge")["event"].asString();
    ASSERT_FALSE(event.empty());

    client.logIn();
    const DataNode missed = eventOf(
        client.act("bonus_game_summary_seen", DataNode::object({{"event", "unknown"}})), "show_missed_bonus_summary");
    EXPECT_EQ(missed["event"].asString(), event) << "the credit prize is not among the missed";
    EXPECT_EQ(missed["bonus_game_key"].asString(), "observatory01_challenge");
}

// The jackpot of a tug of war is played over the reels and paid there, without a summary to acknowledge it, so that the
// free spins that follow it are the summary that the client's next acknowledgement names.
TEST_F(BonusSummariesTest, ATugOfWarsJackpotBooksNoSummaryAndTheNextBonusIsTheOneAcknowledged)
{
    client.logIn();
    casino::openMachineForGood(server, "viking01");
    const auto spin = [&](const char* bonus) {
        server.force("viking01", bonus);
        return client.act("slots_spin15", DataNode::object({{"game", "viking01"}, {"flat_wager_amount", 3000}}));
    };
    EXPECT_TRUE(eventOf(spin("viking01_tug_of_war"), "pending_bonus_summary_id").isNull());
    const std::string event = eventOf(spin("viking01_free_spins"), "pending_bonus_summary_id")["event"].asString();
    ASSERT_FALSE(event.empty());
    client.act("bonus_game_summary_seen", DataNode::object({{"event", event}}));

    client.logIn();
    const DataNode missed = eventOf(
        client.act("bonus_game_summary_seen", DataNode::object({{"event", "unknown"}})), "show_missed_bonus_summary");
    EXPECT_TRUE(missed.isNull()) << missed.toText();
}

} // namespace
} // namespace standin
