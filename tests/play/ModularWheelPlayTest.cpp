/*
 * Plays two machines' wheel bonuses from a forced spin to the settled balance, by tapping and
 * dragging on the scene and reading back what it shows. The fixture wins the bonus, then looks up
 * the running round afresh whenever it needs it, because a wheel can give way to a picking round
 * within the same bonus. Tests that play to the end spin, wait for the wheel to rest, play the
 * picks if there are any, and compare the client's credits with the server's. Resting angles are
 * compared modulo a full turn.
 */
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/ModularWheelGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/wheel/WonSlice.h"
#include "bonus/wheel/WheelWedgeSpacer.h"
#include "core/data/PlayerResource.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/scene/Transform.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

#include <cmath>
#include <sstream>

namespace casino {
namespace {

/// The machines whose modular bonus opens on a wheel round, played as a player would.
class ModularWheelPlayTest : public GameTest {
public:
    // The log is judged before the base class tears down, so lines written by that teardown do not
    // count against the test.
    void TearDown() override
    {
        log.expectNoWarnings();
        GameTest::TearDown();
    }

    // Opens the machine, raises the bet the given number of times and spins into the named bonus,
    // returning once the wheel can be spun. The outcome is forced before the tap on Spin, since
    // that tap is what asks the server for a result.
    void winBonus(const std::string& key, const std::string& bonus, int betUps = 0)
    {
        startToLobby();
        openMachine(key);
        waitUntilIdle();
        for (int i = 0; i < betUps; ++i)
            tap("Bar/Bet Up");
        server.force(key, bonus);
        tap("Go/Spin");
        waitFor("the wheel", [] { return static_cast<bool>(wheel()); }, 120);
        // The wheel is found before its button takes taps, so both are waited for; a tap sent in
        // between could be lost.
        waitFor("the spin button", [this] { return canTap(wheel()->sceneObject()->find("Spin")); });
        seconds(1);
    }

    // The wheel round now being played, or null when no bonus is active, the game is of another
    // kind, it has no current round, or that round is not a wheel. Each step guards the next, so
    // it can be polled at any moment.
    static Ref<ModularWheelGameVariant> wheel()
    {
        const bool isPlaying = BonusGamePresenter::instance() && BonusGamePresenter::instance()->isGameActive;
        const auto game = isPlaying ? ChallengeGame::instance().as<ModularChallengeGame>() : nullptr;
        ModularChallengeGameRound* round = game ? game->getCurrentRound() : nullptr;
        return round ? round->getCurrentVariant().as<ModularWheelGameVariant>() : nullptr;
    }

    // Follows the same path as wheel() but casts to a picking round, so it is null while the wheel
    // is up and again once the picks are over. playPicks relies on both.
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
        // The difference is folded into one turn, then the shorter way round is taken. Shown 359.8
        // against wanted 0.1 differs by 359.7, and the smaller of 359.7 and 0.3 gives an error of
        // 0.3 degrees.
        const float off = std::fmod(std::fabs(shown - wanted), 360.0f);
        return std::min(off, 360 - off);
    }

    // Both conditions are needed: before the spin there is no spinner either, so a missing spinner
    // alone would pass at once on a wheel that never moved.
    void waitForRest(const Ref<ModularWheelGameVariant>& variant)
    {
        waitFor("the wheel to stop", [&] { return variant->spinStarted && !variant->wheelSpinner; }, 60);
    }

    void playPicks(const std::string& picture)
    {
        waitFor("the chest", [] { return picks() && picks()->inputEnabled(); }, 60);
        screenshot(picture + "_picks.png");
        // Taps the items in turn and starts over after the last: with 5 items, the seventh tap
        // goes to index 6 % 5 = 1. The loop ends when the picking round is gone; the cap of 200
        // keeps a round that never finishes from hanging the test.
        for (int taps = 0; picks() && taps < 200; ++taps) {
            const Ref<ModularPickingGameVariant> round = picks();
            tapAt(screenPointOf(round->itemList[taps % round->itemList.count()]->sceneObject()));
            seconds(0.5);
        }
    }

    // Compares balances only after play has settled and the batch has been exchanged, as either
    // side may be behind until then. Equal totals are not enough: a red entry in the change log
    // means the client reached the right figure by being corrected.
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
    // Read now, while the wheel's panels are up, to be compared later with the top prize on the
    // chest's own screen.
    const std::string gold = textOf("Screen/Panels/Gold/Body/Amount");
    // A wheel has no picks to count: the meter waits for the chest, which fills it.
    EXPECT_FALSE(isShown("Screen/Picks"));

    // The second tap arrives when a spin has already been asked for; the wheel must still turn
    // clockwise and rest on the won slice.
    tap(variant->sceneObject()->find("Spin"));
    tap(variant->sceneObject()->find("Spin"));
    seconds(1);
    screenshot("compass01_wheel_spinning.png");
    waitForRest(variant);
    EXPECT_TRUE(variant->clockwise);
    EXPECT_EQ(WonSlice::bonusGameOf(*variant), "compass01_gold_chest");
    EXPECT_LT(restError(variant), 0.5f);
    screenshot("compass01_wheel_rested.png");
    // The gold panel promised the chest's top prize.
    waitFor("the chest", [] { return picks() && picks()->inputEnabled(); }, 60);
    EXPECT_EQ(textOf("Screen/Top/Amount"), gold);
    EXPECT_EQ(textOf("Screen/Picks/Amount"), "3");
    playPicks("compass01");
    expectCreditsAgree();
}

// The ship's wheel's handles stand evenly round its rim, as its wedge spacer lays them out; in play the spacer is
// switched off and leaves them where the machine put them.
TEST_F(ModularWheelPlayTest, TheShipsWheelsHandlesStandWhereItsWedgeSpacerPutsThem)
{
    winBonus("compass01", "compass01_silver_chest");
    const Ref<SceneObject> handles = wheel()->wheelToSpin->find("Handles");
    ASSERT_TRUE(handles);
    const Ref<WheelWedgeSpacer> spacer = handles->component<WheelWedgeSpacer>();
    ASSERT_TRUE(spacer);
    EXPECT_FALSE(spacer->isEnabled());
    // The angles are noted before doSpacing() moves the handles, or the spacer would be compared
    // with itself.
    List<float> laidOut;
    for (const Ref<Transform>& handle : handles->transform()->children())
        laidOut.push_back(handle->localEulerAngles().z);
    ASSERT_EQ(laidOut.count(), 8);
    spacer->doSpacing();
    // remainder() maps the difference to between -180 and 180, so 359.995 against 0 counts as
    // -0.005 and passes, where a plain subtraction would fail.
    for (int i = 0; i < laidOut.count(); ++i) {
        const float spaced = handles->transform()->child(i)->localEulerAngles().z;
        EXPECT_NEAR(std::remainder(laidOut[i] - spaced, 360.0f), 0, 0.01f) << "handle " << i;
    }
    tap(wheel()->sceneObject()->find("Spin"));
    waitForRest(wheel());
    playPicks("compass01_handles");
    expectCreditsAgree();
}

// Before the spin the bonus win reads what the bonus has won so far, and the ship's wheel's handles stay out of its
// box.
TEST_F(ModularWheelPlayTest, TheShipsWheelStandsClearOfTheBonusWinThatReadsZeroBeforeTheSpin)
{
    winBonus("compass01", "compass01_gold_chest");
    atBothScreenShapes("compass01_wheel_before_spin", 1, [&] {
        EXPECT_EQ(textOf("Screen/Win/Amount"), "0");
        const std::optional<Bounds> well = ThemedSidebarFit::screenRectOf(find("Screen/Win/Well"));
        ASSERT_TRUE(well);
        const Ref<SceneObject> handles = wheel()->wheelToSpin->find("Handles");
        ASSERT_TRUE(handles);
        // Numbers the handles for the failure message, and the count of 8 afterwards proves that
        // the loop did not pass by having nothing to check.
        int seen = 0;
        for (const Ref<Transform>& handle : handles->transform()->children()) {
            const std::optional<Bounds> grip = ThemedSidebarFit::screenRectOf(handle->sceneObject()->find("Grip"));
            ASSERT_TRUE(grip);
            ++seen;
            EXPECT_FALSE(grip->intersects(*well)) << "handle " << seen << " reaches into the bonus win";
        }
        EXPECT_EQ(seen, 8);
    });
    // The resizes are told of, and are not warnings.
    std::istringstream told(log.take());
    // Each line left in the log must be a resize notice, so anything else written during the test
    // fails it, warning or not.
    for (std::string line; std::getline(told, line);)
        EXPECT_TRUE(line.starts_with("Screen resolution changed")) << line;
}

TEST_F(ModularWheelPlayTest, ASwipeSpinRestsOnTheWonSliceAndASecondRequestChangesNothing)
{
    winBonus("compass01", "compass01_bronze_chest");
    const Ref<ModularWheelGameVariant> variant = wheel();
    const Vec2 centre = screenPointOf(variant->wheelToSpin);
    // Screen y grows upwards, so the pointer above the centre gives a positive radius. With the
    // centre at (500, 400) and a radius of 100, the drag runs from (560, 460) down to (560, 340),
    // well inside the rim.
    const float radius = screenPointOf(variant->sceneObject()->find("Pointer")).y - centre.y;
    // Down the wheel's right side: a clockwise turn.
    drag(centre + Vec2{radius * 0.6f, radius * 0.6f}, centre + Vec2{radius * 0.6f, -radius * 0.6f}, 4);
    frames(2);
    ASSERT_TRUE(variant->spinStarted);
    // The direction the swipe chose is kept, then a swipe the opposite way and a button press are
    // sent straight to the variant. Neither may turn the wheel round or spoil where it rests.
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

TEST_F(ModularWheelPlayTest, ABigSliceWheelRestsOnItsOwnStopsAndShowsTheWinTimesTheBet)
{
    winBonus("jubilee01", "jubilee01_wheel", 1);
    const Ref<ModularWheelGameVariant> variant = wheel();
    const int64_t multiplier = ReelGame::activeGame()->relativeMultiplier();
    // At a multiplier of 1 the win and the win times the bet would be the same figure, and the
    // check on the meter would prove nothing. The one bet raise above is there for this.
    ASSERT_GT(multiplier, 1);
    EXPECT_EQ(textOf("Screen/Bet/Amount"), std::to_string(multiplier) + "X");
    // The count runs in what the player is paid, so the meter calls its figure the bonus's win from the start.
    EXPECT_EQ(textOf("Screen/Win/Caption"), "BONUS WIN");
    screenshot("jubilee01_wheel.png");
    tap(variant->sceneObject()->find("Spin"));
    seconds(1.5);
    screenshot("jubilee01_wheel_spinning.png");
    waitForRest(variant);
    const auto slice = WonSlice::of(*variant);
    // A big slice spans 36 degrees and the three after it 18 each, so the pattern repeats every
    // 90. Stop 3 rests at 54 + 0 + 9 = 63, stop 4 at 72 + 18 + 0 = 90 and stop 5 at 90 + 18 + 9 =
    // 117; the 9 is half the extra width of a big slice.
    const int stop = slice->wheelWinIndex();
    // Every fourth stop is a big slice twice as wide as the others, of 18 degrees.
    EXPECT_FLOAT_EQ(variant->computeRequiredRotation(true), stop * 18.0f + 18.0f * (stop / 4) + (stop % 4 ? 9 : 0));
    EXPECT_LT(restError(variant), 0.5f);
    // The slice's credits are before the bet multiplier. With 500 credits at 2X the meter must
    // come to show 1000, while the presenter's payout stays at 500.
    const int64_t credits = slice->credits();
    waitFor("the win times the bet",
        [&] { return textOf("Screen/Win/Amount") == CreditsEconomy::convertCredits(credits * multiplier, true); });
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, credits);
    EXPECT_EQ(textOf("Screen/Win/Caption"), "BONUS WIN");
    screenshot("jubilee01_wheel_multiplied.png");
    expectCreditsAgree();
}

} // namespace
} // namespace casino
