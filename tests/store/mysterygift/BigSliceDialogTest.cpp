/*
 * Plays big slices from the first coin to the payout through the real dialog and checks what is
 * shown and when credits move. A slice comes either from a forced spin, which costs a bet and can
 * be compared with the server's balance, or from an outcome written in the test, which costs
 * nothing. An outcome holds two rounds, the coin picks and then the wheel. The tests enter the
 * machine first, pick to the summary, read the win there and then leave, because leaving is what
 * pays.
 */
#include "store/mysterygift/bigslice/BigSliceDialog.h"

#include "bonus/BonusGamePresenter.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "dialogs/DialogType.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotAction.h"
#include "slots/games/SlotBaseGame.h"
#include "store/mysterygift/bigslice/BigSlicePickemChoice.h"
#include "tests/store/mysterygift/BigSlicePlay.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/Layering.h"

#include <cmath>

namespace casino {

namespace {

// The shortest pick round that can be played: one coin with multiplier 0 and no modifier, which is
// the spin pick. The broken outcomes below use it so that their fault lies elsewhere.
constexpr const char* spinOnly = R"({"selected": [{"multiplier": 0, "modifiers": []}], "unselected": []})";

using BigSliceDialogTest = BigSlicePlay;

} // namespace

TEST_F(BigSliceDialogTest, EachForcedShapeIsPlayedToItsSummaryAndPaysWhatTheServerBooked)
{
    struct Case {
        int forced;
        const char* header;
    };
    // The storm is the one forced shape not played here. A stop on the big slice and a new big
    // slice share a header, so the header alone does not tell these two apart.
    const Case cases[] = {{BIG_SLICE_STOP, "DIVINE SLICE ADDED!"}, {GOLD_PLUS_ONE, "GOLD SLICES +1!"},
        {COPPER_PLUS_ONE, "COPPER SLICES +1!"}, {DOUBLE_UP, "EVERY SLICE DOUBLED!"},
        {NEW_BIG_SLICE, "DIVINE SLICE ADDED!"}, {PLUS_ONE_ALL, "ALL SLICES +1!"}};
    enterMachine();
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.forced);
        // Read anew for each shape, since the win of the shape before has already changed the
        // balance.
        const int64_t before = clientCredits();
        spinInto(shape.forced);
        EXPECT_EQ(bigSlice()->baseBetAmount, 1000);
        // The forced modifier is the first pick.
        tap(bigSlice()->unrevealedChoices[0]->sceneObject());
        // A pick ends either with the dialog waiting for another touch or with the summary, so
        // both have to end the wait. The header is read right after it, before later picks can
        // replace the text.
        waitFor(
            "the modifier", [&] { return bigSlice()->isWaitingForTouch || bigSlice()->summaryParent->isActiveSelf(); });
        EXPECT_EQ(bigSlice()->headerLabel->text(), shape.header);
        if (shape.forced == BIG_SLICE_STOP)
            screenshots("big_slice_picks");
        pickToTheSummary();

        const Ref<BigSliceDialog> dialog = bigSlice();
        // The winning wedge is looked up by its id, as its place on the wheel decides the angle
        // and its label does not.
        const int winIndex = dialog->wheelWedgeIds.indexOf(dialog->wheelWinId);
        // Twelve wedges share 360 degrees, 30 each, so index 1 rests at 30 and index 11 at 330.
        // For index 0 the wheel may stop just short of a full turn; wheelAngle() gives 359.8 as
        // -0.2, which is still within the tolerance.
        EXPECT_NEAR(wheelAngle(), 30.0f * static_cast<float>(winIndex), 0.5f);
        EXPECT_EQ(dialog->totalWin, dialog->baseBetAmount * dialog->betMultiplier * dialog->multiplier);
        // Only a lower bound is checked, because picks made on the way to the summary may have
        // raised the slice above its default.
        if (shape.forced == BIG_SLICE_STOP)
            EXPECT_GE(dialog->multiplier, dialog->BIG_SLICE_DEFAULT_MULTIPLIER);
        if (shape.forced == BIG_SLICE_STOP)
            screenshots("big_slice_summary");
        // The spin has taken its bet of 1,000 and the reels were forced to lose, so the bet is the
        // whole difference until the dialog is left.
        EXPECT_EQ(clientCredits(), before - 1000) << "Nothing is added before the player leaves.";
        // Copied before leaving, because bigSlice() looks at the dialog now showing and finds none
        // afterwards.
        const int64_t won = dialog->totalWin;
        leave();
        EXPECT_EQ(clientCredits(), before - 1000 + won);
        EXPECT_EQ(clientCredits(), server.credits());
    }
    expectNoCorrection();
}

TEST_F(BigSliceDialogTest, TheWinIsTheBetTimesTheWagerMultiplierTimesTheWheelsAndIsCreditedOnLeaving)
{
    enterMachine();
    const int64_t before = clientCredits();
    // This outcome is opened without a spin, so no bet is taken and the balance should move by the
    // win alone. The picks carry multipliers 2, 2 and 0, the last being the spin, and the wheel
    // stops on w2.
    openPlain(
        outcomeWith(R"({"selected": [{"multiplier": 2, "modifiers": [{"key_name": "double_up", "win_modifiers": []}]},
        {"multiplier": 2}, {"multiplier": 0}], "unselected": [{"multiplier": 0, "modifiers": ["plus_1_all"]}]})",
            R"({"selected": [{"win_id": "w2", "credits": 5}]})"));
    // Wedge labels count from zero, so w2 is label 1.
    EXPECT_EQ(bigSlice()->wheelWedgeLabels[1]->text(), "5\nX");
    EXPECT_EQ(bigSlice()->bottomTotalBetLabel->text(), "1,000");
    screenshots("big_slice_pick");
    pickToTheSummary();
    // The first pick's multiplier is the wager's, and its modifiers are let be; the second sets it again.
    EXPECT_EQ(bigSlice()->betMultiplier, 2);
    EXPECT_EQ(bigSlice()->bottomTotalBetLabel->text(), "2,000");
    // 1,000 times 2 times 5. Had the two picks multiplied each other, the bet multiplier would be
    // 4 and the win 20,000; had the first pick's double_up counted, the wedge would pay 10X.
    EXPECT_EQ(bigSlice()->totalWin, 10'000);
    EXPECT_NEAR(wheelAngle(), 30.0f, 0.5f);
    EXPECT_EQ(bigSlice()->bottomWinAmountLabel->text(), "10,000");
    EXPECT_EQ(textOf("Sizer/Summary/Win/Value"), "10,000");
    EXPECT_EQ(textOf("Sizer/Summary/Multiplier/Value"), "5X");
    // The amount blinks fully on and off.
    bool wasShown = false;
    bool wasHidden = false;
    // The check inside the loop would also pass for an amount that never changes, so the two flags
    // record that both states were seen within the sixty frames.
    for (int i = 0; i < 60; ++i) {
        const float alpha = bigSlice()->summaryWinAmountLabel->alpha();
        EXPECT_TRUE(alpha == 0 || alpha == 1) << alpha;
        wasShown = wasShown || alpha == 1;
        wasHidden = wasHidden || alpha == 0;
        frames();
    }
    EXPECT_TRUE(wasShown && wasHidden);
    // No bet was taken for this outcome, so the balance is still exactly the starting one while
    // the summary is open.
    EXPECT_EQ(clientCredits(), before);
    leave();
    EXPECT_EQ(clientCredits(), before + 10'000);
}

TEST_F(BigSliceDialogTest, EscapeWaitsThroughThePicksAndLeavesTheSummaryOncePayingItsWin)
{
    enterMachine();
    const int64_t before = clientCredits();
    spinInto(BIG_SLICE_STOP);
    pressKey(KeyCode::Escape);
    // Gives a press that was wrongly accepted time to close the dialog before the check.
    seconds(1);
    EXPECT_TRUE(isOpen()) << "Escape left the big slice's picks";
    pickToTheSummary();
    const int64_t won = bigSlice()->totalWin;
    pressKey(KeyCode::Escape);
    frames(2);
    // The second press follows after two frames, when the first may still be closing the dialog.
    // If both counted, the balance below would hold the win twice.
    pressKey(KeyCode::Escape);
    EXPECT_TRUE(runUntil([] { return !bigSlice(); }, 10)) << "Escape leaves the summary open";
    waitFor("the machine", [] { return !Dialog::isShowing() && isMachineIdle(); });
    EXPECT_EQ(clientCredits(), before - 1000 + won);
    EXPECT_EQ(clientCredits(), server.credits());
    expectNoCorrection();
}

TEST_F(BigSliceDialogTest, ThePickFacesShowWhatTheServersPicksHold)
{
    enterMachine();
    // Some keys go on past a known name, as plus_1_odd_new_one does, and still have to find their
    // face; "mystery" fits no face at all. The wheel stops on w6, the pay table's own 50X wedge.
    openPlain(outcomeWith(R"({"selected": [{"multiplier": 0, "modifiers": [
            {"key_name": "plus_1_odd_new_one", "win_modifiers": [{"win_id": "w1", "credits_after_add": 3}]},
            {"key_name": "big_slice_new_one", "win_modifiers": [{"win_id": "w3", "credits_after_replace": 50}]}]},
            {"multiplier": 0}],
        "unselected": [{"multiplier": 2}, {"modifiers": ["mystery"]}, {"modifiers": ["plus_1_even_new_one"]},
            {"modifiers": ["double_up"]}]})",
        R"({"selected": [{"win_id": "w6", "credits": 50}]})"));
    // The pay table's own big slice is one from the start, without an upgrade.
    EXPECT_TRUE(bigSlice()->bigSliceAnimators.find(5));
    pickToTheSummary();
    // Picking always takes the first closed coin, so coins 0 and 1 hold the two selected picks and
    // coins 2 to 5 the four unselected ones in their order.
    const List<Ref<BigSlicePickemChoice>>& coins = bigSlice()->pickemChoices;
    // The checks below index up to 5, so a shorter list has to end the test here.
    ASSERT_EQ(coins.count(), 6);
    // Two modifiers play one after the other, but only the first has a face.
    EXPECT_TRUE(coins[0]->plus1Odd->isActiveSelf());
    EXPECT_FALSE(coins[0]->bigSlice->isActiveSelf());
    EXPECT_EQ(coins[0]->plus1X->text(), "+1X");
    // The first modifier raised w1 from 2X to the 3 given in credits_after_add.
    EXPECT_EQ(bigSlice()->wheelWedgeLabels[0]->text(), "3\nX");
    // The second modifier set w3, at index 2, to 50. It has a big slice animator now, so that
    // modifier was played although its coin shows no face for it.
    EXPECT_TRUE(bigSlice()->bigSliceAnimators.find(2));
    EXPECT_TRUE(coins[1]->spin->isActiveSelf());
    EXPECT_TRUE(coins[2]->doubleBetRevealed->isActiveSelf());
    // The unknown modifier still uncovers its coin, but with an empty label.
    EXPECT_TRUE(coins[3]->plus1XRevealed->sceneObject()->isActiveSelf());
    EXPECT_EQ(coins[3]->plus1XRevealed->text(), "");
    EXPECT_EQ(coins[4]->plus1XRevealed->text(), "+1X");
    EXPECT_TRUE(coins[5]->doubleAllRevealed->isActiveSelf());
    EXPECT_EQ(coins[5]->plus1XRevealed->text(), "DOUBLE ALL");
    leave();
}

TEST_F(BigSliceDialogTest, TheDoubleAllCoinsTimesTwoStandsClearOfItsWordsPickedAndUncovered)
{
    enterMachine();
    // Opened in the game's own type rather than the plain one, because the layout measured here is
    // that of the secret wheel's dress.
    open(outcomeWith(R"({"selected": [{"multiplier": 0, "modifiers": [{"key_name": "double_up", "win_modifiers": []}]},
            {"multiplier": 0}], "unselected": [{"modifiers": ["double_up"]}]})",
        R"({"selected": [{"win_id": "w2", "credits": 5}]})"));
    waitFor("the coins", [] { return bigSlice()->isWaitingForTouch; }, 120);
    const Ref<BigSlicePickemChoice> picked = bigSlice()->unrevealedChoices[0];
    tap(picked->sceneObject());
    waitFor("the next pick", [] { return bigSlice()->isWaitingForTouch; });
    // An overlap counts whichever of the two is drawn on top, so the sum of both counts has to be
    // zero.
    const Layering pickedFace = layeringOf(picked->doubleAll, picked->plus1X->sceneObject());
    EXPECT_EQ(pickedFace.firstOnTop + pickedFace.secondOnTop, 0) << "The picked coin's ×2 runs into DOUBLE ALL";

    // Taken before the tap, while it is still second in the list: the tap uses up the first coin
    // as the spin pick, and this one is then uncovered with the unselected double_up.
    const Ref<BigSlicePickemChoice> uncovered = bigSlice()->unrevealedChoices[1];
    tap(bigSlice()->unrevealedChoices[0]->sceneObject());
    waitFor("the uncovered coin", [&] { return uncovered->doubleAllRevealed->isActive(); });
    seconds(0.5f);
    // The coins have to be measured before the summary comes up, so the test stops if the half
    // second was too long.
    ASSERT_FALSE(bigSlice()->summaryParent->isActiveSelf());
    screenshots("big_slice_double_all_coins");
    const Layering uncoveredFace = layeringOf(uncovered->doubleAllRevealed, uncovered->plus1XRevealed->sceneObject());
    EXPECT_EQ(uncoveredFace.firstOnTop + uncoveredFace.secondOnTop, 0)
        << "The uncovered coin's ×2 runs into DOUBLE ALL";
    waitFor("the summary", [] { return bigSlice()->closeButton->isActive(); });
    leave();
}

TEST_F(BigSliceDialogTest, AnOutcomeThatCannotBePlayedLogsClosesAndPaysNothing)
{
    struct Case {
        const char* outcome;
        const char* error;
    };
    const std::string wheel = R"({"selected": [{"win_id": "w2", "credits": 5}]})";
    // Written out by hand, since outcomeWith always puts in two rounds.
    const std::string oneRound =
        R"({"bonus_game_pay_table": "big_slice_wheel", "rounds": [)" + std::string(spinOnly) + "]}";
    const std::string noWheelPick = outcomeWith(spinOnly, "{}");
    const std::string noWedge = outcomeWith(spinOnly, R"({"selected": [{"win_id": "w99", "credits": 5}]})");
    // The only pick has multiplier 2, so no spin pick follows it and the wheel would never be
    // reached.
    const std::string noSpin = outcomeWith(R"({"selected": [{"multiplier": 2}], "unselected": []})", wheel);
    std::string unknownTable = outcomeWith(spinOnly, wheel);
    unknownTable = replaceAll(unknownTable, "big_slice_wheel", "no_such_wheel");
    // The cases hold bare pointers into the strings above, so those strings must stay alive and
    // unchanged until the loop is done.
    const Case cases[] = {
        {oneRound.c_str(), "Didn't find 2 rounds in the big slice mystery gift outcome."},
        {noWheelPick.c_str(), R"(No "selected" array found in round 2 of big slice outcome data.)"},
        {noWedge.c_str(), "stops on w99, which is no wedge"},
        {noSpin.c_str(), "don't end on a spin pick"},
        {unknownTable.c_str(), "Didn't find 2 rounds in the no_such_wheel bonus game paytable."},
    };
    enterMachine();
    const int64_t before = clientCredits();
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.error);
        // Announced before the dialog is asked for, as the error is logged while it opens.
        expectError(broken.error);
        BigSliceDialog::showDialog(JSON::parse(broken.outcome));
        // Waiting for the error comes first: right after the request no dialog may be showing yet,
        // and the next wait could then pass before anything has happened.
        waitFor("the error", [&] { return timesLogged(broken.error) > 0; });
        waitFor("the dialog to give up", [] { return !Dialog::isShowing() && isMachineIdle(); });
        // The flag is static and outlives the dialog, so it has to be cleared on this way out too.
        EXPECT_FALSE(BigSliceDialog::isShowing);
        EXPECT_EQ(clientCredits(), before);
    }
}

// In the lobby there is no bet, so the sample plays for nothing; its coins and wheel show as in a machine.
REGISTER_DIALOG_SAMPLE(BigSliceDialog::DIALOG_TYPE, [](GameTest&) {
    // Two picks and four unselected entries give each of the six coins a content: a doubled bet,
    // the spin, three modifiers and an unpicked spin. The wheel stops on w4.
    BigSliceDialog::showDialog(JSON::parse(BigSlicePlay::outcomeWith(
        R"({"selected": [{"multiplier": 2}, {"multiplier": 0}], "unselected": [{"modifiers": ["plus_1_all"]},
            {"modifiers": ["big_slice"]}, {"modifiers": ["double_up"]}, {"multiplier": 0, "modifiers": []}]})",
        R"({"selected": [{"win_id": "w4", "credits": 10}]})")));
});

} // namespace casino
