/*
 * Checks two modules that remember locked symbols from one stop to the next. A test builds a
 * machine, attaches a module and calls stop, which loads mutations into the manager and runs the
 * reels-stopped routine that reads them. The spinning module turns them into a list of cells and
 * later rewrites symbols as they are set up, which setUpAgain provokes. The main-line module keeps
 * the last trigger's mutation and writes its symbols at later stops.
 */
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/modules/sticky/SpinningStickySymbolsModule.h"
#include "slots/modules/sticky/StickyMutateMainLineModule.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

class SpinningProbe : public SpinningStickySymbolsModule {
public:
    using SpinningStickySymbolsModule::replacementCells;
};

class MainLineProbe : public StickyMutateMainLineModule {
public:
    using StickyMutateMainLineModule::mutateOnFirstStop;
    using StickyMutateMainLineModule::stickyMutation;
};

/// The modules on bare reel games: three plain reels of three rows, or a column of three independent cells.
class StickyCellModulesTest : public ReelEngineTest {
public:
    // The column is made of three reels with a strip each, listed from the top down, while
    // mutations address it as reel 0 with positions from the bottom up. Position 2 is therefore
    // reel 0 of the engine, and position 0 is reel 2.
    void buildCells()
    {
        Names strips;
        for (int cell = 0; cell < 3; ++cell)
            strips.push_back(addStrip(Names(8, "F5")));
        makeEngine<SlotEngine>()->setReelSetData(reelSetOf(strips, 3), addRoots(3));
        game->mutationManager = makeShared<MutationManager>();
    }

    void buildReels()
    {
        buildPlainMachine({addStrip(Names(8, "F5")), addStrip(Names(8, "F6")), addStrip(Names(8, "M2"))});
        game->mutationManager = makeShared<MutationManager>();
    }

    template <class Module>
    Ref<Module> attach()
    {
        const auto module = game->sceneObject()->addComponent<Module>();
        // The module joins a game that already exists, so the game's list of modules is taken
        // again. setUpAgain calls the symbol and not the module, and so relies on the game knowing
        // it.
        game->cacheAttachedSlotModules();
        return module;
    }

    // The mutations are the inside of a JSON array, so an empty string stands for a stop without
    // any.
    void stop(const Ref<SlotModule>& module, const std::string& mutations)
    {
        game->mutationManager->setMutationsFromOutcome(JSON::parse(R"({"mutations": [)" + mutations + "]}"));
        const auto routine = game->StartCoroutine(module->executeOnReelsStoppedCallback());
        ASSERT_TRUE(runUntil([&] { return routine->isFinished(); }));
    }

    // The fields follow a comma, so they must hold at least one JSON member or the text will not
    // parse.
    static std::string locking(const std::string& fields)
    {
        return R"({"type": "symbol_locking_with_mutating_symbols", )" + fields + "}";
    }

    /// Sets the symbol up again, as a spinning reel does.
    static void setUpAgain(const Shared<SlotSymbol>& symbol, const std::string& name)
    {
        // Index and reel are passed back unchanged, so the symbol keeps its place, by which a
        // locked cell is matched to it.
        symbol->setupSymbol(name, symbol->index, symbol->reel, {}, {}, false);
    }

    List<std::pair<int, std::string>> cells(const Ref<SpinningProbe>& module) const
    {
        List<std::pair<int, std::string>> listed;
        // The list order is kept, so the comparisons also check the order in which cells were
        // locked.
        for (const auto& cell : module->replacementCells)
            listed.push_back({cell.symbolIndex, cell.replaceSymbol});
        return listed;
    }
};

TEST_F(StickyCellModulesTest, LockedCellsGrowWithEachStopAndFollowTheNextOutcomesChanges)
{
    buildCells();
    const auto module = attach<SpinningProbe>();
    stop(module, locking(R"("new_stickies": [{"reel": 0, "position": 0, "to_symbol": "M1"}])"));
    EXPECT_EQ(cells(module), (List<std::pair<int, std::string>>{{0, "M1"}})) << "a base game has nothing to read ahead";

    // The next spin frees the bottom cell and changes the top one, which it also frees: the removal comes first.
    game->nextOutcome = outcomeOf({{"mutations",
        List<JsonFields>{JsonFields{{"type", "symbol_locking_with_mutating_symbols"},
            {"removed_stickies",
                List<JsonFields>{{{"reel", 0}, {"position", 0}, {"from_symbol", "M1"}},
                    {{"reel", 0}, {"position", 2}, {"from_symbol", "M2"}}}},
            {"mutated_stickies",
                List<JsonFields>{{{"reel", 0}, {"position", 1}, {"to_symbol", "WD"}},
                    {{"reel", 0}, {"position", 2}, {"to_symbol", "WD"}}}}}}}});
    stop(module, locking(R"("new_stickies": [{"reel": 0, "position": 1, "to_symbol": "M2"},
        {"reel": 0, "position": 2, "to_symbol": "M2"}])"));
    // After this stop the cells are 0 with M1, 1 with M2 and 2 with M2. The next outcome removes 0
    // and 2 and turns 1 into WD; its change to 2 finds no cell left, so it does not bring that one
    // back.
    EXPECT_EQ(cells(module), (List<std::pair<int, std::string>>{{1, "WD"}}));
}

TEST_F(StickyCellModulesTest, ALockedCellTurnsEverySymbolItSetsUpIntoItsOwnKeepingTheStripsName)
{
    buildCells();
    const auto module = attach<SpinningProbe>();
    stop(module, locking(R"("new_stickies": [{"reel": 0, "position": 2, "to_symbol": "M1"}])"));
    // Rows count from the bottom of the column: row 2 is its top cell, the first reel of the set.
    const Shared<SlotSymbol> top = game->engine->getReelArray()[0]->visibleSymbols[0];
    setUpAgain(top, "F5");
    EXPECT_EQ(top->name, "M1");
    EXPECT_EQ(top->debugName, "F5");
    EXPECT_EQ(top->debug, "Mutated F5");

    // Clearing the text first makes a second rewrite visible, since it would write here again.
    top->debug.clear();
    setUpAgain(top, "M1");
    EXPECT_EQ(top->debug, "") << "a symbol that already shows the cell's is left alone";

    // The last reel of the set is the bottom cell, position 0, which is not locked, so the name it
    // is given stays.
    const Shared<SlotSymbol> free = game->engine->getReelArray()[2]->visibleSymbols[0];
    setUpAgain(free, "F6");
    EXPECT_EQ(free->name, "F6");
}

TEST_F(StickyCellModulesTest, OnOrdinaryReelsALockedCellStandsForItsWholeColumn)
{
    buildReels();
    const auto module = attach<SpinningProbe>();
    stop(module, locking(R"("new_stickies": [{"reel": 1, "position": 0, "to_symbol": "WD"},
        {"reel": 1, "position": 2, "to_symbol": "M1"}])"));
    // The top symbol becomes WD too, although the cell locked at its own position holds M1: on
    // ordinary reels the row is not compared.
    for (const Shared<SlotSymbol>& symbol : game->engine->getReelArray()[1]->visibleSymbols) {
        setUpAgain(symbol, "F6");
        EXPECT_EQ(symbol->name, "WD") << "the first cell of the list wins";
    }
}

TEST_F(StickyCellModulesTest, TheMainLineKeepsTheLastTriggersSymbols)
{
    // Unlike the plain mutation below, this one carries a wheel, and it names the cell to lock:
    // the bottom of the second reel.
    const std::string trigger = R"({"type": "free_spin_trigger_wild_locking", "wheel": [{"selected": true, "value": 4}],
        "new_stickies": [{"reel": 1, "position": 0, "to_symbol": "WD"}]})";
    const std::string plain = R"({"type": "free_spin_trigger_wild_locking", "new_stickies": []})";
    struct Case {
        bool onFirstStop;
        const char* later;
        bool isWrittenAtTrigger;
        bool isWrittenLater;
    };
    // Without the first-stop setting, the symbols are written when a later stop brings a mutation
    // of the same type. With it, they are written at the trigger and again at a later stop, even
    // one that brings no mutation.
    const List<Case> cases{{false, "plain", false, true}, {true, "plain", true, true}, {false, "none", false, false},
        {true, "none", true, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.onFirstStop ? "on the first stop, " : "") + test.later);
        buildReels();
        const auto module = attach<MainLineProbe>();
        module->mutateOnFirstStop = test.onFirstStop;
        // The symbol is looked up again on each call, because every case builds a new machine and
        // a stop may change what is shown.
        const auto bottom = [&] { return game->engine->getReelArray()[1]->visibleSymbolsBottomUp()[0]; };
        stop(module, trigger);
        ASSERT_TRUE(module->stickyMutation);
        EXPECT_EQ(bottom()->name == "WD", test.isWrittenAtTrigger);
        // Putting the strip's F6 back means that a WD seen after the next stop was written by that
        // stop and not left from the trigger.
        if (bottom()->name != "F6")
            bottom()->mutateTo("F6");
        stop(module, std::string(test.later) == "plain" ? plain : "");
        EXPECT_EQ(bottom()->name == "WD", test.isWrittenLater);
        // The old module goes before the next case adds its own; otherwise two would share the
        // game.
        destroy(Ref<Component>(module));
        frames(1);
    }
}

TEST_F(StickyCellModulesTest, ANewTriggerReplacesTheKeptOne)
{
    buildReels();
    const auto module = attach<MainLineProbe>();
    stop(module, R"({"type": "free_spin_trigger_wild_locking", "wheel": [{"value": 4}],
        "new_stickies": [{"reel": 0, "position": 0, "to_symbol": "WD"}]})");
    stop(module, R"({"type": "free_spin_trigger_wild_locking", "wheel": [{"value": 3}],
        "new_stickies": [{"reel": 2, "position": 1, "to_symbol": "WD"}]})");
    // This stop names no cells, so what appears comes from the kept mutation. Had the first
    // trigger been kept as well, the bottom of the first reel would show WD instead of F5.
    stop(module, R"({"type": "free_spin_trigger_wild_locking"})");
    EXPECT_EQ(game->engine->getReelArray()[0]->visibleSymbolsBottomUp()[0]->name, "F5");
    EXPECT_EQ(game->engine->getReelArray()[2]->visibleSymbolsBottomUp()[1]->name, "WD");
}

} // namespace
} // namespace casino
