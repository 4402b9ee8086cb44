#include "app/GameState.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularWheelGameVariant.h"
#include "bonus/modular/modules/wheel/WheelGameCreditsModule.h"
#include "bonus/modular/modules/wheel/WheelGamePopulateLabelsOnInitModule.h"
#include "bonus/modular/modules/wheel/WheelGameSetMillionDollarWheelStopsModule.h"
#include "bonus/wheel/WheelSpinner.h"
#include "core/json/JSON.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "tests/support/GameTest.h"

#include <cmath>

namespace casino {

namespace {

/// Notes the wheel phases in which its variant calls it, and can place the stop itself.
class NotingWheelModule : public WheelGameModule {
public:
    static void describe(Description<NotingWheelModule>& type)
    {
        type.field("angle", &NotingWheelModule::angle).field("placesStop", &NotingWheelModule::placesStop);
    }

    bool needsToExecuteOnSpin() override { return note("spin"); }
    bool needsToExecuteOnSpinComplete() override { return note("spin complete"); }
    bool needsToExecuteBeforeAdvanceRound() override { return note("before advance"); }
    bool needsToSetCustomAngleForFinalStop(Shared<ModularChallengeGameOutcomeRound> currentRound) override
    {
        note("asked for the stop");
        return placesStop;
    }
    float executeSetCustomAngleForFinalStop(Shared<ModularChallengeGameOutcomeRound> currentRound) override
    {
        return angle;
    }
    bool needsToExecuteOnNumberOfWheelSlicesChanged(int newSize) override { return true; }
    void executeOnNumberOfWheelSlicesChanged(int newSize) override { note("slices " + std::to_string(newSize)); }

    float angle = -1;
    bool placesStop = false;
    inline static List<std::string> notes;

private:
    bool note(std::string what)
    {
        notes.push_back(std::move(what));
        return false;
    }
};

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
        std::string wins;
        for (int i = 0; i < credits.count(); ++i) {
            wins += (i ? ", " : "") + std::string(R"({"id": )") + std::to_string(i + 1) + R"(, "credits": )"
                + std::to_string(credits[i]) + "}";
        }
        BonusGamePaytable::resetStaticClassData();
        BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "pickem", "pay_tables": []})"),
            JSON::parse(
                R"({"key_name": "wheel", "pay_tables": [{"key_name": "t", "rounds": [{"wins": [)" + wins + "]}]}]}"),
            JSON::parse(R"({"key_name": "base_bonus", "pay_tables": []})")});
        const std::string id = std::to_string(winIndex + 1);
        return makeShared<ModularChallengeGameOutcome>(
            makeShared<SlotOutcome>(JSON::parse(R"({"bonus_game_pay_table": "t",
            "round_1_stop_id": )"
                + id + R"(, "outcomes": [{"outcome_type": "wheel", "win_id": )" + id + "}]}")));
    }

    /// A game of one wheel round of the kit, with these modules besides its own.
    Ref<ModularWheelGameVariant> spawnWheel(
        const Shared<ModularChallengeGameOutcome>& outcome, int slices, const std::string& modules = "")
    {
        std::string faces;
        for (int i = 0; i < slices; ++i)
            faces += (i ? ", " : "") + std::to_string(i + 1);
        const Ref<SceneObject> screen = spawnJson(R"({
            "components": {"BonusGamePresenter": {}, "ModularChallengeGame": {"pickingRounds": [{"roundVariants": ["Round"]}]}},
            "children": {
                "Win": {"extends": "kit/label", "components": {"LabelWrapperComponent": {}}},
                "Round": {
                    "extends": "kit/slots/modular_wheel_round", "with": {"slices": [)"
            + faces + R"(]},
                    "components": {"ModularWheelGameVariant": {"winLabel": "../Win"})"
            + (modules.empty() ? "" : ", " + modules) + R"(}
                }
            }})");
        game = screen->component<ModularChallengeGame>();
        game->addVariantOutcomeOverrideToListForRound(0, outcome);
        game->init();
        return game->pickingRounds[0].getCurrentVariant().as<ModularWheelGameVariant>();
    }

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
        NotingWheelModule::notes.clear();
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
    const Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({1, 2, 3, 4, 5, 6}, 0), 6,
        R"("WheelGameSetMillionDollarWheelStopsModule": {"customAngles": [9, 9, 9, 9, 9, 9], "DEGREES_PER_SLICE": 10, "NUMBER_BIG_SLICES": 4})");
    EXPECT_EQ(variant->component<WheelGameSetMillionDollarWheelStopsModule>()->customAngles,
        (List<float>{0, 15, 25, 35, 50, 65}));
}

TEST_F(ModularWheelGameTest, AStopThatCannotBePlacedFallsBackOnTheEvenDivisionAndNoTargetIsMadeUp)
{
    // A win index beyond the custom stops is logged, and the even division still finds the slice.
    expectError("modularChallengeGameOutcome.wheelWinIndex (5) is out of range in customAngles (4)");
    Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({1, 2, 3, 4, 5, 6, 7, 8}, 5), 8,
        R"("WheelGameSetCustomWheelStopsModule": {"customAngles": [0, 40, 95, 180]})");
    EXPECT_FLOAT_EQ(variant->computeRequiredRotation(true), 225);

    // Without a slice count no angle can be worked out: the round pays without turning the wheel.
    variant = spawnWheel(wheel({100, 200, 300, 400}, 2), 4);
    variant->WHEEL_SLICES = 0;
    expectError("has no WHEEL_SLICES, so the wheel cannot be stopped on a slice.");
    frames(2);
    variant->spinButtonPressed();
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
        if (clockwise)
            variant->spinButtonPressed();
        else
            variant->spinSwipe(0, false);
        variant->spinSwipe(0, clockwise);
        variant->spinButtonPressed();
        EXPECT_EQ(variant->clockwise, clockwise);
        seconds(0.5);
        ASSERT_TRUE(variant->wheelSpinner);
        seconds(12);
        EXPECT_FALSE(variant->wheelSpinner);
        EXPECT_FLOAT_EQ(shownAngle(variant), 135);
        // The credit module pays the slice at the lowest bet's worth.
        EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 40);
        BonusGamePresenter::instance()->currentPayout = 0;
    }
}

TEST_F(ModularWheelGameTest, AWheelWithNothingToTurnRunsItsHooksAtOnceAndTheRoundEndsByItself)
{
    const Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({10, 20, 30}, 1), 3, R"("NotingWheelModule": {})");
    variant->wheelToSpin = nullptr;
    frames(2);
    NotingWheelModule::notes.clear();
    variant->spinButtonPressed();
    seconds(0.5);
    EXPECT_FALSE(variant->wheelSpinner);
    EXPECT_EQ(
        NotingWheelModule::notes, (List<std::string>{"asked for the stop", "spin", "spin complete", "before advance"}));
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
    variant->OLD_WHEEL_SLICES = 4;
    variant->WHEEL_SLICES = 6;
    variant->validateSliceCount(false);
    variant->validateSliceCount(false);
    EXPECT_EQ(NotingWheelModule::notes, (List<std::string>{"slices 6"}));
    EXPECT_EQ(stops->customAngles, (List<float>{0, 40, 95, 180, 0, 0}));

    variant->WHEEL_SLICES = 3;
    expectError("# of wheel slices changes from 6 to 3 while the game was running.");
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
    ASSERT_EQ(credits->filteredCreditList.count(), 2);
    EXPECT_EQ(credits->wheelLabels[0]->text(), "1\n0\n0");
    EXPECT_EQ(credits->wheelLabels[1]->text(), "2\n5\n0");

    // Every slice, credit or not; a label count that differs from the pay table's is logged.
    expectError("wheelEntryList (3) from data != wheelLabels (2) set in template");
    variant = spawnWheel(wheel({0, 100, 250}, 0), 2,
        R"("WheelGameCreditsModule": null, "WheelGamePopulateLabelsWithCreditsOnInitModule": {"wheelLabels": "Wheel/Slice*/Prize*", "makeLabelFontSizesEqual": false})");
    const auto labels = variant->component<WheelGamePopulateLabelsWithCreditsOnInitModule>()->wheelLabels;
    EXPECT_EQ(labels[0]->text(), "0");
    EXPECT_EQ(labels[1]->text(), "1\n0\n0");
}

TEST_F(ModularWheelGameTest, ASliceWithoutCreditsPaysNothingAndLeavesTheWinLabel)
{
    expectError("wheelLabels (2) outnumber the credit slices (1) of the round.");
    const Ref<ModularWheelGameVariant> variant = spawnWheel(wheel({0, 100}, 0), 2);
    frames(2);
    variant->winLabel->setText("untouched");
    variant->spinButtonPressed();
    seconds(12);
    EXPECT_EQ(BonusGamePresenter::instance()->currentPayout, 0);
    EXPECT_EQ(variant->winLabel->text(), "untouched");
}

} // namespace

} // namespace casino
