/*
 * Runs the trigger wild, linking wild and nudging wild modules on small reel games and checks
 * which cells they change, in what order and at what time. A test builds reels, adds a module with
 * short timings, brings the reels to fixed stops and loads hand-written mutation JSON into the
 * game's mutation manager. It then calls the module's hooks itself, in the order it wants to
 * examine. Hooks that take time are either run to their end or started as coroutines and sampled
 * part way, so the expected symbols depend on the delays set in the same test.
 */
#include "games/pb01/Pb01FeatureReelTWMutateModule.h"
#include "platform/sound/Sounds.h"
#include "slots/modules/multipliers/MultiplierPayBoxDisplayModule.h"
#include "slots/modules/triggerwild/BaseTWModule.h"
#include "slots/modules/triggerwild/LinkingWildsTWModule.h"
#include "slots/modules/triggerwild/NudgingWildsModule.h"
#include "slots/modules/triggerwild/TWArcSplinePathModule.h"
#include "slots/modules/triggerwild/TWFlyInLeftAndRightFeatureModule.h"
#include "slots/modules/triggerwild/TriggerReplaceMultiWildFeature.h"
#include "tests/slots/modules/MutationModuleTest.h"

#include "platform/base/Log.h"
#include "slots/engine/reels/SlotReel.h"
#include "ui/effects/motion/MoveObjectAlongPath.h"

namespace casino {
namespace {

class TriggerWildModulesTest : public MutationModuleTest {
public:
    /// Three reels; the middle one stops with a trigger wild in its bottom row.
    void buildTriggerReels()
    {
        addSymbolTemplates({"TW", "TWWD"});
        const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        // A strip reads downwards and its stop index lands in the bottom row. Stop 0 therefore
        // shows index 0 at the bottom, index 7 above it and index 6 on top: TW, F6, F5 from the
        // bottom here, and M1, F6, F5 on the plain reels.
        const std::string trigger = addStrip({"TW", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        buildPlainMachine({plain, trigger, plain});
        spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    }

    List<Ref<SceneObject>> inactiveObjects(int count)
    {
        // The objects start inactive because the tests read the active flag as "in flight": a
        // pooled object is switched on while a flight uses it.
        List<Ref<SceneObject>> objects;
        for (int i = 0; i < count; ++i) {
            objects.push_back(SceneObject::create("Object", game->transform()));
            objects.back()->setActive(false);
        }
        return objects;
    }

    /// From the bottom, as the server counts rows.
    std::string cell(int reel, int row) { return shown(reel)[shown(reel).count() - 1 - row]; }

    void loadMutations(const std::string& mutations)
    {
        // The argument is pasted into the text as it stands, so it must be a complete JSON array;
        // "[]" gives a spin without mutations.
        game->mutationManager->setMutationsFromOutcome(JSON::parse("{\"mutations\": " + mutations + "}"));
    }
};

// The using declaration makes the flag public here, so that tests can read the module's state
// without a change to the module.
class ExposedBaseTWModule : public BaseTWModule {
public:
    using BaseTWModule::triggerWildsFound;
};

// Asking the module about a reel stop is not a pure question: it also records whether a trigger is
// on the reels, and the tests below rely on that side effect.
TEST_F(TriggerWildModulesTest, TheTriggerLandsAtTheStopOfTheReelItIsSearchedOn)
{
    buildTriggerReels();
    const auto module = addModule<ExposedBaseTWModule>([](auto& tw) { tw.TRIGGER_REEL = 1; });
    const auto reels = game->engine->getReelArray();
    // Reel 0 is asked first on purpose. The answer is false for the wrong reel, yet the flag
    // checked next can only have been set by this call.
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reels[0])) << "the reel with id 1 is not the trigger reel";
    EXPECT_TRUE(module->triggerWildsFound) << "any stop that sees the trigger notes it";
    EXPECT_TRUE(module->needsToExecuteOnSpecificReelStop(reels[1]));
    EXPECT_FALSE(module->needsToExecuteOnSpecificReelStop(reels[2]));

    // The flag would otherwise carry one spin's trigger into the next, so the pre-spin step has to
    // clear it.
    ASSERT_TRUE(module->needsToExecuteOnPreSpin());
    run(module->executeOnPreSpin());
    EXPECT_FALSE(module->triggerWildsFound);
}

// The three valid cells change about 0.4, 0.6 and 0.8 s after the start. The samples at 0.45 and
// 0.65 s fall between those moments and so see one and then two changed cells.
TEST_F(TriggerWildModulesTest, FlightsChangeTheirCellsReelByReelFromTheBottomAndTheWinsWaitForTheLast)
{
    buildTriggerReels();
    const auto module = addModule<ExposedBaseTWModule>([](auto& tw) {
        tw.TRIGGER_REEL = 1;
        tw.TIME_BETWEEN_MUTATIONS = 0.2f;
        tw.PRE_MUTATIONS_WAIT = 0.1f;
        tw.MUTATION_ANIMATION_LENGTH = 0.3f;
        tw.PRE_MUTATION_SYMBOL_RELEASE_DELAY = 0.1f;
    });
    // The result is dropped: the call is made so that the module notes the landed trigger before
    // the stopped callback is asked for.
    module->needsToExecuteOnSpecificReelStop(game->engine->getReelArray()[1]);
    // Reel 2 is listed first and the rows of reel 0 are out of order, so the expected sequence
    // cannot come from the JSON order. Reel 7 does not exist on this three-reel game and must not
    // disturb the other flights.
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_2_position_0": "WD", "reel_0_position_2": "WD",
        "reel_0_position_0": "WD", "reel_7_position_0": "WD"}])");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executeOnReelsStoppedCallback());

    // Each flight changes its cell 0.4 s after it starts, and the flights start 0.2 s apart.
    seconds(0.45);
    EXPECT_EQ((Names{cell(0, 0), cell(0, 2), cell(2, 0)}), (Names{"WD", "F5", "M1"}));
    seconds(0.2);
    EXPECT_EQ((Names{cell(0, 0), cell(0, 2), cell(2, 0)}), (Names{"WD", "WD", "M1"}));
    EXPECT_FALSE(presenting->isFinished()) << "the last cell has not changed yet";
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    EXPECT_EQ(cell(2, 0), "WD");
    EXPECT_EQ(cell(1, 0), "TW") << "without an outcome name the trigger keeps its symbol";
    // A few more frames let the flights finish their clean-up after the presentation itself has
    // ended.
    frames(10);
    EXPECT_TRUE(game->getSymbolInstance("TWWD") != nullptr) << "the flights hand their wilds back";
}

// The three flights start 0.1 s apart. With the switch off each plays the marker, three in all;
// with it on, the second and third find the first sound still playing and stay silent.
TEST_F(TriggerWildModulesTest, OneMutateSoundAtATimeLeavesLaterFlightsSilentWhileItPlays)
{
    buildTriggerReels();
    loadMarkerSounds({{"trigger_symbol_effect", "marker_mutate"}});
    const auto module = addModule<ExposedBaseTWModule>([&](auto& tw) {
        tw.TRIGGER_REEL = 1;
        tw.TIME_BETWEEN_MUTATIONS = 0.1f;
        tw.TW_SYMBOL_MUTATE_ANIM_SOUND.clear();
    });
    for (const bool oneAtATime : {false, true}) {
        SCOPED_TRACE(oneAtATime);
        module->playOneTWMutationSoundAtATime = oneAtATime;
        // Repeated in each pass, so that the trigger is noted for this presentation too.
        module->needsToExecuteOnSpecificReelStop(game->engine->getReelArray()[1]);
        loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_0": "WD", "reel_0_position_1": "WD",
            "reel_2_position_0": "WD"}])");
        // Cleared just before the run, so that the count holds this pass's sounds and not those of
        // the pass before.
        Sounds::instance().clearPlayed();
        run(module->executeOnReelsStoppedCallback());
        frames(2);
        EXPECT_EQ(timesPlayed("marker_mutate"), oneAtATime ? 1 : 3);
        // Lets the sounds of the first pass run out. One still playing would silence the first
        // flight of the second pass, and the count would be 0 instead of 1.
        seconds(5);
    }
}

// The mutation is of a type this module does not present. It still asks to run, because its
// trigger has landed; the mismatch shows up during the run as a logged error, and reel 0 keeps its
// symbols.
TEST_F(TriggerWildModulesTest, AnOutcomeWithoutATriggerWildGridChangesNothing)
{
    buildTriggerReels();
    const auto module = addModule<ExposedBaseTWModule>([](auto& tw) { tw.TRIGGER_REEL = 1; });
    module->needsToExecuteOnSpecificReelStop(game->engine->getReelArray()[1]);
    loadMutations(R"([{"type": "multi_reel_replacement", "reels": [0], "symbol": "WD"}])");
    const Names before = shown(0);
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    // Announced before the run, since the error is logged while the routine executes.
    expectError("The mutations came down from the server incorrectly. The backend is broken.");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(shown(0), before);
}

// The side is chosen by comparing the reel with middleReelIndex, here 1: reel 0 lies before it and
// reel 2 after it. The mirrored flight is recognised by an x scale of -1.
TEST_F(TriggerWildModulesTest, FlyInsComeFromTheSideOfTheirReelAndTheWinsWaitForEveryCellAndTrigger)
{
    buildTriggerReels();
    const Ref<SceneObject> bolt = SceneObject::create("Bolt", game->transform());
    // The template carries the path component, and the search further down finds the flights
    // through that component on the game's children.
    bolt->addComponent<MoveObjectAlongPath>();
    bolt->setActive(false);
    const auto module = addModule<TWFlyInLeftAndRightFeatureModule>([&](auto& fly) {
        fly.twAnimationTemplate = bolt;
        fly.mutationRevealAnimTemplate = SceneObject::create("Strike", game->transform());
        fly.mutationRevealAnimTemplate->setActive(false);
        fly.leftMotionStartLocation = SceneObject::create("Left", game->transform());
        fly.rightMotionStartLocation = SceneObject::create("Right", game->transform());
        fly.middleReelIndex = 1;
        fly.TW_MOVE_ALONG_TWEEN_TIME = 0.5f;
        fly.TW_ANIMATION_TIME_1 = 0.3f;
        fly.TW_ANIMATION_TIME_2 = 0.2f;
        fly.TW_OUTCOME_ANIMATION_SHOW_TIME = 0.25f;
    });
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_1": "TWWD", "reel_2_position_0": "TWWD"}])");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executeOnReelsStoppedCallback());

    // Half of the 0.5 s movement time, when both flights are still on their way.
    seconds(0.25);
    List<float> sides;
    for (const Ref<MoveObjectAlongPath>& flying : game->sceneObject()->componentsInChildren<MoveObjectAlongPath>()) {
        // Objects that are not moving, such as an idle template, must not add a side to the list.
        if (flying->isAnimating)
            sides.push_back(flying->transform()->localScale().x);
    }
    EXPECT_EQ(sides, (List<float>{1, -1})) << "reel 0 is served from the left, reel 2 (past the middle) mirrored";
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    // Cell (1, 0) is not in the grid. It is the landed trigger, which turns into the wild as well
    // before the routine ends.
    EXPECT_EQ((Names{cell(0, 1), cell(2, 0), cell(1, 0)}), (Names{"TWWD", "TWWD", "TWWD"}));
}

// A grid with a type but no cells is still a valid mutation: no flight starts, the trigger on reel
// 1 turns wild, and the plain cell next to it keeps M1.
TEST_F(TriggerWildModulesTest, AnEmptyFlyInGridStillTurnsTheTriggers)
{
    buildTriggerReels();
    const auto module = addModule<TWFlyInLeftAndRightFeatureModule>([](auto& fly) {
        fly.TW_OUTCOME_ANIMATION_SHOW_TIME = 0.25f;
        fly.POST_MUTATION_WAIT = 0.1f;
    });
    loadMutations(R"([{"type": "trigger_replace_multi"}])");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(1, 0), "TWWD");
    EXPECT_EQ(cell(0, 0), "M1");
}

class ExposedArcSplinePathModule : public TWArcSplinePathModule {
public:
    using TWArcSplinePathModule::isFirstStop;
};

// The flights are due at 0, 0.7 and 1.4 s, but the pool holds two objects and the first comes free
// only at 2.1 s. The third flight has to wait until then, so its cell is still unchanged at 2.5 s.
TEST_F(TriggerWildModulesTest, TwoArcsInFlightAtOnceAndTheThirdWaitsForAFreeObject)
{
    buildTriggerReels();
    const List<Ref<SceneObject>> pool = inactiveObjects(2);
    const auto module = addModule<ExposedArcSplinePathModule>([&](auto& arc) {
        arc.flyingObjectPool = pool;
        // Left on, this would pass over the first stop that has a mutation, and the only
        // presentation of this test would show nothing.
        arc.skipFirstStop = false;
    });
    // One cell asks for BN while the others ask for WD, which shows that each cell takes the name
    // given for it and not a common one.
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_0": "WD", "reel_0_position_2": "BN",
        "reel_2_position_0": "WD", "reel_2_position_1": "WD"}])");
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executeOnReelsStoppedCallback());

    // Flights start 0.7 s apart, and each keeps its object for 2.1 s.
    seconds(1.5);
    EXPECT_EQ((Names{cell(0, 0), cell(0, 2)}), (Names{"WD", "F5"}));
    EXPECT_TRUE(pool[0]->isActive() && pool[1]->isActive());
    seconds(1.0);
    EXPECT_EQ(cell(0, 2), "BN") << "the second flight changes its cell to the grid's own name";
    EXPECT_EQ(cell(2, 0), "M1") << "the third flight waited for the first object";
    EXPECT_FALSE(presenting->isFinished());
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    EXPECT_EQ((Names{cell(2, 0), cell(2, 1)}), (Names{"WD", "WD"})) << "the last staggered flights are awaited";
}

// With a stagger of 0.1 s the flights are due at 0, 0.1, 0.2 and 0.3 s, so two of them wait for
// the same pool. The objects come free at about 2.1 and 2.2 s.
TEST_F(TriggerWildModulesTest, TwoArcsWaitingForTheSameFreeObjectTakeOneEach)
{
    buildTriggerReels();
    const List<Ref<SceneObject>> pool = inactiveObjects(2);
    const auto module = addModule<ExposedArcSplinePathModule>([&](auto& arc) {
        arc.flyingObjectPool = pool;
        arc.skipFirstStop = false;
        arc.FLYING_OBJECT_STAGGER_DELAY = 0.1f;
    });
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_0": "WD", "reel_0_position_1": "WD",
        "reel_2_position_0": "WD", "reel_2_position_1": "WD"}])");
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executeOnReelsStoppedCallback());
    // The third and fourth flights both wait while the first two fly, and the first object comes free to both.
    seconds(2.6);
    // Had both waiting flights taken the first free object, the second would be idle by 2.6 s.
    // Both being active means that each flight claimed its own.
    EXPECT_TRUE(pool[0]->isActive() && pool[1]->isActive());
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    EXPECT_EQ((Names{cell(0, 0), cell(0, 1), cell(2, 0), cell(2, 1)}), (Names{"WD", "WD", "WD", "WD"}));
}

// Walks the first-stop flag through four stops: one without a mutation, which leaves it set; the
// first with a grid, which clears it and shows nothing; the same grid again, which is presented;
// and a later stop without a mutation.
TEST_F(TriggerWildModulesTest, AnArcPassesOverTheFirstMutationAndPresentsNothingForAStopWithout)
{
    buildTriggerReels();
    const Ref<SceneObject> comet = SceneObject::create("Comet", game->transform());
    const auto module = addModule<ExposedArcSplinePathModule>([&](auto& arc) {
        // A single object is set here in place of a pool.
        arc.flyingObject = comet;
        arc.OBJECT_FLYING_TIME = 0.2f;
    });
    const std::string grid = R"([{"type": "trigger_replace_multi", "reel_0_position_0": "WD"}])";
    loadMutations("[]");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_TRUE(module->isFirstStop) << "a stop without a mutation is not the first to pass over";
    loadMutations(grid);
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(0, 0), "M1");
    EXPECT_FALSE(module->isFirstStop);
    // The grid is not loaded again: passing over it left it in the mutation manager, so the second
    // run can present it.
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(0, 0), "WD");

    // The new spin puts the strip's own M1 back in the cell, so a WD there afterwards could only
    // come from the old grid.
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    loadMutations("[]");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(cell(0, 0), "M1") << "the earlier stop's grid is not presented again";
}

class ExposedTriggerReplaceMultiWildFeature : public TriggerReplaceMultiWildFeature {
public:
    using TriggerReplaceMultiWildFeature::currentTeasersPlaying;
};

// The module first puts the animated TW-WD in a cell and ends with the plain WD1. The order of
// real drops and decoys is random, so the test never asks which cell is changed first, only how
// many have changed and how all of them end.
TEST_F(TriggerWildModulesTest, DropsFallInARandomMixWithDecoysAndEveryCellEndsAsThePlainWild)
{
    addSymbolTemplates({"TW-WD", "WD1"});
    buildTriggerReels();
    game->findSymbolInfo("TW-WD")->customAnimationDurationOverride = 0.3f;
    const Ref<SceneObject> drop = SceneObject::create("Drop", game->transform());
    drop->addComponent<Animator>();
    drop->setActive(false);
    const auto module = addModule<ExposedTriggerReplaceMultiWildFeature>([&](auto& drops) {
        drops.teaserEffect = drop;
        // Equal limits leave the random number of decoys no choice but 2, which makes the counts
        // below exact.
        drops.minNumberOfTeasers = drops.maxNumberOfTeasers = 2;
        drops.pauseBetweenEachWildMutate = 0.1f;
    });
    // Two mutations of the same type: only the second one's three cells are presented, so cell (1,
    // 2) of the first keeps its F5.
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_1_position_2": "WD1"},
        {"type": "trigger_replace_multi", "reel_0_position_0": "WD1", "reel_0_position_1": "WD1", "reel_2_position_2": "WD1"}])");
    // This hook runs before the stop and makes the decoys. The stopped callback then adds one drop
    // for each cell, 2 + 3 = 5.
    run(module->executePreReelsStopSpinning());
    ASSERT_EQ(module->currentTeasersPlaying.count(), 2) << "the decoys are made before the stop";
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executeOnReelsStoppedCallback());
    frames(1);
    EXPECT_EQ(module->currentTeasersPlaying.count(), 5);
    seconds(1.1);
    // Counts the cells that show the animated wild at this moment. Because of the random order the
    // test can require at least one, but cannot name it.
    int animated = 0;
    for (const std::string& name : Names{cell(0, 0), cell(0, 1), cell(2, 2)})
        animated += name == "TW-WD";
    EXPECT_GE(animated, 1) << "a cell shows the animated wild one drop's length after its drop began";
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    EXPECT_EQ((Names{cell(0, 0), cell(0, 1), cell(2, 2)}), (Names{"WD1", "WD1", "WD1"}));
    EXPECT_EQ(cell(1, 2), "F5") << "only the last of the type is presented";
    EXPECT_TRUE(module->currentTeasersPlaying.empty());
}

// With no teaser effect set there is nothing to drop, and the cells are changed directly, 0.2 s
// apart. At 0.1 s the first has changed and the second has not.
TEST_F(TriggerWildModulesTest, WithoutADropTheCellsChangeInTurn)
{
    addSymbolTemplates({"TW-WD", "WD1"});
    buildTriggerReels();
    const auto module =
        addModule<ExposedTriggerReplaceMultiWildFeature>([](auto& drops) { drops.pauseBetweenEachWildMutate = 0.2f; });
    loadMutations(R"([{"type": "trigger_replace_multi", "reel_0_position_0": "WD1", "reel_2_position_0": "WD1"}])");
    run(module->executePreReelsStopSpinning());
    EXPECT_TRUE(module->currentTeasersPlaying.empty()) << "no decoys without a drop";
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executeOnReelsStoppedCallback());
    seconds(0.1);
    EXPECT_EQ((Names{cell(0, 0), cell(2, 0)}), (Names{"WD1", "M1"}));
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    EXPECT_EQ(cell(2, 0), "WD1");
}

// Which animation links two triggers depends on their rows, taken from the left reel to the right.
// Reel 1 has row 2 and reel 3 has row 0, so the set-up wanted is (2, 0).
TEST_F(TriggerWildModulesTest, TwoTriggersLinkByTheirRowsFromTheLeftAndEveryListedCellChanges)
{
    addSymbolTemplates({"TW"});
    buildReels(4);
    List<Ref<Animator>> links;
    const auto module = addModule<LinkingWildsTWModule>([&](auto& linking) {
        // The first and second set-ups are mirror images, which tells left from right. The third
        // repeats the rows of the first, and the earlier one must win.
        for (const auto& [left, right] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{2, 0}}) {
            links.push_back(SceneObject::create("Link", game->transform())->addComponent<Animator>());
            AnimationListController::AnimationInformation step;
            step.targetAnimator = links.back();
            step.ANIMATION_NAME = "link";
            linking.linkingAnimationInfoList.push_back({left, right, {{step}}});
        }
    });
    spinTo({{"reel_stops", List<int>{0, 0, 0, 0}}});
    // The right-hand trigger is listed first. Taken in this order the rows would be (0, 2) and
    // links[1] would play, so the module has to sort by reel. The F5 entry names the symbol its
    // cell already shows.
    loadMutations(R"([{"type": "linking_wilds",
        "trigger_symbol": [{"reel": 3, "position": 0, "symbol_name": "TW"}, {"reel": 1, "position": 2, "symbol_name": "F5"}],
        "mutated_symbol": [{"reel": 2, "position": 1, "to_symbol": "WD"}, {"reel": 2, "position": 0, "to_symbol": "WD"}]}])");
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    const Shared<RuxoCoroutine> presenting = game->StartCoroutine(module->executeOnReelsStoppedCallback());
    frames(2);
    EXPECT_TRUE(links[0]->isInState("link")) << "the left trigger is on reel 1, row 2: the set-up of rows 2 and 0";
    EXPECT_FALSE(links[1]->isInState("link"));
    EXPECT_FALSE(links[2]->isInState("link")) << "a second set-up of the same rows is not kept";
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    EXPECT_EQ((Names{cell(3, 0), cell(1, 2), cell(2, 1), cell(2, 0)}), (Names{"TW", "F5", "WD", "WD"}))
        << "a trigger already showing its symbol keeps it";
}

// A link needs two triggers. The first mutation has none and the second has one, so no link can be
// drawn, yet the listed cells of both mutations must change.
TEST_F(TriggerWildModulesTest, WrongTriggerCountsDropTheLinkButNotTheCells)
{
    buildReels(3);
    const auto module = addModule<LinkingWildsTWModule>([](auto&) {});
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    loadMutations(
        R"([{"type": "linking_wilds", "trigger_symbol": [], "mutated_symbol": [{"reel": 0, "position": 0, "to_symbol": "WD"}]},
        {"type": "linking_wilds", "trigger_symbol": [{"reel": 0, "position": 1, "symbol_name": "F6"}],
            "mutated_symbol": [{"reel": 2, "position": 0, "to_symbol": "WD"}]}])");
    run(module->executeOnReelsStoppedCallback());
    EXPECT_EQ((Names{cell(0, 0), cell(2, 0)}), (Names{"WD", "WD"}));
}

class ExposedNudgingWildsModule : public NudgingWildsModule {
public:
    using NudgingWildsModule::nudgeCoroutines;
};

// Two of the steps divide the two-cell distance evenly (4 steps of 0.5, 8 of 0.25), but 0.3 does
// not: 2 / 0.3 is about 6.7. The reel must still end exactly on a cell.
TEST_F(TriggerWildModulesTest, ANudgeBringsTheTallWildsTopIntoTheTopRowWhateverItsStep)
{
    // The wild's top part lies two cells above the window when the reel stops at 4.
    for (const float step : {0.3f, 0.5f, 0.25f}) {
        SCOPED_TRACE(step);
        const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        // Stop 4 shows indices 4, 3 and 2 from the bottom: M1, F6 and WD-3C. The parts WD-3B at
        // index 1 and WD-3A at index 0 are above the window.
        const std::string tall = addStrip({"WD-3A", "WD-3B", "WD-3C", "F6", "M1", "M2", "F5", "F6"});
        buildPlainMachine({plain, tall});
        const auto module = addModule<ExposedNudgingWildsModule>([&](auto& nudge) { nudge.nudgeStep = step; });
        // The nudge is loaded only after the spin, so that the spin itself has nothing to nudge
        // and the starting position can be checked.
        loadMutations("[]");
        spinTo({{"reel_stops", List<int>{0, 4}}});
        ASSERT_EQ(shown(1).front(), "WD-3C");
        loadMutations(R"([{"type": "nudging_wild", "reels": [1], "symbol": "WD"}])");
        EXPECT_FALSE(module->needsToExecutePreReelsStopSpinning());
        const auto reels = game->engine->getReelArray();
        EXPECT_TRUE(module->needsToExecuteOnSpecificReelStop(reels[0]));
        // The module accepts the stop of any reel and sorts out the unnamed ones here. The
        // mutation's reels count from zero, so [1] is the second reel.
        run(module->executeOnSpecificReelStop(reels[0]));
        EXPECT_TRUE(module->nudgeCoroutines.empty()) << "a reel that is not named is not nudged";
        run(module->executeOnSpecificReelStop(reels[1]));
        ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
        run(module->executeOnReelsStoppedCallback());
        EXPECT_EQ(shown(1), (Names{"WD-3A", "WD-3B", "WD-3C"})) << "the reel moved by the whole offset";
        // Each pass builds a new game set-up with its own module, so the old one is removed, and a
        // frame passes, before the next step size is tried.
        destroy(module);
        frames(1);
    }
}

// The mutation counts reels from zero and the log from one, so reel 0 appears as reel 1 in the
// message. No nudge is started, and the stopped callback has nothing to wait for.
TEST_F(TriggerWildModulesTest, AWildMissingFromItsReelIsLoggedAndThatReelStaysPut)
{
    buildReels(2);
    const auto module = addModule<ExposedNudgingWildsModule>([](auto& nudge) { nudge.nudgeStep = 0.5f; });
    spinTo({{"reel_stops", List<int>{0, 0}}});
    loadMutations(R"([{"type": "nudging_wild", "reels": [0], "symbol": "WD"}])");
    // The answer is not needed. The call is made for its effect on the module and has to come
    // before the reel stop.
    module->needsToExecutePreReelsStopSpinning();
    expectError("Expecting a WD symbol but no such symbol found on reel 1");
    run(module->executeOnSpecificReelStop(game->engine->getReelArray()[0]));
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());
}

// Two reels with two variants each give four effects, and two slash sounds for each effect make
// the 8 counted at the end.
TEST_F(TriggerWildModulesTest, OnTheTriggerWildFeatureEachVariantTurnsWildAndPb01SlashesTwice)
{
    addSymbolTemplates({"M1-TW", "TW-WD"});
    // Stop 2 shows indices 2, 1 and 0 from the bottom, so M1-TW fills the bottom and top rows with
    // a plain M2 between them, which must stay as it is.
    const std::string strip = addStrip({"M1-TW", "M2", "M1-TW", "F5", "M1", "M2", "F5", "F6"});
    buildPlainMachine({strip, strip});
    loadMarkerSounds({{"symbol_animation_TW", "marker_slash"}});
    const Ref<SceneObject> slash = SceneObject::create("Slash", game->transform());
    slash->setActive(false);
    const auto payBox = game->sceneObject()->addComponent<MultiplierPayBoxDisplayModule>();
    const auto module = addModule<Pb01FeatureReelTWMutateModule>([&](auto& tw) {
        tw.multiplierPayBoxModule = payBox;
        tw.twAnimObjTemplate = slash;
        tw.TW_EFFECT_ANIM_LENGTH = 0.4f;
        tw.TW_ANIM_STAGGER_TIME = 0.1f;
        tw.isPlayingAnimSoundOnReveal = false;
    });
    spinTo({{"reel_stops", List<int>{2, 2}}});
    game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"reevaluations": [{"feature_symbol": "TR"}]})"));
    ASSERT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    // The log of played sounds is emptied after the spin, so that only the slashes of the
    // presentation are counted.
    Sounds::instance().clearPlayed();
    run(module->executeOnReelsStoppedCallback());
    frames(2);
    for (int reel = 0; reel < 2; ++reel)
        EXPECT_EQ(shown(reel), (Names{"TW-WD", "M2", "TW-WD"}));
    EXPECT_EQ(timesPlayed("marker_slash"), 8) << "two slashes for each of the four effects";
}

} // namespace
} // namespace casino
