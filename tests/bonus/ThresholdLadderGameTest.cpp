/*
 * Checks how ladder definitions are read from JSON, registered under their keys and found again,
 * and how a played round hands out its cards. Definitions live in a static registry that outlasts
 * a single populateAll(), so the first of a key stands until the reset hook clears it. The rounds
 * of a played ladder are the opposite: each read uses up a card.
 */
#include "bonus/ThresholdLadderGame.h"
#include "bonus/outcomes/ThresholdLadderRound.h"
#include "core/json/JSON.h"
#include "platform/base/Reset.h"
#include "tests/support/SceneTest.h"

#include <algorithm>

namespace casino {
namespace {

using ThresholdLadderGameTest = SceneTest;

// Takes one or more ladder objects as text, separated by commas, and returns them as the list that
// populateAll() expects.
List<Shared<JSON>> table(const std::string& ladders)
{
    return JSON::parse(R"({"threshold_ladder_games": [)" + ladders + "]}")->getJsonArray("threshold_ladder_games");
}

// Runs the reset hook of this one class, found by its name, rather than resetting the whole game.
void resetTheGame()
{
    const List<ResetHook>& hooks = resetHooks();
    const auto hook = std::ranges::find(hooks, std::string("ThresholdLadderGame"), &ResetHook::className);
    // Guards the dereference below. A failed ASSERT returns from this function only, which is why
    // it must return void, and the calling test goes on.
    ASSERT_NE(hook, hooks.end());
    hook->reset();
}

TEST_F(ThresholdLadderGameTest, TheFirstDefinitionOfAKeyStandsUntilTheGameResets)
{
    ThresholdLadderGame::populateAll(
        table(R"({"key_name": "oz_ybr_bonus", "rounds": [{"target_score": 10, "base_payout": 5}]},
        {"key_name": "oz_ybr_bonus", "rounds": [{"target_score": 99}]})"));
    // A second machine's data repeat the key.
    ThresholdLadderGame::populateAll(table(R"({"key_name": "oz_ybr_bonus", "rounds": []})"));
    const Shared<ThresholdLadderGame> first = ThresholdLadderGame::find("oz_ybr_bonus");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->rounds.count(), 1);
    // The first definition says 10; the 99 of its twin in the same data and the empty rounds of
    // the later data are both dropped.
    EXPECT_EQ(first->rounds[0]->targetScore, 10);
    EXPECT_EQ(first->rounds[0]->basePayout, 5);
    // Repeats are expected when machines share data, so populateAll() passes over them without a
    // warning.
    EXPECT_EQ(timesLogged("Duplicate ThresholdLadderGame key"), 0);

    resetTheGame();
    EXPECT_FALSE(ThresholdLadderGame::find("oz_ybr_bonus"));
    ThresholdLadderGame::populateAll(table(R"({"key_name": "oz_ybr_bonus", "rounds": []})"));
    // After the reset the key is free again, and the definition with no rounds is now accepted.
    EXPECT_TRUE(ThresholdLadderGame::find("oz_ybr_bonus")->rounds.empty());
}

TEST_F(ThresholdLadderGameTest, MissingKeysReadAsTheirDefaultsAndAnUnnamedLadderIsFoundByTheEmptyKey)
{
    ThresholdLadderGame::populateAll(table(R"({"rounds": [{"target_score": 7}]}, {"key_name": "bare"})"));
    const Shared<ThresholdLadderGame> unnamed = ThresholdLadderGame::find("");
    ASSERT_TRUE(unnamed);
    const ThresholdLadderGameRound& round = *unnamed->rounds[0];
    EXPECT_EQ(round.targetScore, 7);
    for (const int value : {round.id, round.roundNumber, round.cardsDisplayed, round.cardsSelected, round.basePayout})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(round.progressivePool, "");
    // A ladder without a "rounds" member has an empty list, so callers can go through it without a
    // check.
    EXPECT_TRUE(ThresholdLadderGame::find("bare")->rounds.empty());
    EXPECT_FALSE(ThresholdLadderGame::find("unknown"));

    const Shared<JSON> full = JSON::parse(R"({"id": 4, "round_number": 2, "cards_displayed": 12, "cards_selected": 3,
        "target_score": 30, "base_payout": 250, "progressive_pool": "oz_pool"})");
    const ThresholdLadderGameRound read(full);
    EXPECT_EQ(List<int>({read.id, read.roundNumber, read.cardsDisplayed, read.cardsSelected, read.targetScore,
                  read.basePayout}),
        List<int>({4, 2, 12, 3, 30, 250}));
    EXPECT_EQ(read.progressivePool, "oz_pool");
}

TEST_F(ThresholdLadderGameTest, BuildingADefinitionOfAKnownKeyWarnsAndDropsIt)
{
    ThresholdLadderGame::populateAll(table(R"({"key_name": "road", "rounds": [{"target_score": 1}]})"));
    // The constructor itself checks the key, so the object need not be kept. Unlike populateAll(),
    // building one directly logs the duplicate.
    makeShared<ThresholdLadderGame>(table(R"({"key_name": "road", "rounds": []})")[0]);
    EXPECT_EQ(timesLogged("Duplicate ThresholdLadderGame key: road"), 1);
    EXPECT_EQ(ThresholdLadderGame::find("road")->rounds.count(), 1);
}

TEST_F(ThresholdLadderGameTest, ARoundIsReadOnceFromTheFront)
{
    ThresholdLadderRound round({3, 5}, {1});
    EXPECT_EQ(round.pickCount(), 2);
    EXPECT_EQ(round.revealCount(), 1);
    // The calls in a braced list run from left to right, so the cards come out as 3, then 5, then
    // -1 once none are left.
    EXPECT_EQ(List<int>({round.getNextPick(), round.getNextPick(), round.getNextPick()}), List<int>({3, 5, -1}));
    EXPECT_EQ(List<int>({round.getNextReveal(), round.getNextReveal()}), List<int>({1, -1}));
    // The count is of cards still to be read: 2 at the start, 0 now.
    EXPECT_EQ(round.pickCount(), 0);
}

} // namespace
} // namespace casino
