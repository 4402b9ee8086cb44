#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/ModularWheelGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/wheel/WonSlice.h"
#include "core/data/PlayerResource.h"
#include "platform/scene/Transform.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

#include <cmath>

namespace casino {
namespace {

/// The machines whose modular bonus opens on a wheel round, played as a player would.
class ModularWheelPlayTest : public GameTest {
public:
    void TearDown() override
    {
        const std::string warnings = log.take();
        EXPECT_TRUE(warnings.empty()) << "a warning in play:\n" << warnings;
        GameTest::TearDown();
    }

    void winBonus(const std::string& key, const std::string& bonus)
    {
        startToLobby();
        openMachine(key);
        waitUntilIdle();
        server.force(key, bonus);
        tap("Go/Spin");
        waitFor("the wheel", [] { return static_cast<bool>(wheel()); }, 120);
        waitFor("the spin button", [this] { return canTap(wheel()->sceneObject()->find("Spin")); });
        seconds(1);
    }

    static Ref<ModularWheelGameVariant> wheel()
    {
        const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
        const auto game = isPlaying ? ChallengeGame::instance().as<ModularChallengeGame>() : nullptr;
        ModularChallengeGameRound* round = game ? game->getCurrentRound() : nullptr;
        return round ? round->getCurrentVariant().as<ModularWheelGameVariant>() : nullptr;
    }

    static Ref<ModularPickingGameVariant> picks()
    {
        const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
        const auto game = isPlaying ? ChallengeGame::instance().as<ModularChallengeGame>() : nullptr;
        ModularChallengeGameRound* round = game ? game->getCurrentRound() : nullptr;
        return round ? round->getCurrentVariant().as<ModularPickingGameVariant>() : nullptr;
    }

    /// How far the wheel rests from putting the won slice under the pointer, in degrees.
    static float restError(const Ref<ModularWheelGameVariant>& variant)
    {
        const float shown = variant->wheelToSpin->transform()->localEulerAngles().z;
        const float wanted = variant->computeRequiredRotation(true);
        const float off = std::fmod(std::fabs(shown - wanted), 360.0f);
        return std::min(off, 360 - off);
    }

    void waitForRest(const Ref<ModularWheelGameVariant>& variant)
    {
        waitFor("the wheel to stop", [&] { return variant->spinStarted && !variant->wheelSpinner; }, 60);
    }

    void playPicks(const std::string& picture)
    {
        waitFor("the chest", [] { return picks() && picks()->inputEnabled(); }, 60);
        screenshot(picture + "_picks.png");
        for (int taps = 0; picks() && taps < 200; ++taps) {
            const Ref<ModularPickingGameVariant> round = picks();
            tapAt(screenPointOf(round->itemList[taps % round->itemList.count()]->sceneObject()));
            seconds(0.5);
        }
    }

    void expectCreditsAgree()
    {
        waitUntilIdle();
        exchangeBatch();
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
        for (const auto& change : PlayerResource::changeLog)
            EXPECT_NE(change.color, Color::red()) << "The client had to correct its balance: " << change.reason;
    }

    LogRecorder log;
};

TEST_F(ModularWheelPlayTest, AButtonSpinRestsOnTheWonChestAndItsPicksArePaid)
{
    winBonus("compass01", "compass01_gold_chest");
    const Ref<ModularWheelGameVariant> variant = wheel();
    screenshot("compass01_wheel.png");
    // The panels show the most that each chest holds at the player's bet, largest first.
    EXPECT_EQ(textOf("Screen/Wheel/Panels/Gold/Amount"), "100,000");
    EXPECT_EQ(textOf("Screen/Wheel/Panels/Bronze/Amount"), "25,000");

    tap(variant->sceneObject()->find("Spin"));
    tap(variant->sceneObject()->find("Spin"));
    seconds(1);
    screenshot("compass01_wheel_spinning.png");
    waitForRest(variant);
    EXPECT_TRUE(variant->clockwise);
    EXPECT_EQ(WonSlice::bonusGameOf(*variant), "compass01_gold_chest");
    EXPECT_LT(restError(variant), 0.5f);
    screenshot("compass01_wheel_rested.png");
    playPicks("compass01");
    expectCreditsAgree();
}

TEST_F(ModularWheelPlayTest, ASwipeSpinRestsOnTheWonSliceAndASecondRequestChangesNothing)
{
    winBonus("compass01", "compass01_bronze_chest");
    const Ref<ModularWheelGameVariant> variant = wheel();
    const Vec2 centre = screenPointOf(variant->wheelToSpin);
    const float radius = screenPointOf(variant->sceneObject()->find("Pointer")).y - centre.y;
    // Down the wheel's right side: a clockwise turn.
    drag(centre + Vec2{radius * 0.6f, radius * 0.6f}, centre + Vec2{radius * 0.6f, -radius * 0.6f}, 4);
    frames(2);
    ASSERT_TRUE(variant->spinStarted);
    const bool direction = variant->clockwise;
    variant->spinSwipe(0, !direction);
    variant->spinButtonPressed();
    EXPECT_EQ(variant->clockwise, direction);
    seconds(1);
    screenshot("compass01_wheel_swiped.png");
    waitForRest(variant);
    EXPECT_LT(restError(variant), 0.5f);
    screenshot("compass01_wheel_swipe_rested.png");
    playPicks("compass01_swipe");
    expectCreditsAgree();
}

} // namespace
} // namespace casino
