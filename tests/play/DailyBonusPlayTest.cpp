/*
 * Plays the daily bonus through the real lobby: it boots to the lobby, taps what a player would
 * tap and compares the player's credits with the test server's. The tests share one path, in which
 * openBonus brings the dialog up and waitUntilPaid sees it close and checks that both balances
 * agree. Around that path they move the server's clock, restart, slow the frames, resize the
 * screen or reset the game. The guide tests begin by setting the spin count to one, which is what
 * makes the guide appear.
 */
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/DailyBonusGameTimer.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButton.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Screen.h"
#include "server/ServerAction.h"
#include "tests/support/DailyBonusGuide.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenRows.h"

namespace casino {

namespace {

constexpr int secondsPerDay = 86400;

class DailyBonusPlayTest : public GameTest {
public:
    // This is the client's own balance. The server keeps another, read through server.credits(),
    // and a payment is settled when the two are equal.
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }

    // Leftover dialogs are closed first, because they could cover the bar or be mistaken for the
    // bonus dialog by the last wait. That wait also asks for the end of the opening animation, so
    // callers can look at the dialog's parts at once.
    void openBonus()
    {
        closeDialogs();
        waitFor("the bonus to be ready", [] { return isShown("Daily Bonus/Ready"); });
        tap("Daily Bonus/Ready/Collect");
        waitFor("the dialog", [] { return Dialog::isShowing() && !Dialog::isAnimating(); });
    }

    // Proves that client and server agree, not how much was paid. A test that cares about the
    // amount compares it with a balance it took before opening the bonus.
    void waitUntilPaid()
    {
        waitFor("the dialog to close", [] { return !Dialog::isShowing(); });
        EXPECT_EQ(credits(), server.credits());
    }
};

TEST_F(DailyBonusPlayTest, PaysOnceAndKeepsTheStreakAcrossRestarts)
{
    startToLobby();
    const int64_t before = credits();
    openBonus();
    EXPECT_FALSE(isShown("Classic/Collect")) << "The first bonus collects itself.";
    EXPECT_TRUE(isShown("Classic/First")) << "The place of the button says so.";
    screenshot("daily_bonus_first.png");
    waitUntilPaid();
    EXPECT_EQ(credits(), before + 22'000);
    EXPECT_FALSE(isShown("Daily Bonus/Ready"));
    // The text is copied here, and the wait below compares it with a fresh reading each time, so a
    // timer that is drawn but stands still fails.
    const std::string countdown = textOf("Daily Bonus/Waiting/Timer");
    waitFor("the countdown to move", [&] { return textOf("Daily Bonus/Waiting/Timer") != countdown; }, 2);

    restart();
    // The server's clock has not been advanced, so after a restart the timer must still be running
    // towards the next bonus.
    EXPECT_FALSE(DailyBonusGameTimer::current()->isExpired());

    // One day on, the streak continues with day 2. The restart makes the client take up the new
    // time.
    server.advanceClock(secondsPerDay);
    restart();
    EXPECT_EQ(DailyBonusGameTimer::current()->day(), 2);
    openBonus();
    waitForText("24,000");
    seconds(6);
    screenshot("daily_bonus_day2.png");
    EXPECT_FALSE(isShown("Classic/First"));
    // From the second day the dialog waits for this tap, where the first one collected itself.
    tap("Classic/Collect");
    waitUntilPaid();
    // Both payments count from the same starting balance: 22,000 on day 1 and 24,000 on day 2 make
    // 46,000.
    EXPECT_EQ(credits(), before + 46'000);

    // After three days without a collection the streak is broken and the count is back at day 1.
    server.advanceClock(3 * secondsPerDay);
    restart();
    EXPECT_EQ(DailyBonusGameTimer::current()->day(), 1);
}

TEST_F(DailyBonusPlayTest, OnSlowFramesTheFirstBonusStillShowsItsTotalBeforeItCollectsItself)
{
    startToLobby();
    const int64_t before = credits();
    // A loaded machine draws a few frames a second, and every step of the dialog's presentation takes one.
    frameSeconds = 1.0 / 3;
    openBonus();
    const std::string total = "22,000";
    double totalShownFor = 0;
    // The balance changes at the moment of payment, so it ends the measurement. The two assertions
    // inside keep the loop from running on if the dialog closes unpaid or never collects.
    while (credits() == before) {
        ASSERT_TRUE(Dialog::isShowing()) << "The dialog closed without paying.";
        ASSERT_LT(platform::Time::gameTime(), 60) << "The dialog never collected itself.";
        // Measures the last unbroken stretch with the full total on screen: any other text, such
        // as a lower number while it counts up, sets it back to zero. At a third of a second a
        // frame, four frames give 1.33 and fail the check below, while five give 1.67 and pass.
        totalShownFor = textOf("Classic/Total") == total ? totalShownFor + frameSeconds : 0;
        frames(1);
    }
    EXPECT_GE(totalShownFor, 1.5) << "The player had no time to read the total.";
    waitUntilPaid();
}

TEST_F(DailyBonusPlayTest, TheGuideLeadsANewPlayerToTheBonusWhichPaysOnlyOnce)
{
    startToLobby();
    GameExperience::totalSpinCount = 1;
    waitFor("the guide", [] { return isShown("Daily Bonus/Guide"); });
    seconds(1);
    // As on any later collection, the dialog then has its button.
    DailyBonusGameTimer::current()->dateLastCollected = "earlier";
    tap("Daily Bonus/Guide/Button");
    waitFor("the dialog", [] { return Dialog::isShowing() && !Dialog::isAnimating(); });

    // The point is taken before the first tap, so the second tap lands on the same spot even if
    // the button has gone by then.
    const Vec2 collect = screenPointOf(find("Classic/Collect"));
    tapAt(collect);
    tapAt(collect);
    waitUntilPaid();
    EXPECT_FALSE(isShown("Daily Bonus/Guide"));
    // The rest of the bar takes taps again once the bonus is paid, so nothing of the guide is left
    // lying over it.
    EXPECT_TRUE(canTap(find("Bar/Inbox")));
}

// The guide's words stand where they hide none of the machines' PLAY buttons, on either shape of screen: a player who
// would rather play first still sees where to tap.
TEST_F(DailyBonusPlayTest, TheGuidesWordsLeaveThePlayButtonsInSight)
{
    startToLobby();
    GameExperience::totalSpinCount = 1;
    waitFor("the guide", [] { return isShown("Daily Bonus/Guide"); });
    // A wide and a squarer screen lay the lobby out differently, so each is measured afresh, after
    // a second for the layout to come to rest.
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(shape);
        Screen::setSize(size);
        seconds(1);
        screenshot("daily_bonus_guide_" + shape + ".png");
        const std::optional<Bounds> words = screenAreaOf(find("Daily Bonus/Guide/Plate"));
        ASSERT_TRUE(words);
        int seen = 0;
        bool isOneBelow = false;
        for (const ShownPlayButton& play : shownPlayButtons()) {
            SCOPED_TRACE(play.button->path());
            ++seen;
            EXPECT_TRUE(areApart(play.area, *words)) << "the guide's words hide the button";
            const Shared<LobbyOption>& option = play.tile->option;
            // An unlocked machine's button counts when its centre lies within half the words'
            // width of their centre, measured sideways. With words 400 wide, a button 150 to the
            // side counts and one 200 to the side does not.
            isOneBelow |= play.button->name() == "Base" && option && option->game && option->game->isUnlocked
                && std::abs(play.area.center.x - words->center.x) < words->size.x / 2;
        }
        // Without a least number of buttons the loop could pass by finding none to compare.
        EXPECT_GE(seen, 3) << "the machines' buttons were looked at";
        EXPECT_TRUE(isOneBelow) << "a PLAY button stands below the words";
    }
    // A tap on one of them closes the guide and opens its machine, as on any day.
    Ref<SceneObject> savanna;
    // The buttons are looked up again, since the tap needs their places on the last screen shape.
    for (const ShownPlayButton& play : shownPlayButtons()) {
        const Shared<LobbyOption>& option = play.tile->option;
        if (play.button->name() == "Base" && option && option->game && option->game->keyName == "ani04")
            savanna = play.button;
    }
    ASSERT_TRUE(savanna);
    tapAt(screenPointOf(savanna));
    waitFor("the machine", [] { return GameState::gameKey() == "ani04"; }, 30);
    EXPECT_FALSE(isShown("Daily Bonus/Guide"));
    Screen::setSize(Screen::defaultSize);
}

TEST_F(DailyBonusPlayTest, TheGuideGivesWayToADialogThatOpensOverIt)
{
    startToLobby();
    GameExperience::totalSpinCount = 1;
    waitFor("the guide", [] { return isShown("Daily Bonus/Guide"); });
    screenshot("daily_bonus_guide.png");
    // Escape in the lobby asks whether to quit, which gives a dialog that opens while the guide is
    // up.
    pressKey(KeyCode::Escape);
    waitForText("Are you sure you want to quit?");
    seconds(1);
    screenshot("daily_bonus_guide_under_quit.png");
    EXPECT_FALSE(isShown("Daily Bonus/Guide")) << "The guide and its shroud would draw over the dialog.";
    EXPECT_TRUE(canTap(find("Sizer/Options/Option 2"))) << "The dialog takes the taps.";
    tap("Sizer/Options/Option 2");
    waitFor("the dialog to close", [] { return !Dialog::isShowing(); });
    seconds(1);
    EXPECT_FALSE(isShown("Daily Bonus/Guide")) << "The guide is offered once.";
    EXPECT_TRUE(isShown("Daily Bonus/Ready")) << "The bar's own button still offers the bonus.";
}

TEST_F(DailyBonusPlayTest, AFirstBonusCollectedAsTheGameResetsLeavesTheNextLobbyNoGuideToCollectIt)
{
    startToLobby();
    closeDialogs();
    waitFor("the bonus to be ready", [] { return isShown("Daily Bonus/Ready"); });
    tap("Daily Bonus/Ready/Collect");
    // The dialog marks the bonus collected as it opens; a social login in that moment resets the game, which drops
    // the mark before it is sent.
    waitFor("the dialog", [] { return Dialog::isShowing(); });
    // The reset has something to drop only while the action is still waiting to be sent; if it had
    // already gone, the test would prove nothing.
    ASSERT_GT(ServerAction::pendingActionCount(), 0);
    Glb::resetGame("Connecting to facebook.");
    reachLobby();
    // The dropped collection must leave no credits on the client that the server does not know of.
    EXPECT_EQ(credits(), server.credits());
    closeDialogs();
    expectNoDailyBonusGuideAfterASpin(*this);
}

} // namespace

} // namespace casino
