#include "games/t201/T201Wheel.h"
#include "app/GameState.h"
#include "bonus/wheel/DrumSlices.h"
#include "bonus/wheel/SwipeableWheel3d.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/ChallengeTest.h"

#include <cmath>

namespace casino {
namespace {

/// The getaway drum on a deal of the test's own: credit slices 0, 2, 4, 6 and a face on each odd slice, whose
/// pick'em pays 30 and 70 for its credit cards and its pool for the card of group "1".
class T201WheelTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("t201");
    }

    static void addPayTables()
    {
        std::string wins;
        for (int slice = 0; slice < 8; ++slice) {
            const bool pays = slice % 2 == 0;
            wins += (slice ? ", " : "") + std::string(R"({"id": )") + std::to_string(slice + 1) + R"(, "credits": )"
                + std::to_string(pays ? (slice + 1) * 100 : 0)
                + (pays ? "" : R"(, "bonus_game": "pool_)" + std::to_string(slice) + R"(")") + "}";
        }
        std::string pickems;
        for (int table = 1; table <= 4; ++table)
            pickems += (table > 1 ? ", " : "") + std::string(R"({"key_name": "t2_common_pickem_)")
                + std::to_string(table) + R"(", "cards": [{"id": "c1", "credits": 30}, {"id": "c2", "credits": 70},
                {"id": "p1", "group_code": "1", "credits": )"
                + std::to_string(table * 100) + R"(}], "groups": [
                {"group_code": "1", "credits": )"
                + std::to_string(table * 100) + R"(, "cards": [{"id": "p1"}]}]})";
        // The machine's own tables would be found first.
        BonusGamePaytable::resetStaticClassData();
        BonusGamePaytable::populateAll(
            {JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "t2_drum", "rounds": [{"wins": [)" + wins
                 + "]}]}]}"),
                JSON::parse(R"({"key_name": "pickem", "pay_tables": [)" + pickems + "]}")});
    }

    void deal(int slice, const std::string& picks = "", const std::string& reveals = "")
    {
        addPayTables();
        const std::string inner = slice % 2 == 0 ? ""
                                                 : R"(, "outcomes": [{"bonus_game": "pool_)" + std::to_string(slice)
                + R"(", "bonus_game_pay_table": "t2_common_pickem_1", "outcomes": [{"outcome_type": "pickem",
                "picks": [)"
                + picks + R"(], "reveals": [)" + reveals + "]}]}]";
        const Shared<SlotOutcome> outcome = makeShared<SlotOutcome>(
            JSON::parse(R"({"bonus_game_pay_table": "t2_drum", "outcomes": [{"outcome_type": "wheel", "win_id": )"
                + std::to_string(slice + 1) + inner + "}]}"));
        BonusGameManager::currentBonusGameOutcome = outcome;
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = makeShared<WheelOutcome>(outcome);
        BonusGameManager::instance()->currentMultiplier = 2;
        open<T201Wheel>(instantiate(Templates::load("machines/t201/drum_wheel")));
        game = screen->componentInChildren<T201Wheel>();
    }

    Ref<SceneObject> stage() const { return screen->find("Screen/Camera/Stage"); }
    float drumOffset() const
    {
        return stage()->find("Wheel/Drum")->component<Renderer>()->material()->mainTextureOffset.x;
    }
    void pickSlot(int slot)
    {
        const Ref<SceneObject> pick = stage()->find("Pickem/Board/Slot" + std::to_string(slot) + "/Pick");
        waitFor(
            "a pick to take a tap", [&] { return pick->isActive() && pick->component<TouchArea>()->isEnabled(); }, 20);
        tap(pick);
        seconds(1.6f);
    }
    static int64_t scaled(int64_t credits)
    {
        return credits * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
    }

    Ref<T201Wheel> game;
};

TEST_F(T201WheelTest, SliceZeroRestsAtOffsetSevenEighthsAndItsCreditsArePaidAtTheBonusMultiplier)
{
    deal(0);
    EXPECT_EQ(game->stopAngle(), -45);
    screenshot("t201_drum.png");
    tap(stage()->find("Wheel/Spin"));
    EXPECT_FALSE(game->component<SwipeableWheel3d>()) << "no swipe can spin the drum again during the start";
    waitFor("the end", [&] { return hasEnded(); }, 40);
    EXPECT_NEAR(drumOffset(), 0.875f, 0.001f);
    EXPECT_EQ(presenter->currentPayout, scaled(100));
    EXPECT_TRUE(presenter->useMultiplier);
}

TEST_F(T201WheelTest, SliceThreeOpensPoolThreeWhosePicksArePaidAsTheyAddUp)
{
    deal(3, R"("c1", "p1", "c2")", R"("c1", "c2", "c1", "c2", "c1", "c2")");
    tap(stage()->find("Wheel/Spin"));
    waitFor("the pool's picks", [&] { return stage()->find("Pickem")->isActive(); }, 40);
    EXPECT_EQ(game->correctPool(), 3);
    EXPECT_FALSE(stage()->find("Wheel")->isActive());
    EXPECT_FALSE(presenter->useMultiplier);
    pickSlot(0);
    pickSlot(4);
    seconds(2);
    screenshot("t201_pool.png");
    pickSlot(8);
    waitFor("the end", [&] { return hasEnded(); }, 30);
    EXPECT_EQ(presenter->currentPayout,
        scaled(30) * 2 + 400 * SlotBaseGame::instance()->multiplier() * GameState::baseWagerMultiplier()
            + scaled(70) * 2);
}

TEST(DrumSlicesPlace, ASliceRestsMidWindowAtItsOwnOffsetAndWrapsRoundTheDrum)
{
    for (int slice = 0; slice < 8; ++slice)
        EXPECT_NEAR(DrumSlices::placeOf(slice, 8, ((slice + 7) % 8) / 8.0f, 0.375f), 0, 1e-5f) << slice;
    EXPECT_NEAR(DrumSlices::placeOf(1, 8, 0.875f, 0.375f), 1 / 3.0f, 1e-5f) << "the next slice stands to the right";
    EXPECT_NEAR(DrumSlices::placeOf(7, 8, 0.875f, 0.375f), -1 / 3.0f, 1e-5f) << "the one before it to the left";
}

} // namespace
} // namespace casino
