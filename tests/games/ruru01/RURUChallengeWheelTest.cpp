#include "games/ruru01/RURUChallengeWheel.h"
#include "app/GameState.h"
#include "core/text/CommonText.h"
#include "platform/input/TouchArea.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

namespace casino {
namespace {

/// The boulevard's wheel on a deal of the test's own: credit slices 0, 2, 4, 6, 8 and a character on each odd
/// slice, whose pick'em pays 30 and 70 for its credit cards and its pool for the card of group "1".
class RURUChallengeWheelTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("ruru01");
    }

    /// The pay tables, with the pool of every character's pick'em at `pool` at the lowest bet.
    static void addPayTables(int64_t pool)
    {
        std::string wins;
        for (int slice = 0; slice < 10; ++slice) {
            const bool pays = slice % 2 == 0;
            wins += (slice ? ", " : "") + std::string(R"({"id": )") + std::to_string(slice + 1) + R"(, "credits": )"
                + std::to_string(pays ? (slice + 1) * 100 : 0)
                + (pays ? "" : R"(, "bonus_game": "shop_)" + std::to_string(slice) + R"(")") + "}";
        }
        std::string pickems;
        for (int table = 1; table <= 5; ++table)
            pickems += (table > 1 ? ", " : "") + std::string(R"({"key_name": "ruru_100_common_pickem_)")
                + std::to_string(table) + R"(", "cards": [{"id": "c1", "credits": 30}, {"id": "c2", "credits": 70},
                {"id": "p1", "group_code": "1", "credits": )"
                + std::to_string(pool) + R"(}], "groups": [{"group_code":
                "1", "credits": )"
                + std::to_string(pool) + R"(, "cards": [{"id": "p1", "group_code": "1"}]}]})";
        // The machine's own tables would be found first.
        BonusGamePaytable::resetStaticClassData();
        BonusGamePaytable::populateAll(
            {JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "ruru_wheel", "rounds": [{"wins": [)"
                 + wins + "]}]}]}"),
                JSON::parse(R"({"key_name": "pickem", "pay_tables": [)" + pickems + "]}")});
    }

    void dealCharacter(int slice, const std::string& picks, const std::string& reveals, int64_t pool = 400)
    {
        addPayTables(pool);
        const Shared<SlotOutcome> outcome = makeShared<SlotOutcome>(
            JSON::parse(R"({"bonus_game_pay_table": "ruru_wheel", "outcomes": [{"outcome_type": "wheel", "win_id": )"
                + std::to_string(slice + 1) + R"(, "outcomes": [{"bonus_game": "shop_)" + std::to_string(slice)
                + R"(", "bonus_game_pay_table": "ruru_100_common_pickem_1", "outcomes": [{"outcome_type": "pickem",
            "picks": [)"
                + picks + R"(], "reveals": [)" + reveals + "]}]}]}]}"));
        BonusGameManager::currentBonusGameOutcome = outcome;
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] = makeShared<WheelOutcome>(outcome);
        BonusGameManager::instance()->currentMultiplier = 2;
        open<RURUChallengeWheel>(instantiate(Templates::load("machines/ruru01/character_wheel")));
        game = screen->componentInChildren<RURUChallengeWheel>();
    }

    Ref<SceneObject> stage() const { return screen->find("Screen/Camera/Stage"); }
    void spin() { tap(stage()->find("Spin/Spin Button")); }
    void pickSlot(int slot)
    {
        const Ref<SceneObject> pick = stage()->find("Pickem/Board/Slot" + std::to_string(slot) + "/Pick");
        waitFor(
            "a pick to take a tap", [&] { return pick->isActive() && pick->component<TouchArea>()->isEnabled(); }, 20);
        tap(pick);
        seconds(0.8f);
    }
    static int64_t scaled(int64_t credits)
    {
        return credits * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
    }
    /// A pool as the screen works it out when the machine lists none: at the base game's bet.
    static int64_t pooled(int64_t credits)
    {
        return credits * SlotBaseGame::instance()->multiplier() * GameState::baseWagerMultiplier();
    }

    Ref<RURUChallengeWheel> game;
};

TEST_F(RURUChallengeWheelTest, ACreditSlicePaysItsCreditsAtTheBonusMultiplierAndFillsTheCreditLabelsInOrder)
{
    addPayTables(400);
    dealWheelInto<RURUChallengeWheel>(
        instantiate(Templates::load("machines/ruru01/character_wheel")), "ruru_wheel", {5});
    const auto prize = [&](int slice) {
        return stage()->find("Wheel Mount/Wheel/Slice" + std::to_string(slice) + "/Prize")->component<Label>()->text();
    };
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
    dealCharacter(3, R"("c1", "p1", "c2")", R"("c1", "c2", "c1", "c2", "c1", "c2")");
    EXPECT_EQ(RURUChallengeWheel::characterOf(9), RURUChallengeWheel::CharacterEnum::Charlotte);
    spin();
    waitFor("the boutique", [&] { return stage()->find("Pickem")->isActive(); }, 40);
    EXPECT_EQ(game->selected(), RURUChallengeWheel::CharacterEnum::MrBig);
    EXPECT_EQ(stage()->find("Pickem/Header/Icon")->component<Sprite>()->spriteName(), "MrBig_icon_m");
    EXPECT_FALSE(presenter->useMultiplier);
    pickSlot(0);
    seconds(3);
    pickSlot(4);
    seconds(4);
    screenshot("ruru01_boutique.png");
    pickSlot(8);
    waitFor("the end", [&] { return hasEnded(); }, 30);
    EXPECT_EQ(presenter->currentPayout, scaled(30) * 2 + pooled(400) + scaled(70) * 2);
    EXPECT_EQ(stage()->find("Pickem/Board/Slot1/Reveal")->component<Label>()->color(), Color::grey());
}

// A pool that comes to nothing rolls up from a value to itself, and the bonus still ends.
TEST_F(RURUChallengeWheelTest, AThirdPickOfAnEmptyPoolStillEndsTheBonus)
{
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
