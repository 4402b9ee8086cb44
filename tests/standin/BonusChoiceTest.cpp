/*
 * Plays a bonus in which the player picks one of several games, in two requests: a forced spin
 * whose slots_outcome carries the offer in bonus_game_choices, and then a batch posted to
 * /game.php that names the game taken. The order matters, because a choice is refused until a spin
 * has offered it and again once it has been played.
 */
#include "tests/standin/WireClient.h"
#include "tests/support/OpenMachine.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using BonusChoiceTest = StandInTest;
using testing::HasSubstr;

TEST_F(BonusChoiceTest, OnlyAChoiceThatTheSpinOfferedIsPlayedAndOnlyOnceAtTheSpinsBet)
{
    client.logIn();
    // Returns the raw response, so that a refusal can be matched in its body and an accepted
    // choice read through json().
    const auto choose = [&](const std::string& bonus, const std::string& group, int betMultiplier = 1) {
        return client.postForm("/game.php",
            client.batchForm(DataNode::array({DataNode::object(
                {{"type", "play_bonus_choice_game2"}, {"game", "getaway01"}, {"pay_table_set", "getaway01"},
                    {"bonus_game", bonus}, {"bonus_game_group", group}, {"bet_multiplier", betMultiplier}})})));
    };
    // Nothing is offered before a spin offers it.
    EXPECT_THAT(choose("getaway01_gifting_7_spin", "getaway01_bonus_choice").body,
        HasSubstr("The spin offered no such choice."));

    casino::openMachineForGood(server, "getaway01");
    server.force("getaway01", "getaway01_bonus_choice");
    const DataNode spin =
        eventOf(client.act("slots_spin15", DataNode::object({{"game", "getaway01"}, {"flat_wager_amount", 2000}})),
            "slots_outcome");
    // The client looks for the offer on the spin itself.
    const DataNode& offer = spin["bonus_game_choices"];
    ASSERT_EQ(offer["choices"].size(), 3);
    EXPECT_EQ(offer["choices"][1]["key_name"].asString(), "getaway01_gifting_7_spin");
    EXPECT_EQ(offer["choices"][1]["extra_info"].asString(), "10");

    // Another machine's game, or another group, is no choice of this spin.
    EXPECT_THAT(
        choose("getaway01_bonus_choice", "getaway01_bonus_choice").body, HasSubstr("The spin offered no such choice."));
    // Neither refusal uses up the offer: the right bonus with the right group is still accepted
    // below.
    EXPECT_THAT(
        choose("getaway01_gifting_7_spin", "another_group").body, HasSubstr("The spin offered no such choice."));

    // Read after the spin, so the wager of 2000 is already settled and the difference holds the
    // chosen game's credits alone.
    const int64_t before = server.credits();
    const DataNode outcome =
        eventOf(choose("getaway01_gifting_7_spin", "getaway01_bonus_choice", 50).json(), "slots_outcome");
    ASSERT_FALSE(outcome.isNull());
    EXPECT_EQ(outcome["bonus_game"].asString(), "getaway01_gifting_7_spin");
    EXPECT_EQ(outcome["outcomes"].size(), 7);
    EXPECT_EQ(outcome["credits"].asLong(), server.credits() - before);

    // The same bonus and group that were just played are now refused, and the unchanged balance
    // shows that the repeat paid nothing.
    EXPECT_THAT(choose("getaway01_gifting_7_spin", "getaway01_bonus_choice").body,
        HasSubstr("The spin offered no such choice."));
    EXPECT_EQ(server.credits(), before + outcome["credits"].asLong());
}

TEST_F(BonusChoiceTest, AFeatureForcedInsideAChoiceWaitsForItUntoldAndPlaysWhenItIsTaken)
{
    client.logIn();
    casino::openMachineForGood(server, "wow05");
    // The forced key is a feature inside one of the choices, not the choice itself, so the spin
    // has to answer with the offer and keep the feature for later.
    server.force("wow05", "wow05_poseidon_cells");
    const DataNode spin =
        eventOf(client.act("slots_spin15", DataNode::object({{"game", "wow05"}, {"flat_wager_amount", 2000}})),
            "slots_outcome");
    const DataNode& offer = spin["bonus_game_choices"];
    ASSERT_EQ(offer["choices"].size(), 3);
    // The mark of what is forced must not reach the client ahead of the choice.
    EXPECT_THAT(spin.toText(), testing::Not(HasSubstr("forced_within")));
    // Each card tells the wilds of its choice's reels.
    for (const DataNode& choice : offer["choices"].items())
        EXPECT_EQ(choice["extra_info"].asString(), "3") << choice["key_name"].asString();

    const DataNode outcome =
        eventOf(client
                    .postForm("/game.php",
                        client.batchForm(DataNode::array({DataNode::object(
                            {{"type", "play_bonus_choice_game2"}, {"game", "wow05"}, {"pay_table_set", "wow05"},
                                {"bonus_game", "wow05_gifting_7_spin"}, {"bonus_game_group", "wow05_bonus_choice"}})})))
                    .json(),
            "slots_outcome");
    // Stops on a wrong count, since the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(outcome["outcomes"].size(), 7);
    for (const DataNode& freeSpin : outcome["outcomes"].items())
        EXPECT_THAT(freeSpin.toText(), HasSubstr("matrix_cell_replacement"));
}

} // namespace
} // namespace standin
