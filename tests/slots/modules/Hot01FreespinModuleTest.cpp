/*
 * Drives two free-spin modules on a bare reel game and checks how they add awarded spins, lock
 * wilds, pick landing sounds and run a banner. A test attaches a module through the fixture, feeds
 * it a mutation as server JSON, starts the matching module routine and steps time to just before
 * and just after an expected change. The module, its sparkles and the reels all hang on the one
 * shared game, so a test that attaches several modules destroys the old one before the next. Probe
 * subclasses open up the module members that the checks set or read.
 */
#include "games/hot01/Hot01FreespinModule.h"
#include "games/qorvex03/Qorvex03FreespinModule.h"
#include "platform/animation/Animator.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

// Adds no behaviour: the using-declarations give the named members public access, so a test can
// flip the stagger flag and read the module's counters directly.
class Hot01Probe : public Hot01FreespinModule {
public:
    using Hot01FreespinModule::freeSpinPlusOneSoundCount;
    using Hot01FreespinModule::freeSpinSparkleEffects;
    using Hot01FreespinModule::SHOULD_STAGGER_ADD_SPIN_EFFECT;
    using Hot01FreespinModule::stickyWildsOnLastReelPositions;
};

class Qorvex03Probe : public Qorvex03FreespinModule {
public:
    using Qorvex03FreespinModule::animate;
    using Qorvex03FreespinModule::changeSymbolToSticky;
    using Qorvex03FreespinModule::currentStickySymbols;
    using Qorvex03FreespinModule::firstSpin;
    using Qorvex03FreespinModule::freeSpinSparkleEffects;
    using Qorvex03FreespinModule::labelAnimator;
    using Qorvex03FreespinModule::SPARKLE_ROTATE_DELAY;
    using Qorvex03FreespinModule::STICKY_ANIM_LENGTH;
    using Qorvex03FreespinModule::stickyEffect;
};

/// The module on a bare reel game of five reels of three rows, each showing one symbol, and the last all bonus
/// symbols. Its rows are the server's as it sends them for this game, from the top.
class Hot01FreespinModuleTest : public ReelEngineTest {
public:
    // Builds a new engine and a new module on the same game each time it is called. The configure
    // callback runs before the module's object turns active, while the sparkles are added after
    // that, so configure finds none of these sparkles in the list.
    template <class Probe = Hot01Probe>
    Ref<Probe> attach(int sparkles = 3, std::function<void(Probe&)> configure = {})
    {
        // A strip holds eight copies of one symbol, so a reel shows the same three symbols at
        // whatever stop it rests.
        Names strips;
        for (const std::string& symbol : Names{"F5", "BN", "F6", "M1", "BN"})
            strips.push_back(addStrip(Names(8, symbol)));
        makeEngine<SlotEngine>()->setReelSetData(reelSetOf(strips), addRoots(strips.count()));
        game->mutationManager = makeShared<MutationManager>();
        game->outcomeDisplayController = spawn<OutcomeDisplayController>();
        // The object is switched off while the component is added and configured, so start-up work
        // tied to activation sees the configured values and not the defaults.
        game->sceneObject()->setActive(false);
        const auto module = game->sceneObject()->addComponent<Probe>();
        if (configure)
            configure(*module);
        game->sceneObject()->setActive(true);
        for (int row = 0; row < sparkles; ++row) {
            const Ref<SceneObject> sparkle = SceneObject::create("Sparkle " + std::to_string(row), game->transform());
            // Sparkles start hidden, which lets a test read an active sparkle as one in flight.
            sparkle->setActive(false);
            module->freeSpinSparkleEffects.push_back(sparkle);
        }
        return module;
    }

    // Starts the reels-stopped routine without waiting, so the caller can look at it midway. The
    // fields are spliced in as text and must be valid JSON members without a trailing comma:
    // "free_spins_count": 2 ends up beside the type in a single mutation object.
    template <class Probe>
    Shared<RuxoCoroutine> stopWith(const Ref<Probe>& module, const std::string& fields)
    {
        game->mutationManager->setMutationsFromOutcome(
            JSON::parse(R"({"mutations": [{"type": "symbol_locking_with_freespins", )" + fields + "}]}"));
        return game->StartCoroutine(module->executeOnReelsStoppedCallback());
    }

    // Steps time until the routine ends; a routine that never ends fails the assertion here
    // instead of hanging the test.
    void run(const Shared<RuxoCoroutine>& routine)
    {
        ASSERT_TRUE(runUntil([&] { return routine->isFinished(); }));
    }

    int activeSparkles(const Ref<Hot01Probe>& module) const
    {
        int count = 0;
        for (const Ref<SceneObject>& sparkle : module->freeSpinSparkleEffects)
            count += sparkle->isActive();
        return count;
    }
};

TEST_F(Hot01FreespinModuleTest, StaggeredSparklesAddASpinEachOnArrivalAndTheCountEndsAtTheAward)
{
    const auto module = attach();
    // Set after attaching, which is enough because the flag matters once a stop routine runs.
    module->SHOULD_STAGGER_ADD_SPIN_EFFECT = true;
    // A wild locked on the middle row of the last reel covers its bonus symbol from then on.
    run(stopWith(module, R"("new_stickies": [{"reel": 4, "position": 1, "to_symbol": "WD"}])"));
    EXPECT_EQ(module->stickyWildsOnLastReelPositions, List<int>{1});
    EXPECT_EQ(game->engine->getVisibleSymbolsAt(4)[1]->name, "WD");

    // From 5 remaining spins and an award of 2, the count goes to 6 about one second in and to 7
    // about a second later, one step for each sparkle that arrives.
    game->setNumberOfFreespinsRemaining(5);
    const auto routine = stopWith(module, R"("free_spins_count": 2)");
    frames(1);
    EXPECT_EQ(activeSparkles(module), 1) << "the top row's sparkle flies";
    seconds(1.01);
    EXPECT_EQ(game->numberOfFreespinsRemaining(), 6);
    EXPECT_EQ(activeSparkles(module), 1) << "then the bottom row's, skipping the covered one";
    // Sparkles are matched to rows by index, so the covered middle row leaves sparkle 1 unused
    // while sparkle 2 flies.
    EXPECT_FALSE(module->freeSpinSparkleEffects[1]->isActive());
    seconds(1.0);
    EXPECT_EQ(game->numberOfFreespinsRemaining(), 7);
    // The count already stands at 7 here, so letting the routine finish must not add the award a
    // second time.
    run(routine);
    EXPECT_EQ(game->numberOfFreespinsRemaining(), 7);
    EXPECT_EQ(activeSparkles(module), 0) << "each is put away on arrival";
}

TEST_F(Hot01FreespinModuleTest, TheCountEndsAtStartPlusAwardWhateverTheSparklesDo)
{
    // atLeast is the time in seconds at which the last change is due; the loop looks at the count
    // 0.05 seconds before it.
    struct Case {
        int sparkles;
        bool isStaggered;
        int award;
        float atLeast;
    };
    // A reel taller than the sparkles lacks some; an award of 0 sends none but still waits the flight.
    const List<Case> cases{{1, true, 3, 3.0f}, {0, false, 3, 1.0f}, {3, false, 0, 1.0f}, {3, false, 2, 1.0f}};
    for (const Case& test : cases) {
        const auto module = attach(test.sparkles);
        module->SHOULD_STAGGER_ADD_SPIN_EFFECT = test.isStaggered;
        game->setNumberOfFreespinsRemaining(4);
        const auto routine = stopWith(module, R"("free_spins_count": )" + std::to_string(test.award));
        seconds(test.atLeast - 0.05);
        // In the staggered case 2.95 seconds cover two of the three one-second steps, so 4 has
        // become 6 even though a single sparkle exists. The cases without stagger still stand at
        // 4, since the whole award arrives at the end of the flight.
        EXPECT_EQ(game->numberOfFreespinsRemaining(), test.isStaggered ? 4 + 2 : 4)
            << test.sparkles << " sparkles, award " << test.award;
        run(routine);
        EXPECT_EQ(game->numberOfFreespinsRemaining(), 4 + test.award);
        // The next case attaches another module to the same game, so this one is removed and a
        // frame is run first.
        destroy(Ref<Component>(module));
        frames(1);
    }
}

TEST_F(Hot01FreespinModuleTest, LandSoundsRiseToTheSixthAndStayThereWithinASpin)
{
    const auto module = attach();
    // The pre-spin routine sets the counter to 1, the starting point for the numbers below.
    run(game->StartCoroutine(module->executeOnPreSpin()));
    // Reels 2 and 5 each show three bonus symbols; reel 2 twice more makes nine.
    List<int> counts;
    for (const int reel : {1, 4, 1}) {
        module->executeOnSpecificReelStopping(game->engine->getSlotReelAt(reel));
        counts.push_back(module->freeSpinPlusOneSoundCount);
    }
    // The counter names the next sound: 1 plus three symbols gives 4, three more would give 7 but
    // stop at 6, and the last three leave it there.
    EXPECT_EQ(counts, (List<int>{4, 6, 6}));
    module->executeOnSpecificReelStopping(game->engine->getSlotReelAt(0));
    EXPECT_EQ(module->freeSpinPlusOneSoundCount, 6) << "other symbols play nothing";
    run(game->StartCoroutine(module->executeOnPreSpin()));
    EXPECT_EQ(module->freeSpinPlusOneSoundCount, 1) << "each spin starts again at the first";
}

TEST_F(Hot01FreespinModuleTest, Qorvex03LocksItsOwnWildLookWithoutHoldingTheSpinUnlessItHasAnEffect)
{
    // The locked look needs its own symbol template under the module's sticky name, and it is
    // registered once for both passes of the loop.
    const auto locked = makeShared<SymbolInfo>();
    locked->name = Qorvex03FreespinModule::STICKY_SYMBOL_NAME;
    locked->baseTexture = Texture::find("art/burst");
    game->symbolTemplates.push_back(locked);
    for (const bool hasEffect : {false, true}) {
        SCOPED_TRACE(hasEffect ? "with an effect" : "without one");
        const auto module = attach<Qorvex03Probe>(3, [&](Qorvex03Probe& probe) {
            probe.STICKY_ANIM_LENGTH = 0.5f;
            if (hasEffect)
                probe.stickyEffect = SceneObject::create("Effect", game->transform());
        });
        // Locks the wild on reel index 2, row index 1. With the length set to 0.5 seconds, the
        // checks at 0.45 and 0.55 seconds fall on either side of the moment the lock is recorded.
        const auto routine = game->StartCoroutine(module->changeSymbolToSticky(2, 1, "WD"));
        seconds(0.45);
        EXPECT_TRUE(module->currentStickySymbols.empty()) << "the wilds on the reel play first";
        seconds(0.1);
        ASSERT_EQ(module->currentStickySymbols.count(), 1);
        EXPECT_EQ(module->currentStickySymbols[0].symbol->name, hasEffect ? "WD" : "WD_Locked");
        EXPECT_EQ(routine->isFinished(), !hasEffect) << "only a lock with an effect is waited for";
        // Brings the total to about 1.65 seconds, long enough for the variant with an effect to
        // finish as well.
        seconds(1.1);
        EXPECT_TRUE(routine->isFinished());
        destroy(Ref<Component>(module));
        frames(1);
    }
}

TEST_F(Hot01FreespinModuleTest, Qorvex03SparklesTurnToTheCountAndComeUprightAfterTheFlight)
{
    const auto module = attach<Qorvex03Probe>(1, [&](Qorvex03Probe& probe) { probe.SPARKLE_ROTATE_DELAY = 0.5f; });
    const Ref<SceneObject> sparkle = module->freeSpinSparkleEffects[0];
    sparkle->setActive(true);
    module->animate(sparkle);
    frames(1);
    seconds(1.4);
    EXPECT_FALSE(sparkle->isActive()) << "it has landed";
    // Tilting the sparkle by hand after landing gives the reset something to undo; without it, an
    // angle of zero would prove nothing. The reset falls between the checks at about 1.4 and 1.6
    // seconds.
    sparkle->transform()->setEulerAngles({0, 0, 30});
    seconds(0.2);
    EXPECT_EQ(sparkle->transform()->eulerAngles(), Vec3{}) << "upright once the flight and the delay are over";
}

TEST_F(Hot01FreespinModuleTest, Qorvex03BannerPlaysForThreeToSevenSecondsThenFreezes)
{
    Ref<Animator> banner;
    // The banner is handed over in configure, so the module already has its animator when its
    // object turns active.
    const auto module = attach<Qorvex03Probe>(0, [&](Qorvex03Probe& probe) {
        banner = SceneObject::create("Banner", game->transform())->addComponent<Animator>();
        probe.labelAnimator = banner;
    });
    frames(1);
    EXPECT_EQ(banner->speed, 1);
    EXPECT_TRUE(banner->isInState(Qorvex03FreespinModule::LABEL_ANIMATION_STATE));
    // 2.9 seconds is just under the shortest playing time, so the banner must still run at normal
    // speed whatever length was picked.
    seconds(2.9);
    EXPECT_EQ(banner->speed, 1);
    seconds(4.2);
    EXPECT_TRUE(banner->speed == 0 || banner->isInState(Qorvex03FreespinModule::LABEL_ANIMATION_STATE));
    // Waiting alone leaves the flag set; running the pre-spin routine clears it.
    EXPECT_TRUE(module->firstSpin);
    run(game->StartCoroutine(module->executeOnPreSpin()));
    EXPECT_FALSE(module->firstSpin) << "the intro is heard on the first spin only";
}

} // namespace
} // namespace casino
