/*
 * Checks the behaviour that a reel game has whatever its engine shows: module hooks, respins with
 * sticky symbols, reel info, the symbol pool, flattened templates and expanding symbols. Most
 * tests build a small machine, start one of the game's coroutines and step time until a state is
 * reached, then compare the shown symbols. A stop names the bottom cell of a window of three, so
 * the strips are chosen to make each window easy to tell apart.
 */
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/SlotModule.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

/// Writes down the hooks that reach it, each after its own name.
class RecordingModule : public SlotModule {
public:
    // The answer is yes in every case, as record returns true, so being asked both leaves a trace
    // and leads to the hook itself.
    bool needsToExecuteOnPreSpin() override { return record("asked"); }
    Routine executeOnPreSpin() override
    {
        // The wait of a second leaves room to see whether the next module is asked too early.
        co_yield RuxoWaitForSeconds(1);
        record("waited");
    }
    bool needsToExecuteOnPreSpinNoCoroutine() override { return true; }
    void executeOnPreSpinNoCoroutine() override { record("plain"); }
    bool needsToExecuteRollupSoundOverride() override { return record("rollup"); }
    std::string executeRollupSoundOverride(int64_t) override { return name; }

    // All modules of a test append to one shared text, which keeps the order between them and not
    // just within each.
    bool record(const std::string& event)
    {
        *events += name + ":" + event + " ";
        return true;
    }

    std::string name;
    Shared<std::string> events;
};

class ReelGameTest : public ReelEngineTest {
public:
    ReelGameTest()
    {
        game->mutationManager = makeShared<MutationManager>();
        game->outcomeDisplayController = game->sceneObject()->addComponent<OutcomeDisplayController>();
    }

    Ref<RecordingModule> addModule(const std::string& name)
    {
        const auto module = game->sceneObject()->addComponent<RecordingModule>();
        module->name = name;
        module->events = events;
        // The game works from a cached list of its modules, so the list is renewed once the new
        // module has its name and its log. A hook that ran earlier would write to a null log.
        game->cacheAttachedSlotModules();
        return module;
    }

    /// Each reel shows only the one symbol.
    void buildStacks(const Names& symbols)
    {
        Names strips;
        for (const std::string& symbol : symbols)
            strips.push_back(addStrip(Names(8, symbol)));
        buildPlainMachine(strips);
    }

    Shared<std::string> events = makeShared<std::string>();
};

TEST_F(ReelGameTest, AModuleIsAskedOnlyAfterTheOneBeforeItHasEnded)
{
    buildStacks({"M1"});
    addModule("a");
    const auto destroyed = addModule("gone");
    addModule("b");
    // The module is destroyed after the list was cached, so a dead entry stays between "a" and "b"
    // and has to be stepped over.
    destroyNow(destroyed);

    game->StartCoroutine(game->prespin());
    seconds(0.9);
    EXPECT_EQ(*events, "a:asked ");
    // At 2.3 seconds in all, both waits of a second are over. The plain hooks come after the last
    // coroutine has ended, not after each one.
    seconds(1.4);
    EXPECT_EQ(*events, "a:asked a:waited b:asked b:waited a:plain b:plain ");

    events->clear();
    // The first module that answers gives the sound, and "b" is not even asked.
    EXPECT_EQ(game->getRollupSound(100), "a");
    EXPECT_EQ(*events, "a:rollup ");
    // No module overrides the rollup time, and -1 stands for that.
    EXPECT_EQ(game->getSpecificRollupTime("a"), -1);
}

TEST_F(ReelGameTest, AModuleWithoutAGameRemovesItself)
{
    expectError("No ReelGame component found for SlotModule");
    expectError("No FreeSpinGame type found for SlotModule");
    const auto object = SceneObject::create();
    // The object is inactive while the flag is set, so that the module's start-up sees it.
    // Activating the object then starts the module, which finds no game and goes.
    object->setActive(false);
    const auto module = object->addComponent<SlotModule>();
    module->freeSpinGameRequired = true;
    object->setActive(true);
    frames();
    EXPECT_FALSE(module);
}

TEST_F(ReelGameTest, RespinsPlayInOrderAroundTheStickySymbols)
{
    const std::string strip = addStrip({"F5", "F6", "M1", "M2", "F5", "F5", "F6", "F6"});
    buildPlainMachine({strip, strip});
    game->engine->setReelsStoppedCallback({game, &ReelGame::reelsStoppedCallback});
    // The respins use a stop callback of their own, so the usual one is kept here to prove at the
    // end that it was put back.
    const GenericDelegate usualCallback = game->engine->getReelsStoppedCallback();

    game->engine->spinReels();
    // Stop 2 shows F5, F6, M1 on both reels. The sticky at position 0 names no symbol and so keeps
    // the M1 that landed there, while the one at position 2 becomes WD.
    game->setOutcome(JSON::parse(R"({"reel_stops": [2, 2],
        "new_stickies": [{"reel": 1, "position": 2, "to_symbol": "WD"}, {"reel": 1, "position": 0}],
        "reevaluations": [{"reevaluated_stops": [4, 4]}, {"reevaluated_stops": [7, 7]}]})"));
    game->engine->setOutcome(game->outcome);
    ASSERT_TRUE(runUntil([&] { return game->reevaluationSpinsRemaining() == 1; }));

    ASSERT_EQ(game->reevalStickySymbolAnimators.count(), 2);
    EXPECT_EQ(game->reevalStickySymbolAnimators[0]->sceneObject()->name(), "sticky_M1");
    EXPECT_EQ(game->reevalStickySymbolAnimators[1]->sceneObject()->name(), "sticky_WD");
    // Position 2 is two rows of 1.8 above the bottom.
    EXPECT_FLOAT_EQ(game->reevalStickySymbolAnimators[1]->transform()->localPosition().y, 3.6f);

    seconds(1.3);
    EXPECT_TRUE(game->engine->getSlotReelAt(0)->isSpinning());
    ASSERT_TRUE(runUntil([&] { return game->engine->isStopped(); }));
    // The first respin stops at 4, which shows entries 2 to 4 of the strip.
    EXPECT_EQ(shown(0), (Names{"M1", "M2", "F5"}));

    game->StartCoroutine(game->handleStickySymbols({}));
    seconds(2);
    // Reel 1 also stopped at 4, with M1, M2, F5. The stickies then write WD into its top cell and
    // M1 into its bottom one.
    EXPECT_EQ(shown(1), (Names{"WD", "M2", "M1"}));

    game->StartCoroutine(game->handleReevaluationReelStop());
    ASSERT_TRUE(runUntil([&] { return game->reevaluationSpinsRemaining() == 0; }));
    game->engine->slamStop();
    ASSERT_TRUE(runUntil([&] { return game->engine->isStopped(); }));
    // The second respin stops at 7, which shows entries 5 to 7.
    EXPECT_EQ(shown(0), (Names{"F5", "F6", "F6"}));

    game->resetReevaluationState();
    EXPECT_TRUE(game->reevalStickySymbolAnimators.empty());
    EXPECT_TRUE(game->engine->getReelsStoppedCallback() == usualCallback);
}

TEST_F(ReelGameTest, ReelInfoGivesReplacementsAndInitialStops)
{
    const std::string strip = addStrip({"F5", "F6", "RP", "M2", "F5", "F5"});
    const JsonFields reel{{"reel_strip", strip}};
    const JsonFields set{{"key_name", "main"}, {"reels", List<JsonFields>{reel, reel}}};
    const JsonFields data{{"key_name", "test01"}, {"reel_sets", List<JsonFields>{set}}};
    game->slotGameData = makeShared<SlotGameData>(JSON::parse(JsonValue(data).text()));
    game->reelRoots = addRoots(2);
    game->defaultReelSetName = "main";
    makeEngine<SlotEngine>();

    // R2 is mapped to F5 and to WD, and this clash is what gets logged.
    expectError("should not contain duplicate mappings");
    game->setReelSet("main", JSON::parse(R"({"reel_info": [
        {"type": "background", "reel_set": "main", "stops": {"2": 3},
            "replace_symbols": {"normal_symbols": {"RP": "M1", "R2": "F5"}, "mega_symbols": {"R2": "WD"}}},
        {"type": "freespin_background", "reel_set": "main", "stops": {"2": 5},
            "replace_symbols": {"normal_symbols": {"M2": "WD"}}}]})"));
    game->applyInitialReelStops();
    // Key 2 is a reel id and means the second reel. Stop 3 shows F6, RP, M2, and RP turns into M1.
    // The free spins' entry would have given stop 5 and made M2 a WD.
    EXPECT_EQ(shown(1), (Names{"F6", "M1", "M2"}));

    expectError("Unable to find reel set data for key other");
    game->setReelSet("other");
    // A failed change leaves the name of the current reel set as it was.
    EXPECT_EQ(game->currentReelSetName, "main");
}

TEST_F(ReelGameTest, ThePoolReusesSymbolsUpToItsLimit)
{
    game->symbolCacheMax = 2;
    game->cacheSymbolsToPool("M1", 3);
    // Three are asked for, but the limit of 2 ends the filling early.
    EXPECT_EQ(game->currentCacheSize, 2);

    const Ref<SymbolAnimator> top = game->getAllCachedSymbolAnimators()[0];
    EXPECT_EQ(game->getSymbolInstance("M1"), top);
    EXPECT_EQ(game->currentCacheSize, 1);
    game->releaseSymbolInstance(top);
    // A second release of the same instance must not list it twice, or two cells could later be
    // lent one animator.
    game->releaseSymbolInstance(top);
    EXPECT_EQ(game->getAllCachedSymbolAnimators().count(), 2);
    EXPECT_FALSE(game->getSymbolInstance("unknown"));

    game->clearSymbolCache();
    // A limit of -1 means no limit.
    game->symbolCacheMax = -1;
    // Five symbols in batches of two: the first batch is made at once and the others on later
    // frames. Batches are not cut short, so the pool ends at 6 and not 5.
    game->StartCoroutine(game->cacheSymbolsToPoolCoroutine("M2", 5, 2));
    EXPECT_EQ(game->currentCacheSize, 2);
    frames(5);
    EXPECT_EQ(game->currentCacheSize, 6);
    // Clearing the pool destroyed its symbols, so the old handle has gone empty.
    EXPECT_FALSE(top);

    // The name of one cell in a block leads back to the symbol that the block is made of, and a
    // plain suffix leads back to the bare name.
    EXPECT_EQ(game->findBaseSymbolInfo("M1-3C-2B")->name, "M1-3A");
    EXPECT_EQ(game->findBaseSymbolInfo("M1-W")->name, "M1");
}

TEST_F(ReelGameTest, FlatteningMergesRunsOfOneMaterialFromBackToFront)
{
    const Shared<Material> a = Material::create();
    const Shared<Material> b = Material::create();
    const Shared<Material> clear = Material::create();
    clear->setColor(Color::clear());
    const Ref<SceneObject> art = SceneObject::create("Art");
    // From the largest z down the parts are a, clear, a, b, a. The clear one is dropped, so the
    // first two a parts join into one run, but the last a may not join them, as b lies between.
    const std::pair<Shared<Material>, float> parts[] = {{b, 0}, {a, 3}, {clear, 2}, {a, 1}, {a, -1}};
    for (const auto& [material, z] : parts) {
        const auto part = SceneObject::create("Part", art->transform())->addComponent<MeshRenderer>();
        part->setMaterial(material);
        part->transform()->setLocalPosition({0, 0, z});
    }
    game->symbolTemplates[0]->symbolTemplate = art;

    game->createFlattenedSymbolTemplates();
    const auto flat = game->findSymbolInfo("M1_Flattened")->flattenedSymbolTemplate->component<MeshRenderer>();
    EXPECT_EQ(flat->sharedMaterials(), (List<Shared<Material>>{a, b, a}));
    // The first run holds two parts of six indices each.
    EXPECT_EQ(flat->sharedMesh()->subMeshes[0].count(), 12);

    const Ref<SymbolAnimator> symbol = game->getSymbolInstance("M1_Flattened");
    game->releaseSymbolInstance(symbol);
    // Flattened and plain instances are pooled apart, so a request for M1 must not be served with
    // the flattened one.
    EXPECT_NE(game->getSymbolInstance("M1"), symbol);
    EXPECT_EQ(game->getSymbolInstance("M1_Flattened"), symbol);
}

TEST_F(ReelGameTest, StackedReelsMakeABlockThatWildsExtend)
{
    // Only matching reels from the first one onward count, with WD standing in for its neighbour.
    // In M1-3A-2A the 3 is the rows and the 2 the reels, and M1, M2, M1 gives no block, since a
    // single reel is not enough.
    const std::pair<Names, std::string> cases[] = {{{"M1", "M1", "M2"}, "M1-3A-2A"}, {{"WD", "M1", "M1"}, "M1-3A-3A"},
        {{"M1", "WD", "M2"}, "M1-3A-2A"}, {{"M1", "M2", "M1"}, ""}};
    for (const auto& [stacks, name] : cases) {
        buildStacks(stacks);
        EXPECT_EQ(game->getExpandingSymbolName(), name);
    }
    buildStacks({"M1", "WD", "M2"});
    // The size is given as reels by rows. The third reel is outside the block and gets the empty
    // size.
    EXPECT_EQ(game->checkForOverlay(game->getReelStackSymbol(0)), (Vector2int{2, 3}));
    EXPECT_EQ(game->checkForOverlay(game->getReelStackSymbol(2)), Vector2int{});
}

TEST_F(ReelGameTest, AnExpandedSymbolAnimatesAndLeavesOrStays)
{
    // The copy is renamed, so the M1 template itself keeps its name. Without a template under the
    // block's name there would be nothing to lay over the reels.
    const Shared<SymbolInfo> block = game->symbolTemplates[0]->createShallowCopy();
    block->name = "M1-3A-2A";
    game->symbolTemplates.push_back(block);
    buildStacks({"M1", "M1", "M2"});

    // The round that leaves nothing behind comes first, because the persisting one changes the
    // symbols on the reels for good.
    for (const bool persists : {false, true}) {
        game->persistingMajorSymbols = persists;
        // The flag is what the wait below looks for, so it must be down before each round or the
        // second wait would end at once.
        game->isSkippingPreWinThisSpin = false;
        game->StartCoroutine(game->overlayExpandingSymbol(block->name));
        EXPECT_TRUE(game->sceneObject()->findDescendant("overlay_M1-3A-2A")->isActive());
        ASSERT_TRUE(runUntil([&] { return game->isSkippingPreWinThisSpin; }));
        seconds(2);
        // This is the bottom cell of the second reel: row C of 3 and column B of 2 in the block
        // that stays.
        EXPECT_EQ(shown(1)[2], persists ? "M1-3C-2B" : "M1");
    }
    // The block that stayed ties the two reels under it together.
    EXPECT_EQ(game->engine->getLinkedReels(game->engine->getSlotReelAt(0)).count(), 2);
}

TEST_F(ReelGameTest, ASpecialWinDialogThatNeverComesDoesNotHoldTheSpin)
{
    const auto wait = game->StartCoroutine(game->waitForSpecialWinDialog());
    frames(2);
    // No dialog is ever opened here, so a wait without a way out would hang the spin.
    EXPECT_TRUE(wait->isFinished());
}

} // namespace
} // namespace casino
