#include "games/ani04/ani04ElephantPickemGame.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "tests/support/MachineChallengeTest.h"
#include "tests/support/SymbolPainting.h"

#include <string>

namespace casino {
namespace {

class WateringHoleBoardTest : public MachineChallengeTest {
public:
    WateringHoleBoardTest()
        : MachineChallengeTest("ani04")
    {
    }
};

/// The elephant beside the board is what raises the multiplier, so the covered items must not look like it: a player
/// told that elephants raise the multiplier would otherwise see one under every tap.
TEST_F(WateringHoleBoardTest, TheCoveredItemsDoNotShowTheElephantThatRaisesTheMultiplier)
{
    // A painting drawn larger than the reels draw it is painted at its own size, under the same name.
    const auto unsized = [](const std::string& texture) { return texture.substr(0, texture.rfind('@')); };
    const Ref<SceneObject> board = instantiate(Templates::load(challengeScene()));
    const std::string elephant = unsized(board->find("Screen/Host/Figure")->component<Sprite>()->spriteName());
    EXPECT_EQ(elephant, paintingOf("ani04", "M1"));
    for (int index = 0; index < 15; ++index) {
        const Ref<SceneObject> pick = board->find("Screen/Board/Picks/Pick" + std::to_string(index));
        ASSERT_TRUE(pick) << index;
        const std::string cover = unsized(pick->find("Cover")->component<Sprite>()->spriteName());
        EXPECT_FALSE(cover == elephant || cover == "🐘") << index << " " << cover;
    }
}

/// The board dealt by the test: `picks` are the tiles tapped in turn, `reveals` what the others hold.
class WateringHolePlayTest : public WateringHoleBoardTest {
public:
    void deal(const std::string& picks, const std::string& reveals)
    {
        useTables({R"({"key_name": "pickem", "pay_tables": [{"key_name": "wh",
                "cards": [{"id": "c550", "credits": 550}, {"id": "c830", "credits": 830},
                    {"id": "lion", "group_code": "BAD", "credits": 2200, "game_over": true}],
                "groups": [{"group_code": "BAD"}]}]})"});
        dealInto<ani04ElephantPickemGame>(challengeScene(), "wh", picks, reveals);
        game = screen->componentInChildren<ani04ElephantPickemGame>();
    }
    Ref<SceneObject> tile(int index) const { return screen->find("Screen/Board/Picks/Pick" + std::to_string(index)); }

    /// Deals a board whose second pick is the lion that ends it, and makes both picks: the board then turns the
    /// tiles left, 2 to 14.
    void pickTheLionSecond()
    {
        deal(R"("c550", "lion")", R"("c830", "c550", "c830", "c550", "c830", "c550", "c830", "lion", "c550", "c830",
            "c550", "c830", "c550")");
        tap(tile(0));
        waitFor("the first pick", [&] { return game->inputEnabled; }, 20);
        tap(tile(1));
    }

    /// The figure a label shows, its separators dropped.
    static int64_t figureOn(const Ref<Label>& label)
    {
        std::string digits;
        for (const char c : label->text()) {
            if (c >= '0' && c <= '9')
                digits += c;
        }
        return digits.empty() ? 0 : std::stoll(digits);
    }

    Ref<ani04ElephantPickemGame> game;
};

/// The win below the board counts up after each pick, so a look during the count finds it short of the coins on the
/// tiles; once the count is done it is their sum, the multiplied picks included.
TEST_F(WateringHolePlayTest, OnceItHasCountedTheWinIsTheSumOfTheCoinsPicked)
{
    deal(R"("c550", "c830", "c550", "lion")",
        R"("c830", "c550", "c830", "c550", "c830", "c550", "c830", "lion", "c550", "c830", "c550")");
    int64_t onTheTiles = 0;
    for (int index = 0; index < 3; ++index) {
        tap(tile(index));
        waitFor("the pick", [&] { return game->inputEnabled; }, 20);
        onTheTiles += figureOn(tile(index)->find("Amount/Label")->component<Label>());
        EXPECT_EQ(figureOn(screen->find("Screen/Win/Amount")->component<Label>()), onTheTiles)
            << "after pick " << index;
    }
    EXPECT_GT(onTheTiles, figureOn(tile(0)->find("Amount/Label")->component<Label>()) * 3)
        << "later picks are multiplied";
}

/// A player taps the tiles left while the board turns them over at its end: each still turns to its grey face,
/// with no cover left over it.
TEST_F(WateringHolePlayTest, TapsDuringTheEndRevealLeaveNoTileHalfTurned)
{
    pickTheLionSecond();
    waitFor("the end reveal", [&] { return tile(2)->find("Amount")->isActiveSelf(); }, 20);
    // Tapping each tile still covered, one after another, as the reveal reaches them.
    for (int index = 3; index < 15; ++index) {
        tap(tile(index));
        frames(3);
    }
    seconds(2);
    for (int index = 2; index < 15; ++index) {
        EXPECT_FLOAT_EQ(tile(index)->find("Cover")->transform()->localScale().x, 0) << index;
        EXPECT_TRUE(tile(index)->find("Amount")->isActiveSelf()) << index;
    }
}

/// The tiles left are dimmed while the board turns them over at its end, and each stays dimmed until its own turn:
/// one lit up while still covered reads as a tile that the board forgot.
TEST_F(WateringHolePlayTest, EachTileLeftStaysDimmedUntilItsTurnAtTheEnd)
{
    pickTheLionSecond();
    frames(2);
    List<int> litWhileCovered;
    for (int frame = 0; frame < 60 * 8 && !tile(14)->find("Amount")->isActiveSelf(); ++frame) {
        for (int index = 2; index < 15; ++index) {
            const Ref<Panel> fade = tile(index)->component<Panel>();
            if (fade && fade->alpha() == 1 && !tile(index)->find("Amount")->isActiveSelf()
                && !litWhileCovered.contains(index))
                litWhileCovered.push_back(index);
        }
        frames(1);
    }
    EXPECT_TRUE(tile(14)->find("Amount")->isActiveSelf()) << "the last tile turns";
    EXPECT_EQ(litWhileCovered, List<int>{});
}

} // namespace
} // namespace casino
