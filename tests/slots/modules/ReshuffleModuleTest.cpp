/*
 * Checks when a reshuffle starts, how it hands over to the game, and where the pieces come to
 * rest. The probes stand for three presentations: one that only records its input, and two that
 * whirl the real symbols. The game and the presentation meet in isReshuffleHappening: it is raised
 * before startReshuffle runs, the presentation clears it, and the hand-over waits for that.
 * Arrangements list each reel from the bottom, while the reels are read from the top, so every
 * expected column is the reverse of the dealt one.
 */
#include "slots/modules/reshuffle/ReshuffleModule.h"
#include "core/scene/Layers.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/variants/ReshuffleHandOver.h"
#include "slots/modules/reshuffle/LarkmoorReshuffleModule.h"
#include "slots/modules/reshuffle/TornadoReshuffleModule.h"
#include "tests/slots/engine/ReelEngineTest.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// A reshuffle that only notes what it was given and when, and holds the hand-over.
class ReshuffleProbe : public ReshuffleModule {
public:
    using ReshuffleModule::isReshuffleHappening;

    // Records its input at its first step, then waits far longer than the test runs, so the flag
    // stays up and the hand-over can be seen waiting.
    Routine startReshuffle(SymbolMatrix newSymbolMatrix) override
    {
        arrangement = newSymbolMatrix;
        startedAt = Time::gameTime();
        co_yield RuxoWaitForSeconds(60);
        isReshuffleHappening = false;
    }

    SymbolMatrix arrangement;
    // Stays at -1 as long as no reshuffle has started.
    float startedAt = -1;
};

class TornadoProbe : public TornadoReshuffleModule {
public:
    using TornadoReshuffleModule::isReshuffleHappening;
    using TornadoReshuffleModule::tornado;
    using TornadoReshuffleModule::tornadoObject;
    using TornadoReshuffleModule::wildSymbolsTravelingEffect;
};

class LarkmoorProbe : public LarkmoorReshuffleModule {
public:
    using LarkmoorReshuffleModule::isReshuffleHappening;
    using LarkmoorReshuffleModule::reelRemixObject;
    using LarkmoorReshuffleModule::tornado;
    using LarkmoorReshuffleModule::tornadoObject;
};

/// Five reels of three rows, each reel showing its own symbols from the top: reel 0 shows F5, M1-TW, F6, and so on.
class ReshuffleModuleTest : public ReelEngineTest {
public:
    template <typename Module>
    Ref<Module> attach()
    {
        // Each reel is named from the top, as it shows at stop 0. Together they hold four F5,
        // three F6, three M2, two M1, two M1-TW and one BN.
        static const List<Names> reels = {
            {"F5", "M1-TW", "F6"}, {"M2", "F5", "M1"}, {"M1", "M2", "BN"}, {"F5", "F6", "M2"}, {"M1-TW", "F6", "F5"}};
        Names strips;
        for (const Names& reel : reels) {
            Names strip;
            // Four laps of three names make a strip of twelve, so the rows around the window come
            // from the same three symbols.
            for (int lap = 0; lap < 4; ++lap)
                strip.append(reel);
            strips.push_back(addStrip(strip));
        }
        buildPlainMachine(strips);
        game->mutationManager = makeShared<MutationManager>();
        game->outcomeDisplayController = spawn<OutcomeDisplayController>();
        game->outcomeDisplayController->slotEngine = game->engine;
        // Stopping each reel at 0 puts the first three names of its strip in view, in order.
        spinTo({{"reel_stops", List<int>{0, 0, 0, 0, 0}}});
        return game->sceneObject()->addComponent<Module>();
    }

    void setOutcome(const std::string& json) { game->outcome = makeShared<SlotOutcome>(JSON::parse(json)); }

    /// A whirling module, its centre in the middle of the reels and its remix object beside it.
    template <typename Module>
    Ref<Module> attachWhirl()
    {
        const Ref<Module> module = attach<Module>();
        // The centre must be set before the frame is run, because the whirl is made on the first
        // frame that has reels.
        module->tornadoObject = spawnJson(R"({"name": "Centre"})");
        frames(1);
        return module;
    }

    template <typename Module>
    void reshuffle(const Ref<Module>& module, const SymbolMatrix& matrix)
    {
        // The flag is raised here because startReshuffle is called directly. Without it the wait
        // below would end at once.
        module->isReshuffleHappening = true;
        RoutineRunner::instance()->StartCoroutine(module->startReshuffle(matrix));
        ASSERT_TRUE(runUntil([&] { return !module->isReshuffleHappening; }, 40));
    }

    /// The arrangement that the server deals here, each reel from the bottom.
    static SymbolMatrix dealt()
    {
        // Deals out the same fifteen pieces that attach() shows, only in other cells, so each
        // piece picked up finds a place. A test that wants a misfit changes a reel of its copy.
        return {
            {"M1", "F6", "M1-TW"}, {"F5", "M1-TW", "F5"}, {"BN", "M2", "M2"}, {"F6", "F5", "M2"}, {"F6", "M1", "F5"}};
    }
};

TEST_F(ReshuffleModuleTest, ASpinWithoutWinsReshufflesAtTheStopAndOneWithWinsAtTheEndOfItsRollup)
{
    const auto module = attach<ReshuffleProbe>();
    // Written without outer braces so it can be joined to other keys. The first entry has an empty
    // matrix and must be passed over, the second is the one to show, and the third must not
    // replace it.
    const std::string reevaluations = R"("reevaluations": [{"reevaluated_matrix": []},
        {"reevaluated_matrix": [["M1"], ["M2"]], "outcomes": []}, {"reevaluated_matrix": [["M3"]]}])";

    setOutcome("{" + reevaluations + "}");
    EXPECT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    EXPECT_FALSE(module->needsToExecuteOnStartPayoutRollupEnd());
    // The same arrangement with a win beside it moves the start: the two questions never both say
    // yes, so the reshuffle is not played twice.
    setOutcome(R"({"outcomes": [{"outcome_type": "line", "win_id": 1, "credits": 10}], )" + reevaluations + "}");
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
    EXPECT_TRUE(module->needsToExecuteOnStartPayoutRollupEnd());
    setOutcome("{}");
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
    EXPECT_FALSE(module->needsToExecuteOnStartPayoutRollupEnd());

    // The first arrangement with a reel in it is shown, after the rumble of a spin with nothing of its own.
    setOutcome("{" + reevaluations + "}");
    const float stopped = Time::gameTime();
    const auto routine = game->StartCoroutine(module->executeOnReelsStoppedCallback());
    // The rumble lasts 1 s: at 0.9 s nothing has been handed over, and at 1.1 s the arrangement
    // has arrived.
    seconds(0.9);
    EXPECT_TRUE(module->arrangement.empty());
    seconds(0.2);
    EXPECT_EQ(module->arrangement, (SymbolMatrix{{"M1"}, {"M2"}}));
    EXPECT_NEAR(module->startedAt - stopped, 1.0, 0.02);
    EXPECT_TRUE(module->isReshuffleHappening);
    // The probe holds its flag for 60 s, so the routine must still be waiting here.
    seconds(2);
    EXPECT_FALSE(routine->isFinished()) << "the hand-over waits for the presentation to clear its flag";
}

TEST_F(ReshuffleModuleTest, WithoutAnArrangementNothingIsShownAndTheBasePresentationEndsItself)
{
    const auto probe = attach<ReshuffleProbe>();
    // One entry has an empty matrix and the other has none at all; neither counts as an
    // arrangement.
    setOutcome(R"({"reevaluations": [{"reevaluated_matrix": []}, {"type": "other"}]})");
    const Shared<SlotOutcome> spun = game->outcome;
    const auto routine = game->StartCoroutine(probe->bonusAfterRollup());
    frames(2);
    EXPECT_TRUE(routine->isFinished());
    EXPECT_EQ(probe->startedAt, -1);
    // Compares the pointers: the spin's outcome is still the same object and was not swapped for a
    // reshuffled one.
    EXPECT_EQ(game->outcome, spun);

    // A machine that attaches the base module alone is not left waiting for a presentation that never ends.
    probe->isReshuffleHappening = true;
    // The qualified name skips the probe's override, with its long wait, and runs the base class's
    // own version.
    const auto presented = RoutineRunner::instance()->StartCoroutine(probe->ReshuffleModule::startReshuffle({}));
    ASSERT_TRUE(runUntil([&] { return presented->isFinished(); }));
    EXPECT_FALSE(probe->isReshuffleHappening);
}

TEST_F(ReshuffleModuleTest, ANestedRollupIsFinalisedOnceAndALoneOneIsLeftToItself)
{
    // Only the machine and its display controller are needed; the module itself takes no part.
    attach<ReshuffleProbe>();
    const Ref<OutcomeDisplayController> display = game->outcomeDisplayController;

    // The spin's own rollup has counted; the reshuffled one starts, counts, and both end together.
    display->rollupsRunning = {false};
    bool alone = false;
    const auto nested =
        game->StartCoroutine(ReshuffleHandOver::finishReshuffledRollup(display, {[&] { alone = true; }}));
    frames(3);
    // The second entry is the reshuffled rollup, nested on top of the first. The routine may not
    // end while it is true.
    display->rollupsRunning.push_back(true);
    frames(3);
    EXPECT_FALSE(nested->isFinished()) << "the reshuffled rollup is still counting";
    display->rollupsRunning.back() = false;
    ASSERT_TRUE(runUntil([&] { return nested->isFinished(); }));
    // In the nested case the routine empties the list itself and does not call the callback, which
    // belongs to the lone case.
    EXPECT_TRUE(display->rollupsRunning.empty());
    EXPECT_FALSE(alone);

    // At the stop there is no rollup of the spin's own: the reshuffled one finalises itself.
    display->rollupsRunning = {true};
    const auto lone = game->StartCoroutine(ReshuffleHandOver::finishReshuffledRollup(display, {[&] { alone = true; }}));
    frames(3);
    // Plays the part of the lone rollup, which removes its own entry when done. The routine then
    // calls the callback instead of finalising it again.
    display->rollupsRunning.clear();
    ASSERT_TRUE(runUntil([&] { return lone->isFinished(); }));
    EXPECT_TRUE(alone);
}

/// With trails the wilds fly to their cells; without, they land like the others but must still show the wild paid.
class TornadoLandingTest : public ReshuffleModuleTest, public testing::WithParamInterface<bool> {};

TEST_P(TornadoLandingTest, EveryPieceLandsWhereTheServerDealtItAndTheMarkedOnesTurnWild)
{
    // Runs once with the trail effect and once with it left unset. Both runs must end in the same
    // arrangement.
    const auto module = attachWhirl<TornadoProbe>();
    if (GetParam())
        module->wildSymbolsTravelingEffect = spawnJson(R"({"name": "Trail", "active": false})");
    ASSERT_TRUE(module->tornado) << "made on the first frame that has reels";
    reshuffle(module, dealt());

    // Each reel from the top: the server's list reversed, and marked cells wild, all back on the reels' layer.
    EXPECT_EQ(shown(0), (Names{"WD", "F6", "M1"}));
    EXPECT_EQ(shown(1), (Names{"F5", "WD", "F5"}));
    EXPECT_EQ(shown(2), (Names{"M2", "M2", "BN"}));
    EXPECT_EQ(shown(4), (Names{"F5", "M1", "F6"}));
    for (const auto& symbol : game->engine->getVisibleSymbolsAt(0))
        EXPECT_EQ(symbol->sceneObject()->layer(), Layers::ID_SLOT_REELS);
    // The symbol turns into the wild but keeps the dealt name as its debug name, so the marked
    // cell can still be told from a plain WD.
    EXPECT_EQ(game->engine->getVisibleSymbolsAt(0)[0]->debugName, "M1-TW");
    // A cell gets the suffix once a piece has been sent to it. Three suffixes mean that the whole
    // reel was filled.
    EXPECT_EQ(module->tornado->arrangement()[1], (Names{"F5-USED", "M1-TW-USED", "F5-USED"}));
    EXPECT_EQ(module->tornado->state(), ReshuffleWhirl::ReshuffleStates::RESTING);
}

INSTANTIATE_TEST_SUITE_P(Trails, TornadoLandingTest, testing::Bool());

TEST_F(ReshuffleModuleTest, ACellThatNoPickedUpPieceFitsKeepsItsSymbolAndIsLogged)
{
    const auto module = attachWhirl<LarkmoorProbe>();
    module->reelRemixObject = spawnJson(R"({"name": "Remix", "active": false})");
    SymbolMatrix matrix = dealt();
    // M4 is not among the pieces on the reels, so nothing can land in this cell.
    matrix[2] = {"BN", "M4", "M2"};
    // Asks for one F5 more than there are: two on reel 1, two here and one on reel 4 make five,
    // and only four were picked up.
    matrix[3] = {"F6", "F5", "F5"};
    expectError("We never picked up the piece that should be landing here, expecting to find M4");
    expectError("We used up more of the F5pieces than we picked up");
    reshuffle(module, matrix);
    EXPECT_EQ(shown(0), (Names{"WD", "F6", "M1"}));
    // The changed reels ask for one M2 instead of three, so two M2 pieces are left over, as many
    // as there are unfilled cells.
    EXPECT_EQ(module->tornado->piecesThatNeedToLand, 2) << "the two pieces that found no cell are still whirling";
}

TEST_F(ReshuffleModuleTest, TheRemixSwarmCirclesNoHigherOrLowerThanTheRows)
{
    const auto module = attachWhirl<LarkmoorProbe>();
    module->reelRemixObject = spawnJson(R"({"name": "Remix", "active": false})");
    // The reels are five cells wide and three high: the outer reels' pieces circle the widest.
    List<Ref<SceneObject>> pieces;
    float top = -1e9f;
    float foot = 1e9f;
    for (int reel = 0; reel < 5; ++reel) {
        for (const auto& symbol : game->engine->getVisibleSymbolsAt(reel)) {
            // The pieces and the height of the rows are taken before the start, while the symbols
            // still stand in their cells.
            pieces.push_back(symbol->sceneObject());
            top = std::max(top, symbol->sceneObject()->transform()->position().y);
            foot = std::min(foot, symbol->sceneObject()->transform()->position().y);
        }
    }
    const Ref<Transform> centre = module->tornadoObject->transform();
    module->isReshuffleHappening = true;
    RoutineRunner::instance()->StartCoroutine(module->startReshuffle(dealt()));
    float farthest = 0;
    int looks = 0;
    // At most 2400 frames, so a reshuffle that never ends stops the loop and fails on the flag
    // below instead of hanging.
    for (int frame = 0; frame < 60 * 40 && module->isReshuffleHappening; ++frame) {
        frames(1);
        for (const Ref<SceneObject>& piece : pieces) {
            // Only pieces hanging from the centre are measured, which leaves out those still in a
            // cell or already landed. The reference is tested first, as a piece may be gone by
            // then.
            if (piece && piece->isActive() && piece->transform()->parent() == centre) {
                farthest = std::max(farthest, std::abs(piece->transform()->position().y - centre->position().y));
                ++looks;
            }
        }
    }
    EXPECT_FALSE(module->isReshuffleHappening);
    // Without a single look the farthest distance would stay 0 and the limit below would pass
    // without having measured a thing.
    EXPECT_GT(looks, 0) << "the pieces whirled about the centre";
    // Half the distance between the top and bottom rows is how far a piece may go from the centre;
    // the 0.01 allows for rounding.
    EXPECT_LE(farthest, (top - foot) / 2 + 0.01f) << "a piece circled out over the title or below the reels";
}

TEST_F(ReshuffleModuleTest, TheRemixThudsCountTheLandingsUp)
{
    using Swarm = LarkmoorReshuffleModule::Reshuffle;
    // The number is 15 less the pieces left: 14 left gives 1 and 0 left gives 15. Numbers below 10
    // get a leading zero, so 6 left gives "09" and 5 left gives "10". The same rule turns 16 left,
    // which is -1, into "0-1".
    const List<std::pair<int, std::string>> cases = {{14, "RemixSymbolThud01"}, {6, "RemixSymbolThud09"},
        {5, "RemixSymbolThud10"}, {0, "RemixSymbolThud15"}, {16, "RemixSymbolThud0-1"}};
    for (const auto& [left, thud] : cases)
        EXPECT_EQ(Swarm::thudOf(left), thud) << left;
}

} // namespace
} // namespace casino
