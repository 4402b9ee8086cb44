/*
 * Plays the relic walk on a fixed wheel deal and checks what the halls show and what the bonus
 * pays. Setup opens the machine and registers the pay table; a test then deals a list of win ids,
 * one for each hall in turn, and picks relics by stage and index. Expected figures go through the
 * same wager scaling as the payout, so they compare like with like. The win-all rule is tested on
 * its own, without a deal.
 */
#include "games/gen11/gen11RelicPickemGame.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/json/JSON.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// Every hall of this deal holds 100, 200 and 300 credits, the win-all of 600, the snake that ends the walk, and a
/// doubling, which only the tigers use.
constexpr const char* HALL = R"({"wins": [{"id": 1, "credits": 100, "continue": true},
    {"id": 2, "credits": 200, "continue": true}, {"id": 3, "credits": 300, "continue": true},
    {"id": 4, "credits": 600, "continue": true}, {"id": 5, "credits": 0}, {"id": 6, "multiplier": 1}]})";

class gen11RelicPickemGameTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("gen11");
        // The name must be the one deal() passes later, since the win ids dealt there refer to
        // this table's entries.
        addWheelPayTable("temple", HALL, 5);
    }

    void deal(const List<int>& winIds)
    {
        dealWheelInto<gen11RelicPickemGame>(instantiate(Templates::load("machines/gen11/challenge")), "temple", winIds);
        game = screen->component<gen11RelicPickemGame>();
    }

    Ref<SceneObject> relic(int stage, int index) const
    {
        return screen->find(
            "Screen/Stage/Stages/Stage" + std::to_string(stage) + "/Relics/Relic" + std::to_string(index));
    }
    // The label picks which part of the relic is read: Amount carries a prize shown as won, Extra
    // one shown as missed.
    std::string textOf(int stage, int index, const char* label) const
    {
        return relic(stage, index)->find(label)->component<Label>()->text();
    }
    void pick(int stage, int index)
    {
        // The stage is checked along with the input, so a tap meant for the next hall waits until
        // the walk has moved there.
        waitFor("the hall", [&] { return game->inputEnabled && game->currentStage == stage; });
        tap(relic(stage, index));
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    static std::string shown(int64_t credits) { return CreditsEconomy::convertCredits(scaled(credits), true); }

    Ref<gen11RelicPickemGame> game;
};

TEST_F(gen11RelicPickemGameTest, AWinAllIsTheLargestPrizeOnlyWhenItIsWorthAllTheOthers)
{
    // A win-all equals the sum of the other prizes: 600 is 100 + 200 + 300, while 400 against 100
    // + 200 gives 0. The last case shows that neither its place in the list nor a zero prize
    // matters. Two equal prizes, 500 and 500, are expected to give 0 although the sum matches.
    const List<std::pair<std::string, int64_t>> cases = {{"100, 200, 300, 600", 600}, {"100, 200, 400", 0},
        {"100, 200, 300", 300}, {"0, 0, 0", 0}, {"500, 0, 500", 0}, {"600, 100, 0, 200, 300", 600}};
    for (const auto& [credits, winAll] : cases) {
        std::string wins;
        int id = 0;
        for (const std::string& each : split(credits, ',')) {
            // A piece may keep the space that followed its comma, which JSON allows before a
            // number. The ids count from 1.
            wins += (wins.empty() ? "" : ",") + std::string(R"({"id": )") + std::to_string(++id) + R"(, "credits": )"
                + each + "}";
        }
        const WheelPick pick(JSON::parse(R"({"wins": [)" + wins + "]}")->getJsonArray("wins"), 1, "");
        EXPECT_EQ(gen11RelicPickemGame::winAllAmountOf(pick), scaled(winAll)) << credits;
    }
}

TEST_F(gen11RelicPickemGameTest, PickingTheWinAllRoarsAndTheOtherRelicsShowAsWonInTheirOrder)
{
    // Win 4 is the 600 and win 5 the snake met in the next hall. With relic 2 picked, relics 0, 1,
    // 3 and 4 are left for 100, 200, 300 and the snake.
    deal({4, 5});
    pick(0, 2);
    // The hall is hidden once the forest moves on, so its relics are looked at before.
    waitFor("the last other relic", [&] { return textOf(0, 3, "Amount") == shown(300); });
    EXPECT_TRUE(relic(0, 2)->component<Animator>()->isInState(gen11RelicPickemGame::PICK_WIN_ALL_ANIM_NAME));
    EXPECT_EQ(textOf(0, 0, "Amount"), shown(100)) << "the first other relic shows the first other prize as won";
    EXPECT_EQ(textOf(0, 1, "Amount"), shown(200));
    EXPECT_EQ(textOf(0, 3, "Amount"), shown(300));
    EXPECT_TRUE(std::ranges::count(Sounds::instance().played(), gen11RelicPickemGame::PICK_WIN_ALL_TIGER_SOUND_NAME));
    waitFor("the snake among the others", [&] {
        return relic(0, 4)->component<Animator>()->isInState(gen11RelicPickemGame::REVEAL_END_BONUS_ANIM_NAME);
    });
    pick(1, 0);
    waitFor("the end", [&] { return hasEnded(); });
    // The 100, 200 and 300 shown as won are what the 600 is made of, so they are not paid again.
    EXPECT_EQ(presenter->currentPayout, scaled(600));
}

TEST_F(gen11RelicPickemGameTest, TheTigersDoublingAddsExactlyThePayoutSoFar)
{
    // The four halls pay 100 + 200 + 300 + 100 = 700. Win 6 has multiplier 1, which adds those 700
    // once more and makes 1400.
    deal({1, 2, 3, 1, 6});
    for (int stage = 0; stage < 4; ++stage)
        pick(stage, 0);
    waitFor("the tigers", [&] { return game->currentStage == 4 && game->inputEnabled; });
    EXPECT_EQ(screen->find("Screen/Stage/TigerUI/Win/Amount")->component<Label>()->text(), shown(700));
    pick(4, 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, 2 * scaled(700));
    EXPECT_EQ(textOf(4, 0, "Extra"), shown(100)) << "the other tigers show the other prizes in order";
    EXPECT_EQ(textOf(4, 2, "Extra"), shown(200));
    EXPECT_EQ(textOf(4, 3, "Extra"), shown(300)) << "the prizes beyond the tigers left are not shown";
}

TEST_F(gen11RelicPickemGameTest, ARelicThatEndsTheWalkRevealsTheOthersAndEndsWithoutAdvancing)
{
    deal({5});
    pick(0, 4);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(game->currentStage, 0);
    EXPECT_EQ(presenter->currentPayout, 0);
    EXPECT_EQ(textOf(0, 0, "Extra"), shown(100));
    // Wins 1 to 4 fall on relics 0 to 3 in order, so relic 3 shows the 600, here as missed.
    EXPECT_TRUE(relic(0, 3)->component<Animator>()->isInState(gen11RelicPickemGame::REVEAL_WIN_ALL_ANIM_NAME));
}

} // namespace
} // namespace casino
