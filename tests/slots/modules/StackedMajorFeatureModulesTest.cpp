/*
 * Drives the stacked-symbol features through their callbacks on a five-reel machine, without
 * really spinning it. build fixes what the reels show, attach adds a feature with its two
 * overlays, and land runs the stop step of a single reel. Landing the first reel raises the
 * anticipation flag and shows the left overlay; landing the fifth after it raises the play flag
 * and shows the right one. The later callbacks then read those flags, so a test has to land reel 0
 * before reel 4 and both before it runs the feature.
 */
#include "platform/animation/Animator.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/modules/stacked/StackedMajorLinkedReelsRespinFeatureModule.h"
#include "slots/modules/stacked/StackedMajorMutatingWildFeatureModule.h"
#include "slots/modules/stacked/StackedMajorStickySymbolFeatureModule.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

// Makes the inherited members public for whichever feature module is given, so one template serves
// the linked, mutating and sticky kinds. The two probes below add the members that only their own
// module has.
template <typename Module>
class Probe : public Module {
public:
    using Module::featureReels;
    using Module::largeSymbolLeft;
    using Module::largeSymbolRight;
    using Module::needsToAnticipateFeature;
    using Module::needsToPlayFeature;
    using Module::TRIGGER_SYMBOL;
};

class MutatingProbe : public Probe<StackedMajorMutatingWildFeatureModule> {
public:
    using StackedMajorMutatingWildFeatureModule::MUTATING_SYMBOL_NAME;
    using StackedMajorMutatingWildFeatureModule::POPULATE_ANIMATION_LENGTH;
    using StackedMajorMutatingWildFeatureModule::TIME_BETWEEN_MUTATE_EFFECTS;
};

class StickyProbe : public Probe<StackedMajorStickySymbolFeatureModule> {
public:
    using StackedMajorStickySymbolFeatureModule::activeStickyEffects;
    using StackedMajorStickySymbolFeatureModule::loopingAnimators;
};

/// Five reels of three rows on a bare base game: the first and last show only M1, the middle ones F5, F6, M2.
class StackedMajorFeatureModulesTest : public ReelEngineTest {
public:
    // With the default strip the fifth reel is covered in M1 like the first, which lets an M1
    // feature trigger. Another strip leaves the fifth reel uncovered.
    void build(const Names& lastReel = Names(8, "M1"))
    {
        // The tall symbol is registered before the machine is built. The features put M1-4A on the
        // outer reels when they end, and the tests look for that name.
        const auto tall = makeShared<SymbolInfo>();
        tall->name = "M1-4A";
        tall->baseTexture = Texture::find("art/panel");
        game->symbolTemplates.push_back(tall);
        buildPlainMachine({addStrip(Names(8, "M1")), addStrip(Names{"F5", "F6", "M2", "F5", "F6", "M2"}),
            addStrip(Names{"F6", "M2", "F5", "F6", "M2", "F5"}), addStrip(Names{"M2", "F5", "F6", "M2", "F5", "F6"}),
            addStrip(lastReel)});
        game->mutationManager = makeShared<MutationManager>();
        game->outcomeDisplayController = spawn<OutcomeDisplayController>();
        spinTo({{"reel_stops", List<int>{0, 0, 0, 0, 0}}});
    }

    /// A feature for one trigger symbol with its two overlays, checking the first and fifth reels.
    template <typename Module>
    Ref<Module> attach(const std::string& trigger)
    {
        const Ref<Module> module = game->sceneObject()->addComponent<Module>();
        module->TRIGGER_SYMBOL = trigger;
        // These reel numbers count from 1, while land takes an index from 0: 1 and 5 here are
        // land(module, 0) and land(module, 4).
        module->featureReels = {1, 5};
        // Both overlays start inactive, so finding one active later proves that the module
        // switched it on.
        module->largeSymbolLeft =
            spawnJson(R"({"active": false, "components": {"Animator": {}}})")->component<Animator>();
        module->largeSymbolRight =
            spawnJson(R"({"active": false, "components": {"Animator": {}}})")->component<Animator>();
        return module;
    }

    template <typename Module>
    void land(const Ref<Module>& module, int reelIndex)
    {
        // The reel already shows its symbols from build, so this runs just the module's reaction
        // to the stop.
        run(module->executeOnSpecificReelStop(game->engine->getReelArray()[reelIndex]));
    }

    void run(Routine routine)
    {
        // The assertion below leaves only this helper when the routine does not finish in time;
        // the calling test goes on and records its own failures.
        const auto running = game->StartCoroutine(std::move(routine));
        ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
    }
};

TEST_F(StackedMajorFeatureModulesTest, TheFirstReelCoveredAnticipatesAndTheFifthTooTriggers)
{
    build();
    const auto eagle = attach<Probe<StackedMajorLinkedReelsRespinFeatureModule>>("M1");
    const auto bear = attach<Probe<StackedMajorMutatingWildFeatureModule>>("M2");
    frames(1);

    // BN is the name given while no feature has raised its anticipation flag.
    EXPECT_EQ(eagle->getFeatureAnticipationNameFromModule(), "BN") << "nothing anticipated yet";
    land(eagle, 0);
    land(bear, 0);
    EXPECT_TRUE(eagle->needsToAnticipateFeature);
    EXPECT_TRUE(eagle->largeSymbolLeft->sceneObject()->isActiveSelf());
    EXPECT_FALSE(bear->needsToAnticipateFeature) << "the first reel shows no M2";
    EXPECT_EQ(eagle->getFeatureAnticipationNameFromModule(), "M1");
    // The M2 feature answers with the other module's trigger symbol, so the name does not depend
    // on which attached module is asked.
    EXPECT_EQ(bear->getFeatureAnticipationNameFromModule(), "M1") << "the others anticipate the same feature";

    land(eagle, 4);
    EXPECT_TRUE(eagle->needsToPlayFeature);
    EXPECT_TRUE(eagle->largeSymbolRight->sceneObject()->isActiveSelf());

    // Before the next spin the overlays go.
    eagle->executeOnPreSpinNoCoroutine();
    EXPECT_FALSE(eagle->largeSymbolLeft->sceneObject()->isActiveSelf());
    EXPECT_FALSE(eagle->largeSymbolRight->sceneObject()->isActiveSelf());
}

TEST_F(StackedMajorFeatureModulesTest, OnlyTheFifthReelOrAReelOfARespinTriggersNothing)
{
    // The fifth reel shows F5 and the first has not landed, so neither half of the trigger is met.
    build(Names(8, "F5"));
    const auto eagle = attach<Probe<StackedMajorLinkedReelsRespinFeatureModule>>("M1");
    land(eagle, 4);
    EXPECT_FALSE(eagle->needsToPlayFeature);
    EXPECT_FALSE(eagle->largeSymbolRight->sceneObject()->isActiveSelf());

    // An empty outcome is enough to make this count as a respin. The first reel still shows M1
    // throughout, which would anticipate on an ordinary spin.
    game->_currentReevaluationSpin = outcomeOf({});
    land(eagle, 0);
    EXPECT_FALSE(eagle->needsToAnticipateFeature) << "respins never check the landing";
}

TEST_F(StackedMajorFeatureModulesTest, ALinkedTriggerWithoutRespinsEndsAfterItsWins)
{
    build();
    const auto wolf = attach<Probe<StackedMajorLinkedReelsRespinFeatureModule>>("M1");
    land(wolf, 0);
    land(wolf, 4);
    // The feature is expected to end after this one callback because no respins remain, so that is
    // checked first.
    ASSERT_FALSE(game->hasReevaluationSpinsRemaining());
    run(wolf->executeAfterPaylinesCallback(true));
    EXPECT_FALSE(wolf->needsToPlayFeature) << "else the next spin would start the feature again";
    EXPECT_FALSE(wolf->largeSymbolLeft->sceneObject()->isActiveSelf());
    EXPECT_EQ(shown(0)[0], "M1-4A");
    EXPECT_EQ(shown(4)[0], "M1-4A");
}

TEST_F(StackedMajorFeatureModulesTest, EveryMarkedCellIsWildBeforeTheMutatingWildsEnd)
{
    build();
    const auto bear = attach<MutatingProbe>("M1");
    bear->MUTATING_SYMBOL_NAME = "WD";
    bear->TIME_BETWEEN_MUTATE_EFFECTS = 0.1f;
    bear->POPULATE_ANIMATION_LENGTH = 0.5f;
    game->mutationManager->setMutationsFromOutcome(JSON::parse(
        R"({"mutations": [{"type": "trigger_replace_multi", "reel_1_position_0": "WD", "reel_3_position_2": "WD"}]})"));
    land(bear, 0);
    land(bear, 4);
    run(bear->executeOnReelsStoppedCallback());

    // Rows of the mutation count from the bottom.
    EXPECT_EQ(shown(1)[2], "WD");
    // The mutation counts positions from the bottom and shown counts from the top. With three
    // rows, position 0 is row 2 and position 2 is row 0.
    EXPECT_EQ(shown(3)[0], "WD");
    EXPECT_FALSE(bear->needsToPlayFeature);
    EXPECT_FALSE(bear->needsToAnticipateFeature);
    EXPECT_EQ(shown(0)[0], "M1-4A");
}

TEST_F(StackedMajorFeatureModulesTest, StickiesKeepAnimatingUntilTheLastRespinEnds)
{
    build();
    const auto eagle = attach<StickyProbe>("M1");
    land(eagle, 0);
    land(eagle, 4);
    run(eagle->executeOnReelsStoppedCallback());
    EXPECT_TRUE(eagle->needsToPlayFeature) << "the respins are still to come";

    // The middle cell of the third reel turns into WD, and the looping flag goes up with it. Both
    // are checked before the last respin clears the flag.
    run(eagle->executeOnChangeSymbolToSticky(game->engine->getVisibleSymbolsAt(2)[1], "WD"));
    EXPECT_EQ(shown(2)[1], "WD");
    EXPECT_TRUE(eagle->loopingAnimators);

    ASSERT_FALSE(game->hasReevaluationSpinsRemaining());
    // With no respins remaining, this stop counts as the last one, so the feature ends here and
    // drops its looping effects.
    run(eagle->executeOnReevaluationReelsStoppedCallback());
    EXPECT_FALSE(eagle->needsToPlayFeature);
    EXPECT_FALSE(eagle->loopingAnimators);
    EXPECT_TRUE(eagle->activeStickyEffects.empty());
    EXPECT_EQ(shown(0)[0], "M1-4A");
    EXPECT_EQ(shown(4)[0], "M1-4A");
}

} // namespace
} // namespace casino
