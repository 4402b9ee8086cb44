/*
 * Plays the wild-turning routines of eight machines on small known reels and checks which cells
 * change, in what order, from which side and when the spin is allowed to go on. A test builds the
 * reels, loads a mutation list as JSON, starts the routine and then steps the game clock, reading
 * cells between steps. The shared fixture keeps the start time and a list of the times at which
 * the continuation ran; a test that starts more than one routine has to empty that list in
 * between. Several machines hold flags and pools in static members, so their fixtures reset them
 * after each test. Expected times are sums of the routine's own waits, counted from the start.
 */
#include "core/scene/pools/SceneObjectCacher.h"
#include "games/ani02/Ani02.h"
#include "games/duckdyn01/DuckDyn01.h"
#include "games/duzurudu01/Duzurudu01.h"
#include "games/farrowyn01/Farrowyn01.h"
#include "games/grandma01/Grandma01.h"
#include "games/lls07/Lls07.h"
#include "games/ruru02/Ruru02.h"
#include "games/wow06/Wow06.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "slots/modules/triggerwild/TriggerWildFlights.h"
#include "tests/slots/modules/MutationModuleTest.h"
#include "ui/effects/motion/MoveObjectAlongPath.h"

#include <limits>

namespace casino {
namespace {

/// The machines whose trigger wilds are flown in after the stop, each by its own class-wide routine, on bare reels.
class FlyingTriggerWildsTest : public MutationModuleTest {
public:
    /// Five reels; reel 1 (from 0) shows a trigger in its bottom row, and reel 3 one in its top row when asked.
    void buildFlightReels(bool secondTrigger = false)
    {
        // Besides the trigger and its wilds, the list holds the passing symbols that some routines
        // show on a cell before its final one, such as the two outcome whirls and the landing. One
        // list serves the machines that use these reels.
        addSymbolTemplates(
            {"TW", "TWWD", "SC", "TW_Outcome_Left", "TW_Outcome_Right", "TWLanding", "TWMutate", "TW-WD"});
        // With the stop at 0, the bottom row shows strip entry 0 and the rows above it wrap back
        // to the strip's end: row 1 is entry 7 and row 2 is entry 6. A plain reel therefore reads
        // M1, F6, F5 from the bottom, which are the names the tests expect on cells not yet
        // turned.
        const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        const std::string bottom = addStrip({"TW", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        // The trigger sits at entry 6 because that entry is the one in row 2 at stop 0; at entry 2
        // it would be out of view.
        const std::string top = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "TW", "F6"});
        buildPlainMachine({plain, bottom, plain, secondTrigger ? top : plain, plain});
        // The stops stay at 0 in each test here, since the tests name cells by the rows worked out
        // from that stop.
        spinTo({{"reel_stops", List<int>{0, 0, 0, 0, 0}}});
    }

    // Takes the bare JSON array and wraps it in the outcome's object, so a test writes only the
    // mutations. An empty array stands for a spin without mutations. Call it before the routine
    // starts, because some routines act on the mutations within the starting call.
    void loadMutations(const std::string& mutations)
    {
        game->mutationManager->setMutationsFromOutcome(JSON::parse("{\"mutations\": " + mutations + "}"));
    }

    /// From the bottom, as the server counts rows.
    std::string cell(int reel, int row) { return shown(reel)[shown(reel).count() - 1 - row]; }

    /// A continuation that notes the game time of each call.
    Delegate<void()> noteEnd()
    {
        // The start time is read when the continuation runs, not when it is made. Passing
        // noteEnd() as an argument of start() is therefore right even though the argument is built
        // before the clock is noted.
        return [this] { ends.push_back(Time::gameTime() - started); };
    }

    // Starts a routine and makes this moment the zero for the times in the list. It leaves the
    // list itself alone, so entries of an earlier run stay until the test clears them.
    Shared<RuxoCoroutine> start(Routine routine)
    {
        // Noted before the coroutine is started, because a routine with nothing to wait for runs
        // to its end inside that call and its continuation already needs the new zero.
        started = Time::gameTime();
        return game->StartCoroutine(std::move(routine));
    }

    /// Runs the routine to its end and gives the time after its start at which it called its continuation, which it
    /// must do once: otherwise the test fails, and the answer is NaN, which is near no time at all.
    float endOnceOf(const Shared<RuxoCoroutine>& running)
    {
        // Waits for the routine and not for the first continuation, so that a second call made
        // before the routine ends is counted too. A call that comes after the end would go unseen
        // here.
        if (!runUntil([&] { return running->isFinished(); })) {
            ADD_FAILURE() << "the routine never ended";
            return std::numeric_limits<float>::quiet_NaN();
        }
        // A non-fatal check, as gtest's fatal ones can't be used in a function that returns a
        // value. The test goes on with NaN, which then fails its time comparison as well.
        EXPECT_EQ(ends.count(), 1) << "the continuation runs once";
        return ends.count() == 1 ? ends[0] : std::numeric_limits<float>::quiet_NaN();
    }

    // Makes a template under the game that is switched off, so that the helpers which look for
    // active objects in flight count the copies and not the template.
    Ref<SceneObject> inactive(const std::string& name)
    {
        const Ref<SceneObject> made = SceneObject::create(name, game->transform());
        made->setActive(false);
        return made;
    }

    // Lists the movers under the game that are active and still animating, which leaves out the
    // idle template and those that have arrived. The sleigh test relies on the order of the
    // answer: it takes entry 0 as the first to leave and entry 2 as the third.
    List<Ref<MoveObjectAlongPath>> flying() const
    {
        List<Ref<MoveObjectAlongPath>> found;
        for (const Ref<MoveObjectAlongPath>& mover : game->sceneObject()->componentsInChildren<MoveObjectAlongPath>()) {
            if (mover->sceneObject()->isActive() && mover->isAnimating)
                found.push_back(mover);
        }
        return found;
    }

    // Game time at the latest start(); the continuation's times are measured from it.
    float started = 0;
    // One entry for each call of the continuation, in seconds after the start. Its length shows
    // whether the spin went on once, twice or not at all.
    List<float> ends;
};

// Sleighs leave at a fixed beat without waiting for each other, so several are in the air at once.
// The trigger doesn't follow them directly: it looks at a static flag at intervals.
class SleighWildsTest : public FlyingTriggerWildsTest {
public:
    // The two starts lie at opposite sides of the reels. The tween time of 2.5 s is part of the
    // expected times below, so changing it moves them: a sleigh that leaves at 0.45 s turns its
    // cell at 2.95 s.
    Grandma01::Sleighs sleighs(bool isFreeSpins = true)
    {
        Grandma01::SleighInfo info;
        info.sleighTemplate = inactive("Sleigh");
        info.sleighTemplate->addComponent<MoveObjectAlongPath>();
        info.leftSleighStart = SceneObject::create("Left", game->transform());
        info.leftSleighStart->transform()->setPosition({-6, 2, 0});
        info.rightSleighStart = SceneObject::create("Right", game->transform());
        info.rightSleighStart->transform()->setPosition({6, 2, 0});
        info.sleighTweenTime = 2.5f;
        return Grandma01::sleighsOf(info, inactive("Reveal"), isFreeSpins);
    }

    // The flag and the reel index are static and would carry over from one test to the next, where
    // a flag left set would hold back the trigger.
    void TearDown() override
    {
        Grandma01::resetStaticClassData();
        FlyingTriggerWildsTest::TearDown();
    }
};

// The list is compared with exactly 0 and without stepping the clock, so the test fails if the
// routine lets even one frame pass before it calls the continuation.
TEST_F(SleighWildsTest, WithoutMutationsTheSpinGoesOnAtOnce)
{
    buildFlightReels();
    const auto running = start(Grandma01::doSleighWilds(game, sleighs(), noteEnd()));
    EXPECT_EQ(ends, (List<float>{0})) << "in the same frame, with no sleigh";
    EXPECT_TRUE(running->isFinished());
    EXPECT_EQ(cell(1, 0), "TW");
}

TEST_F(SleighWildsTest, SleighsLeaveInGridOrderAndTheTriggerTurnsAtTheFirstCheckAfterTheLastOne)
{
    buildFlightReels();
    // The JSON names row 1 before row 0 on reel 0. The routine goes by the grid, reel by reel and
    // from the bottom row up, so row 0 is still served first.
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_1": "TWWD", "reel_0_position_0": "TWWD",
        "reel_4_position_2": "TWWD"}])");
    const auto running = start(Grandma01::doSleighWilds(game, sleighs(), noteEnd()));
    EXPECT_TRUE(Grandma01::isFlyingInSleighs);

    // The clock is stopped a hundredth of a second after each departure: 0.46, 0.76 and 1.06 s for
    // sleighs that leave at 0.45, 0.75 and 1.05 s. None has landed by then, so the number in
    // flight equals the number that left.
    seconds(0.46);
    ASSERT_EQ(flying().count(), 1) << "the first sleigh leaves 0.45 s in";
    EXPECT_EQ(flying()[0]->transform()->localScale().x, 1) << "reel 0 is flown from the left, unmirrored";
    EXPECT_EQ(Grandma01::mutationReelIndex, 0);
    seconds(0.3);
    EXPECT_EQ(flying().count(), 2) << "the second, on the same reel, 0.3 s later";
    seconds(0.3);
    ASSERT_EQ(flying().count(), 3);
    EXPECT_EQ(flying()[2]->transform()->localScale().x, -1) << "reel 4 is flown from the right, mirrored";
    EXPECT_EQ(Grandma01::mutationReelIndex, 4);

    // Each cell turns 2.5 s after its sleigh left: the bottom row of reel 0 first.
    seconds(2.95 - 1.06 + 0.01);
    EXPECT_EQ((Names{cell(0, 0), cell(0, 1)}), (Names{"TWWD", "F6"}));
    // Now at 3.26 s, just past the second landing at 0.75 + 2.5 = 3.25 s.
    seconds(0.3);
    EXPECT_EQ(cell(0, 1), "TWWD");
    // The flag clears before the last sleigh lands: 0.45 + 3 x 0.3 + 1.5 = 2.85 s, against 1.05 +
    // 2.5 = 3.55 s for the last cell. The trigger still turns later than that cell only because
    // its own check comes at 3.3 s and is followed by half a second.
    EXPECT_FALSE(Grandma01::isFlyingInSleighs) << "cleared 1.5 s after the last sleigh's wait, at 2.85 s";

    // The trigger checks every 1.65 s; the check at 3.3 s finds the flag clear, and 0.5 s later it turns.
    seconds(3.75 - 3.26);
    // At 3.75 s, shortly before the turn at 3.3 + 0.5 = 3.8 s; the next step to 3.85 s goes just
    // past it.
    EXPECT_EQ(cell(1, 0), "TW");
    seconds(0.1);
    EXPECT_EQ(cell(1, 0), "TWWD");
    EXPECT_EQ(cell(4, 2), "TWWD");
    EXPECT_TRUE(ends.empty());
    EXPECT_NEAR(endOnceOf(running), 4.3, 0.1) << "the continuation runs 0.5 s after the trigger turned";
}

TEST_F(SleighWildsTest, TheContinuationRunsOnceWhateverTheTriggersInView)
{
    // The end stays at 4.3 s with one cell or none. By the same sum as for three sleighs, the flag
    // clears at 2.25 or 1.95 s, both after the check at 1.65 s and before the one at 3.3 s, so the
    // trigger turns at 3.8 s either way.
    const struct {
        const char* name;
        bool secondTrigger;
        const char* mutations;
        bool broken;
        float endsAt;
    } cases[] = {
        {"two triggers", true, R"([{"type": "trigger_replace_multi", "reel_2_position_0": "TWWD"}])", false, 4.3f},
        {"no cell in the grid", false, R"([{"type": "trigger_replace_multi"}])", false, 4.3f},
        {"a mutation of another kind", false, R"([{"type": "word_freespin"}])", true, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        buildFlightReels(each.secondTrigger);
        loadMutations(each.mutations);
        // The expected error has to be announced before the start, because the broken grid is met
        // at once, within the starting call.
        if (each.broken)
            expectError(TriggerGrid::BROKEN_BACKEND_ERROR);
        // The cases share one fixture, so the time left by the case before would be counted as a
        // second call.
        ends.clear();
        const auto running = start(Grandma01::doSleighWilds(game, sleighs(), noteEnd()));
        ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
        // Runs on after the routine has ended, so that a late second call, for instance from the
        // other trigger, would still reach the list before it is counted.
        seconds(2);
        ASSERT_EQ(ends.count(), 1);
        EXPECT_NEAR(ends[0], each.endsAt, 0.1);
        EXPECT_EQ(cell(1, 0), each.broken ? "TW" : "TWWD");
        if (each.secondTrigger)
            EXPECT_EQ(cell(3, 2), "TWWD");
        EXPECT_FALSE(Grandma01::isFlyingInSleighs);
    }
}

TEST_F(SleighWildsTest, WithNoTriggerInViewTheSpinGoesOnWhenTheLastCellHasTurned)
{
    addSymbolTemplates({"TW", "TWWD", "SC"});
    const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
    buildPlainMachine({plain, plain, plain, plain, plain});
    spinTo({{"reel_stops", List<int>{0, 0, 0, 0, 0}}});
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_2_position_1": "TWWD", "reel_3_position_0": "TWWD"}])");
    const auto running = start(Grandma01::doSleighWilds(game, sleighs(), noteEnd()));
    EXPECT_NEAR(endOnceOf(running), 0.75 + 2.5, 0.1)
        << "the second sleigh left at 0.75 s and its cell turned 2.5 s later";
    EXPECT_EQ((Names{cell(2, 1), cell(3, 0)}), (Names{"TWWD", "TWWD"}));
}

// Diamonds fly singly: the next leaves only after the one before has landed and a pause has
// passed, so a pool with one copy is enough for a whole spin.
class DiamondWildsTest : public FlyingTriggerWildsTest {
public:
    // Without the template the pool is made from an empty reference, which is the case of a
    // machine that has no diamond to show.
    Ruru02::DiamondInfo diamonds(bool withTemplate = true)
    {
        Ruru02::DiamondInfo info;
        if (withTemplate)
            info.diamondTemplate = inactive("Diamond");
        info.leftDiamondStart = SceneObject::create("Left", game->transform());
        info.leftDiamondStart->transform()->setPosition({-6, 3, 0});
        info.rightDiamondStart = SceneObject::create("Right", game->transform());
        info.rightDiamondStart->transform()->setPosition({6, 3, 0});
        info.diamondTweenTime = 0.8f;
        // Made last because the pool is built from the template set above.
        info.diamondPool = TriggerWildFlights::poolOf(info.diamondTemplate);
        return info;
    }

    /// The copies of the diamond template that are out flying.
    List<Ref<SceneObject>> diamondsOut() const
    {
        List<Ref<SceneObject>> out;
        // Copies hang under the root of the reel they serve, so the search goes reel by reel. A
        // landed diamond may stay there switched off and is skipped by the active check.
        for (int reel = 0; reel < game->engine->getReelArray().count(); ++reel) {
            for (const Ref<Transform>& child : game->engine->getReelRootsAt(reel, -1, -1)->transform()->children()) {
                if (child->sceneObject()->name().starts_with("Diamond") && child->sceneObject()->isActive())
                    out.push_back(child->sceneObject());
            }
        }
        return out;
    }

    void TearDown() override
    {
        Ruru02::resetStaticClassData();
        FlyingTriggerWildsTest::TearDown();
    }
};

// No mutations are loaded, so the only thing that can delay the end is the scatter step, which
// takes 1.5 s and runs only when the outcome is a credit bonus.
TEST_F(DiamondWildsTest, ACreditBonusShowsItsScattersFirstAndWithoutMutationsTheSpinGoesOn)
{
    for (const bool isCredit : {false, true}) {
        SCOPED_TRACE(isCredit ? "a credit bonus" : "no bonus");
        buildFlightReels();
        // A new outcome for each case, set before the start, so that the bonus mark of one case
        // can't decide the other.
        game->outcome = outcomeOf({});
        game->outcome->isCredit = isCredit;
        ends.clear();
        const auto running = start(Ruru02::doDiamondWilds(game, diamonds(), noteEnd(), inactive("Reveal")));
        EXPECT_NEAR(endOnceOf(running), isCredit ? 1.5 : 0, 0.1);
        EXPECT_EQ(cell(1, 0), "TW");
    }
}

TEST_F(DiamondWildsTest, DiamondsFlyOneAfterAnotherFromTheirSideAndTheTriggerTurnsWhenItSeesTheLastHasLanded)
{
    buildFlightReels();
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_0": "TWWD", "reel_4_position_1": "TWWD"}])");
    const auto running = start(Ruru02::doDiamondWilds(game, diamonds(), noteEnd(), inactive("Reveal")));

    // The first diamond flies from 0.45 to 1.25 s. The next leaves at 1.25 + 1.25 = 2.5 s and
    // lands at 3.3 s, and the flag clears 1.25 s after that. The steps below stop at 0.5, 1.3,
    // 2.55 and 3.35 s, each 0.05 s after one of these events.
    seconds(0.5);
    ASSERT_EQ(diamondsOut().count(), 1) << "the first diamond leaves 0.45 s in";
    // Kept to be compared with the second diamond later: the same object must come back out of the
    // pool.
    const Ref<SceneObject> first = diamondsOut()[0];
    EXPECT_EQ(first->transform()->parent(), game->engine->getReelRootsAt(0, -1, -1)->transform());
    EXPECT_LT(first->transform()->position().x, -4) << "from the left";
    EXPECT_EQ(first->transform()->localScale(), (Vec3{1, 2, 1}));
    seconds(0.8);
    EXPECT_EQ(cell(0, 0), "TWWD") << "the cell turns as its diamond lands";
    EXPECT_TRUE(diamondsOut().empty()) << "and the diamond goes back to its pool";
    EXPECT_EQ(cell(4, 1), "F6");

    seconds(1.25);
    ASSERT_EQ(diamondsOut().count(), 1) << "the next diamond waits 1.25 s after the landing";
    EXPECT_GT(diamondsOut()[0]->transform()->position().x, 4) << "reel 4 is served from the right";
    EXPECT_EQ(diamondsOut()[0], first) << "the landed diamond flies again";
    seconds(0.8);
    EXPECT_EQ(cell(4, 1), "TWWD");

    // The flag clears 1.25 s after the last landing, at 4.55 s; the trigger sees it at its check at 4.95 s.
    seconds(4.9 - 3.35);
    EXPECT_FALSE(Ruru02::isFlyingInDiamonds);
    EXPECT_EQ(cell(1, 0), "TW");
    // The continuation follows the flag (4.55 + 1 s) and not the trigger, so the trigger's turn is
    // checked separately afterwards.
    EXPECT_NEAR(endOnceOf(running), 5.55, 0.15) << "a second after the flag cleared";
    seconds(0.2);
    EXPECT_EQ(cell(1, 0), "TWWD");
}

// Covers the two ways in which there is nothing to fly. A missing template drops only the flight
// and the cell keeps its place in time, while a grid of another kind leaves both cells and trigger
// as they were.
TEST_F(DiamondWildsTest, WithoutADiamondTheCellStillTurnsAndABrokenGridStillEndsTheSpin)
{
    buildFlightReels();
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_2_position_2": "TWWD"}])");
    auto running = start(Ruru02::doDiamondWilds(game, diamonds(false), noteEnd(), nullptr));
    seconds(0.5);
    EXPECT_EQ(cell(2, 2), "TWWD") << "no flight: the cell turns as the diamond would have left";
    ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
    EXPECT_EQ(ends.count(), 1);

    buildFlightReels();
    loadMutations(R"([{"type": "word_freespin"}])");
    expectError(TriggerGrid::BROKEN_BACKEND_ERROR);
    // The first run left its time in the list, and endOnceOf() expects a single entry.
    ends.clear();
    running = start(Ruru02::doDiamondWilds(game, diamonds(), noteEnd(), nullptr));
    EXPECT_NEAR(endOnceOf(running), 0, 0.05) << "logged, and the spin goes on at once";
    EXPECT_FALSE(Ruru02::isFlyingInDiamonds);
    EXPECT_EQ(cell(1, 0), "TW");
}

class GenieWildsTest : public FlyingTriggerWildsTest {
public:
    void TearDown() override
    {
        Duzurudu01::resetStaticClassData();
        FlyingTriggerWildsTest::TearDown();
    }
};

// Nothing flies here; each cell shows a whirl for half a second and then its wild. The first whirl
// gives way as the second begins, about 0.95 s in, and the second at about 1.45 s, which with the
// last second gives the end at 2.45 s.
TEST_F(GenieWildsTest, CellsTurnHalfASecondApartThroughTheirSidesWhirlAndTheTriggerTurnsAfterTheLast)
{
    buildFlightReels();
    // Reel 3 is named first in the JSON, yet reel 1 whirls first, since the order comes from the
    // grid.
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_3_position_0": "TWWD", "reel_1_position_2": "TWWD"}])");
    const auto running = start(Duzurudu01::doDuzuruduWilds(game, {}, noteEnd(), inactive("Reveal")));
    seconds(0.5);
    EXPECT_EQ(cell(1, 2), "TW_Outcome_Left") << "the second reel whirls in from the left";
    EXPECT_EQ(cell(3, 0), "M1");
    EXPECT_EQ(cell(1, 0), "TW");
    seconds(0.5);
    EXPECT_EQ(cell(1, 2), "TWWD");
    EXPECT_EQ(cell(3, 0), "TW_Outcome_Right") << "the fourth from the right, half a second later";
    EXPECT_EQ(cell(1, 0), "TW") << "the trigger waits for the last cell";
    seconds(0.5);
    EXPECT_EQ((Names{cell(3, 0), cell(1, 0)}), (Names{"TWWD", "TWWD"}));
    EXPECT_NEAR(endOnceOf(running), 2.45, 0.1) << "a second after the last cell";
}

TEST_F(GenieWildsTest, TheScatterStepAndABrokenGridBothEndTheSpinOnce)
{
    // The third case has mutations but no usable grid. It must log the error and end at once like
    // a plain spin, leaving the flag clear for the next one.
    const struct {
        const char* name;
        bool isCredit;
        const char* mutations;
        float endsAt;
    } cases[] = {{"a credit bonus without mutations", true, "[]", 2.5f}, {"a plain spin", false, "[]", 0},
        {"a mutation of another kind", false, R"([{"type": "word_freespin"}])", 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        buildFlightReels();
        game->outcome = outcomeOf({});
        game->outcome->isCredit = each.isCredit;
        loadMutations(each.mutations);
        // Wrapped in std::string to compare the text; two char pointers would compare addresses.
        if (std::string(each.mutations) != "[]")
            expectError(TriggerGrid::BROKEN_BACKEND_ERROR);
        ends.clear();
        const auto running = start(Duzurudu01::doDuzuruduWilds(game, {}, noteEnd(), nullptr));
        EXPECT_NEAR(endOnceOf(running), each.endsAt, 0.1);
        EXPECT_EQ(cell(1, 0), "TW");
        EXPECT_FALSE(Duzurudu01::isFlyingInDiamonds);
    }
}

// The fire moves by row and not by reel, so the cells of one row burn together and a row without
// cells still takes its quarter second.
class DragonFireTest : public FlyingTriggerWildsTest {
public:
    void TearDown() override
    {
        Wow06::resetStaticClassData();
        FlyingTriggerWildsTest::TearDown();
    }
};

TEST_F(DragonFireTest, RowsBurnFromTheBottomAQuarterSecondApartAndOnlyTheLastTriggerFoundTurns)
{
    buildFlightReels(true);
    // Reel 4 is listed first but lies in row 2, so it turns after reel 2 in row 0: the row
    // decides.
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_4_position_2": "TWWD", "reel_2_position_0": "TWWD"}])");
    const auto running = start(Wow06::doAnimationWilds(game, noteEnd(), nullptr, nullptr, nullptr));
    // Two frames let the routine put the landing symbol on the triggers. They also add a little to
    // the clock, which is why the next steps keep some distance from the turns at 1.25 + 0.65 =
    // 1.9 s and 1.75 + 0.65 = 2.4 s.
    frames(2);
    EXPECT_TRUE(Wow06::isBreathingInFire);
    EXPECT_EQ((Names{cell(1, 0), cell(3, 2)}), (Names{"TWLanding", "TWLanding"})) << "both triggers land";

    // Row 0 burns from 1.25 s and row 2 from 1.75 s; each cell turns 0.65 s after its flame.
    seconds(1.85);
    EXPECT_EQ(cell(2, 0), "M1");
    seconds(0.1);
    EXPECT_EQ(cell(2, 0), "TWWD");
    EXPECT_EQ(cell(4, 2), "F5");
    seconds(0.55);
    EXPECT_EQ(cell(4, 2), "TWWD");
    EXPECT_FALSE(Wow06::isBreathingInFire) << "cleared after the fourth row's wait, at 2.25 s";
    EXPECT_NEAR(endOnceOf(running), 2.75, 0.1) << "1.25 + 4 x 0.25 + 0.5";
    EXPECT_EQ((Names{cell(1, 0), cell(3, 2)}), (Names{"TWLanding", "TWWD"})) << "the last trigger found turns";
}

// Both cases end at once with the trigger untouched; they differ only in whether an error is
// logged. The landing symbol must not appear either, since the trigger would then be left showing
// it.
TEST_F(DragonFireTest, WithoutMutationsOrWithABrokenGridTheSpinGoesOnOnce)
{
    const struct {
        const char* name;
        const char* mutations;
        bool broken;
    } cases[] = {{"no mutations", "[]", false}, {"a mutation of another kind", R"([{"type": "word_freespin"}])", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        buildFlightReels();
        loadMutations(each.mutations);
        if (each.broken)
            expectError(TriggerGrid::BROKEN_BACKEND_ERROR);
        ends.clear();
        const auto running = start(Wow06::doAnimationWilds(game, noteEnd(), nullptr, nullptr, nullptr));
        EXPECT_NEAR(endOnceOf(running), 0, 0.05);
        EXPECT_EQ(cell(1, 0), "TW");
        EXPECT_FALSE(Wow06::isBreathingInFire);
    }
}

// Unlike on the other machines with flights, the trigger turns first here, before the first duck
// is in the air, and a duck is destroyed when it lands.
class DuckWildsTest : public FlyingTriggerWildsTest {
public:
    // The starts are 9 units out, so a duck has some way to go before the point 8 units beside the
    // reel where its approach ends.
    DuckDyn01::DuckInfo ducks(bool withTemplate = true)
    {
        DuckDyn01::DuckInfo info;
        if (withTemplate)
            info.flyingDuckTemplate = inactive("Duck");
        info.leftDuckStart = SceneObject::create("Left", game->transform());
        info.leftDuckStart->transform()->setPosition({-9, 3, 0});
        info.rightDuckStart = SceneObject::create("Right", game->transform());
        info.rightDuckStart->transform()->setPosition({9, 3, 0});
        return info;
    }

    /// The ducks in the air, found under the reel roots where they fly.
    List<Ref<SceneObject>> ducksFlying() const
    {
        List<Ref<SceneObject>> found;
        // Matched by the exact name of a copy, under the reel roots only, so the template under
        // the game isn't found.
        for (int reel = 0; reel < game->engine->getReelArray().count(); ++reel) {
            for (const Ref<SceneObject>& child : game->getReelRootsAt(reel, -1, -1)->children()) {
                if (child->isActive() && child->name() == "Duck(Clone)")
                    found.push_back(child);
            }
        }
        return found;
    }
};

TEST_F(DuckWildsTest, WithoutMutationsTheSpinGoesOnAtOnceAndTheTriggerStays)
{
    buildFlightReels();
    const auto running = start(DuckDyn01::doDuckWilds(game, ducks(), noteEnd()));
    EXPECT_EQ(ends, (List<float>{0}));
    EXPECT_TRUE(running->isFinished());
    EXPECT_EQ(cell(1, 0), "TW");
}

TEST_F(DuckWildsTest, DucksFromTheLeftAndMirroredFromTheRightLandOneAfterAnotherOnTheNamedSymbol)
{
    buildFlightReels();
    // The two cells name different symbols, which shows that this routine takes the name from the
    // grid instead of using one wild for all.
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_1": "WD", "reel_4_position_0": "TWWD"}])");
    const auto running = start(DuckDyn01::doDuckWilds(game, ducks(), noteEnd()));
    EXPECT_EQ(cell(1, 0), "TWWD") << "the trigger turns at once";

    seconds(0.3);
    ASSERT_EQ(ducksFlying().count(), 1);
    // Held across frames to follow one duck. It tests false once the duck is destroyed, so it
    // can't be read after the landing.
    const Ref<Transform> first = ducksFlying()[0]->transform();
    EXPECT_EQ(first->parent(), game->getReelRootsAt(0, -1, -1)->transform());
    EXPECT_FLOAT_EQ(first->localScale().x, 0.004f) << "reel 0 is flown from the left, unmirrored";
    // The approach ends 8 units beside the reel, above the cell; the landing follows.
    const float spacing = game->getSymbolVerticalSpacingAt(0, 0);
    // The exact comparison needs a frame that ends with the duck precisely on the end point, so
    // the approach has to finish there before the landing moves it on.
    ASSERT_TRUE(runUntil([&] { return first->localPosition().x == -8; }));
    // The cell is in row 1, so the height is one row spacing plus 0.95.
    EXPECT_NEAR(first->localPosition().y, spacing + 0.95f, 0.01);
    EXPECT_NE(cell(0, 1), "WD");
    ASSERT_TRUE(runUntil([&] { return cell(0, 1) == "WD"; }));
    EXPECT_FALSE(first) << "the duck goes as its cell changes, to the name the grid holds";

    // The first duck is gone by now, so entry 0 of the next non-empty list is the second one.
    ASSERT_TRUE(runUntil([&] { return !ducksFlying().empty(); }));
    const Ref<Transform> second = ducksFlying()[0]->transform();
    EXPECT_EQ(second->parent(), game->getReelRootsAt(4, -1, -1)->transform());
    EXPECT_FLOAT_EQ(second->localScale().x, -0.004f) << "reel 4 is flown from the right, mirrored";
    ASSERT_TRUE(runUntil([&] { return second->localPosition().x == 8; }));
    ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
    EXPECT_EQ(cell(4, 0), "TWWD");
    EXPECT_EQ(ends.count(), 1);
}

TEST_F(DuckWildsTest, WithoutADuckOrACellTheSequenceIsItsTwoWaits)
{
    // The sequence lasts half a second when nothing flies. The cells still turn without a
    // template, and the trigger turns even when the mutation is of another kind; no error is
    // expected in that case, unlike on the machines that check the grid.
    const struct {
        const char* name;
        bool withTemplate;
        const char* mutations;
        const char* turned;
    } cases[] = {
        {"no duck template", false, R"([{"type": "trigger_replace_multi", "reel_2_position_0": "WD",
            "reel_3_position_2": "WD"}])",
            "WD"},
        {"no cell in the grid", true, R"([{"type": "trigger_replace_multi"}])", nullptr},
        {"a first mutation of another kind", true, R"([{"type": "word_freespin"}])", nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        buildFlightReels();
        loadMutations(each.mutations);
        ends.clear();
        // Read before the start, because a cell without a duck may turn within a frame. A null in
        // the table means that the cell must keep this name.
        const std::string before = cell(2, 0);
        const auto running = start(DuckDyn01::doDuckWilds(game, ducks(each.withTemplate), noteEnd()));
        EXPECT_EQ(cell(1, 0), "TWWD");
        EXPECT_NEAR(endOnceOf(running), 0.5, 0.1) << "each cell costs a frame at most";
        EXPECT_EQ(cell(2, 0), each.turned ? each.turned : before);
    }
}

// Rhinos run one at a time while the given reels shake, and the triggers wait until the last has
// run off.
class RhinoWildsTest : public FlyingTriggerWildsTest {
public:
    Ani02::RhinoInfo rhinos(bool withTemplate = true)
    {
        Ani02::RhinoInfo info;
        if (withTemplate)
            info.rhinoStampedeTemplate = inactive("Rhino");
        info.rhinoStampedeExplodeTemplate = inactive("Dust");
        return info;
    }
};

TEST_F(RhinoWildsTest, RhinosRunOneAfterAnotherAndEveryCellAndTriggerBecomesTheRhinoWild)
{
    buildFlightReels();
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_0": "WD", "reel_3_position_2": "WD"}])");
    // A stand-alone object to be shaken. Its rotation starts at zero, so any other angle shows the
    // shake and a return to zero shows that it was undone.
    const Ref<SceneObject> reels = SceneObject::create("Reels", game->transform());
    // The names on the cells before the run, M1 and F5 here; the waits below end when they change.
    const std::string first = cell(0, 0);
    const std::string second = cell(3, 2);
    const auto running = start(Ani02::doRhinoWilds(game, rhinos(), noteEnd(), {reels}));
    seconds(0.1);
    EXPECT_NE(reels->transform()->localEulerAngles(), Vec3{}) << "the screen shakes";

    ASSERT_TRUE(runUntil([&] { return cell(0, 0) != first; }));
    EXPECT_EQ(cell(0, 0), "TW-WD") << "whatever name the grid holds";
    // The moment is measured and not fixed, because the run's length depends on the way to the
    // cell. The second cell is then compared with twice this time: it needs a run in of its own on
    // top of the first rhino's run off.
    const float firstTurned = Time::gameTime() - started;
    EXPECT_GT(firstTurned, 0.25f + 0.5f) << "after the lead-in and the rhino's run to the cell";
    EXPECT_EQ(cell(3, 2), second) << "the second rhino starts once the first has run off";
    EXPECT_EQ(cell(1, 0), "TW");
    ASSERT_TRUE(runUntil([&] { return cell(3, 2) != second; }));
    EXPECT_EQ(cell(3, 2), "TW-WD");
    EXPECT_GT(Time::gameTime() - started, 2 * firstTurned) << "its run in follows the first rhino's run off";
    EXPECT_EQ(cell(1, 0), "TW");
    ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
    EXPECT_EQ(cell(1, 0), "TW-WD") << "the trigger turns after the last rhino";
    EXPECT_EQ(reels->transform()->localEulerAngles(), Vec3{}) << "and the shake stops";
    EXPECT_EQ(ends.count(), 1);
}

// Without a template the cells stay as they are, in contrast to the duck machine, and only the
// triggers turn. A mutation of another kind gives the same result, and only a spin without
// mutations leaves the triggers alone.
TEST_F(RhinoWildsTest, WithoutARhinoOrWithAnotherKindOfMutationOnlyTheTriggersTurn)
{
    const struct {
        const char* name;
        bool withTemplate;
        const char* mutations;
    } cases[] = {
        {"no rhino template", false, R"([{"type": "trigger_replace_multi", "reel_2_position_0": "WD"}])"},
        {"a first mutation of another kind", true, R"([{"type": "word_freespin"}])"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        buildFlightReels();
        loadMutations(each.mutations);
        ends.clear();
        const std::string before = cell(2, 0);
        const auto running = start(Ani02::doRhinoWilds(game, rhinos(each.withTemplate), noteEnd(), {}));
        EXPECT_NEAR(endOnceOf(running), 0.5, 0.1) << "each cell costs a frame at most";
        EXPECT_EQ(cell(2, 0), before);
        EXPECT_EQ(cell(1, 0), "TW-WD");
    }

    buildFlightReels();
    loadMutations("[]");
    ends.clear();
    start(Ani02::doRhinoWilds(game, rhinos(), noteEnd(), {}));
    EXPECT_EQ(ends, (List<float>{0})) << "without mutations the spin goes on in the same step";
    EXPECT_EQ(cell(1, 0), "TW");
}

// The bomb lists and the flag are static, so bombs left in the pool by one strike would be counted
// by the next test without the reset.
class BomberStrikeTest : public FlyingTriggerWildsTest {
public:
    void TearDown() override
    {
        Farrowyn01::resetStaticClassData();
        FlyingTriggerWildsTest::TearDown();
    }
};

// The bombs leave at 0.75, 1.0 and 1.25 s and each goes off a second later, so their cells turn at
// about 1.75, 2.0 and 2.25 s.
TEST_F(BomberStrikeTest, BombsFallAQuarterSecondApartAndTheTriggersTurnOnlyOnceTheLastHasGoneOff)
{
    buildFlightReels(true);
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_0": "WD", "reel_0_position_2": "WD",
        "reel_4_position_1": "WD"}])");
    const Ref<SceneObject> bomb = inactive("Bomb");
    const std::string first = cell(0, 0);
    const auto running = start(Farrowyn01::doBomberStrikeWilds(game, noteEnd(), nullptr, bomb));
    EXPECT_TRUE(Farrowyn01::isDroppingBombs);

    // Without voices to wait for, the first bomb leaves 0.75 s in and its cell turns a second later.
    seconds(1.7);
    // At 1.7 s the last bomb has left and the first hasn't gone off yet, which is why the list of
    // playing bombs holds all three.
    EXPECT_EQ(cell(0, 0), first);
    EXPECT_EQ(Farrowyn01::s_playingBombAnimations.count(), 3) << "one bomb for each cell, from the template";
    seconds(0.1);
    EXPECT_EQ(cell(0, 0), "TW-WD");
    EXPECT_NE(cell(0, 2), "TW-WD");
    // Each later bomb a quarter second on, give or take the frame that each step starts on.
    EXPECT_TRUE(runUntil([&] { return cell(0, 2) == "TW-WD"; }, 0.35)) << "whatever the grid names";
    EXPECT_NE(cell(4, 1), "TW-WD");
    EXPECT_TRUE(runUntil([&] { return cell(4, 1) == "TW-WD"; }, 0.35));
    EXPECT_TRUE(runUntil([&] { return !Farrowyn01::isDroppingBombs; }, 0.1)) << "once the last bomb has gone off";
    EXPECT_EQ(Farrowyn01::s_freeBombAnimations.count(), 3) << "the bombs wait in the pool for the next strike";
    EXPECT_EQ(cell(1, 0), "TW") << "the triggers turn at their next look";

    EXPECT_NEAR(endOnceOf(running), 2.25 + 0.25, 0.2);
    // The routine ends a quarter second after the last bomb without waiting for the triggers, so
    // they may turn after the continuation has run; the test gives them 1.7 s more.
    ASSERT_TRUE(runUntil([&] { return cell(1, 0) == "TW-WD" && cell(3, 2) == "TW-WD"; }, 1.7));
}

TEST_F(BomberStrikeTest, AStrikeWithoutCellsOrWithAnotherKindOfMutationStillEndsAndTurnsTheTriggers)
{
    // With no bomb to wait for, only the lead-in of 0.75 s and the closing 0.25 s remain. The flag
    // must still be cleared on this path, or the trigger would never turn.
    for (const char* mutations : {R"([{"type": "trigger_replace_multi"}])", R"([{"type": "word_freespin"}])"}) {
        SCOPED_TRACE(mutations);
        buildFlightReels();
        loadMutations(mutations);
        ends.clear();
        const auto running = start(Farrowyn01::doBomberStrikeWilds(game, noteEnd(), nullptr, nullptr));
        EXPECT_NEAR(endOnceOf(running), 0.75 + 0.25, 0.1);
        EXPECT_TRUE(Farrowyn01::s_playingBombAnimations.empty());
        ASSERT_TRUE(runUntil([&] { return cell(1, 0) == "TW-WD"; }, 1.7));
    }
}

// Here the trigger itself is the thrower: it stays in place while its snowballs turn the other
// cells into copies of it.
class SnowballWildsTest : public FlyingTriggerWildsTest {
public:
    void TearDown() override
    {
        Lls07::resetStaticClassData();
        FlyingTriggerWildsTest::TearDown();
    }

    /// The snowman stands on the third reel's bottom row.
    void buildSnowmanReels()
    {
        addSymbolTemplates({"TW"});
        const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        const std::string snowman = addStrip({"TW", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        buildPlainMachine({plain, plain, snowman, plain, plain});
        spinTo({{"reel_stops", List<int>{0, 0, 0, 0, 0}}});
    }
};

// Throws at 0 and 0.25 s land after 0.666 s, so the cells turn at 0.666 and 0.916 s. The end comes
// a quarter second after the last landing, at 1.166 s.
TEST_F(SnowballWildsTest, SnowballsFlyFromTheSnowmanAQuarterSecondApartAndEachCellBecomesASnowmanAsItLands)
{
    buildSnowmanReels();
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_0": "WD", "reel_4_position_2": "WD"}])");
    const auto running = start(Lls07::doSnowballWilds(game, noteEnd(), inactive("Snowball")));
    EXPECT_EQ(Lls07::s_displayedSnowballs.count(), 1) << "the first is thrown at once";
    seconds(0.3);
    EXPECT_EQ(Lls07::s_displayedSnowballs.count(), 2);
    EXPECT_NE(cell(0, 0), "TW");
    // The clock stands at 0.3 s, so the limit of 0.5 s lets the landing come no later than 0.8 s.
    // That is before the second snowball lands, which the next check relies on.
    ASSERT_TRUE(runUntil([&] { return cell(0, 0) == "TW"; }, 0.5)) << "0.666 s after its throw";
    EXPECT_NE(cell(4, 2), "TW");
    ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
    EXPECT_EQ(cell(4, 2), "TW");
    ASSERT_EQ(ends.count(), 1);
    EXPECT_NEAR(ends[0], 0.25 + 0.666 + 0.25, 0.15);
    EXPECT_EQ(Lls07::s_freeSnowballs.count(), 2) << "both wait in the pool for the next throw";
    EXPECT_TRUE(Lls07::s_displayedSnowballs.empty());
}

TEST_F(SnowballWildsTest, WithoutASnowmanOnTheThirdReelTheCellsTurnAtOnceAndTheSpinGoesOn)
{
    // These reels have their trigger on the second reel, so the third shows none and there is
    // nobody to throw.
    buildFlightReels();
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_0": "WD", "reel_4_position_2": "WD"}])");
    const auto running = start(Lls07::doSnowballWilds(game, noteEnd(), inactive("Snowball")));
    // Checked before any time passes: both cells must have turned within the starting call, with
    // no snowball taken from the template. Only the closing quarter second is left of the
    // sequence.
    EXPECT_EQ((Names{cell(0, 0), cell(4, 2)}), (Names{"TW", "TW"}));
    EXPECT_TRUE(Lls07::s_displayedSnowballs.empty());
    EXPECT_NEAR(endOnceOf(running), 0.25, 0.05);
}

} // namespace
} // namespace casino
