/*
 * Plays a pick game whose character cards raise a multiplier, whose credit cards are paid at it,
 * and whose wrath card ends it. A test deals picks and reveals by card id, taps items, and waits
 * for canAnimate before tapping again. Prizes are read from the labels with the bet included,
 * while the presenter's payout is compared without it. Some checks fall at fixed moments inside an
 * animation, to see a label before and after it changes.
 */
#include "games/osa05/osa05Pickem.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The great wizard on a deal of the test's own: fourteen items hide the picks and then the reveals, in order.
class osa05PickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("osa05");
        BonusGameManager::instance()->currentMultiplier = BET_MULTIPLIER;
    }

    // The picks come first and the reveals fill the remaining items in order, so the two lists
    // should hold fourteen entries together. The wrath, w, carries no credits, and the FIGHT cards
    // carry only a multiplier.
    void deal(const std::string& picks, const std::string& reveals)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "wiz",
            "cards": [{"id": "c1000", "credits": 1000}, {"id": "c200", "credits": 200},
                {"id": "f1", "group_code": "FIGHT", "multiplier": 1}, {"id": "f2", "group_code": "FIGHT", "multiplier": 2},
                {"id": "w", "group_code": "BAD", "game_over": true}]}]})")});
        dealInto<osa05Pickem>("machines/osa05/challenge", "wiz", picks, reveals);
        game = screen->component<osa05Pickem>();
    }

    Ref<SceneObject> item(int index) const { return screen->find("Screen/Stage/Field/Item" + std::to_string(index)); }
    std::string prizeOn(int index) const { return item(index)->find("Prize")->component<Label>()->text(); }
    std::string display() const
    {
        return screen->find("Screen/Stage/Display/Multiplier")->componentInChildren<Label>()->text();
    }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }
    /// The wizard is played at three times the smallest bet, which the presenter pays of what the board counts: each
    /// prize shows what it pays.
    static constexpr int64_t BET_MULTIPLIER = 3;
    // The bet's 3 is applied here on top of anything the board has multiplied: a prize of 1000 at
    // a board multiplier of 3 is read as shown(3000), while the presenter holds scaled(3000).
    static std::string shown(int64_t credits)
    {
        return CreditsEconomy::convertCredits(scaled(credits) * BET_MULTIPLIER);
    }
    // Searches everything played so far, so it tells that a sound was heard but not when.
    static bool heard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound) > 0; }

    Ref<osa05Pickem> game;
};

TEST_F(osa05PickemTest, ACharacterOfTwoFirstMakesThreeWithTheScarecrowsDiplomaAndALaterThousandPaysThree)
{
    deal(R"("f2", "c1000", "w")", R"("c200", "f1", "c200", "c1000", "w", "c200", "c200", "f1", "c200", "c1000",
        "c200")");
    tap(item(0));
    seconds(1.2);
    EXPECT_EQ(item(0)->find("Character")->component<Sprite>()->spriteName(), "Diploma_Icon");
    waitFor("the next pick", [&] { return game->canAnimate; });
    // The multiplier starts at 1 and the card adds its 2, giving 3. The item shows the amount
    // added, the display the sum.
    EXPECT_EQ(game->localMultiplier, 3);
    EXPECT_EQ(display(), Localize::text("{0}X", 3));
    EXPECT_EQ(prizeOn(0), "+" + Localize::text("{0}X", 2));
    EXPECT_TRUE(heard(osa05Pickem::SCARECROW_VO_1));
    EXPECT_TRUE(heard(osa05Pickem::SCARECROW_VO_2));

    tap(item(1));
    seconds(0.7);
    // This look comes 0.7 seconds after the tap, before the multiplier is applied; the next, 1.5
    // seconds later, finds 1000 * 3.
    EXPECT_EQ(prizeOn(1), shown(1000)) << "unmultiplied until the fireball lands";
    seconds(1.5);
    EXPECT_EQ(prizeOn(1), shown(3000));
    screenshot("osa05_fireball.png");
    waitFor("the next pick", [&] { return game->canAnimate; });
    EXPECT_EQ(presenter->currentPayout, scaled(3000));
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), shown(3000))
        << "the win counts what is paid";

    tap(item(2));
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, scaled(3000)) << "the wrath pays nothing";
    // The reveals start at item 3, so the fifth of them, w, is on item 7, the second, f1, on item
    // 4, and the fourth, c1000, on item 6.
    EXPECT_EQ(prizeOn(7), "+1X") << "an unpicked wrath";
    EXPECT_EQ(prizeOn(4), "+" + Localize::text("{0}X", 1));
    EXPECT_EQ(prizeOn(6), shown(1000)) << "an unpicked prize is not multiplied";
}

TEST_F(osa05PickemTest, AWrathFirstShowsTheHeartAndEmptiesTheDisplay)
{
    deal(
        R"("w")", R"("c200", "f1", "c200", "c1000", "w", "c200", "c200", "f1", "c200", "c1000", "c200", "c200", "f2")");
    tap(item(0));
    seconds(0.6);
    EXPECT_EQ(item(0)->find("Character")->component<Sprite>()->spriteName(), "Heart_Icon");
    // The display is read while the game over is showing, since the emptying belongs to that stage
    // and not to the end of the bonus.
    waitFor("the game over", [&] { return screen->find("Screen/Stage/Game Over")->isActive(); });
    EXPECT_TRUE(heard(osa05Pickem::TINMAN_VO_1));
    EXPECT_EQ(display(), "");
    EXPECT_FALSE(screen->find("Screen/Stage/Display/Multiplier")->isActive());
    EXPECT_FALSE(screen->find("Screen/Stage/Display/Well")->isActive()) << "an empty frame by the wizard";
    screenshot("osa05_wrath.png");
    waitFor("the end", [&] { return hasEnded(); });
    EXPECT_EQ(presenter->currentPayout, 0);
}

TEST_F(osa05PickemTest, PickingTheLastItemEndsTheGameAtOnce)
{
    // Fourteen credit cards fill the board, leaving no wrath to end the game and nothing to
    // reveal.
    std::string picks;
    for (int i = 0; i < 14; ++i)
        picks += std::string(i ? ", " : "") + "\"c200\"";
    deal(picks, "");
    for (int i = 0; i < 13; ++i) {
        tap(item(i));
        waitFor("the next pick", [&] { return game->canAnimate; });
    }
    // With one item still closed the game must go on, so the end below can only come from the last
    // pick.
    EXPECT_FALSE(hasEnded());
    tap(item(13));
    // The short limit is part of the check: the end may not wait for reveals that do not exist.
    waitFor("the end", [&] { return hasEnded(); }, 3);
    // No character was picked, so the multiplier stays at 1 and the prizes simply add up.
    EXPECT_EQ(presenter->currentPayout, scaled(200) * 14);
}

} // namespace
} // namespace casino
