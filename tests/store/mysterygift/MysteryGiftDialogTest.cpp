/*
 * Plays mystery gifts from the first closed present, by way of the wheel or scratch card where the
 * outcome leads there, to the summary that pays, and checks what the screen shows against what the
 * credits do. A gift comes either from a spin, where the client's balance is then compared with
 * the server's, or from outcome text written here, where the win is checked against a bet the test
 * names. Static state steers both ways: the shape asked of the next spin and the quest's reward
 * outcome have to be set before the dialog needs them. Taps count only once the dialog waits for
 * touch, so the helpers wait for that first. The step that plays a gift for these tests is also
 * registered at the end, so that the harness can play gifts that come unasked.
 */
#include "store/mysterygift/dialog/MysteryGiftDialog.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/collections/Dict.h"
#include "core/data/CreditLedger.h"
#include "core/json/JSON.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/inbox/InboxItem.h"
#include "features/quests/Quest.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/DataNode.h"
#include "platform/render/Screen.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "server/Server.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/Disturbance.h"
#include "store/charms/Charm.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/mysterygift/pieces/MysteryGiftBaseMatch.h"
#include "store/mysterygift/pieces/MysteryGiftBasePickem.h"
#include "store/mysterygift/sweetsurprize/SweetSurprizeDialog.h"
#include "tests/store/StoreTest.h"
#include "tests/store/mysterygift/GiftDialogs.h"
#include "tests/support/DialogPlayers.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/Layering.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/NetworkLogin.h"
#include "tests/support/WheelPrizesThroughASpin.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace casino {

namespace {

constexpr const char* giftMachine = "gen08";
// Spins in the gift machine open the Sweet Surprize dialog, so the plain one has to be asked for
// by its template's name.
constexpr const char* plainTemplate = "Mystery Gift/Mystery Gift";

/// The dialog on top, if it is a mystery gift.
Ref<MysteryGiftBaseDialog> giftDialog()
{
    // Null while another kind of dialog is on top, which lets the tests use this both for "the
    // gift has opened" and for "the gift has gone".
    return Dialog::current().as<MysteryGiftBaseDialog>();
}

/// One tap of a player who opens the gift to its end: the first closed present or star, the hub, then collect.
bool playGiftStep(GameTest& game)
{
    // The answer is false only when no gift is on top. A step that merely let time pass answers
    // true as well, so callers loop with a limit of their own.
    const Ref<MysteryGiftBaseDialog> dialog = giftDialog();
    if (!dialog)
        return false;
    // Nothing is tapped during a dialog's animation; a quarter of a second goes by and the next
    // step looks again.
    if (Dialog::isAnimating()) {
        game.seconds(0.25);
        return true;
    }
    // The summary is dealt with before the touch flag is looked at. Collect is preferred, and
    // Close stands in when Collect is hidden, as it is with native sharing.
    if (GameTest::isShown("Sizer/Summary/Close")) {
        game.seconds(2);
        game.tap(GameTest::isShown("Sizer/Summary/Collect") ? "Sizer/Summary/Collect" : "Sizer/Summary/Close");
        game.seconds(1);
        return true;
    }
    // The presents come last, so one is tapped only when neither the wheel's hub nor a card with
    // closed stars is there to be touched.
    if (dialog->isWaitingForTouch) {
        if (GameTest::isShown("Sizer/Game/Wheel/Hub"))
            game.tap("Sizer/Game/Wheel/Hub");
        else if (GameTest::isShown("Sizer/Game/Scratch") && !dialog->unrevealedStars.empty())
            game.tap(dialog->unrevealedStars[0]->sceneObject());
        else if (!dialog->unrevealedGifts.empty())
            game.tap(dialog->unrevealedGifts[0]->sceneObject());
    }
    // Time moves on even when nothing was tapped, so a caller's loop cannot spin without the game
    // advancing.
    game.seconds(0.5);
    return true;
}

/// A gift of one present that leads to `game`, which lies in the quest's reward as the race-to-riches map shows it.
std::string giftLeadingTo(int present, const std::string& game)
{
    // The game is nested inside the present's own outcome. For example giftLeadingTo(2,
    // wheelOf("mystery_gift_wheel_12", 2)) reads as a gift, in it the present with win 2, in that
    // the wheel game, and in that the wheel's own win 2. Passing "{}" gives a present with no
    // usable game behind it.
    return R"({"bonus_game": "mystery_gift", "bonus_game_pay_table": "mystery_gift_presents",
        "outcomes": [{"outcome_type": "wheel", "win_id": )"
        + toText(present) + R"(, "outcomes": [)" + game + "]}]}";
}

// The pay table chooses the wheel and the win its wedge: win 2 of the twelve-wedge table is the 5X
// wedge, and win 4 of the eight-wedge table the 10X one.
std::string wheelOf(const std::string& payTable, int winId)
{
    return R"({"outcome_type": "bonus_game", "bonus_game": "mystery_gift_wheel", "bonus_game_pay_table": ")" + payTable
        + R"(", "outcomes": [{"outcome_type": "wheel", "win_id": )" + toText(winId) + "}]}";
}

// Both arguments are JSON arrays written as text. The picks are what the tapped stars show, in the
// order of tapping, and the reveals go under the stars left closed, so three picks and six reveals
// fill a card of nine.
std::string scratchCardOf(const std::string& picks, const std::string& reveals)
{
    return R"({"outcome_type": "bonus_game", "bonus_game": "mystery_gift_scratch_card",
        "bonus_game_pay_table": "mystery_gift_scratch_card",
        "outcomes": [{"outcome_type": "pickem", "picks": )"
        + picks + R"(, "reveals": )" + reveals + "}]}";
}

/// The wheel's angle about the screen, from 0 up to 360.
float wheelAngle()
{
    // fmod keeps the sign of the angle, so -30 stays -30 here and becomes 330 by the line below.
    const float z = std::fmod(GameTest::find("Sizer/Game/Wheel/Spin")->transform()->eulerAngles().z, 360.0f);
    return z < 0 ? z + 360 : z;
}

// The methods that open a gift return once it takes touches, so a test may tap at once. Tests read
// a gift's total before they leave the summary, since the dialog goes with it.
class MysteryGiftDialogTest : public StoreTest {
public:
    // With the default of 0 the wager is left as the machine sets it, because a bet is never below
    // 0 and the loop that raises it does not run.
    void enterGiftMachine(int64_t atLeast = 0)
    {
        startToLobby();
        openGiftMachine(atLeast);
    }

    /// From the lobby, with a bet of at least `atLeast`.
    void openGiftMachine(int64_t atLeast)
    {
        // The wagers are tried from index 0 upward, and the first to reach the amount stays. Asked
        // for 3000 the machine settles on exactly 3000, which the tests rely on when they subtract
        // the cost of the spin. The amount must be one that some wager of the machine reaches, as
        // that is what ends the loop.
        openMachine(giftMachine);
        waitFor("the spin panel", [] { return SpinPanel::instance() && SpinPanel::instance()->isButtonsEnabled; });
        for (int index = 0; SpinPanel::betAmount() < atLeast; ++index)
            SpinPanel::instance()->setWager(index);
    }

    /// Spins with the tester's key for that shape of gift, and waits for the gift to open.
    Ref<MysteryGiftBaseDialog> spinForGift(int shape)
    {
        // The shape has to be set before the tap that sends the spin. As the tests use them, 1 is
        // a present that pays, 2 a double bet followed by a second pick, 3 a present with the
        // wheel and 4 a present with the scratch card.
        SlotAction::forceMysteryGiftWin = shape;
        tap("Go/Spin");
        waitFor("the gift", [] { return giftDialog() && giftDialog()->isWaitingForTouch; });
        return giftDialog();
    }

    /// Plays the open gift to its end and back to the reels.
    void playToTheEnd()
    {
        // The limit of 80 steps makes a stuck gift fail at the expectation below instead of
        // hanging the run.
        for (int step = 0; giftDialog() && step < 80; ++step)
            playGiftStep(*this);
        EXPECT_FALSE(giftDialog()) << "The gift did not end";
        waitUntilIdle();
    }

    // The exchange comes first, so that the balances are compared after the server has heard what
    // the client did. A difference that had been put right by a correction would still fail on the
    // last check.
    void expectCreditsAgree()
    {
        exchangeBatch();
        EXPECT_EQ(clientCredits(), server.credits());
        expectNoCorrection();
    }

    // Any closed present would do: the outcome decides what lies inside, not the place that is
    // tapped. At least one must still be closed.
    void tapPresent(const Ref<MysteryGiftBaseDialog>& dialog) { tap(dialog->unrevealedGifts[0]->sceneObject()); }

    /// Opens a gift written out here, on a template of its own, as the game opens one.
    Ref<MysteryGiftBaseDialog> openGift(const std::string& templateName, const std::string& outcome, int64_t bet)
    {
        // The bet travels with the dialog's arguments, so the win is worked out from it and not
        // from the wager on the spin panel.
        const Shared<JSON> json = JSON::parse(outcome);
        const auto presents = makeShared<WheelOutcome>(makeShared<SlotOutcome>(json), false, 0, false);
        queueGiftTemplate(templateName, Dict::create(D::CUSTOM_INPUT, presents, D::BET_CREDITS, bet));
        waitFor("the gift", [] { return giftDialog() && giftDialog()->isWaitingForTouch; });
        return giftDialog();
    }

    /// Opens the quest's reward gift, whose wheel or scratch card the dialog finds there.
    Ref<MysteryGiftBaseDialog> openRewardGift(const std::string& templateName, const std::string& outcome, int64_t bet)
    {
        // The same text is parsed twice, once for the quest, where the nested game is looked up,
        // and once for the presents. The quest's copy must be in place before the present is
        // opened.
        Quest::rewardOutcome = JSON::parse(outcome);
        return openGift(templateName, outcome, bet);
    }

    /// Opens the sweets' reward gift in the gift machine, whose second present leads to the eight-wedge wheel of the
    /// 10X win, and taps that present: the wheel stands, waiting for the player's touch.
    Ref<MysteryGiftBaseDialog> openTheSweetsWheel()
    {
        enterGiftMachine();
        const Ref<MysteryGiftBaseDialog> dialog =
            openRewardGift("Mystery Gift/Sweet Surprize", giftLeadingTo(2, wheelOf("mystery_gift_wheel_8", 4)), 1000);
        tapPresent(dialog);
        // Both conditions are needed, because the touch flag serves the presents and the stars too
        // and does not say by itself that the wheel is up.
        waitFor("the wheel", [&] { return isShown("Sizer/Game/Wheel/Hub") && dialog->isWaitingForTouch; });
        return dialog;
    }

    /// The wheel has stopped and its wedge's multiplier has reached the bar.
    void waitForTheWheelsMultiplier()
    {
        waitFor("the multiplier", [] { return textOf("Sizer/Game/Common/Multiplier/Value") != ""; });
    }

    // This returns as soon as the amount is shown. Tests that go on to press a button of the
    // summary let two more seconds pass first.
    void waitForSummary()
    {
        waitFor("the summary", [] { return isShown("Sizer/Summary/Win/Value"); });
    }
};

// The bet of 3000 is doubled by the first present and multiplied by the second. Were the second
// 5X, the gift would win 3000 * 2 * 5 = 30,000, and the balance would end 27,000 above where it
// stood before the spin.
TEST_F(MysteryGiftDialogTest, ADoubleBetThenAPlainPresentPaysTheBetTimesBoth)
{
    enterGiftMachine(3000);
    const int64_t before = clientCredits();
    const Ref<MysteryGiftBaseDialog> dialog = spinForGift(2);
    ASSERT_TRUE(dialog.as<SweetSurprizeDialog>());
    screenshots("sweet_surprize_presents");

    tapPresent(dialog);
    waitFor("the second pick", [&] { return dialog->isWaitingForTouch; });
    EXPECT_EQ(dialog->betMultiplier, 2);
    EXPECT_EQ(textOf("Sizer/Game/Common/Bet/Value"), "6,000");
    // A double bet opens only its own present.
    EXPECT_EQ(dialog->unrevealedGifts.count(), 8);

    tapPresent(dialog);
    waitFor("the summary", [] { return isShown("Sizer/Summary/Win/Value"); });
    seconds(1);
    screenshots("sweet_surprize_summary");
    EXPECT_EQ(dialog->totalWin, 3000 * 2 * dialog->multiplier);
    // The second round's other seven contents went on the seven presents still closed.
    EXPECT_TRUE(dialog->unrevealedGifts.empty());
    // Kept now, because the dialog is closed by the time the credits are compared.
    const int64_t won = dialog->totalWin;
    playToTheEnd();
    EXPECT_EQ(clientCredits() - before, won - 3000);
    expectCreditsAgree();
}

// One machine session plays the four shapes in turn, so anything a gift leaves behind would show
// in the next one's credits.
TEST_F(MysteryGiftDialogTest, EachShapeOfGiftPlaysToItsEndWithTheCreditsAgreeing)
{
    enterGiftMachine(3000);
    LogRecorder log;
    for (const int shape : {1, 2, 3, 4}) {
        const Ref<MysteryGiftBaseDialog> dialog = spinForGift(shape);
        // Shapes 3 and 4 reach their second game only through a present, which is opened here so
        // that the wheel or card can be photographed. The other two are played from their first
        // present by the common loop.
        if (shape >= 3)
            tapPresent(dialog);
        if (shape == 3) {
            waitFor("the wheel", [] { return isShown("Sizer/Game/Wheel/Hub") && giftDialog()->isWaitingForTouch; });
            screenshots("sweet_surprize_wheel");
            log.take();
        } else if (shape == 4) {
            waitFor("the card", [] { return isShown("Sizer/Game/Scratch/Star") && giftDialog()->isWaitingForTouch; });
            screenshots("sweet_surprize_scratch");
            log.take();
        }
        playToTheEnd();
        expectCreditsAgree();
    }
    EXPECT_EQ(log.take(), "");
}

// Win 1 doubles the bet of 100 to 200 and win 16 pays 5X, so the total is 200 * 5 = 1000.
TEST_F(MysteryGiftDialogTest, OnThePlainDialogADoubleBetOfAHundredThenFiveWinsAThousand)
{
    enterGiftMachine();
    const Ref<MysteryGiftBaseDialog> dialog = openGift(plainTemplate, R"({"bonus_game": "mystery_gift",
        "bonus_game_pay_table": "mystery_gift_presents",
        "outcomes": [{"outcome_type": "wheel", "win_id": 1}, {"outcome_type": "wheel", "win_id": 16}]})",
        100);
    ASSERT_TRUE(dialog.as<MysteryGiftDialog>());
    screenshots("mystery_gift_presents");
    tapPresent(dialog);
    waitFor("the second pick", [&] { return dialog->isWaitingForTouch; });
    EXPECT_EQ(textOf("Sizer/Game/Common/Bet/Value"), "200");
    tapPresent(dialog);
    waitFor("the summary", [] { return isShown("Sizer/Summary/Win/Value"); });
    EXPECT_EQ(dialog->totalWin, 1000);
    EXPECT_EQ(textOf("Sizer/Summary/Multiplier/Value"), "5X");
    seconds(2);
    screenshots("mystery_gift_summary");
    // Read with the summary already up, so the difference proves that the credits arrive with the
    // collect. No wager was made for this gift, so the whole 1000 is gained.
    const int64_t before = clientCredits();
    tap("Sizer/Summary/Collect");
    seconds(2);
    EXPECT_EQ(clientCredits() - before, 1000);
}

// Twelve wedges lie 30 degrees apart. Win 2 is the second wedge, Slice1, so the wheel has to rest
// at 1 * 30 = 30 degrees, and its 5X makes 5000 of the bet of 1000.
TEST_F(MysteryGiftDialogTest, TheTwelveWedgeWheelStopsOnTheServersWedgeAndPaysItsMultiplier)
{
    enterGiftMachine();
    const Ref<MysteryGiftBaseDialog> dialog =
        openRewardGift(plainTemplate, giftLeadingTo(2, wheelOf("mystery_gift_wheel_12", 2)), 1000);
    tapPresent(dialog);
    waitFor("the wheel", [&] { return isShown("Sizer/Game/Wheel/Hub") && dialog->isWaitingForTouch; });
    // Each wedge reads its multiplier one character a line.
    EXPECT_EQ(textOf("Sizer/Game/Wheel/Spin/Slice1/Prize"), "5\nX");
    screenshots("mystery_gift_wheel");
    tap("Sizer/Game/Wheel/Hub");
    waitForTheWheelsMultiplier();
    EXPECT_NEAR(wheelAngle(), 30, 0.5);
    waitForSummary();
    EXPECT_EQ(dialog->totalWin, 5000);
    seconds(2);
    tap("Sizer/Summary/Collect");
}

// The quest's outcome is taken away between the opening of the gift and the tap on its present, so
// the wheel can come only from the outcome that the dialog was given. The 5X wedge then pays 5000
// on the bet of 1000, with no wager to subtract.
TEST_F(MysteryGiftDialogTest, TheRacesGiftSpinsItsOwnWheelAfterTheRaceHasMovedOn)
{
    enterGiftMachine();
    const int64_t before = clientCredits();
    // The race's next stop, heard while the presents are open, leaves no reward outcome behind.
    Quest::rewardOutcome = JSON::parse(giftLeadingTo(2, wheelOf("mystery_gift_wheel_12", 2)));
    MysteryGiftBaseDialog::showDialog(Quest::rewardOutcome, 1000);
    waitFor("the gift", [] { return giftDialog() && giftDialog()->isWaitingForTouch; });
    // This has to come after the dialog is open and before the present is tapped, since the wheel
    // is looked up on that tap.
    Quest::rewardOutcome = nullptr;
    const Ref<MysteryGiftBaseDialog> dialog = giftDialog();
    tapPresent(dialog);
    waitFor("the wheel", [&] { return isShown("Sizer/Game/Wheel/Hub") && dialog->isWaitingForTouch; });
    tap("Sizer/Game/Wheel/Hub");
    waitForTheWheelsMultiplier();
    waitForSummary();
    EXPECT_EQ(dialog->multiplier, 5);
    EXPECT_EQ(dialog->totalWin, 5000);
    playToTheEnd();
    EXPECT_EQ(clientCredits() - before, 5000);
}

// Eight wedges lie 45 degrees apart. Win 4 is the fourth wedge, three steps from the first, so the
// wheel rests at 3 * 45 = 135 degrees.
TEST_F(MysteryGiftDialogTest, TheEightWedgeWheelOfTheSweetsStopsAtFortyFiveDegreesAWedge)
{
    const Ref<MysteryGiftBaseDialog> dialog = openTheSweetsWheel();
    // The two counts are added because an overlap matters whichever of the pair is drawn on top.
    const Layering overValue = layeringOf(find("Sizer/Game/Wheel/Pointer"), find("Sizer/Game/Wheel/Spin/Slice0/Prize"));
    EXPECT_EQ(overValue.firstOnTop + overValue.secondOnTop, 0) << "The pointer's tip touches the top wedge's value";
    EXPECT_TRUE(isShown("Sizer/Game/Wheel/Hint"));
    tap("Sizer/Game/Wheel/Hub");
    // A fifth of a second in, the wheel is still turning, so the hint is checked during the spin
    // and again after the stop.
    seconds(0.2f);
    EXPECT_FALSE(isShown("Sizer/Game/Wheel/Hint")) << "The spin hint stays over the turning wheel";
    waitForTheWheelsMultiplier();
    EXPECT_FALSE(isShown("Sizer/Game/Wheel/Hint"));
    EXPECT_NEAR(wheelAngle(), 135, 0.5);
    waitForSummary();
    EXPECT_EQ(dialog->multiplier, 10);
}

// The sweets' wheel writes each wedge's multiplier a character a line, "1\n0\nX" for 10X. Kept to its spoke as the
// wheel turned, the characters stood corner to corner a third of the way across and read "X 01"; each reads in one
// piece, at rest and as the wheel turns, at either shape of the window.
TEST_F(MysteryGiftDialogTest, TheSweetsWheelReadsEachMultiplierInOnePieceAsItTurns)
{
    openTheSweetsWheel();
    // The helper answers with text, and an empty one is the pass. The callback tells it how to
    // wait for the end of the spin.
    EXPECT_EQ(readWheelPrizesThroughASpin(
                  *this, "sweet_surprize_wheel", "Sizer/Game/Wheel/Hub", [this] { waitForTheWheelsMultiplier(); }),
        "");
    waitForSummary();
}

// Two cards share their first two stars, a 2 and a 5, which make no pair. The third star decides:
// another 2 ends the first card at 2X, and another 5 ends the second at 5X.
TEST_F(MysteryGiftDialogTest, TheScratchCardEndsOnTheSecondStarOfAValue)
{
    enterGiftMachine();
    struct Card {
        const char* picks;
        int64_t multiplier;
    };
    for (const Card& card : {Card{R"(["s2", "s5", "s2"])", 2}, Card{R"(["s2", "s5", "s5"])", 5}}) {
        const Ref<MysteryGiftBaseDialog> dialog = openRewardGift(plainTemplate,
            giftLeadingTo(3, scratchCardOf(card.picks, R"(["s3", "s10", "s12", "s15", "s25", "s3"])")), 1000);
        tapPresent(dialog);
        waitFor("the card", [&] { return isShown("Sizer/Game/Scratch/Star") && dialog->isWaitingForTouch; });
        for (int star = 0; star < 3; ++star) {
            // Checked before each tap, so a card that ended on its first star or on two unlike
            // ones would be caught.
            EXPECT_FALSE(isShown("Sizer/Summary/Win/Value")) << card.picks << " ended after " << star << " stars";
            tap(dialog->unrevealedStars[0]->sceneObject());
            // A star that makes no pair gives the touch back, while the one that completes a pair
            // brings the summary, so either ends the wait.
            waitFor("the star", [&] { return dialog->isWaitingForTouch || isShown("Sizer/Summary"); });
        }
        waitForSummary();
        EXPECT_EQ(dialog->multiplier, card.multiplier) << card.picks;
        // The six stars left show what lay under them.
        EXPECT_TRUE(dialog->unrevealedStars.empty());
        if (card.multiplier == 5)
            screenshots("mystery_gift_scratch_summary");
        seconds(2);
        tap("Sizer/Summary/Collect");
        // The first card's dialog must be gone before the second is opened, or the wait for the
        // new gift would be met by the old one.
        waitFor("the dialog to go", [] { return !giftDialog(); });
    }
}

// Present 2 asks for a wheel and present 3 for a scratch card, and the empty object in place of
// the game gives them neither. Each has to log its error, close without a summary and leave the
// balance as it was.
TEST_F(MysteryGiftDialogTest, WithoutItsWheelOrScratchCardTheGiftPaysWhatIsKnownAndCloses)
{
    enterGiftMachine();
    struct Missing {
        int present;
        const char* error;
    };
    for (const Missing& missing :
        {Missing{2, "base bonus game outcome is null"}, Missing{3, "the scratch card's outcome is missing"}}) {
        // Announced before the tap, because opening the present is what logs the error.
        expectError(missing.error);
        const int64_t before = clientCredits();
        const Ref<MysteryGiftBaseDialog> dialog =
            openRewardGift(plainTemplate, giftLeadingTo(missing.present, "{}"), 1000);
        tapPresent(dialog);
        waitFor("the dialog to go", [] { return !giftDialog(); });
        // The flag belongs to the class and not to one dialog, so it would outlast this gift if
        // closing did not clear it.
        EXPECT_FALSE(MysteryGiftBaseDialog::isShowing);
        EXPECT_EQ(clientCredits(), before) << "A premium present itself is worth nothing.";
    }
}

TEST_F(MysteryGiftDialogTest, AGiftWhoseBackgroundDoesNotArriveStillOpensAndPays)
{
    enterGiftMachine(3000);
    // Set up before the spin, so that the background already fails when the gift first asks for
    // it, and goes on failing however often it is asked for again.
    server.disturb({.kind = standin::Disturbance::Kind::Fail,
        .path = "sweet_surprize_pickem_bg",
        .times = standin::Disturbance::always});
    allowError("sweet_surprize_pickem_bg");
    const Ref<MysteryGiftBaseDialog> dialog = spinForGift(1);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->getDownloadedTexture(1)) << "The failed background leaves its place empty.";
    EXPECT_TRUE(dialog->getDownloadedTexture(0));
    playToTheEnd();
    expectCreditsAgree();
}

TEST_F(MysteryGiftDialogTest, WithNativeSharingTheSummaryShowsItsShareRowAndTheCloseButtonPays)
{
    // The switch is part of the login's data, so it has to be changed before the client starts.
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"mobile_native_sharing": {"enabled": true}}}})"));
    enterGiftMachine(3000);
    const int64_t before = clientCredits();
    const Ref<MysteryGiftBaseDialog> dialog = spinForGift(1);
    // Looked up through the dialog's own tree, since the presents are still on screen and the
    // summary is not.
    const Ref<SceneObject> collectLabel = dialog->sceneObject()->find("Sizer/Summary/Collect/Label");
    EXPECT_EQ(collectLabel->component<RichText>()->text(), "COLLECT & SHARE");
    tapPresent(dialog);
    waitForSummary();
    seconds(2);
    EXPECT_FALSE(isShown("Sizer/Summary/Collect"));
    EXPECT_TRUE(isShown("Sizer/Summary/Sharing/Native"));
    screenshots("sweet_surprize_share_row");

    // Sharing neither pays nor closes.
    tap("Sizer/Summary/Sharing/Native");
    seconds(2);
    EXPECT_TRUE(giftDialog());
    const int64_t won = dialog->totalWin;
    tap("Sizer/Summary/Close");
    waitUntilIdle();
    EXPECT_EQ(clientCredits() - before, won - 3000);
    expectCreditsAgree();
}

// The server pays the gift once it reads that the summary was seen. The player may collect before or after that reply,
// and a wager made either way finds the two balances agreeing.
TEST_F(MysteryGiftDialogTest, AGiftCollectedBeforeOrAfterItsSummarysReplyIsCountedOnce)
{
    enterGiftMachine(3000);
    for (const bool isReplyHeld : {true, false}) {
        SCOPED_TRACE(isReplyHeld ? "collected before the reply" : "collected after it");
        const Ref<MysteryGiftBaseDialog> dialog = spinForGift(1);
        if (isReplyHeld) {
            // The reply to the summary's action is held for eight seconds, which leaves room for
            // the two seconds of waiting and the collect that follow.
            server.disturb(
                {.kind = standin::Disturbance::Kind::Slow, .action = "bonus_game_summary_seen", .seconds = 8});
            // The harness must not sit out the held reply, or the collect would come after it in
            // both rounds.
            waitsForNetwork = false;
        }
        tapPresent(dialog);
        waitForSummary();
        seconds(2);
        // A round whose reply was not in the intended state would prove nothing about the order,
        // so the test stops here.
        ASSERT_EQ(Server::waitingForActionsResponse, isReplyHeld);
        const int64_t won = dialog->totalWin;
        // Taken after the spin, unlike in most tests here, so the wager is already out of it and
        // the collect adds the whole win.
        const int64_t before = clientCredits();
        tap("Sizer/Summary/Collect");
        waitFor("the dialog to go", [] { return !giftDialog(); });
        EXPECT_EQ(clientCredits() - before, won);
        // The ledger is compared right after the collect and once more after the reply, so a gift
        // counted a second time by the reply would show in the second comparison.
        EXPECT_EQ(CreditLedger::expected(), clientCredits());
        waitsForNetwork = true;
        waitFor("the reply", [] { return !Server::waitingForActionsResponse; });
        EXPECT_EQ(CreditLedger::expected(), clientCredits());
        waitUntilIdle();
        // A forced loss gives a further wager whose result cannot hide a difference between the
        // two balances.
        server.force(giftMachine, "loss");
        spin();
        expectCreditsAgree();
    }
    EXPECT_EQ(timesLogged("Coins desync detected"), 0);
}

TEST_F(MysteryGiftDialogTest, ASecondCollectWhileTheSummaryGoesPaysNothingMore)
{
    enterGiftMachine(3000);
    const Ref<MysteryGiftBaseDialog> dialog = spinForGift(1);
    tapPresent(dialog);
    waitForSummary();
    seconds(2);
    const int64_t before = clientCredits();
    const int64_t won = dialog->totalWin;
    // The two calls follow each other with no frame between, closer than two taps could come, so
    // the second arrives while the first is still closing the dialog.
    dialog->creditAndClose();
    dialog->creditAndClose();
    waitUntilIdle();
    EXPECT_EQ(clientCredits() - before, won);
    expectCreditsAgree();
}

// The back key waits through the game screens, which have no way out, and on the summary pays and leaves as the
// close does: a second press while the gift goes pays nothing more, and the player stays at the machine.
TEST_F(MysteryGiftDialogTest, EscapeLeavesEachShapesSummaryOnceAsItsCloseDoes)
{
    enterGiftMachine(3000);
    for (const int shape : {1, 3, 4}) {
        SCOPED_TRACE(shape == 1 ? "a present" : shape == 3 ? "the wheel" : "the scratch card");
        const int64_t before = clientCredits();
        const Ref<MysteryGiftBaseDialog> dialog = spinForGift(shape);
        // Pressed while the presents are open: the very same dialog must still be there a second
        // later.
        pressKey(KeyCode::Escape);
        seconds(1);
        EXPECT_EQ(giftDialog(), dialog) << "Escape left the gift's game";
        // The loop stops at the summary instead of playing to the end, which would collect the
        // gift and leave nothing for the back key to do.
        for (int step = 0; step < 80 && !isShown("Sizer/Summary/Close"); ++step)
            playGiftStep(*this);
        waitForSummary();
        seconds(2);
        const int64_t won = dialog->totalWin;
        EXPECT_EQ(clientCredits(), before - 3000) << "Nothing is paid before the summary is left";
        pressKey(KeyCode::Escape);
        // Two frames let the first press be taken while the gift is still on its way out, so the
        // second press falls into the closing.
        frames(2);
        pressKey(KeyCode::Escape);
        EXPECT_TRUE(runUntil([] { return !giftDialog(); }, 10)) << "Escape leaves the summary open";
        waitUntilIdle();
        EXPECT_TRUE(SlotBaseGame::instance()) << "The second Escape left the machine";
        EXPECT_EQ(clientCredits() - before, won - 3000);
        expectCreditsAgree();
    }
}

// The amount's alpha is sampled over 90 frames into a set, which keeps each different value once.
// The set must hold exactly 0 and 1: a steady text would lack one of them, and a fade would add
// values between.
TEST_F(MysteryGiftDialogTest, TheSummaryAmountBlinksFullyOnAndOff)
{
    enterGiftMachine(3000);
    const Ref<MysteryGiftBaseDialog> dialog = spinForGift(1);
    tapPresent(dialog);
    waitForSummary();
    seconds(2);
    std::set<float> alphas;
    for (int frame = 0; frame < 90; ++frame) {
        alphas.insert(find("Sizer/Summary/Win/Value")->component<RichText>()->alpha());
        frames(1);
    }
    EXPECT_EQ(alphas, (std::set<float>{0.0f, 1.0f}));
}

TEST_F(MysteryGiftDialogTest, GiftsOfOrdinarySpinsUnderAutospinArePlayedAndTheSpinsGoOn)
{
    // Gifts are made frequent enough for ten spins to bring some. How many come is left open, so
    // the test asks just for more than none.
    server.overrideTables(DataNode::parse(R"({"settings": {"mystery_gifts": {"every": 3}}})"));
    enterGiftMachine(3000);
    LogRecorder log;
    startTenAutospins();
    // The harness opens each gift that comes, as a player would, and lets the spins go on.
    waitUntilIdle();
    EXPECT_EQ(SlotBaseGame::instance()->autoSpins(), 0) << "The autospins have all been played.";
    // Gifts are counted by what the server received, as the dialogs come and go inside the wait
    // above.
    const auto isSummary = [](const DataNode& action) {
        return action["type"].asString() == "bonus_game_summary_seen";
    };
    EXPECT_GT(std::ranges::count_if(server.received("action"), isSummary), 0) << "No gift came in ten spins.";
    expectCreditsAgree();
    EXPECT_EQ(log.take(), "");
}

TEST_F(MysteryGiftDialogTest, AGiftWonOnASlammedSpinStillOpensAndPays)
{
    enterGiftMachine(3000);
    for (const int shape : {2, 3}) {
        SlotAction::forceMysteryGiftWin = shape;
        tap("Go/Spin");
        // The spin gets five frames to start before the stop button cuts it short.
        frames(5);
        SpinPanel::instance()->clickStop();
        waitFor("the gift", [] { return giftDialog() && giftDialog()->isWaitingForTouch; });
        playToTheEnd();
        expectCreditsAgree();
    }
}

TEST_F(MysteryGiftDialogTest, AFacebookPlayersFeedButtonPostsTheSweetsStoryAndLeavesTheSummaryOpen)
{
    server.overrideTables(DataNode::parse(R"({"login": {"irka": {"mobile_native_sharing": {"enabled": true}}}})"));
    // A fatal failure inside a helper ends only that helper, so the macro is what stops this test
    // when the login fails. The login takes the place of the usual start, and the machine and bet
    // are therefore set up by hand below.
    ASSERT_NO_FATAL_FAILURE(logInThroughTheNetwork(*this));
    closeDialogs();
    openMachine(giftMachine);
    waitFor("the spin panel", [] { return SpinPanel::instance() && SpinPanel::instance()->isButtonsEnabled; });
    for (int index = 0; SpinPanel::betAmount() < 3000; ++index)
        SpinPanel::instance()->setWager(index);
    const Ref<MysteryGiftBaseDialog> dialog = spinForGift(1);
    tapPresent(dialog);
    waitForSummary();
    seconds(2);
    // Counted before the tap, so the story read afterwards is known to be a new one.
    const int stories = server.received("network_story").count();
    tap("Sizer/Summary/Sharing/Feed");
    waitFor("the story", [&] { return server.received("network_story").count() > stories; });
    const DataNode story = server.received("network_story").back();
    EXPECT_NE(story.toText().find("mystery_gift_jxt"), std::string::npos) << story.toText();
    EXPECT_NE(story.toText().find(toText(dialog->totalWin)), std::string::npos) << story.toText();
    seconds(1);
    EXPECT_TRUE(giftDialog()) << "Sharing neither pays nor closes.";
    tap("Sizer/Summary/Close");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(MysteryGiftDialogTest, TheChanceCharmBringsAGiftThatTheUsualRateWouldNot)
{
    // At the usual rate no gift ever comes; while the charm runs, every qualifying spin brings one.
    server.overrideTables(DataNode::parse(R"({"settings": {"mystery_gifts": {"every": 1e12, "raised_every": 1},
        "charms": {"enabled": true, "starting": {"mystery_gift_chance": 1}}}})"));
    // Stops at the lobby, because the charm has to be running before the machine is opened and the
    // spin made.
    startToLobby();
    Shared<InboxItem> item;
    for (const Shared<InboxItem>& held : InboxItem::all) {
        if (held->charm && held->charm->keyName == "mystery_gift_chance")
            item = held;
    }
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->charm->canActivate());
    // The item is put in place before the routine starts, and the two waits below see the charm
    // active and its waiting dialog gone before play goes on.
    Charm::activatingInboxItem = item;
    RoutineRunner::instance()->StartCoroutine(item->charm->preactivate(item, false));
    waitFor("the charm", [] { return static_cast<bool>(Charm::activeCharm()); });
    waitFor("the wait to close", [] { return !Charm::pleaseWaitDialog; });
    EXPECT_TRUE(MysteryGift::isIncreasedMysteryGiftChance());
    // The charm runs for 1800 seconds, with 60 allowed either way for the time the waits have
    // taken.
    EXPECT_NEAR(MysteryGift::increasedMysteryGiftChanceRange->timeRemaining(), 1800, 60);

    openGiftMachine(3000);
    LogRecorder log;
    // The loss settles the reels alone. No shape of gift is asked for here, so the gift has to
    // come from the raised rate.
    server.force(giftMachine, "loss");
    tap("Go/Spin");
    waitFor("the gift", [] { return giftDialog() && giftDialog()->isWaitingForTouch; });
    EXPECT_EQ(log.take(), "");
    screenshots("sweet_surprize_with_chance_charm");
    log.take();
    playToTheEnd();
    expectCreditsAgree();
    EXPECT_EQ(log.take(), "");
}

TEST_F(MysteryGiftDialogTest, UnderAutospinsTheTopBarShowsTheGiftAtCollectAndEndsOnTheServersBalance)
{
    enterGiftMachine(3000);
    server.force(giftMachine, "loss");
    SlotAction::forceMysteryGiftWin = 2;
    startTenAutospins();
    waitFor("the gift", [] { return giftDialog() && giftDialog()->isWaitingForTouch; });
    for (int step = 0; !isShown("Sizer/Summary/Close") && step < 80; ++step) {
        server.force(giftMachine, "loss");
        playGiftStep(*this);
    }
    const int64_t won = giftDialog()->totalWin;
    // The server has paid for the seen summary while the client has not yet collected, so the
    // server is ahead by exactly the win. Its balance at this moment is what the bar must show at
    // the collect.
    waitFor("the summary's pay", [&] { return server.credits() == clientCredits() + won; });
    const int64_t paid = server.credits();
    const Ref<OverlayTop> bar = Overlay::instance()->top;
    seconds(2);
    tap("Sizer/Summary/Collect");
    // The spins go on at once, and the bar shows the gift before their bets.
    EXPECT_TRUE(runUntil([&] { return bar->creditsDisplayAmount == paid; }, 1))
        << "The top bar shows " << bar->creditsDisplayAmount << " of " << paid;
    // Losses are asked for again while spins remain, so that wins on the reels do not blur the
    // comparison at the end.
    while (SlotBaseGame::instance()->hasAutoSpinsRemaining()) {
        server.force(giftMachine, "loss");
        seconds(0.25);
    }
    waitUntilIdle();
    exchangeBatch();
    EXPECT_EQ(bar->creditsDisplayAmount, server.credits());
}

} // namespace

// Lets the harness play gifts that open while it waits for the game to become idle, as in the
// autospin test above.
REGISTER_DIALOG_PLAYER(MysteryGiftBaseDialog::DIALOG_TYPE, playGiftStep);

// The machine is opened before the gift. With a bet of 0 the win comes to 0 whatever the present
// multiplies it by.
REGISTER_DIALOG_SAMPLE(MysteryGiftBaseDialog::DIALOG_TYPE, [](GameTest& game) {
    game.openMachine(giftMachine);
    MysteryGiftBaseDialog::showDialog(JSON::parse(R"({"bonus_game": "mystery_gift",
        "bonus_game_pay_table": "mystery_gift_presents", "outcomes": [{"outcome_type": "wheel", "win_id": 4}]})"),
        0);
});

} // namespace casino
