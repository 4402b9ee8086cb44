/*
 * Runs a one-round wheel game end to end in a test scene. The helpers write a pay table and an
 * outcome that agree on slice ids, put the kit's wheel round into a scene with extra modules given
 * as JSON text, and start the game with that outcome forced on round 0. The tests then either
 * question the variant directly or spin it, let time pass and read the labels, the wheel's angle
 * and the presenter's payout. Pay tables and module notes are static, so they are reset between
 * wheels; expected errors are announced before the step that logs them.
 */
#include "app/GameState.h"
#include "app/Glb.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularWheelGameVariant.h"
#include "bonus/modular/modules/dressing/ChallengeGameDebugModule.h"
#include "bonus/modular/modules/dressing/JackpotLadderGameModule.h"
#include "bonus/modular/modules/wheel/WheelGameCreditsModule.h"
#include "bonus/modular/modules/wheel/WheelGamePopulateLabelsOnInitModule.h"
#include "bonus/modular/modules/wheel/WheelGameProgressivePanelsModule.h"
#include "bonus/modular/modules/wheel/WheelGameSetMillionDollarWheelStopsModule.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/json/JSON.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"

#include <cmath>

namespace casino {

namespace {

/// Notes the wheel phases in which its variant calls it, and can place the stop itself.
class NotingWheelModule : public WheelGameModule {
public:
    // The names given here are the keys by which a test's JSON sets the fields, as in
    // {"placesStop": true, "angle": 70}.
    static void describe(Description<NotingWheelModule>& type)
    {
        type.field("angle", &NotingWheelModule::angle).field("placesStop", &NotingWheelModule::placesStop);
    }

    // The three phase questions are answered through note(), which gives false: being asked is
    // recorded, and the variant is told that this module has nothing to run.
    bool needsToExecuteOnSpin() override { return note("spin"); }
    bool needsToExecuteOnSpinComplete() override { return note("spin complete"); }
    bool needsToExecuteBeforeAdvanceRound() override { return note("before advance"); }
    // The note is left whether or not a stop is placed, so the notes show how many modules were
    // consulted, not just which one supplied the angle.
    bool needsToSetCustomAngleForFinalStop(Shared<ModularChallengeGameOutcomeRound> currentRound) override
    {
        note("asked for the stop");
        return placesStop;
    }
    float executeSetCustomAngleForFinalStop(Shared<ModularChallengeGameOutcomeRound> currentRound) override
    {
        return angle;
    }
    // Unlike the phase questions this one agrees without a note, so a change of slice count leaves
    // one note per module, made where the new size is carried out.
    bool needsToExecuteOnNumberOfWheelSlicesChanged(int newSize) override { return true; }
    void executeOnNumberOfWheelSlicesChanged(int newSize) override { note("slices " + std::to_string(newSize)); }

    float angle = -1;
    bool placesStop = false;
    // Shared by all instances, so calls to several modules land in one list in the order they
    // came. It outlives a variant and a test, hence the clearing in the fixture and before the
    // steps whose notes are compared.
    inline static List<std::string> notes;

private:
    // Gives false so that a question can be recorded and declined in a single return statement.
    bool note(std::string what)
    {
        notes.push_back(std::move(what));
        return false;
    }
};

// Lets the scenes name this module among a round's components, like the modules of the game
// itself.
REGISTER_COMPONENT(NotingWheelModule, WheelGameModule);

class ModularWheelGameTest : public GameTest {
public:
    ModularWheelGameTest()
    {
        startToLobby();
        GameState::pushGame(LobbyGame::find("compass01"));
        NotingWheelModule::notes.clear();
    }

    /// A spin of one round of a wheel whose slices pay these credits, stopping on the slice at `winIndex`.
    static Shared<ModularChallengeGameOutcome> wheel(const List<int64_t>& credits, int winIndex)
    {
        // Ids are the slice index plus one, which wheelOf() relies on to name the winner. Credits
        // {10, 20} become {"id": 1, "credits": 10}, {"id": 2, "credits": 20}.
        std::string wins;
        for (int i = 0; i < credits.count(); ++i) {
            wins += (i ? ", " : "") + std::string(R"({"id": )") + std::to_string(i + 1) + R"(, "credits": )"
                + std::to_string(credits[i]) + "}";
        }
        return wheelOf(wins, winIndex);
    }

    /// The same, with the pay table's slices as they stand, each with an "id" from 1.
    static Shared<ModularChallengeGameOutcome> wheelOf(const std::string& wins, int winIndex)
    {
        // The pay tables are static and each wheel uses the same table key "t", so the previous
        // wheel's table has to go before the new one is read. Some tests build two wheels or more.
        BonusGamePaytable::resetStaticClassData();
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": []})"),
            JSON::parse(
                R"({"key_name": "wheel", "pay_tables": [{"key_name": "t", "rounds": [{"wins": [)" + wins + "]}]}]}"),
            JSON::parse(R"({"key_name": "base_bonus", "pay_tables": []})")});
        // Indices count from 0 and ids from 1: winIndex 3 gives id 4. The same id serves as the
        // round's stop and as the outcome's win, so the two cannot disagree.
        const std::string id = std::to_string(winIndex + 1);
        return makeShared<ModularChallengeGameOutcome>(
            makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": "t",
            "round_1_stop_id": )"
                + id + R"(, "outcomes": [{"outcome_type": "wheel", "win_id": )" + id + "}]}")));
    }

    /// A game of one wheel round of the kit, with these modules besides its own.
    Ref<ModularWheelGameVariant> spawnWheel(const Shared<ModularChallengeGameOutcome>& outcome, int slices,
        const std::string& modules = "", const std::string& children = "")
    {
        // One face per slice, numbered from 1: four slices give "1, 2, 3, 4". The count is passed
        // apart from the pay table, so a test can make the two differ.
        std::string faces;
        for (int i = 0; i < slices; ++i)
            faces += (i ? ", " : "") + std::to_string(i + 1);
        // `modules` is spliced in after the variant's own entry and the comma is added here, so
        // callers pass bare "Name": {...} pairs; `children` goes into an object of its own. Tests
        // pass null under the kit's credit module when another module takes over its work. The win
        // label is a sibling of the round, hence the "../Win" path.
        const Ref<SceneObject> screen = spawnJson(R"({
            "components": {"BonusGamePresenter": {}, "ModularChallengeGame": {"pickingRounds": [{"roundVariants": ["Round"]}]}},
            "children": {
                "Win": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
                "Round": {
                    "extends": "kit/slots/modular_wheel_round", "with": {"slices": [)"
            + faces + R"(]},
                    "components": {"ModularWheelGameVariant": {"winLabel": "../Win"})"
            + (modules.empty() ? "" : ", " + modules) + R"(},
                    "children": {)"
            + children + R"(}
                }
            }})");
        game = screen->component<ModularChallengeGame>();
        // The override has to be in the round's list before init(), which starts the game on it.
        game->addVariantOutcomeOverrideToListForRound(0, outcome);
        game->init();
        return game->pickingRounds[0].getCurrentVariant().as<ModularWheelGameVariant>();
    }

    // Brings the angle into one turn and rounds it to a tenth of a degree, so both spin directions
    // compare alike: -225 becomes 135, and 135.02 becomes 135.
    static float shownAngle(const Ref<ModularWheelGameVariant>& variant)
    {
        const float z = std::fmod(variant->wheelToSpin->transform()->localEulerAngles().z + 360, 360.0f);
        return std::round(z * 10) / 10;
    }

    Ref<ModularChallengeGame> game;
};

TEST_F(ModularWheelGameTest, TheStopAngleIsTheWinsShareOfTheTurnOrTheFirstStopModulesAngle)
{
    struct Case {
        int slices;
        int winIndex;
        std::string modules;
        float clockwise;
        float counterClockwise;
    };
    // Without a stop module the angle is 360 / slices * index: slice 3 of 8 lies at 3 * 45 = 135,
    // slice 5 of 12 at 5 * 30 = 150. The counter-clockwise value is the rest of the turn, 360 -
    // 135 = 225. With custom angles, index 2 picks 95 directly. Of the two noting modules the
    // first one's 70 wins over the second one's 10.
    const List<Case> cases = {
        {8, 3, "", 135, 225},
        {12, 5, "", 150, 210},
        {8, 2, R"("WheelGameSetCustomWheelStopsModule": {"customAngles": [0, 40, 95, 180]})", 95, 265},
        {8, 1,
            R"("NotingWheelModule": {"placesStop": true, "angle": 70}, "NotingWheelModule#2": {"placesStop": true, "angle": 10})",
            70, 290},
        // A big slice every four stops of ten degrees: stop 5 lies at 65.
        {8, 5,
            R"("WheelGameSetMillionDollarWheelStopsModule": {"customAngles": [0, 0, 0, 0, 0, 0], "DEGREES_PER_SLICE": 10, "NUMBER_BIG_SLICES": 4})",
            65, 295},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modules);
        // Each of the two rotations below may ask the first noting module once. The limit of two
        // notes means something only if the list starts empty for this case.
        NotingWheelModule::notes.clear();
        // All slices pay the same, since the angle depends on the index and not on the credits.
        List<int64_t> credits(c.slices, 100);
        const Ref<ModularWheelGameVariant> variant = spawnWheel(wheel(credits, c.winIndex), c.slices, c.modules);
        EXPECT_FLOAT_EQ(variant->computeRequiredRotation(true), c.clockwise);
        EXPECT_FLOAT_EQ(variant->computeRequiredRotation(false), c.counterClockwise);
        // The second stop module is never asked.
        EXPECT_LE(NotingWheelModule::notes.count(), 2);
    }
}

TEST_F(ModularWheelGameTest, BigSliceStopsAreWorkedOutFromTheSliceWidth)
{
    // The nines are placeholders, all of which must be overwritten; the list's length of six
    // matches the six slices.
    const Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({1, 2, 3, 4, 5, 6}, 0), 6,
        R"("WheelGameSetMillionDollarWheelStopsModule": {"customAngles": [9, 9, 9, 9, 9, 9], "DEGREES_PER_SLICE": 10, "NUMBER_BIG_SLICES": 4})");
    // Stops 0 and 4 are the big ones. Neighbouring small slices lie 10 apart, and a small and a
    // big one 15 apart: 0, then 15, 25, 35, then 35 + 15 = 50, then 65.
    EXPECT_EQ(variant->component<WheelGameSetMillionDollarWheelStopsModule>()->customAngles,
        (List<float>{0, 15, 25, 35, 50, 65}));
}

TEST_F(ModularWheelGameTest, AStopThatCannotBePlacedFallsBackOnTheEvenDivisionAndNoTargetIsMadeUp)
{
    // A win index beyond the custom stops is logged, and the even division still finds the slice.
    expectError("modularChallengeGameOutcome.wheelWinIndex (5) is out of range in customAngles (4)");
    // Index 5 has no entry among four custom angles, so the angle comes from the slice count
    // instead: 5 * 45 = 225.
    Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({1, 2, 3, 4, 5, 6, 7, 8}, 5), 8,
        R"("WheelGameSetCustomWheelStopsModule": {"customAngles": [0, 40, 95, 180]})");
    EXPECT_FLOAT_EQ(variant->computeRequiredRotation(true), 225);

    // Without a slice count no angle can be worked out: the round pays without turning the wheel.
    variant = spawnWheel(wheel({100, 200, 300, 400}, 2), 4);
    // Zeroed after the game has started with four slices, so it is the spin that meets the missing
    // count.
    variant->WHEEL_SLICES = 0;
    expectError("has no WHEEL_SLICES, so the wheel cannot be stopped on a slice.");
    frames(2);
    variant->spinButtonPressed();
    // No spinner exists because no turn was begun, yet the round still goes on to pay slice 2,
    // worth 300, with the wheel at its starting angle.
    EXPECT_FALSE(variant->wheelSpinner);
    seconds(5);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 300);
    EXPECT_FLOAT_EQ(shownAngle(variant), 0);
}

TEST_F(ModularWheelGameTest, OnlyTheFirstRequestSpinsAndTheWheelRestsOnTheWonSliceEitherWay)
{
    for (const bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise);
        const Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({10, 20, 30, 40, 50, 60, 70, 80}, 3), 8);
        frames(2);
        // The button is the clockwise request and the swipe the counter-clockwise one, so the two
        // passes cover both ways of starting a spin.
        if (clockwise)
            variant->spinButtonPressed();
        else
            variant->spinSwipe(0, false);
        // Further requests while the first is under way. In the counter-clockwise pass the button
        // press would turn the direction back to clockwise if it were heeded.
        variant->spinSwipe(0, clockwise);
        variant->spinButtonPressed();
        EXPECT_EQ(variant->clockwise, clockwise);
        seconds(0.5);
        // The spinner exists while the wheel turns and is gone once it rests, so checking it at
        // both times shows that a spin took place and ended.
        ASSERT_TRUE(variant->wheelSpinner);
        seconds(12);
        EXPECT_FALSE(variant->wheelSpinner);
        // Slice 3 of 8 rests at 3 * 45 = 135 whichever way the wheel went; the direction changes
        // the path, not the resting angle.
        EXPECT_FLOAT_EQ(shownAngle(variant), 135);
        // The credit module pays the slice at the lowest bet's worth.
        EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 40);
        // Both passes expect exactly 40, so the first one's payout must not count towards the
        // second.
        BonusGamePresenter::instance()->currentPayout = 0;
    }
}

TEST_F(ModularWheelGameTest, AWheelWithNothingToTurnRunsItsHooksAtOnceAndTheRoundEndsByItself)
{
    const Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({10, 20, 30}, 1), 3, R"("NotingWheelModule": {})");
    // Taken away after init() and before the spin, so the round is set up as usual and finds
    // nothing to turn when it is asked to spin.
    variant->wheelToSpin = nullptr;
    frames(2);
    // Drops whatever was noted during setup, so the list below holds just the calls made by the
    // spin, in their order.
    NotingWheelModule::notes.clear();
    variant->spinButtonPressed();
    seconds(0.5);
    EXPECT_FALSE(variant->wheelSpinner);
    EXPECT_EQ(
        NotingWheelModule::notes, (List<std::string>{"asked for the stop", "spin", "spin complete", "before advance"}));
    // Half a second in, all hooks have run but the round is still on show. It then pays slice 1,
    // worth 20, with no further input.
    EXPECT_TRUE(variant->sceneObject()->isActive());
    seconds(6);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 20);
}

TEST_F(ModularWheelGameTest, AChangedSliceCountIsToldToTheModulesOnceAndResizesTheirLists)
{
    const Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({10, 20, 30, 40}, 0), 4,
        R"("NotingWheelModule": {}, "WheelGameSetCustomWheelStopsModule": {"customAngles": [0, 40, 95, 180]})");
    const auto stops = variant->component<WheelGameSetCustomWheelStopsModule>();
    NotingWheelModule::notes.clear();
    // The old count is what the variant compares with, so setting both by hand stages a change
    // from 4 to 6.
    variant->OLD_WHEEL_SLICES = 4;
    variant->WHEEL_SLICES = 6;
    variant->validateSliceCount(false);
    // The first call takes 6 over as the old count, so this one finds no difference and tells the
    // modules nothing.
    variant->validateSliceCount(false);
    EXPECT_EQ(NotingWheelModule::notes, (List<std::string>{"slices 6"}));
    // Growing keeps the four angles in place and fills the two new stops with 0; shrinking below
    // drops entries from the end.
    EXPECT_EQ(stops->customAngles, (List<float>{0, 40, 95, 180, 0, 0}));

    variant->WHEEL_SLICES = 3;
    expectError("# of wheel slices changes from 6 to 3 while the game was running.");
    // With true the change counts as one made during play: it is logged as an error but still
    // carried out, both in the modules' lists and in the old count.
    variant->validateSliceCount(true);
    EXPECT_EQ(stops->customAngles, (List<float>{0, 40, 95}));
    EXPECT_EQ(variant->OLD_WHEEL_SLICES, 3);
}

TEST_F(ModularWheelGameTest, SliceLabelsShowTheirCreditsOneDigitALine)
{
    // The credit module writes only the credit slices, in pay-table order, and leaves the labels beyond them.
    expectError("wheelLabels (4) outnumber the credit slices (2) of the round.");
    Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({0, 100, 0, 250}, 0), 4);
    const auto credits = variant->component<WheelGameCreditsModule>();
    // Slices worth 0 drop out, so a label's index is not its slice's index: the 250 of slice 3
    // lands on label 1.
    ASSERT_EQ(credits->filteredCreditList.count(), 2);
    EXPECT_EQ(credits->wheelLabels[0]->text(), "1\n0\n0");
    EXPECT_EQ(credits->wheelLabels[1]->text(), "2\n5\n0");

    // Every slice, credit or not; a label count that differs from the pay table's is logged.
    expectError("wheelEntryList (3) from data != wheelLabels (2) set in template");
    variant = spawnWheel(wheel({0, 100, 250}, 0), 2,
        R"("WheelGameCreditsModule": null, "WheelGamePopulateLabelsWithCreditsOnInitModule": {"wheelLabels": "Wheel/Slice*/Prize*", "makeLabelFontSizesEqual": false})");
    // Here labels follow the slices one to one, zeros included. There are two labels for three
    // entries, so the 250 is not shown.
    const auto labels = variant->component<WheelGamePopulateLabelsWithCreditsOnInitModule>()->wheelLabels;
    EXPECT_EQ(labels[0]->text(), "0");
    EXPECT_EQ(labels[1]->text(), "1\n0\n0");
}

TEST_F(ModularWheelGameTest, ASliceWithoutCreditsPaysNothingAndLeavesTheWinLabel)
{
    expectError("wheelLabels (2) outnumber the credit slices (1) of the round.");
    const Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({0, 100}, 0), 2);
    frames(2);
    // A marker text, set after the round has started, so that any later write to the label would
    // show.
    variant->winLabel->setText("untouched");
    variant->spinButtonPressed();
    seconds(12);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 0);
    EXPECT_EQ(variant->winLabel->text(), "untouched");
}

TEST_F(ModularWheelGameTest, ProgressivePanelsShowTheirAmountsAtTheBetLargestFirstAndTheWonOneRises)
{
    // The two wager multipliers multiply; the base one is 1 here, so the lowest bet stands at six base wagers, the
    // product of multipliers of 2 and 3.
    const int baseWager = std::exchange(Glb::GLOBAL_BASE_WAGER, 166);
    expectError("wheelLabels (4) outnumber the credit slices (1) of the round.");
    // The pay table lists bronze, gold, silver, an order unlike the panels', so the amounts below
    // prove a sort. Win index 3 is the silver slice.
    const Ref<ModularWheelGameVariant> variant = spawnWheel(
        wheelOf(R"({"id": 1, "credits": 100}, {"id": 2, "credits": 0, "bonus_game": "bronze", "extra_data": "5000"},
            {"id": 3, "credits": 0, "bonus_game": "gold", "extra_data": "20000"},
            {"id": 4, "credits": 0, "bonus_game": "silver", "extra_data": "10000"})",
            3),
        4,
        R"("WheelGameProgressivePanelsModule": {"panelLabels": ["../Win", "Wheel/Slice1/Prize", "Wheel/Slice2/Prize"],
            "panelMappings": [{"pickemName": "gold", "animator": "Highlight"}, {"pickemName": "silver", "animator": "Spin"},
                {"pickemName": "bronze", "animator": "Rays"}]},
            "WheelGameProgressiveSymbolSlicesModule": {"wheelSymbolMappings": [{"pickemName": "silver", "animator": "Spin"}]})");
    // The wager is global and would carry over into later tests. It can be put back already
    // because the panels got their amounts while the game was being spawned.
    Glb::GLOBAL_BASE_WAGER = baseWager;
    const auto panels = variant->component<WheelGameProgressivePanelsModule>();
    // Each amount is the slice's extra data times six: 20,000 gives 120,000, 10,000 gives 60,000
    // and 5,000 gives 30,000.
    EXPECT_EQ(panels->panelLabels[0]->text(), "120,000");
    EXPECT_EQ(panels->panelLabels[1]->text(), "60,000");
    EXPECT_EQ(panels->panelLabels[2]->text(), "30,000");

    // The silver slice wins: at the round's end the others fade and silver rises.
    frames(2);
    variant->spinButtonPressed();
    // The spinner is unset both before and after a spin, so spinStarted is needed to tell a wheel
    // at rest from one that has yet to turn.
    waitFor("the stop", [&] { return variant->spinStarted && !variant->wheelSpinner; });
    waitFor("the round's end",
        [&] { return variant->sceneObject()->find("Spin")->component<Animator>()->isInState("moveUp"); });
    EXPECT_TRUE(variant->sceneObject()->find("Highlight")->component<Animator>()->isInState("fade"));
    EXPECT_TRUE(variant->sceneObject()->find("Rays")->component<Animator>()->isInState("fade"));
}

// The presenter pays the whole bonus at the bet as it ends, an earlier spin's 1,000 with this one's 500: at three times
// the lowest bet the win shows 4,500 once multiplied, what is paid, not the earlier win plus this slice at the bet.
TEST_F(ModularWheelGameTest, RollupThenMultiplyPaysTheSliceAndShowsTheWholeWinTimesTheBet)
{
    // The bet and its multiplier are read from a running slot game, so a machine has to be open
    // before either is used.
    openMachine("compass01");
    waitUntilIdle();
    // Three times the lowest bet.
    SlotBaseGame::instance()->setBetAmount(3000);
    const Ref<ModularWheelGameVariant> variant = spawnWheel(
        wheel({500, 10}, 0), 2, R"("WheelGameCreditsModule": null, "WheelGameRollupThenMultiplyModule": {})");
    // The bonus is spawned directly, so the test itself hands the bet's multiplier to the manager.
    BonusGameManager::instance()->currentMultiplier = ReelGame::activeGame()->relativeMultiplier();
    ASSERT_EQ(BonusGameManager::instance()->currentMultiplier, 3);
    frames(2);
    BonusGamePresenter::instance()->currentPayout = 1000;
    variant->spinButtonPressed();
    // The payout is kept at the lowest bet's worth, 1,000 + 500 = 1,500; the label alone shows it
    // times three, 4,500.
    waitFor("the rollup", [] { return BonusGamePresenter::instance()->currentPayout == 1500; });
    EXPECT_EQ(variant->winLabel->text(), "4,500");
    // Time for a second multiplication to show, if there were one: neither the label nor the
    // payout may move any more.
    seconds(3);
    EXPECT_EQ(variant->winLabel->text(), "4,500");
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 1500);
}

TEST_F(ModularWheelGameTest, TheDebugOverlayListsTheRoundOnlyWhileItRuns)
{
    expectError("wheelLabels (2) outnumber the credit slices (1) of the round.");
    const Ref<ModularWheelGameVariant> variant = spawnWheel(
        wheelOf(R"({"id": 1, "credits": 100}, {"id": 2, "credits": 0, "bonus_game": "gold", "extra_data": "500"})", 1),
        2, R"("ChallengeGameDebugModule": {"showOutcomes": true})");
    const auto debug = variant->component<ChallengeGameDebugModule>();
    // The game is initialised but no frame has passed, so the round is not running yet and the
    // overlay stays empty even with showOutcomes on.
    EXPECT_TRUE(debug->overlayLines().empty());
    frames(2);
    // Picks are numbered by slice index from 0. The won slice comes first, with the bonus game it
    // leads to, and the remaining slices follow as leftovers.
    EXPECT_EQ(debug->overlayLines(),
        (List<std::string>{"------- Winning Wheel Pick --------", "Pick index: 1 wins: 0",
            "^^ Transition to bonus game: gold with data: 500", "------- Wheel Leftovers --------",
            "Pick index: 0 wins: 100"}));
    // The flag hides the lines without dropping the picks. It is turned on again so that the empty
    // overlay after the spin is due to the round's end.
    debug->showOutcomes = false;
    EXPECT_TRUE(debug->overlayLines().empty());
    debug->showOutcomes = true;
    variant->spinButtonPressed();
    seconds(12);
    EXPECT_TRUE(debug->overlayLines().empty());
    EXPECT_TRUE(debug->picks.empty());
}

TEST_F(ModularWheelGameTest, TheJackpotLadderTakesTheFirstGroupWithCreditsOrTheNamedOneLowestFirst)
{
    // Builds a fresh wheel with three ranks, gives it four card groups and returns each rank as
    // "text credits". Group A has no cards, B has a card without credits, and C is the first with
    // credits.
    const auto ladderFor = [this](const std::string& groupOverride) {
        const auto pickem = makeShared<PickemOutcome>();
        for (const char* group :
            {R"({"group_code": "A", "cards": []})", R"({"group_code": "B", "cards": [{"multiplier": 2}]})",
                R"({"group_code": "C", "cards": [{"credits": 500}, {"credits": 100}, {"credits": 250}]})",
                R"({"group_code": "D", "cards": [{"credits": 900}, {}]})"})
            pickem->paytableGroups.push_back(JSON::parse(group));
        std::string ranks;
        for (int i = 0; i < 3; ++i) {
            // Each rank starts with the text "keep" and 7 credits, so a rank that the ladder
            // leaves alone can be told from one it filled.
            ranks += (i ? ", " : "") + std::string(R"("Rank)") + std::to_string(i) + R"(": {
                "components": {"JackpotLabel": {"label": "Label", "initialCredits": 7}},
                "children": {"Label": {"extends": "kit/label", "with": {"text": "keep"}, "components": {"LabelWrapperComponent": {}}}}})";
        }
        const Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({1, 2}, 0), 2,
            R"("JackpotLadderGameModule": {"winningGroupNameOverride": ")" + groupOverride + R"(",
                "jackpotRanks": {"jackpotLaderRanks": ["Rank0", "Rank1", "Rank2"]}})",
            ranks);
        // The groups are attached after the game was spawned, so the module's round start is
        // called by hand to make it read them.
        variant->outcome->pickemOutcome = pickem;
        const auto ladder = variant->component<JackpotLadderGameModule>();
        ladder->executeOnRoundInit(variant);
        List<std::string> shown;
        for (int i = 0; i < 3; ++i) {
            const Ref<JackpotLabel> rank = ladder->jackpotRanks.getRankLabel(i);
            shown.push_back(rank->label->text() + " " + std::to_string(rank->initialCredits));
        }
        return shown;
    };
    // Group C's 500, 100, 250 are sorted upwards onto ranks 0 to 2. Group D has two cards for
    // three ranks, so the last rank keeps its starting values.
    EXPECT_EQ(ladderFor(""), (List<std::string>{"100 100", "250 250", "500 500"}));
    // A named group counts even after one with credits; a card without credits is worth 0.
    EXPECT_EQ(ladderFor("D"), (List<std::string>{"0 0", "900 900", "keep 7"}));
}

} // namespace

} // namespace casino
