/*
 * Spins the slipper wheel of oz01 and checks its stop angles, slice texts, upgrade between rounds
 * and payout, along with the pointer's flick as plain arithmetic. Tests call deal with the slices
 * of each round and the slice each spin stops on; it builds the pay table and a matching outcome,
 * then opens the game. The spin helper taps the button and waits for the winning slice to show,
 * after which angle and payout can be read. With one round that spin pays, while with two the
 * first one only brings in the second round's slices.
 */
#include "games/oz01/OzRubyWheel.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/wheel/WheelGame.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <cmath>

namespace casino {
namespace {

// Eight slices of 45 degrees. Here the zeros at 3 and 7 are the slices that show a slipper.
const char* const firstRound = "[10, 15, 20, 0, 12, 25, 8, 0]";
// Fills both slipper slices, with 60 and 80; its own zero at 1 is the slice that must stay as it
// was.
const char* const secondRound = "[20, 0, 40, 60, 25, 50, 15, 80]";

/// The slipper wheel on a deal of the test's own: the rounds' slices, and the slice each round's spin stops on.
class OzRubyWheelTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("oz01");
    }

    // Turns a bracketed list into one round of the pay table, with ids counting from 1: "[10, 15]"
    // becomes a win with id 1 and credits 10, then one with id 2 and credits 15.
    static std::string winsOf(const std::string& credits)
    {
        const List<int64_t> values = JSON::parse(R"({"v": )" + credits + "}")->getLongArray("v");
        std::string wins;
        for (int i = 0; i < values.count(); ++i)
            wins += (i ? ", " : "") + std::string(R"({"id": )") + std::to_string(i + 1) + R"(, "credits": )"
                + std::to_string(values[i]) + "}";
        return R"({"wins": [)" + wins + "]}";
    }

    // Needs a stop for each round, as both lists are read by the same index. Stops count slices
    // from 0 and the data from 1, so stops of 5 and 3 are written as ids 6 and 4, both in the
    // spins and in the round_1_stop_id and round_2_stop_id fields.
    void deal(const List<std::string>& rounds, const List<int>& stops)
    {
        std::string table;
        std::string spins;
        std::string roundStops;
        for (int round = 0; round < rounds.count(); ++round) {
            table += (round ? ", " : "") + winsOf(rounds[round]);
            spins += (round ? ", " : "") + std::string(R"({"outcome_type": "wheel", "win_id": )")
                + std::to_string(stops[round] + 1) + "}";
            roundStops +=
                R"(, "round_)" + std::to_string(round + 1) + R"(_stop_id": )" + std::to_string(stops[round] + 1);
        }
        BonusGamePaytable::populateAll(
            {JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "ruby", "rounds": [)" + table + "]}]}")});
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
            makeShared<WheelOutcome>(makeShared<SlotOutcome>(JSON::parse(
                R"({"outcome_type": "bonus_game", "bonus_game": "oz01_challenge", "bonus_game_pay_table": "ruby")"
                + roundStops + R"(, "outcomes": [)" + spins + "]}")));
        screen = instantiate(Templates::load("machines/oz01/challenge"));
        presenter = BonusGamePresenter::instance();
        // The presenter is made ready and active before the game is initialised.
        presenter->init();
        presenter->isGameActive = true;
        game = screen->componentInChildren<OzRubyWheel>();
        game->init();
        frames(2);
    }

    Ref<SceneObject> stage() const { return screen->find("Screen/Camera/Stage"); }
    std::string sliceText(int slice) const
    {
        return stage()->find("Wheel/Slice" + std::to_string(slice) + "/Prize")->component<Label>()->text();
    }
    float wheelAngle() const
    {
        // fmod keeps the sign of its argument, so two turns are added first: -45 becomes 675 and
        // then 315.
        return std::fmod(stage()->find("Wheel")->transform()->localEulerAngles().z + 720, 360.0f);
    }
    // Relies on the winning slice being hidden when it is called; if it still showed from the spin
    // before, the wait would be over at once.
    void spinAndWaitForTheStop()
    {
        tap(stage()->find("Spin"));
        waitFor("the stop", [&] { return stage()->find("Win Slice")->isActive(); }, 30);
    }
    static std::string vertical(int64_t credits)
    {
        return CommonText::makeVertical(CreditsEconomy::convertCredits(CorePickData::scaledToWager(credits), false));
    }

    Ref<OzRubyWheel> game;
};

TEST_F(OzRubyWheelTest, OneRoundPaysItsSliceAtOnceAndSliceTwoRestsAt315Degrees)
{
    deal({firstRound}, {2});
    // The stop is slice x 45 + 225, here 2 x 45 + 225 = 315.
    EXPECT_FLOAT_EQ(game->stopAngle(), 315);
    EXPECT_EQ(sliceText(0), vertical(10));
    spinAndWaitForTheStop();
    EXPECT_NEAR(wheelAngle(), 315, 0.01f);
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(20)) << "no upgrade before the payout";
    waitFor("the end", [&] { return hasEnded(); }, 20);
}

TEST_F(OzRubyWheelTest, TheFirstSpinOnlyUpgradesAndTheSecondRoundsSliceIsPaid)
{
    deal({firstRound, secondRound}, {5, 3});
    EXPECT_TRUE(stage()->find("Wheel/Slipper3")->isActive());
    spinAndWaitForTheStop();
    EXPECT_EQ(presenter->currentPayout, 0) << "the first spin is not paid";
    // Seven slices of the new round have credits, half a second apart.
    seconds(7 * 0.5 + 0.2);
    EXPECT_EQ(sliceText(3), vertical(60));
    EXPECT_FALSE(stage()->find("Wheel/Slipper3")->isActive()) << "the slipper gives way to its credits";
    EXPECT_FALSE(stage()->find("Wheel/Slipper7")->isActive());
    // The second round has 0 at this slice, so the 15 of the first round still stands.
    EXPECT_EQ(sliceText(1), vertical(15)) << "a slice without credits in the new round keeps its text";
    EXPECT_FLOAT_EQ(game->stopAngle(), 3 * 45 + 225);
    screenshot("oz01_upgraded.png");
    spinAndWaitForTheStop();
    // A wheel at rest on a whole turn may read 0.001 or 359.999. Half a degree is added before the
    // wrap, so both land next to 0.5 and can be compared.
    EXPECT_NEAR(std::fmod(wheelAngle() + 0.5f, 360.0f), 0.5f, 0.01f) << "3 x 45 + 225 is a whole turn";
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(60));
    waitFor("the end", [&] { return hasEnded(); }, 20);
}

TEST(OzRubyWheelPointer, TheFlickRisesThroughThePegZoneOnlyAndTurnsWithTheSpin)
{
    // The 90 is two whole slices, so only the angle within the slice should count. Between 22.5
    // and 44 the swing grows evenly to 35: at 33.25 it is 10.75 / 21.5, half the way, which gives
    // 17.5. Past 44 it drops back to 0.
    for (const auto& [within, expected] :
        {std::pair{22.4f, 0.0f}, {22.5f, 0.0f}, {33.25f, 17.5f}, {44.0f, 35.0f}, {44.1f, 0.0f}}) {
        EXPECT_NEAR(WheelGame::pointerSwing(90 + within, 45, 22.5f, 44, 35, true), expected, 0.001f) << within;
        EXPECT_NEAR(WheelGame::pointerSwing(90 + within, 45, 22.5f, 44, 35, false), -expected, 0.001f) << within;
    }
}

} // namespace
} // namespace casino
