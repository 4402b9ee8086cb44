/*
 * Spins a ten-slice wheel whose even slices pay credits and whose odd slices open a character's
 * pick'em of three picks. The pay tables have to be added before the wheel is dealt, because the
 * deal names them. A credit slice leaves its multiplying to the presenter, while a pick'em hands
 * over a sum that is already final, and useMultiplier tells the two apart. Waits are long since
 * each covers a whole spin or the closing animations.
 */
#include "games/ruru01/RURUChallengeWheel.h"
#include "core/text/CommonText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/CharacterWheelTest.h"

namespace casino {
namespace {

/// The boulevard's wheel: credit slices 0, 2, 4, 6, 8 and a character on each odd slice.
class RURUChallengeWheelTest : public CharacterWheelTest<RURUChallengeWheel> {
public:
    RURUChallengeWheelTest()
        : CharacterWheelTest({.machine = "ruru01",
              .scene = "machines/ruru01/character_wheel",
              .payTable = "ruru_wheel",
              .slices = 10,
              .bonusGamePrefix = "shop_",
              .pickemPrefix = "ruru_100_common_pickem_",
              .pickems = 5,
              .pickSettle = 0.8f})
    {
    }

    /// The pay tables, with the pool of every character's pick'em at `pool` at the lowest bet.
    void addPayTables(int64_t pool) const
    {
        addWheelTables([pool](int) { return pool; });
    }

    void dealCharacter(int slice, const std::string& picks, const std::string& reveals, int64_t pool = 400)
    {
        addPayTables(pool);
        // Must follow addPayTables, whose pool the dealt pick'em pays.
        dealSlice(slice, picks, reveals);
    }

    void spin() { tap(stage()->find("Spin/Spin Button")); }
};

TEST_F(RURUChallengeWheelTest, ACreditSlicePaysItsCreditsAtTheBonusMultiplierAndFillsTheCreditLabelsInOrder)
{
    // The wheel is dealt to win id 5, which pays 500. Slices 0 and 8 are read as the two ends of
    // the credit labels, 100 and 900, to show that they are filled in ascending order.
    addPayTables(400);
    dealWheelInto<RURUChallengeWheel>(
        instantiate(Templates::load("machines/ruru01/character_wheel")), "ruru_wheel", {5});
    const auto prize = [&](int slice) {
        return stage()->find("Wheel Mount/Wheel/Slice" + std::to_string(slice) + "/Prize")->component<Label>()->text();
    };
    // Slice labels are written vertically and without the formatter's default form, so the
    // expected text goes through the same two calls.
    EXPECT_EQ(prize(0), CommonText::makeVertical(CreditsEconomy::convertCredits(scaled(100), false)));
    EXPECT_EQ(prize(8), CommonText::makeVertical(CreditsEconomy::convertCredits(scaled(900), false)));
    EXPECT_EQ(
        stage()->find("Pools/Pool4/Amount")->component<Label>()->text(), CreditsEconomy::convertCredits(pooled(400)));
    screenshot("ruru01_character_wheel.png");
    spin();
    waitFor("the win", [&] { return presenter->currentPayout > 0; }, 40);
    EXPECT_EQ(presenter->currentPayout, scaled(500));
    EXPECT_TRUE(presenter->useMultiplier) << "the presenter multiplies a credit slice";
    waitFor("the end", [&] { return hasEnded(); }, 20);
}

TEST_F(RURUChallengeWheelTest, SliceThreeOpensMrBigsPicksWhoseSumIsPaidAsItStands)
{
    // The picks come out in this order whichever slots are tapped, here 0, 4 and 8: 30 credits,
    // the pool, then 70 credits.
    dealCharacter(3, R"("c1", "p1", "c2")", R"("c1", "c2", "c1", "c2", "c1", "c2")");
    EXPECT_EQ(RURUChallengeWheel::characterOf(9), RURUChallengeWheel::CharacterEnum::Charlotte);
    spin();
    waitFor("the boutique", [&] { return stage()->find("Pickem")->isActive(); }, 40);
    EXPECT_EQ(game->selected(), RURUChallengeWheel::CharacterEnum::MrBig);
    EXPECT_EQ(stage()->find("Pickem/Header/Icon")->component<Sprite>()->spriteName(), "MrBig_icon_m");
    // The pick'em's total already holds its multiplier, so the presenter must not apply one again.
    EXPECT_FALSE(presenter->useMultiplier);
    pickSlot(0);
    seconds(3);
    pickSlot(4);
    seconds(4);
    screenshot("ruru01_boutique.png");
    pickSlot(8);
    waitFor("the end", [&] { return hasEnded(); }, 30);
    // Credits count double and the pool counts once: 60 + 400 + 140, with the pool scaled by its
    // own rule.
    EXPECT_EQ(presenter->currentPayout, scaled(30) * 2 + pooled(400) + scaled(70) * 2);
    EXPECT_EQ(stage()->find("Pickem/Board/Slot1/Reveal")->component<Label>()->color(), Color::grey());
}

// A pool that comes to nothing rolls up from a value to itself, and the bonus still ends.
TEST_F(RURUChallengeWheelTest, AThirdPickOfAnEmptyPoolStillEndsTheBonus)
{
    // The pool comes last so that its empty roll-up is the one that has to finish the bonus. The
    // total is then only the credits, (30 + 70) * 2 = 200 before scaling.
    dealCharacter(7, R"("c1", "c2", "p1")", R"("c1", "c2", "c1", "c2", "c1", "c2")", 0);
    spin();
    waitFor("the boutique", [&] { return stage()->find("Pickem")->isActive(); }, 40);
    EXPECT_EQ(game->selected(), RURUChallengeWheel::CharacterEnum::Samantha);
    pickSlot(0);
    seconds(3);
    pickSlot(1);
    seconds(3);
    pickSlot(2);
    waitFor("the end", [&] { return hasEnded(); }, 30);
    EXPECT_EQ(presenter->currentPayout, (scaled(30) + scaled(70)) * 2);
}

} // namespace
} // namespace casino
