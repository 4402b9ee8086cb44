/*
 * Starts the game with a machine that has three jackpots and lets the server announce two wins of
 * the major one. The winner's plate has to take the ticker's place, tell the name after a moment
 * and then give the place back.
 */
#include "platform/base/DataNode.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

using MultiProgressiveWinnerTest = GameTest;

TEST_F(MultiProgressiveWinnerTest, TheWinnerTakesTheTickersPlaceForAFewSeconds)
{
    // Has to come before the start, as the lobby and the machine are built from these tables.
    server.overrideTables(DataNode::parse(R"({
        "machines": {"orchard01": {"lobby": {"feature": "multi_progressive"}}},
        "global": {"progressive_jackpots": [
        {"key_name": "mini", "type_key": "multi", "reset_value": 1000, "max_jackpot": 2000, "games": ["orchard01"]},
        {"key_name": "major", "type_key": "multi", "reset_value": 20000, "max_jackpot": 40000, "games": ["orchard01"]},
        {"key_name": "grand", "type_key": "multi", "reset_value": 500000, "max_jackpot": 1000000, "games": ["orchard01"]}]}})"));
    startToLobby();
    openMachine("orchard01");
    const auto announce = [this](const std::string& fbid) {
        server.raise("progressive_jackpot_taken",
            DataNode::object(
                {{"jackpot_key", "major"}, {"fbid", fbid}, {"first_name", "Ada"}, {"last_name", "Stone"}}));
        exchangeBatch();
    };
    // Adds two booleans, so 0 means that neither variant of the ticker is up and 1 that exactly
    // one is.
    const auto tickersShown = [] { return isShown("Multi/Yes1/Amount") + isShown("Multi/No1/Amount"); };

    // Without an fbid the name is withheld, although the announcement does contain one.
    announce("");
    EXPECT_TRUE(showsText("WON BY"));
    EXPECT_EQ(tickersShown(), 0);
    seconds(1.1);
    EXPECT_TRUE(showsText("A LUCKY PLAYER"));

    announce("42");
    seconds(1.2);
    EXPECT_TRUE(showsText("ADA S"));
    screenshot("jackpot_winner.png");
    seconds(2.2);
    // Found while the plate is still up, so that its scale can be checked once it has gone.
    const Ref<SceneObject> sizer = find("Multi/Winner1/Sizer");
    ASSERT_TRUE(sizer);
    seconds(1);
    EXPECT_FALSE(isShown("Multi/Winner1"));
    EXPECT_EQ(tickersShown(), 1);
    EXPECT_EQ(sizer->transform()->localScale(), Vec3::one());
}

} // namespace
} // namespace casino
