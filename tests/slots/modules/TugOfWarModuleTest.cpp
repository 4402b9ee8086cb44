/*
 * Drives a bar whose marker is pulled between two ends, and checks the marker's segment and its
 * position on the track. The fixture sets up one moving object between x = -400 and x = 400; a
 * test loads the bar with the data of the game's start, then gives it a spin's reevaluations
 * through the pre-spin hook, and last runs the hook that moves the marker. That order matters,
 * because the pull is added to the segment loaded before it. With five segments, neighbouring
 * positions are 200 apart.
 */
#include "slots/modules/jackpots/TugOfWarModule.h"
#include "core/json/JSON.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotOutcome.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {

namespace {

// Makes the bar's inner state readable, so that the segment number can be checked apart from the
// position of the object that shows it.
class OpenTugOfWar : public TugOfWarModule {
public:
    using TugOfWarModule::currentSegment;
    using TugOfWarModule::isHandlingTugOfWar;
    using TugOfWarModule::isJackpotAwardDone;
    using TugOfWarModule::startingSegment;
    using TugOfWarModule::totalNumSegments;
};

class TugOfWarModuleTest : public MutationModuleTest {
protected:
    void SetUp() override
    {
        MutationModuleTest::SetUp();
        buildReels(3);
        knot = SceneObject::create("Knot", game->transform());
        module = addModule<OpenTugOfWar>([&](OpenTugOfWar& bar) {
            bar.TUG_OF_WAR_DATA_NAME = "rope";
            TugOfWarObject object;
            object.movingObject = knot;
            // Both directions take half a second, so a sample after 0.25 s falls in the middle of
            // a move whichever way it goes.
            object.movementTowardATime = 0.5f;
            object.movementTowardBTime = 0.5f;
            // Both ends have the same height of 10, so the object must keep that y wherever it
            // stands on the track.
            object.pointA = {-400, 10, 0};
            object.pointB = {400, 10, 0};
            bar.objectsToMove = {object};
        });
    }

    /// Loads the bar as the game's start gives it.
    void load(int current, int starting, int segments)
    {
        // The bar's data is the second entry, behind one with another name, so the module has to
        // search the list for its own name.
        run(module->executeOnBaseGameLoad(
            JSON::parse(R"({"modifier_exports": [{"other": {}}, {"rope": {"current_segment": )"
                + std::to_string(current) + R"(, "starting_segment": )" + std::to_string(starting)
                + R"(, "num_segments": )" + std::to_string(segments) + "}}]}")));
    }

    void spinWith(const std::string& reevaluations)
    {
        // The outcome must be in place before the pre-spin hook runs, because the hook is what
        // passes the spin's reevaluations to the bar.
        game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"reevaluations": )" + reevaluations + "}"));
        run(module->executeOnPreSpin());
    }

    float knotX() const { return knot->transform()->localPosition().x; }

    Ref<SceneObject> knot;
    Ref<OpenTugOfWar> module;
};

} // namespace

// The position follows from segment / (segments - 1): 3 / 4 of 800 is 600, and -400 + 600 gives
// 200. Data that is missing altogether, or present without this bar's name, is logged and leaves
// the loaded segment as it was.
TEST_F(TugOfWarModuleTest, TheGameStartPutsTheMarkerOnItsSegmentAndMissingDataIsLogged)
{
    load(3, 1, 5);
    EXPECT_EQ(module->currentSegment, 3);
    EXPECT_EQ(module->startingSegment, 1);
    EXPECT_EQ(module->totalNumSegments, 5);
    EXPECT_FLOAT_EQ(knotX(), 200) << "three quarters of the way from A to B";
    EXPECT_FLOAT_EQ(knot->transform()->localPosition().y, 10);

    expectError("Couldn't find \"modifier_exports\" section in slotGameStartedData, so nothing to load!");
    run(module->executeOnBaseGameLoad(JSON::parse("{}")));
    expectError("Unable to find: TUG_OF_WAR_DATA_NAME = rope in \"modifier_exports\" section!");
    run(module->executeOnBaseGameLoad(JSON::parse(R"({"modifier_exports": [{"other": {}}]})")));
    EXPECT_EQ(module->currentSegment, 3);

    // A track without two segments has only its end A.
    load(1, 0, 1);
    EXPECT_FLOAT_EQ(knotX(), -400);
}

TEST_F(TugOfWarModuleTest, TheSpinsMovesAddUpAndStopAtTheEnds)
{
    struct Case {
        int from;
        const char* reevaluations;
        int to;
    };
    // A pull counts as current minus previous. In the second case -1 and -1 take the marker from 2
    // to 0. In the third, 3 + 4 would be 7 and stops at 4, the last segment; in the fourth, 1 - 4
    // would be -3 and stops at 0.
    const Case cases[] = {
        {2, R"([{"type": "tug_of_war", "name": "rope", "previous_segment": 2, "current_segment": 3}])", 3},
        // Two pulls in one spin make one move; the other bar's and a pull without a segment are not this bar's.
        {2,
            R"([{"type": "tug_of_war", "name": "rope", "previous_segment": 2, "current_segment": 1},
                {"type": "tug_of_war", "name": "other", "previous_segment": 0, "current_segment": 4},
                {"type": "tug_of_war", "name": "rope", "previous_segment": 1, "current_segment": 0},
                {"type": "tug_of_war", "name": "rope", "previous_segment": 4}])",
            0},
        {3, R"([{"type": "tug_of_war", "name": "rope", "previous_segment": 0, "current_segment": 4}])", 4},
        {1, R"([{"type": "tug_of_war", "name": "rope", "previous_segment": 4, "current_segment": 0}])", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reevaluations);
        // Each case loads the bar afresh, so the end position of one case does not carry over into
        // the next.
        load(test.from, 2, 5);
        spinWith(test.reevaluations);
        ASSERT_TRUE(module->needsToExecuteDuringContinueWhenReady());
        EXPECT_FALSE(module->shouldDelayBigWin()) << "no jackpot to wait for";
        const Shared<RuxoCoroutine> moving = game->StartCoroutine(module->executeDuringContinueWhenReady());
        EXPECT_TRUE(module->isCurrentlySpinBlocking());
        seconds(0.25);
        // A case that ends on its own starting segment would show no movement, so only real moves
        // are checked half way.
        if (test.to != test.from)
            EXPECT_NE(knotX(), -400.f + 200.f * float(test.from)) << "the move is under way";
        ASSERT_TRUE(runUntil([&] { return moving->isFinished(); }));
        EXPECT_EQ(module->currentSegment, test.to);
        EXPECT_NEAR(knotX(), -400.f + 200.f * float(test.to), 0.01);
        EXPECT_FALSE(module->isCurrentlySpinBlocking());
    }
}

// The jackpot move first takes the marker to the end and then back to the starting segment. The
// big win is held from the moment the reevaluation is known, before the marker has moved.
TEST_F(TugOfWarModuleTest, AJackpotHoldsTheBigWinAndTheMarkerGoesBackToItsStartFromWhereItStands)
{
    // Starting at end A: the objects must still come back from end B.
    load(3, 0, 5);
    const char* jackpot = R"([{"type": "tug_of_war", "name": "rope", "previous_segment": 3, "current_segment": 4,
        "outcomes": [{"outcome_type": "bonus_game", "bonus_game": "rope_jackpot"}, {"outcome_type": "line"}]}])";
    // Only the bonus_game outcome makes this a jackpot reevaluation worth waiting for; the line
    // outcome beside it must not get in the way.
    spinWith(jackpot);
    EXPECT_TRUE(module->hasTugOfWarJackpotReevaluation());
    EXPECT_TRUE(module->shouldDelayBigWin());
    EXPECT_TRUE(module->willHandleBigWinEndDialogs());
    EXPECT_FALSE(module->needsToTriggerBigWinBeforeSpinEnd()) << "held back until the jackpot is paid";
    // Without a game to play it in, nothing is paid and the big win stays held, but the bar still resets.
    expectError("TugOfWarModule: challengeGame was null!");
    run(module->executeDuringContinueWhenReady());
    EXPECT_FALSE(module->isJackpotAwardDone);
    EXPECT_EQ(module->currentSegment, 0);
    EXPECT_FLOAT_EQ(knotX(), -400);

    // A jackpot won with the marker already at the end, so that the spin moves it not at all, is still played.
    load(4, 2, 5);
    spinWith(R"([{"type": "tug_of_war", "name": "rope", "previous_segment": 4, "current_segment": 4,
        "outcomes": [{"outcome_type": "bonus_game", "bonus_game": "rope_jackpot"}]}])");
    expectError("TugOfWarModule: challengeGame was null!");
    run(module->executeDuringContinueWhenReady());
    EXPECT_EQ(module->currentSegment, 2);
    EXPECT_FLOAT_EQ(knotX(), 0);
}

} // namespace casino
