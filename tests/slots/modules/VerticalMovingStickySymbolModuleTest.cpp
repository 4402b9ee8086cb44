/*
 * Runs the sliding sticky symbol module on a bare three-reel machine and checks where its stickies
 * stand, what the reels show and which coroutines stay alive. A test attaches the module, then
 * alternates stopWith, which feeds a mutation and starts the reels-stopped step, with preSpin,
 * which runs the pre-spin step. The module keeps its stickies between these calls, so one stop
 * adds a sticky and a later stop moves it. Rows in a mutation count from the bottom, while the
 * module's rows and the shown names count from the top.
 */
#include "slots/modules/sticky/VerticalMovingStickySymbolModule.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "tests/slots/engine/ReelEngineTest.h"
#include <algorithm>

namespace casino {
namespace {

/// The module with what it keeps in view.
class MovingProbe : public VerticalMovingStickySymbolModule {
public:
    using VerticalMovingStickySymbolModule::currentStickySymbols;
    using VerticalMovingStickySymbolModule::isStaggeringStickySymbols;
    using VerticalMovingStickySymbolModule::loopingOutcomeAnimCoroutine;
    using VerticalMovingStickySymbolModule::motionPosition;
    using VerticalMovingStickySymbolModule::OBJECT_FADE_TIME_FOR_BACKGROUND_EFFECTS_ANIMS;
    using VerticalMovingStickySymbolModule::objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims;
    using VerticalMovingStickySymbolModule::originalSymbolList;
    using VerticalMovingStickySymbolModule::rowPosition;
    using VerticalMovingStickySymbolModule::stickySymbolOsciallationCoroutines;
};

/// The module on a bare base game of three reels, each showing three of one symbol (one, for reels of single cells),
/// fed the server's sliding mutation. Rows in the mutation are the server's, from the bottom.
class VerticalMovingStickySymbolModuleTest : public ReelEngineTest {
public:
    // With cellRows 0 each symbol gets one strip, so there are three strips and three roots. With
    // 3 each symbol gets three strips in a row, which makes nine strips and nine roots of single
    // cells.
    Ref<MovingProbe> attach(int cellRows = 0)
    {
        Names strips;
        for (const std::string& symbol : Names{"F5", "M1", "F6"}) {
            for (int cell = 0; cell < std::max(cellRows, 1); ++cell)
                strips.push_back(addStrip(Names(8, symbol)));
        }
        makeEngine<SlotEngine>()->setReelSetData(reelSetOf(strips, cellRows), addRoots(strips.count()));
        game->mutationManager = makeShared<MutationManager>();
        game->outcomeDisplayController = spawn<OutcomeDisplayController>();
        const auto module = game->sceneObject()->addComponent<MovingProbe>();
        module->isStaggeringStickySymbols = false;
        module->OBJECT_FADE_TIME_FOR_BACKGROUND_EFFECTS_ANIMS = 0.1f;
        return module;
    }

    // Splices fields in after the type, so they must be JSON members without a trailing comma. The
    // running coroutine is returned unawaited, which lets a test watch a glide halfway through;
    // the others pass it to run.
    Shared<RuxoCoroutine> stopWith(const Ref<MovingProbe>& module, const std::string& fields)
    {
        game->mutationManager->setMutationsFromOutcome(
            JSON::parse(R"({"mutations": [{"type": "sliding_sticky_symbols", )" + fields + "}]}"));
        return game->StartCoroutine(module->executeOnReelsStoppedCallback());
    }

    // An ASSERT leaves only the function it stands in, so when the wait times out this helper
    // returns and the test itself goes on to its next check.
    void run(const Shared<RuxoCoroutine>& routine)
    {
        ASSERT_TRUE(runUntil([&] { return routine->isFinished(); }));
    }

    void preSpin(const Ref<MovingProbe>& module) { run(game->StartCoroutine(module->executeOnPreSpin())); }

    // In a reel of three, added(1, 2) names the top cell of reel 1, which the module calls row 0.
    static std::string added(int reel, int row)
    {
        return R"({"reel": )" + std::to_string(reel) + R"(, "position": )" + std::to_string(row)
            + R"(, "symbol": "WD"})";
    }
    // The move names the sticky by the cell it stands on now: moved(1, 2, 0) takes the one in the
    // top cell of reel 1 to the bottom cell, row 2 for the module.
    static std::string moved(int reel, int from, int to)
    {
        return R"({"reel": )" + std::to_string(reel) + R"(, "position": )" + std::to_string(from)
            + R"(, "to_position": )" + std::to_string(to) + R"(, "symbol": "WD"})";
    }
};

TEST_F(VerticalMovingStickySymbolModuleTest, AStickyGlidesToTheServersRowAtItsSpeedAndPutsItsSymbolThere)
{
    const auto module = attach();
    run(stopWith(module, R"("new_sliding_wilds": [)" + added(1, 2) + "]"));
    ASSERT_EQ(module->currentStickySymbols.count(), 1);
    const Shared<SlotSymbol> sticky = module->currentStickySymbols[0].symbol;
    // The two rows must lie apart, or the position checks further down would hold even for a
    // sticky that never moved.
    const float distance = std::abs(module->rowPosition(sticky, 0).y - module->rowPosition(sticky, 2).y);
    ASSERT_GT(distance, 0);

    // While the reels spin it sways, first down towards the bottom row.
    EXPECT_EQ(shown(1), (Names{"M1", "M1", "M1"})) << "a new one is what landed, so the reel shows what landed";
    preSpin(module);
    EXPECT_EQ(module->stickySymbolOsciallationCoroutines.count(), 1);
    const float top = module->motionPosition(sticky).y;
    frames(5);
    EXPECT_LT(module->motionPosition(sticky).y, top);

    // Row 0 from the bottom; the glide from where the sway left it takes its distance over the speed.
    const float left = std::abs(module->motionPosition(sticky).y - module->rowPosition(sticky, 2).y);
    // The clock is read before the stop step starts, so the first stretch of the glide is counted
    // too.
    const float start = Time::gameTime();
    const auto routine = stopWith(module, R"("old_sliding_wilds": [)" + moved(1, 2, 0) + "]");
    // The row turns to 2 only on arrival, which makes it the mark for the end of the glide; the
    // coroutine may still have work left after it.
    ASSERT_TRUE(runUntil([&] { return module->currentStickySymbols[0].row() == 2; }));
    // Seconds are compared directly with distance, which fits a speed of one unit a second: 0.5
    // units left would take about 0.5 seconds.
    EXPECT_NEAR(Time::gameTime() - start, left, 0.04) << "a frame or two either way";
    run(routine);
    EXPECT_FLOAT_EQ(module->motionPosition(sticky).y, module->rowPosition(sticky, 2).y);
    EXPECT_EQ(module->currentStickySymbols[0].row(), 2);
    // The index also counts the buffer symbols above the visible cells, so with one buffer symbol
    // row 2 has index 3.
    EXPECT_EQ(sticky->index, 2 + game->engine->getSlotReelAt(1)->_bufferSymbols);
    EXPECT_EQ(shown(1)[2], "WD");
    EXPECT_TRUE(module->stickySymbolOsciallationCoroutines.empty());
    EXPECT_TRUE(module->loopingOutcomeAnimCoroutine.empty());
    ASSERT_EQ(module->originalSymbolList.count(), 1) << "what landed under it comes back before the next spin";
    EXPECT_EQ(module->originalSymbolList[0].replaceSymbol, "M1");
    preSpin(module);
    EXPECT_EQ(shown(1)[2], "M1");
}

TEST_F(VerticalMovingStickySymbolModuleTest, SeveralStickiesOfOneReelEachTakeTheirOwnDestination)
{
    const auto module = attach();
    // From the bottom, rows 2 and 1 are the top and middle cells, so the stickies start on the
    // module's rows 0 and 1.
    run(stopWith(module, R"("new_sliding_wilds": [)" + added(0, 2) + ", " + added(0, 1) + "]"));
    ASSERT_EQ(module->currentStickySymbols.count(), 2);

    preSpin(module);
    // The second move ends on the cell the first one leaves. Both stickies go down one cell, so
    // the top cell gets its F5 back.
    run(stopWith(module, R"("old_sliding_wilds": [)" + moved(0, 1, 0) + ", " + moved(0, 2, 1) + "]"));
    List<int> rows;
    for (const auto& sticky : module->currentStickySymbols)
        rows.push_back(sticky.row());
    // Sorting drops which sticky went where; what counts is that the two do not end on the same
    // cell.
    std::ranges::sort(rows);
    EXPECT_EQ(rows, (List<int>{1, 2})) << "one sticky for each cell, in list order";
    EXPECT_EQ(shown(0), (Names{"F5", "WD", "WD"}));
}

TEST_F(VerticalMovingStickySymbolModuleTest, APreSpinAfterASpinWithoutTheMutationSwaysEachStickyOnce)
{
    const auto module = attach();
    run(stopWith(module, R"("new_sliding_wilds": [)" + added(2, 1) + "]"));
    preSpin(module);
    // Both values are taken before the second pre-spin, to be held against what runs after it.
    const auto first = module->stickySymbolOsciallationCoroutines;
    const int running = module->runningCoroutines().count();
    game->mutationManager->setMutationsFromOutcome(JSON::parse(R"({"mutations": []})"));
    run(game->StartCoroutine(module->executeOnReelsStoppedCallback()));
    EXPECT_EQ(shown(2), (Names{"F6", "WD", "F6"})) << "it stays on its cell";

    preSpin(module);
    EXPECT_EQ(module->stickySymbolOsciallationCoroutines.count(), 1);
    EXPECT_EQ(module->loopingOutcomeAnimCoroutine.count(), 1);
    EXPECT_FALSE(module->runningCoroutines().contains(first[0])) << "the last spin's sway was stopped";
    // The two lists could hold one entry each while an older coroutine still ran unlisted, so the
    // total is compared as well.
    EXPECT_EQ(module->runningCoroutines().count(), running) << "nothing runs twice over";
}

TEST_F(VerticalMovingStickySymbolModuleTest, OnAReelOfOneRowTheStickyHoldsItsRow)
{
    // Each reel has a single cell here, so row 0 is both top and bottom and the sway has no other
    // row to head for.
    const auto module = attach(3);
    run(stopWith(module, R"("new_sliding_wilds": [)" + added(1, 0) + "]"));
    ASSERT_EQ(module->currentStickySymbols.count(), 1);
    const Shared<SlotSymbol> sticky = module->currentStickySymbols[0].symbol;
    const float y = module->rowPosition(sticky, 0).y;
    preSpin(module);
    seconds(1);
    EXPECT_FLOAT_EQ(module->motionPosition(sticky).y, y);
    // A move from row 0 to row 0 must still run to its end and leave the sticky where it is.
    run(stopWith(module, R"("old_sliding_wilds": [)" + moved(1, 0, 0) + "]"));
    EXPECT_EQ(module->currentStickySymbols[0].row(), 0);
}

TEST_F(VerticalMovingStickySymbolModuleTest, NewStickiesFadeTheReelsAndGrantTheirSpinsOnce)
{
    const auto module = attach();
    // Starting from zero shows that the 2 comes from the mutation's count, and that it was added
    // once: a second grant would give 4.
    game->setAutoSpins(0);
    run(stopWith(module, R"("free_spins_count": 2, "new_sliding_wilds": [)" + added(0, 0) + "]"));
    EXPECT_EQ(game->autoSpins(), 2);
    EXPECT_TRUE(module->objectsToFadeDuringNewStickySymbolBackgroundEffectsAnims.empty())
        << "the symbols faded for one run are let go";

    // Without a mutation the move reports this error and still finishes, as run waits for its end.
    expectError("Trying to move sticky symbols with no mutation!");
    run(game->StartCoroutine(module->moveStickySymbols(nullptr)));
}

} // namespace
} // namespace casino
