/*
 * Plays the envelopes of com01 and the wheel that a raise leads to, checking amounts, angles and
 * payouts along the way. A test calls deal, taps envelopes with open, and after a raise uses
 * waitForWheel to follow the game onto its second screen. That screen replaces the first, so from
 * then on objects are reached through wheel() and the presenter through its instance, not through
 * screen. Credits won on the envelopes are carried over and paid together with the slice.
 */
#include "games/com01/Raise.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/CorePickData.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/wheel/SwipeableWheel.h"
#include "core/json/JSON.h"
#include "games/com01/EnvelopePackage.h"
#include "games/com01/RaiseWheel.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"
#include "tests/support/ChallengeTest.h"

#include <cmath>

namespace casino {
namespace {

// Credits by slice, counted from 0: slice 3 pays 50 and slice 7, where deal stops unless told
// otherwise, pays 100. The values all differ, so a payout tells which slice was paid.
constexpr int64_t slices[] = {10, 25, 15, 50, 20, 30, 12, 100};

/// The envelopes on a deal of the test's own, with a raise that leads to a wheel stopping on the slice given.
class RaiseTest : public ChallengeTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openMachineToPlay("com01");
    }

    // Picks and reveals are lists of card ids: picks go to envelopes in the order they are opened,
    // reveals to the envelopes left, from the lowest index up. There are nine envelopes, so one
    // pick needs eight reveals to cover the desk.
    void deal(const std::string& picks, const std::string& reveals, int stopSlice = 7)
    {
        std::string wins;
        for (int i = 0; i < 8; ++i)
            wins += (i ? ", " : "") + std::string(R"({"id": )") + std::to_string(i + 1) + R"(, "credits": )"
                + std::to_string(slices[i]) + "}";
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": [{"key_name": "env",
                "cards": [{"id": "100", "credits": 100}, {"id": "250", "credits": 250},
                    {"id": "bonus", "group_code": "bonus", "card_number": 1}],
                "groups": [{"group_code": "BAD", "cards": [{"id": "BAD", "group_code": "BAD", "game_over": true}]},
                    {"group_code": "bonus", "bonus_game": "raise_wheel",
                        "cards": [{"id": "bonus", "group_code": "bonus", "card_number": 1}]}]}]})"),
            JSON::parse(
                R"({"key_name": "wheel", "pay_tables": [{"key_name": "rw", "rounds": [{"wins": [)" + wins + "]}]}]}")});
        // Slices count from 0 but the ids of the wins from 1, hence the added one: slice 7 is the
        // win with id 8.
        game = dealLeadingInto<Raise>("machines/com01/challenge", "com01_challenge", "env", picks, reveals,
            wheelStoppingAt("raise_wheel", "rw", stopSlice + 1));
    }

    Ref<SceneObject> envelope(int index) const
    {
        return screen->find("Screen/Stage/Desk/Envelope" + std::to_string(index));
    }
    Ref<Label> amount(int index) const { return envelope(index)->find("Amount")->component<Label>(); }
    void open(int index) { tap(envelope(index)->find("Closed")); }
    static int64_t scaled(int64_t credits) { return CorePickData::scaledToWager(credits); }

    // Null while the current challenge game is still the envelopes, which lets waitForWheel poll
    // it through the change of screens.
    Ref<RaiseWheel> wheel() const
    {
        const Held<ChallengeGame> current = ChallengeGame::instance();
        return current ? current->sceneObject()->component<RaiseWheel>() : nullptr;
    }
    void waitForWheel()
    {
        waitFor("the wheel", [&] { return wheel() && ChallengeGame::instance()->sceneObject()->isActive(); });
        frames(2);
    }

    Ref<Raise> game;
};

// With nothing won before the raise, the payout is the slice alone. The angle is 7 * 45 + 112.5 =
// 427.5 degrees, more than a full turn.
TEST_F(RaiseTest, ARaiseFirstStoresTheWheelAtOnceAndCarriesNothingIntoItsSliceOf427Point5Degrees)
{
    deal(R"("bonus")", R"("100", "BAD", "250", "100", "BAD", "250", "100", "250")");
    open(4);
    EXPECT_TRUE(BonusGameManager::instance()->outcomes.contains(BonusGameType::CHALLENGE_BONUS))
        << "the wheel's outcome is in place before the other envelopes are shown";
    EXPECT_TRUE(envelope(4)->find("Raise")->isActive());
    // Half a second, eight envelopes half a second apart, half a second more.
    seconds(3);
    EXPECT_EQ(amount(0)->text(), CreditsEconomy::convertCredits(scaled(100)));
    EXPECT_EQ(amount(0)->color(), Color::grey());
    // The two BAD cards among the reveals light one icon each.
    EXPECT_TRUE(screen->find("Screen/Stage/Desk/Slip Icon 1")->isActive());
    EXPECT_TRUE(screen->find("Screen/Stage/Desk/Slip Icon 2")->isActive());
    screenshot("com01_raise_first.png");

    waitForWheel();
    EXPECT_FALSE(screen) << "the wheel removes the envelopes";
    EXPECT_FLOAT_EQ(wheel()->angleToStop(), 427.5f);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, scaled(100));
    screenshot("com01_wheel.png");
    // Held from here on, because the checks after the spin need the wheel's own objects.
    const Ref<SceneObject> stage = wheel()->sceneObject();
    tap(stage->find("Spin Frame/Spin"));
    frames(2);
    EXPECT_FALSE(stage->find("Wheel")->component<SwipeableWheel>()) << "a button spin leaves no swipe to spin again";
    waitFor("the wheel's stop", [&] { return stage->find("Clerk/Winning")->isActive(); }, 30);
    // Adding 720 before the remainder brings a negative angle into 0 to 360. The stop at 427.5
    // then reads as 427.5 - 360 = 67.5.
    EXPECT_NEAR(std::fmod(stage->find("Wheel")->transform()->localEulerAngles().z + 720, 360.0f), 67.5f, 0.01f);
    screenshot("com01_wheel_stopped.png");
    waitFor("the end", [&] { return !BonusGamePresenter::instance()->isGameActive; }, 30);
    EXPECT_EQ(BonusGameManager::instance()->finalPayout, scaled(100) * BonusGameManager::instance()->currentMultiplier);
}

// Follows 250, then 100, then a raise onto slice 3, so the wheel starts from 350 and the total is
// 350 + 50 = 400 before scaling.
TEST_F(RaiseTest, CreditsAreAddedAfterTheirRollupAndTheRaiseCarriesThemOntoTheSlice)
{
    deal(R"("250", "100", "bonus")", R"("BAD", "100", "250", "BAD", "100", "250")", 3);
    open(0);
    EXPECT_EQ(amount(0)->text(), CreditsEconomy::convertCredits(scaled(250)));
    EXPECT_EQ(presenter->currentPayout, 0) << "the win is added once its rollup has ended";
    EXPECT_EQ(envelope(1)->find("Closed")->component<Sprite>()->color(), Color::grey());
    // This tap must also use up no pick: the same envelope, opened again after the rollup, still
    // gets the second card and brings the win to 350.
    open(1);
    EXPECT_FALSE(amount(1)->sceneObject()->isActive()) << "no envelope opens while a rollup counts";
    waitFor("the rollup", [&] { return presenter->currentPayout == scaled(250); });
    frames(2);
    open(1);
    waitFor("the rollup", [&] { return presenter->currentPayout == scaled(350); });
    frames(2);
    open(2);
    waitForWheel();
    EXPECT_EQ(BonusGamePresenter::portalPayout, scaled(350));
    EXPECT_FLOAT_EQ(wheel()->angleToStop(), 3 * 45 + 112.5f);
    // The slice is already in the payout here, although the wheel has not been spun yet.
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, scaled(350) + scaled(50));
}

// The presenter's payout stays without the bet's multiplier while the labels show it multiplied:
// after the first envelope the payout is scaled(250) and the label reads five times that.
TEST_F(RaiseTest, AtAHigherBetTheEnvelopesAndBothWinsShowWhatThePlayerIsPaid)
{
    // Set before the deal, so that the game opens at this bet.
    BonusGameManager::instance()->currentMultiplier = 5;
    const auto shown = [](int64_t credits) { return CreditsEconomy::convertCredits(5 * scaled(credits), true); };
    deal(R"("250", "bonus")", R"("BAD", "100", "250", "BAD", "100", "250")");
    open(0);
    EXPECT_EQ(amount(0)->text(), shown(250)) << "the envelope picked";
    waitFor("the rollup", [&] { return presenter->currentPayout == scaled(250); });
    frames(2);
    EXPECT_EQ(screen->find("Screen/Stage/Win/Amount")->component<Label>()->text(), shown(250));
    open(1);
    seconds(3);
    // Envelopes 0 and 1 were picked, so the reveals start at envelope 2: it gets BAD and envelope
    // 3 gets the 100.
    EXPECT_EQ(amount(3)->text(), shown(100)) << "an envelope left";
    waitForWheel();
    const Ref<SceneObject> stage = wheel()->sceneObject();
    const Ref<Label> win = stage->find("Win/Amount")->component<Label>();
    EXPECT_EQ(win->text(), shown(250)) << "the win carried onto the wheel";
    tap(stage->find("Spin Frame/Spin"));
    waitFor("the end", [&] { return !BonusGamePresenter::instance()->isGameActive; }, 30);
    // The label showed only the carried 250 before the spin; slice 7 adds its 100, so it ends at 5
    // * (250 + 100) = 1750 before scaling.
    EXPECT_EQ(win->text(), CreditsEconomy::convertCredits(5 * (scaled(250) + scaled(slices[7])), true));
    EXPECT_EQ(BonusGameManager::instance()->finalPayout, 5 * (scaled(250) + scaled(slices[7])));
}

TEST_F(RaiseTest, ASwipeTurnsTheWheelOnceOntoSliceSevenAndPaysTheCarriedWinWithIt)
{
    deal(R"("250", "bonus")", R"("BAD", "100", "250", "BAD", "100", "250")");
    open(0);
    waitFor("the rollup", [&] { return presenter->currentPayout == scaled(250); });
    frames(2);
    open(1);
    waitForWheel();
    EXPECT_FLOAT_EQ(wheel()->angleToStop(), 427.5f);
    // The presenter hides the reels while a bonus plays; here the bonus was opened without it.
    SlotBaseGame::instance()->sceneObject()->setActive(false);
    const Ref<SceneObject> stage = wheel()->sceneObject();
    const Vec2 middle = screenPointOf(stage->find("Wheel"));
    // The drag runs 280 across, keeping 110 off the wheel's middle, so it sweeps over one side of
    // the wheel and not through its centre.
    drag(middle + Vec2{140, 110}, middle + Vec2{-140, 110}, 6);
    frames(2);
    const Ref<SwipeableWheel> swipe = stage->find("Wheel")->component<SwipeableWheel>();
    ASSERT_TRUE(swipe) << "the swipe keeps the control that turns its wheel";
    EXPECT_FALSE(stage->find("Spin Frame/Spin")->isActive());
    waitFor("the wheel's stop", [&] { return stage->find("Clerk/Winning")->isActive(); }, 30);
    EXPECT_NEAR(std::fmod(stage->find("Wheel")->transform()->localEulerAngles().z + 720, 360.0f), 67.5f, 0.01f);
    // The same drag after the stop. The wheel must still rest at 67.5 degrees a second later.
    drag(middle + Vec2{140, 110}, middle + Vec2{-140, 110}, 6);
    seconds(1);
    EXPECT_NEAR(std::fmod(stage->find("Wheel")->transform()->localEulerAngles().z + 720, 360.0f), 67.5f, 0.01f)
        << "a second swipe turns nothing";
    waitFor("the end", [&] { return !BonusGamePresenter::instance()->isGameActive; }, 30);
    EXPECT_EQ(BonusGameManager::instance()->finalPayout,
        (scaled(250) + scaled(slices[7])) * BonusGameManager::instance()->currentMultiplier);
}

// Envelopes 0 and 8 are picked, so the seven reveals go to envelopes 1 to 7. Envelope 7 is the
// last of them, and seeing its 250 within three frames of the tap proves that the pauses between
// were dropped.
TEST_F(RaiseTest, AnEndPaysTheWinSoFarAndATapDuringTheRevealSkipsItsPauses)
{
    deal(R"("100", "BAD")", R"("bonus", "250", "100", "BAD", "250", "100", "250")");
    open(0);
    waitFor("the rollup", [&] { return presenter->currentPayout == scaled(100); });
    frames(2);
    open(8);
    EXPECT_TRUE(envelope(8)->find("Slip")->isActive());
    seconds(0.6);
    tapAt({Screen::width() / 2.0f, Screen::height() * 0.9f});
    frames(3);
    EXPECT_TRUE(screen->find("Screen/Stage/Desk/Raise Icon 1")->isActive());
    EXPECT_EQ(amount(7)->text(), CreditsEconomy::convertCredits(scaled(250)));
    // The short limit is part of the check: seven envelopes at half a second apiece would not fit
    // into it.
    waitFor("the end", [&] { return hasEnded(); }, 1.5);
    EXPECT_EQ(presenter->currentPayout, scaled(100));
}

// The failed envelope must not use up a card either: envelope 5 is tapped second and still shows
// the first pick's 250.
TEST_F(RaiseTest, AnEnvelopeWithoutItsAmountLetsThePlayerPickAnother)
{
    deal(R"("250", "BAD")", R"("100")");
    // Taking the label away once the deal is up leaves envelope 3 with nowhere to write its
    // amount.
    envelope(3)->component<EnvelopePackage>()->winAmount = nullptr;
    open(3);
    EXPECT_EQ(envelope(5)->find("Closed")->component<Sprite>()->color(), Color::white())
        << "the picks are open again, not blocked for the rest of the game";
    open(5);
    EXPECT_EQ(amount(5)->text(), CreditsEconomy::convertCredits(scaled(250)));
}

} // namespace
} // namespace casino
