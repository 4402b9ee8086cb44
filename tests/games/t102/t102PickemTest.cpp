/*
 * Plays whole bonuses round by round on dealt entries and checks the faces shown, the labels and
 * the payout. Each round of a deal is a pair: the entries picked, in order, and the leftovers,
 * which fill the untouched items from the lowest index up. An `end_round` entry leads on to the
 * next round, and the win is carried along. Rounds are counted from zero here, so stage 3 is the
 * fourth.
 */
#include "games/t102/t102Pickem.h"

#include "bonus/outcomes/CorePickData.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/RoundPickemTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The robot works' rounds played on a deal of the test's own.
class t102PickemTest : public RoundPickemTest<t102Pickem> {
public:
    t102PickemTest()
        : RoundPickemTest("t102")
    {
    }
    bool isIn(int stage, int index, const std::string& state) const
    {
        return item(stage, index)->component<Animator>()->isInState(state);
    }
    // A face is a child of the item, named as in `shows`, and carries its own sprite.
    std::string pictureOf(int stage, int index, const std::string& face) const
    {
        return item(stage, index)->find(face)->component<Sprite>()->spriteName();
    }
};

TEST_F(t102PickemTest, AMultiplierMultipliesEveryRoundsWinAndEndsTheBonusInTheRoundItIsFound)
{
    deal({{{R"({"credits": 3000})", R"({"credits": 1000, "end_round": true})"},
              {R"({"game_over": true})", R"({"credits": 500})", R"({"multiplier": 2})"}},
        {{R"({"multiplier": 3})"}, {R"({"credits": 800})", R"({"end_round": true})"}}, {{R"({"credits": 100})"}, {}}});
    // The jackpot label shows the round's highest credits, whether they lie among the picks or the
    // leftovers: 3000 is a pick here, 800 in the next round a leftover.
    EXPECT_EQ(game->jackpotLabel->text(), credits(3000));
    pick(0, 4);
    EXPECT_TRUE(shows(0, 4, "Coins"));
    EXPECT_EQ(amountOn(0, 4), credits(3000));
    pick(0, 0);
    // The advance shows the round's leftovers in their order, then opens round 2 with its own jackpot.
    EXPECT_EQ(game->currentStage, 1);
    EXPECT_TRUE(shows(0, 1, "Ender"));
    EXPECT_TRUE(shows(0, 2, "Coins"));
    EXPECT_EQ(amountOn(0, 2), credits(500));
    EXPECT_TRUE(shows(0, 3, "Multiplier"));
    EXPECT_EQ(game->jackpotLabel->text(), credits(800));
    // 3000 + 1000. The multiplier of 2 was left over and the 500 was not picked, so neither
    // counts.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(4000));

    pick(1, 2);
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_TRUE(shows(1, 2, "Multiplier"));
    EXPECT_EQ(amountOn(1, 2), "3X");
    EXPECT_TRUE(shows(1, 0, "Coins"));
    EXPECT_TRUE(shows(1, 1, "Advance"));
    // The 3 multiplies the 4000 carried over from the first round, as the second has no credits of
    // its own. The third round, with its 100, is never opened.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(12000));
    EXPECT_EQ(game->currentStage, 1);
    // The words promise a gear that starts the next line and a power cell that multiplies: the board draws those.
    EXPECT_EQ(pictureOf(1, 1, "Advance"), "art/t102/symbols/cog_wheel");
    EXPECT_EQ(pictureOf(1, 2, "Multiplier"), "art/t102/symbols/tin_battery");
    screenshot("t102_rounds.png");
}

TEST_F(t102PickemTest, RoundFoursCreditPickShowsOnItsMultiplierLabelAndEndsTheBonusOnTheRoundFourWinLabel)
{
    deal({{{R"({"credits": 200, "end_round": true})"}, {}}, {{R"({"end_round": true})"}, {}},
        {{R"({"credits": 100})", R"({"end_round": true})"}, {}},
        {{R"({"credits": 5000})"}, {R"({"game_over": true})", R"({"multiplier": 4})"}}});
    // The first three rounds bring 200, 0 and 100, which is the 300 the last round's label opens
    // on.
    pick(0, 0);
    pick(1, 0);
    pick(2, 0);
    pick(2, 1);
    ASSERT_EQ(game->currentStage, 3);
    // From this round on the game writes its win to another label, so the same object must stand
    // behind both fields, not just an equal text.
    EXPECT_EQ(game->currentWinAmountText.get(), game->finalWinAmountText.get());
    EXPECT_EQ(game->finalWinAmountText->text(), credits(300));
    EXPECT_FALSE(game->initialStagesOverlay->isActiveSelf());
    EXPECT_EQ(timesHeard(t102Pickem::ROUND_3_ADVANCE), 1);
    pick(3, 2);
    waitFor("the end", [&] { return hasEnded(); });
    // 300 + 5000. The multiplier of 4 is a leftover and leaves the win as it is.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(5300));
    EXPECT_EQ(amountOn(3, 2), credits(5000));
    EXPECT_TRUE(shows(3, 0, "Ender"));
    EXPECT_TRUE(shows(3, 1, "Multiplier"));
    EXPECT_EQ(game->finalWinAmountText->text(), credits(5300));
}

TEST_F(t102PickemTest, AnEndMarkAddsItsCreditsAndATapDuringTheRevealsSilencesTheRest)
{
    deal({{{R"({"credits": 50, "game_over": true})"},
        {R"({"credits": 1})", R"({"credits": 2})", R"({"credits": 3})", R"({"credits": 4})"}}});
    // Sounds are counted from here, so that earlier ones don't add to the difference checked
    // below.
    const int before = timesHeard(t102Pickem::REVEAL_SFX);
    tap(item(0, 8));
    waitFor("the first reveal", [&] { return timesHeard(t102Pickem::REVEAL_SFX) > before; }, 10);
    // This item is already picked, so the tap can't take another entry and serves to hurry the
    // reveals.
    tap(item(0, 8));
    waitFor("the end", [&] { return hasEnded(); }, 10);
    EXPECT_EQ(timesHeard(t102Pickem::REVEAL_SFX) - before, 1);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(50));
    EXPECT_EQ(amountOn(0, 8), credits(50));
    // Item 3 takes the last of the four leftovers: the tap cuts the sounds short, yet the faces
    // are still turned up.
    EXPECT_TRUE(shows(0, 3, "Coins"));
}

} // namespace
} // namespace casino
