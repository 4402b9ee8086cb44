/*
 * Spins a sixteen-value wheel to a chosen stop and checks its resting angle, its landing sound,
 * the payout and the labels. The dealing step registers the pay table, hands the bonus manager an
 * outcome that stops on the chosen value, and then creates the screen and initialises the
 * presenter before the game. The tests follow the spin through the sounds played, as the landing
 * sound marks the stop and tells a million from a smaller win.
 */
#include "games/hi01/Hi01Challenge.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/json/JSON.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// The high-limit wheel on a deal of the test's own: sixteen values, the one at `winIndex` worth `credits`.
class Hi01ChallengeTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("hi01");
    }

    void deal(int winIndex, int64_t credits = 40)
    {
        std::string wins;
        // Ids run from 1 to 16 while `winIndex` counts from 0, so index 3 is id 4. The other
        // values are 10 + i, which keeps them different from one another: the neighbours of index
        // 3 are worth 12 and 14.
        for (int i = 0; i < 16; ++i)
            wins += (i ? ", " : "") + std::string(R"({"id": )") + std::to_string(i + 1) + R"(, "credits": )"
                + std::to_string(i == winIndex ? credits : 10 + i) + "}";
        BonusGamePaytable::populateAll({JSON::parse(
            R"({"key_name": "wheel", "pay_tables": [{"key_name": "hw", "rounds": [{"wins": [)" + wins + "]}]}]}")});
        const std::string stop = std::to_string(winIndex + 1);
        // The stop is named twice, as the round's stop id and as the wheel outcome's win id, and
        // both must name the same value.
        BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
            makeShared<WheelOutcome>(makeShared<SlotOutcome>(JSON::parse(
                R"({"outcome_type": "bonus_game", "bonus_game": "hi01_challenge", "bonus_game_pay_table": "hw",
                    "round_1_stop_id": )"
                + stop + R"(, "outcomes": [{"outcome_type": "wheel", "win_id": )" + stop + "}]}")));
        // The bet multiplier that the bonus manager is given as a bonus starts.
        BonusGameManager::instance()->currentMultiplier = 3;
        screen = instantiate(Templates::load("machines/hi01/challenge"));
        presenter = BonusGamePresenter::instance();
        presenter->init();
        presenter->isGameActive = true;
        game = screen->componentInChildren<Hi01Challenge>();
        game->init();
        frames(2);
    }

    Ref<SceneObject> stage() const { return screen->find("Screen/Camera/Stage"); }
    float wheelAngle() const
    {
        // fmod keeps the sign of its first operand, so 720 is added to bring a wheel turned
        // backwards into 0 to 360: -27 becomes 693 and then 333.
        return std::fmod(stage()->find("Scaler/Wheel")->transform()->localEulerAngles().z + 720, 360.0f);
    }
    /// A million counts up for minutes unless the player taps.
    void skipTheCounts()
    {
        // At most six taps over nine seconds, stopping early once the bonus has ended, so callers
        // still have to wait for the end themselves.
        for (int tap = 0; tap < 6 && !hasEnded(); ++tap) {
            tapAt({Screen::width() / 2.0f, Screen::height() * 0.9f});
            seconds(1.5);
        }
    }
    static int timesHeard(const std::string& sound) { return std::ranges::count(Sounds::instance().played(), sound); }

    Ref<Hi01Challenge> game;
};

TEST_F(Hi01ChallengeTest, EachValueRestsUnderThePointerAtItsOwnAngle)
{
    // The values are not evenly spaced. Steps of 22.5 degrees would put value 4 at 90 as well, but
    // value 1 at 22.5 and value 9 at 202.5, so the expected angles can't be computed from the
    // index.
    for (const auto& [winIndex, degrees] : {std::pair{0, 0.0f}, {1, 27.0f}, {4, 90.0f}, {9, 207.0f}, {15, 333.0f}}) {
        deal(winIndex);
        EXPECT_FLOAT_EQ(game->restingAngleOfWin(), degrees) << "value " << winIndex;
        destroy(screen);
        frames(1);
    }
}

TEST_F(Hi01ChallengeTest, AButtonSpinStartsOnceAfterItsEffectAndPaysTheWinBeforeTheMultiplier)
{
    // The pay table holds credits before they are scaled to the wager, so the million is divided
    // by what one credit scales to. If one credit scaled to 10, this would be 100,000.
    const int64_t million = 1'000'000 / CorePickData::scaledToWager(1);
    deal(15, million);
    seconds(2);
    tap(stage()->find("Spin"));
    seconds(0.5);
    tap(stage()->find("Spin"));
    // About 1.53 seconds have passed since the first tap, so the wheel has barely begun to turn.
    // An angle under 30 rules out a jump towards the resting angle of 333.
    seconds(1.0 + 1.0 / 30);
    EXPECT_LT(std::abs(wheelAngle()), 30) << "the spin starts from rest once the effect is over, without a jump";
    waitFor("the stop", [&] { return timesHeard(Hi01Challenge::LAND_MILLION) > 0; }, 30);
    EXPECT_NEAR(wheelAngle(), 333, 0.01f);
    screenshot("hi01_stopped.png");
    skipTheCounts();
    waitFor("the end", [&] { return hasEnded(); }, 120);
    EXPECT_EQ(timesHeard(Hi01Challenge::LAND_MILLION), 1) << "a second click during the start effect spins nothing";
    EXPECT_EQ(timesHeard(Hi01Challenge::LAND_NORMAL), 0);
    // The payout leaves out the bet multiplier of 3, while the win label further down includes it.
    EXPECT_EQ(presenter->currentPayout, CorePickData::scaledToWager(million));
    EXPECT_EQ(stage()->find("Multiplier/Amount")->component<Label>()->text(), "3");
    EXPECT_EQ(stage()->find("Win/Amount")->component<Label>()->text(),
        CreditsEconomy::convertCredits(3 * CorePickData::scaledToWager(million)))
        << "the win is shown times the multiplier, and the presenter multiplies it itself";
}

TEST_F(Hi01ChallengeTest, OneCreditShortOfAMillionLandsAsAnyOtherWin)
{
    // One pay table credit below the amount that scales to a million, which is the closest a win
    // can come without reaching it.
    deal(3, 1'000'000 / CorePickData::scaledToWager(1) - 1);
    seconds(2);
    const Ref<SceneObject> prompt = stage()->find("Scaler/Instruction");
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->isActive()) << "the prompt asks for the spin until there is one";
    tap(stage()->find("Spin"));
    frames(2);
    EXPECT_FALSE(prompt->isActive()) << "the prompt is gone once the wheel is spun";
    waitFor("the stop", [&] { return timesHeard(Hi01Challenge::LAND_NORMAL) > 0; }, 30);
    skipTheCounts();
    waitFor("the end", [&] { return hasEnded(); }, 120);
    EXPECT_EQ(timesHeard(Hi01Challenge::LAND_NORMAL), 1);
    EXPECT_EQ(timesHeard(Hi01Challenge::LAND_MILLION), 0);
}

} // namespace
} // namespace casino
