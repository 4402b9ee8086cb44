/*
 * Plays the secret wheel's dialog from its opening, through the picking of coins, to the summary
 * and the payment. Most tests open it with a scripted outcome of two parts, the coins and the
 * wheel's results; others force a gift through a real spin, so that the client's credits can be
 * held against the server's. Win ids count wedges from 1 and the wedge lists count from 0, so "w3"
 * is index 2. Each of the twelve wedges takes 30 degrees, and a second result in the outcome
 * brings the storm.
 */
#include "store/mysterygift/secretwheel/SecretWheelDialog.h"

#include "core/json/JSON.h"
#include "features/friends/Sharing.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Strings.h"
#include "platform/device/OtherApps.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotAction.h"
#include "slots/display/SpinPanel.h"
#include "store/mysterygift/bigslice/BigSlicePickemChoice.h"
#include "store/mysterygift/secretwheel/SecretWheelWedge.h"
#include "tests/store/mysterygift/BigSlicePlay.h"
#include "tests/support/Layering.h"
#include "tests/support/ScreenRows.h"

#include <algorithm>
#include <cmath>

namespace casino {

namespace {

/// Coins in the given number, the last the spin.
std::string picksOf(int coins)
{
    // The selected coin makes up the count, so the loop starts at 1. One coin gives an empty list,
    // and three give two entries with a comma between them.
    std::string unselected;
    for (int i = 1; i < coins; ++i)
        unselected += std::string(i > 1 ? ", " : "") + R"({"modifiers": ["plus_1_all"]})";
    return R"({"selected": [{"multiplier": 0}], "unselected": [)" + unselected + "]}";
}

class SecretWheelDialogTest : public BigSlicePlay {
public:
    // Null when the open dialog is of another class or there is none, so callers wait until the
    // wheel is open.
    static Ref<SecretWheelDialog> wheel() { return Dialog::current().as<SecretWheelDialog>(); }

    /// How long the coins take to answer after the opening starts.
    double secondsToFirstTap()
    {
        // Counts from this call, not from the opening itself, so a test that checks the duration
        // must call it before letting any time pass.
        const double start = clock.elapsedSeconds();
        waitFor("the coins", [] { return wheel()->isWaitingForTouch; });
        return clock.elapsedSeconds() - start;
    }

    static bool wasPlayed(const std::string& sound)
    {
        // Looks through all the recorded sounds, so it tells that a sound was played but not when.
        return std::ranges::count(Sounds::instance().played(), sound) > 0;
    }
};

} // namespace

TEST_F(SecretWheelDialogTest, TheCoinsStandInRowsOfTwoThatShiftRightToTheMiddleRowAndLeftBelowIt)
{
    struct Case {
        int coins;
        List<Vec3> positions;
    };
    // Coins in a row stand 265 apart, rows are 230 apart, and each row shifts by 55. Eight coins
    // shift by 0, 55, 110 and back to 55, with the third row furthest out. Seven turn back after
    // the second row, as six do, so the lone coin of the fourth row ends at -55, left of the
    // first.
    const Case cases[] = {
        {6, {{0, 0, 0}, {265, 0, 0}, {55, -230, 0}, {320, -230, 0}, {0, -460, 0}, {265, -460, 0}}},
        {8,
            {{0, 0, 0}, {265, 0, 0}, {55, -230, 0}, {320, -230, 0}, {110, -460, 0}, {375, -460, 0}, {55, -690, 0},
                {320, -690, 0}}},
        {7, {{0, 0, 0}, {265, 0, 0}, {55, -230, 0}, {320, -230, 0}, {0, -460, 0}, {265, -460, 0}, {-55, -690, 0}}},
    };
    enterMachine();
    for (const Case& layout : cases) {
        SCOPED_TRACE(layout.coins);
        open(outcomeWith(picksOf(layout.coins), R"({"selected": [{"win_id": "w1", "credits": 2}]})"));
        // Stops the test when the count is wrong, since the loop below indexes the choices by it.
        ASSERT_EQ(wheel()->pickemChoices.count(), layout.coins);
        for (int i = 0; i < layout.coins; ++i)
            EXPECT_EQ(wheel()->pickemChoices[i]->transform()->localPosition(), layout.positions[i]) << i;
        Dialog::close();
        // The next layout opens from the machine, so the old dialog must be gone first.
        waitFor("the machine", [] { return !Dialog::isShowing(); });
    }
}

TEST_F(SecretWheelDialogTest, TheWedgesAlternateCopperAndGoldAndABigSliceTurnsItsWedgeDivine)
{
    enterMachine();
    // The first coin turns the third wedge into a big slice of 50 and the second is the spin. The
    // wheel's result already carries the 50, so the two parts of the outcome agree.
    open(outcomeWith(R"({"selected": [{"modifiers": [{"key_name": "big_slice",
        "win_modifiers": [{"win_id": "w3", "credits_after_replace": 50}]}]}, {"multiplier": 0}], "unselected": []})",
        R"({"selected": [{"win_id": "w3", "credits": 50}]})"));
    // Refers to the dialog's own list, so it may be used only while the dialog is open. Leaving
    // therefore comes last.
    const List<Ref<SecretWheelWedge>>& wedges = wheel()->wheelWedgeScripts;
    ASSERT_EQ(wedges.count(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // The pay table's sixth wedge is a big slice from the start.
        EXPECT_EQ(wedges[i]->divineGroup->isActiveSelf(), i == 5);
        EXPECT_EQ(wedges[i]->copperWedge->isActiveSelf(), i % 2 == 0);
        EXPECT_EQ(wedges[i]->goldWedge->isActiveSelf(), i % 2 == 1);
    }
    // The value runs down the wedge with one character to a line, so 50X becomes three lines.
    EXPECT_EQ(wedges[5]->blueText->text(), "5\n0\nX");
    EXPECT_EQ(wedges[0]->whiteText->text(), "2\nX");
    EXPECT_NEAR(secondsToFirstTap(), 10.0, 0.1) << "Without the storm the wheel slides in 10 s after the opening";
    EXPECT_TRUE(wasPlayed("TransitionToSlice"));
    EXPECT_FALSE(wheel()->logoStorm->isActiveSelf());

    tap(wheel()->unrevealedChoices[0]->sceneObject());
    // The coins take touches again only when the slice has been added, so the checks below see the
    // finished wedge.
    waitFor("the divine slice", [] { return wheel()->isWaitingForTouch; });
    EXPECT_TRUE(wedges[2]->divineGroup->isActiveSelf());
    EXPECT_FALSE(wedges[2]->metalGroup->isActiveSelf());
    // The label that stands for the wedge must move from the metal text to the divine one, or
    // later steps would work on a hidden text.
    EXPECT_EQ(wheel()->wheelWedgeLabels[2], wedges[2]->blueText);
    EXPECT_EQ(wedges[2]->blueText->text(), "5\n0\nX");
    EXPECT_EQ(wheel()->headerLabel->text(), "DIVINE SLICE ADDED!");
    screenshots("secret_wheel_picks");
    pickToTheSummary();
    // The third wedge lies two steps of 30 degrees from the top. Its multiplier of 50 on a bet of
    // 1,000 pays 50,000.
    EXPECT_NEAR(wheelAngle(), 60.0f, 0.5f);
    EXPECT_EQ(wheel()->totalWin, 50'000);
    EXPECT_TRUE(wasPlayed("WheelStopBigSlice"));
    seconds(4);
    EXPECT_TRUE(wheel()->coinsplosion->isActive()) << "Without a bet on the summary the celebration runs.";
    screenshots("secret_wheel_summary");
    leave();
}

TEST_F(SecretWheelDialogTest, TheStormStrikesTheFirstResultsWedgeTheWheelStopsOnTheSecondAndBothArePaid)
{
    enterMachine();
    // The first result, w6, is the wedge that the storm strikes, and the second, w2, is where the
    // wheel stops. The single coin is the spin, so no pick changes the values.
    open(outcomeWith(picksOf(1), R"({"selected": [{"win_id": "w6", "credits": 50}, {"win_id": "w2", "credits": 5}]})"));
    EXPECT_TRUE(wheel()->isStormActive);
    EXPECT_TRUE(wheel()->logoStorm->isActiveSelf());
    EXPECT_EQ(wheel()->wheelWinId, "w2");
    EXPECT_EQ(wheel()->stormWinId, "w6");
    EXPECT_TRUE(wasPlayed("TransitionToSliceIn"));
    EXPECT_NEAR(secondsToFirstTap(), 12.5, 0.1) << "The storm lengthens the opening";
    screenshots("secret_wheel_storm");
    pickToTheSummary();
    // The wheel turns to w2, one step of 30 degrees, and not to the struck wedge.
    EXPECT_NEAR(wheelAngle(), 30.0f, 0.5f);
    // Both results are added, 50 and 5, and the sum of 55 is paid on the bet of 1,000.
    EXPECT_EQ(wheel()->multiplier, 55);
    EXPECT_EQ(wheel()->totalWin, 55'000);
    EXPECT_EQ(textOf("Sizer/Summary/Multiplier/Value"), "55X");
    // The struck big slice makes it a big-slice stop, though the wheel stopped on a plain wedge.
    EXPECT_TRUE(wasPlayed("WheelStopBigSlice"));
    leave();
}

TEST_F(SecretWheelDialogTest, ThePointerLeavesTheTopWedgesValueClearAndShowsOverTheWidenedBigSlice)
{
    enterMachine();
    // A single result brings no storm, so the wheel stops on w6, the wedge that is a big slice
    // from the start.
    open(outcomeWith(picksOf(1), R"({"selected": [{"win_id": "w6", "credits": 50}]})"));
    // Called only for its wait; the time it returns is not used.
    secondsToFirstTap();
    seconds(1); // the wheel's slide in
    const Ref<SceneObject> pointer = find("Sizer/Game/Wheel/Pointer");
    const Layering overValue = layeringOf(pointer, wheel()->wheelWedgeLabels[0]->sceneObject());
    // The two counts cover either one lying over the other, so a sum of zero means that the
    // pointer and the value do not overlap at all.
    EXPECT_EQ(overValue.firstOnTop + overValue.secondOnTop, 0) << "The pointer's tip touches the top wedge's value";

    tap(wheel()->unrevealedChoices[0]->sceneObject());
    // The multiplier's text appears once the wheel has stopped. Waiting for the summary instead
    // would be too late to look at the pointer on the wheel.
    waitFor("the wheel's multiplier", [] { return textOf("Sizer/Game/Bar/Multiplier/Value") != ""; });
    // The big slice that the wheel stopped on has widened under the pointer.
    const Layering overBigSlice = layeringOf(pointer, wheel()->wheelWedgeScripts[5]->sceneObject());
    // Some overlap is required here, unlike above: the pointer must reach over the slice, and no
    // part of the slice may cover it.
    EXPECT_GT(overBigSlice.firstOnTop, 0);
    EXPECT_EQ(overBigSlice.secondOnTop, 0) << "The widened big slice hides the pointer";
    // The measuring was done before the summary came, so the test waits for its close button
    // before leaving.
    waitFor("the summary", [] { return bigSlice()->closeButton->isActive(); });
    leave();
}

// The wheel's logo, with the storm's bolt beside it and the most coins that the rows hold, stands on the night sky
// alone: inside its edges, so off the frame, and clear of the wheel and the coins, at either shape of screen. The
// wheel's rim keeps a little sky between it and the frame.
TEST_F(SecretWheelDialogTest, TheLogoAndTheWheelStandOnTheNightSkyClearOfTheFrameAndOfEachOther)
{
    enterMachine();
    // Eight coins fill four rows, and the second result brings the bolt beside the logo.
    open(outcomeWith(picksOf(8), R"({"selected": [{"win_id": "w6", "credits": 50}, {"win_id": "w2", "credits": 5}]})"));
    secondsToFirstTap();
    seconds(1); // the wheel's slide in
    ASSERT_TRUE(wheel()->logoStorm->isActive());
    // The same open dialog is measured at both shapes, so it must lay itself out again when the
    // screen changes. The second after each change gives it time to do so.
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        seconds(1);
        const std::optional<Bounds> logo = screenAreaOf(wheel()->logo);
        const std::optional<Bounds> sky = screenAreaOf(find("Sizer/Backdrop"));
        ASSERT_TRUE(logo && sky);
        EXPECT_GE(logo->min().x, sky->min().x);
        EXPECT_LE(logo->max().x, sky->max().x);
        EXPECT_GE(logo->min().y, sky->min().y);
        EXPECT_LE(logo->max().y, sky->max().y);
        const std::optional<Bounds> rim = screenAreaOf(find("Sizer/Game/Wheel/Board"));
        ASSERT_TRUE(rim);
        // A hundredth of the screen's height, about 7 pixels at 720, so the margin grows with the
        // screen.
        const float room = 0.01f * static_cast<float>(size.height);
        EXPECT_GE(rim->min().x, sky->min().x + room) << "The wheel's rim runs into the frame on the left.";
        EXPECT_GE(rim->min().y, sky->min().y + room);
        EXPECT_LE(rim->max().y, sky->max().y - room);
        for (const std::string clear : {"Sizer/Game/Wheel", "Sizer/Game/Coins", "Sizer/Game/Header"}) {
            const Layering over = layeringOf(wheel()->logo, find(clear));
            EXPECT_EQ(over.firstOnTop + over.secondOnTop, 0) << clear;
        }
    }
    // The screen's size is shared by whatever runs next, so it is put back before the screenshots
    // and the closing.
    Screen::setSize({1280, 720});
    screenshots("secret_wheel_logo");
    Dialog::close();
    waitFor("the machine", [] { return !Dialog::isShowing(); });
}

TEST_F(SecretWheelDialogTest, AForcedStormIsPlayedInTheMachineAndPaidAsTheServerBookedIt)
{
    enterMachine();
    // Taken before the spin, so the bet of 1,000 is still in it and has to be subtracted below.
    const int64_t before = clientCredits();
    spinInto(STORM);
    EXPECT_TRUE(wheel()->isStormActive);
    pickToTheSummary();
    const int64_t won = wheel()->totalWin;
    // The total is worked out again from the parts that the dialog holds, because a forced storm
    // does not fix in advance which wedges it brings.
    EXPECT_EQ(won, wheel()->baseBetAmount * wheel()->betMultiplier * wheel()->multiplier);
    leave();
    EXPECT_EQ(clientCredits(), before - 1000 + won);
    // The first check covers the client's own sum. This one shows that the server booked the same,
    // and the last that no correction was needed to get there.
    EXPECT_EQ(clientCredits(), server.credits());
    expectNoCorrection();
}

TEST_F(SecretWheelDialogTest, AGiftAfterASlammedStopOrInAnAutospinIsPlayedAndPaidAndTheAutospinsGoOn)
{
    enterMachine();
    server.force(bigSliceMachine, "loss");
    // The gift is forced before the tap, since the spin that the tap starts is the one that must
    // bring it.
    SlotAction::forceMysteryGiftWin = PLUS_ONE_ALL;
    tap("Go/Spin");
    // Lets the spin get under way, so that the click really stops turning reels.
    frames(20);
    SpinPanel::instance()->clickStop();
    pickToTheSummary();
    leave();
    EXPECT_EQ(clientCredits(), server.credits());

    // The gift holds the autospins up while it plays, and the rest of them follow it.
    const int spinsBefore = GameExperience::totalSpinCount;
    SlotAction::forceMysteryGiftWin = DOUBLE_UP;
    startTenAutospins();
    waitFor("the secret wheel", [] { return isOpen() && wheel()->isWaitingForTouch; }, 120);
    // Some autospins may have run before the gift came, so the count is taken again here and must
    // stand still until the wheel is closed.
    const int spinsAtTheWheel = GameExperience::totalSpinCount;
    pickToTheSummary();
    EXPECT_EQ(GameExperience::totalSpinCount, spinsAtTheWheel) << "No autospin starts under the wheel.";
    tap(wheel()->closeButton);
    waitUntilIdle();
    // All ten count from before the first autospin: those before the gift, the one that brought it
    // and those after it.
    EXPECT_EQ(GameExperience::totalSpinCount - spinsBefore, 10);
    EXPECT_EQ(clientCredits(), server.credits());
    expectNoCorrection();
}

TEST_F(SecretWheelDialogTest, WithNativeSharingTheSummaryOffersItsShareRowAndTheCloseButtonStillPays)
{
    serve(R"({"login": {"irka": {"mobile_native_sharing": {"enabled": true}}}})");
    enterMachine();
    const int64_t before = clientCredits();
    // The two results pay 2 and 5 on a bet of 1,000, which makes the 7,000 expected at the end.
    // The scripted opening takes no bet, so nothing is subtracted there.
    open(outcomeWith(picksOf(1), R"({"selected": [{"win_id": "w1", "credits": 2}, {"win_id": "w2", "credits": 5}]})"));
    pickToTheSummary();
    EXPECT_TRUE(isShown("Sizer/Summary/Sharing/Native"));
    EXPECT_FALSE(wheel()->collectButton->isActive()) << "The share row stands in the collect button's place.";
    screenshots("secret_wheel_share_row");

    tap("Sizer/Summary/Sharing/Native");
    waitFor("the share sheet", [] { return !Sharing::isNativeSharingExecuting(); });
    // The request is read by index below, so the test stops if the share did not reach the other
    // app exactly once.
    ASSERT_EQ(OtherApps::current().requests.count(), 1);
    EXPECT_EQ(OtherApps::current().requests[0].chooserTitle, "Send To");
    // An outcome with two results is a storm, and the text that is shared must say so.
    EXPECT_TRUE(containsText(OtherApps::current().requests[0].extras.at("subject"), "storm"));
    EXPECT_EQ(clientCredits(), before) << "A share leaves the dialog open and pays nothing yet.";
    leave();
    EXPECT_EQ(clientCredits(), before + 7'000);
}

} // namespace casino
