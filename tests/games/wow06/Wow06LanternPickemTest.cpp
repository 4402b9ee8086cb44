#include "games/wow06/Wow06LanternPickem.h"
#include "core/json/JSON.h"

#include "bonus/BonusGamePaytable.h"
#include "bonus/outcomes/CorePickData.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The dragon lanterns played on a deal of the test's own: lanterns worth 100, and a burnt one worth 50.
class Wow06LanternPickemTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("wow06");
    }

    void deal(const std::string& picks)
    {
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "moon",
            "cards": [{"id": "c", "credits": 100}, {"id": "BAD", "group_code": "BAD", "game_over": true, "credits": 50}],
            "groups": [{"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "game_over": true,
                "credits": 50}]}]}]})")});
        // The machine's challenge scene, as its record lays it over the kit's board.
        dealInto<Wow06LanternPickem>("machines/wow06/challenge", "moon", picks, "");
        game = screen->component<Wow06LanternPickem>();
    }

    Ref<SceneObject> lantern(int index) const { return game->getButtonUsingIndexAndRound(index); }

    Ref<Wow06LanternPickem> game;
};

TEST_F(Wow06LanternPickemTest, ThreeLanternsArePaidAtOneTwoAndThreeAndTheBurntOneAsItIs)
{
    deal(R"("c", "c", "c", "BAD")");
    for (int pick = 0; pick < 4; ++pick) {
        waitFor("a lantern to pick", [&] { return hasEnded() || game->inputEnabled; }, 30);
        tap(lantern(pick));
        seconds(0.2);
    }
    waitFor("the end", [&] { return hasEnded(); }, 30);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(100 + 200 + 300 + 50));
    EXPECT_EQ(game->multiplier, 4);
    EXPECT_EQ(game->candleMultiplier->text(), "4X");
}

// A lantern that the candle lights shows a lit paper lantern of the machine's own, where the kit's coin stood.
TEST_F(Wow06LanternPickemTest, ALitLanternShowsTheMachinesLitLantern)
{
    deal(R"("c", "BAD")");
    tap(lantern(0));
    seconds(3);
    const Ref<SceneObject> face = lantern(0)->find("Coins");
    ASSERT_TRUE(face && face->isActive());
    EXPECT_EQ(face->componentInChildren<Sprite>()->spriteName(), "art/wow06/bonus/lit_lantern");
    screenshot("wow06_lit_lantern.png");
}

TEST_F(Wow06LanternPickemTest, ABurntLanternFirstPaysItsOwnCreditsAndLeavesTheCandleAtOne)
{
    deal(R"("BAD")");
    tap(lantern(3));
    waitFor("the end", [&] { return hasEnded(); }, 30);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(50));
    EXPECT_EQ(game->candleMultiplier->text(), "1X");
}

} // namespace
} // namespace casino
