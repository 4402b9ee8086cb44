#include "games/morwissa01/Morwissa01Pickem.h"

#include "bonus/outcomes/CorePickData.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The soirée's rounds played on a deal of the test's own.
class Morwissa01PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("morwissa01");
    }

    void deal(const List<DealtRound>& rounds)
    {
        dealRoundsInto<Morwissa01Pickem>("machines/morwissa01/challenge", rounds);
        game = screen->component<Morwissa01Pickem>();
    }
    Ref<SceneObject> item(int stage, int index) const
    {
        return screen->find("Screen/Stage" + std::to_string(stage) + "/Picks/Pick" + std::to_string(index));
    }
    void pick(int stage, int index)
    {
        tap(item(stage, index));
        waitFor("the pick to settle", [&] { return game->inputEnabled || hasEnded(); }, 20);
    }
    /// The face that a revealed item shows: "Coins", "Ender" or "Special".
    bool shows(int stage, int index, const std::string& face) const
    {
        return item(stage, index)->find(face)->isActiveSelf();
    }
    std::string amountOn(int stage, int index) const
    {
        return item(stage, index)->find("Amount/Label")->component<Label>()->text();
    }
    static std::string credits(int64_t amount)
    {
        return CreditsEconomy::convertCredits(CorePickData::scaledToWager(amount));
    }
    static int64_t atBet(int64_t amount) { return CorePickData::scaledToWager(amount); }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<Morwissa01Pickem> game;
};

TEST_F(Morwissa01PickemTest, AMultiplierMultipliesEveryRoundsWinAndTheFinalRoundEndsOnItsFirstPick)
{
    deal({{{R"({"credits": 2000})", R"({"credits": 500, "end_round": true})"},
              {R"({"game_over": true})", R"({"multiplier": 2})", R"({"credits": 700})"}},
        {{R"({"multiplier": 2})", R"({"credits": 1000})", R"({"end_round": true})"}, {R"({"credits": 900})"}},
        {{R"({"end_round": true})"}, {}}, {{R"({"credits": 3000})"}, {R"({"multiplier": 3})"}}});
    EXPECT_EQ(game->jackpotLabel->text(), credits(2000));
    pick(0, 3);
    EXPECT_EQ(amountOn(0, 3), credits(2000));
    pick(0, 1);
    ASSERT_EQ(game->currentStage, 1);
    // The leftovers show their kind, a multiplier under the advance's picture.
    EXPECT_TRUE(shows(0, 0, "Ender"));
    EXPECT_TRUE(shows(0, 2, "Special"));
    EXPECT_TRUE(shows(0, 4, "Coins"));
    EXPECT_EQ(amountOn(0, 4), credits(700));
    EXPECT_EQ(game->jackpotLabel->text(), credits(1000));

    pick(1, 0);
    EXPECT_EQ(amountOn(1, 0), "2X");
    EXPECT_EQ(presenter->currentPayout, atBet(5000));
    EXPECT_TRUE(game->inputEnabled);
    pick(1, 1);
    pick(1, 2);
    pick(2, 0);
    ASSERT_EQ(game->currentStage, 3);
    EXPECT_FALSE(game->intialStagesBGSet->isActiveSelf());
    EXPECT_EQ(game->finalWinAmountText->text(), credits(6000));
    pick(3, 4);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(9000));
    EXPECT_TRUE(shows(3, 0, "Special"));
    EXPECT_EQ(timesHeard(Morwissa01Pickem::ADVANCE_SFX_3), 1);
    screenshot("morwissa01_rounds.png");
}

TEST_F(Morwissa01PickemTest, AGameOverAddsItsCreditsAndRevealsBeyondTheItemsLeftShowNothing)
{
    List<std::string> reveals;
    for (int i = 0; i < 10; ++i)
        reveals.push_back(R"({"credits": )" + std::to_string(100 + i) + "}");
    deal({{{R"({"credits": 300})", R"({"credits": 40, "game_over": true})"}, reveals}});
    pick(0, 0);
    const int before = timesHeard(Morwissa01Pickem::REVEAL_SFX);
    pick(0, 1);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, atBet(340));
    // Seven items were left for ten reveals.
    EXPECT_EQ(timesHeard(Morwissa01Pickem::REVEAL_SFX) - before, 7);
    EXPECT_EQ(amountOn(0, 8), credits(106));
}

TEST_F(Morwissa01PickemTest, ATapDuringTheRevealsEndsTheirWaitsAndSilencesThem)
{
    deal({{{R"({"game_over": true})"}, {R"({"credits": 1})", R"({"credits": 2})", R"({"credits": 3})"}}});
    const int before = timesHeard(Morwissa01Pickem::REVEAL_SFX);
    tap(item(0, 5));
    waitFor("the first reveal", [&] { return timesHeard(Morwissa01Pickem::REVEAL_SFX) > before; }, 10);
    tap(item(0, 5));
    waitFor("the end", [&] { return hasEnded(); }, 10);
    EXPECT_EQ(timesHeard(Morwissa01Pickem::REVEAL_SFX) - before, 1);
    EXPECT_TRUE(shows(0, 2, "Coins"));
}

} // namespace
} // namespace casino
