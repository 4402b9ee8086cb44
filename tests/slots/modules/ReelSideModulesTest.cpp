/*
 * Checks presentation modules by what they decide and how long they wait, on a bare reel game with
 * nothing else to slow them. Probe classes open up the members that the tests set or read, and
 * timed() runs a module's routine on the game and measures it with the test clock. Several modules
 * keep state between calls, so the order of the calls within a test is part of what is checked.
 */
#include "games/gen25/Gen25SlotModule.h"
#include "games/rnx01/RNX01SlotModule.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "slots/modules/ambient/AmbientMultipleAnimationsEffectModule.h"
#include "slots/modules/animation/BaseGamePreSpinAnimationModule.h"
#include "tests/slots/engine/ReelEngineTest.h"
#include "tests/slots/modules/LightingProbe.h"

namespace casino {
namespace {

// The using-declarations make the inherited settings public, so a test can fill them in directly;
// the behaviour is the base class's own.
class IntroProbe : public BaseGamePreSpinAnimationModule {
public:
    using BaseGamePreSpinAnimationModule::objectsToActivateBeforeAnimation;
    using BaseGamePreSpinAnimationModule::objectsToDestroyAfterAnimation;
    using BaseGamePreSpinAnimationModule::reelAnimator;
    using BaseGamePreSpinAnimationModule::reelsAnimName;
};

class BirdProbe : public AmbientMultipleAnimationsEffectModule {
public:
    using AmbientMultipleAnimationsEffectModule::ambientAnimations;
    using AmbientMultipleAnimationsEffectModule::ambientEffect;
};

class VoiceOverProbe : public Gen25SlotModule {
public:
    using Gen25SlotModule::bonusActivateVOFinished;
    using Gen25SlotModule::holdUntilVOFinished;
};

/// The reel-side presentation modules on bare reel games, where what they decide can be read off exactly.
class ReelSideModulesTest : public ReelEngineTest {
public:
    // Adds the strip once and uses it for all the reels. The parentheses matter: they ask for
    // count copies of one strip name.
    void buildReels(int count) { buildPlainMachine(Names(count, addStrip({"M1", "F5", "F6", "M2"}))); }

    /// Runs the routine as the reel game does, and gives the seconds that it took.
    double timed(Routine routine)
    {
        // Also expects the routine to finish, so a caller that ignores the returned time still
        // checks that the routine does not hang.
        const double start = clock.elapsedSeconds();
        const Shared<RuxoCoroutine> running = game->StartCoroutine(std::move(routine));
        EXPECT_TRUE(runUntil([&] { return running->isFinished(); }));
        return clock.elapsedSeconds() - start;
    }
};

TEST_F(ReelSideModulesTest, TheIntroWaitsOnceWithoutAnAnimationAndTwiceWithOne)
{
    buildReels(3);
    struct Case {
        bool withAnimation;
        bool withCleanUp;
        // Bare, it is 1 s before and 1 s after the objects, so 2. An animation adds its 0.5 s
        // state and another wait of 1 s, so 3.5. The clean-up adds 1 s to the bare 2, so 3.
        double seconds;
    };
    // Waits of 1 s before, 1 s after the animation and the objects, and 1 s before the clean-up; the state is 0.5 s.
    for (const Case& c : List<Case>{{false, false, 2}, {true, false, 3.5}, {false, true, 3}}) {
        const auto module = game->sceneObject()->addComponent<IntroProbe>();
        const Ref<SceneObject> curtain = SceneObject::create("Curtain", game->transform());
        curtain->setActive(false);
        module->objectsToActivateBeforeAnimation = {curtain};
        if (c.withAnimation) {
            // The animator sits on the curtain, which starts inactive and is in the list of
            // objects to activate.
            module->reelAnimator = curtain->addComponent<Animator>();
            module->reelsAnimName = "open";
        }
        if (c.withCleanUp)
            module->objectsToDestroyAfterAnimation = {curtain};
        EXPECT_NEAR(timed(module->executeAfterLoadingScreenHidden()), c.seconds, 0.1) << c.withAnimation;
        // Gives the destruction a frame to take effect; after that the reference to the curtain
        // turns false.
        frames(1);
        EXPECT_EQ(static_cast<bool>(curtain), !c.withCleanUp);
        // The cases share one game object, so the module is removed before the next case adds its
        // own.
        destroy(module);
        frames(1);
    }
}

TEST_F(ReelSideModulesTest, AnEmptyListOfAmbientStatesPlaysNothing)
{
    buildReels(3);
    const auto module = game->sceneObject()->addComponent<BirdProbe>();
    module->ambientEffect = SceneObject::create("Bird", game->transform())->addComponent<Animator>();
    EXPECT_NEAR(timed(module->animationCallback()), 0, 0.05);
    // An untouched animator serves as the yardstick: the same state name means that nothing was
    // asked to play.
    EXPECT_EQ(module->ambientEffect->currentState(0).name(), Animator().currentState(0).name());

    // With a single name in the list the draw has only one result.
    module->ambientAnimations = {"hop"};
    EXPECT_GT(timed(module->animationCallback()), 0.3) << "the drawn state is waited for";
}

TEST_F(ReelSideModulesTest, ACabinetOfTwoReelsShowsNoColouredLighting)
{
    buildReels(2);
    const auto module = game->sceneObject()->addComponent<LightingProbe>();
    module->defaultLighting = SceneObject::create("Default", game->transform());
    module->anticipationLighting = SceneObject::create("Anticipation", game->transform());
    module->coloredLighting = SceneObject::create("Colored", game->transform());
    timed(module->executeOnSlotGameStarted(nullptr));
    // Set by hand to ask for the coloured lighting, so that only the number of reels can keep it
    // off.
    module->hasAllM1s = true;
    module->updateMachine();
    EXPECT_FALSE(module->coloredLighting->isActive());
    EXPECT_TRUE(module->defaultLighting->isActive());
    // The flash of the wins reads each reel's second row, which it skips here rather than reading past the reels.
    module->executeOnPaylinesCallback(true, nullptr);
    timed(module->executeOnReelsStoppedCallback());
    EXPECT_FALSE(module->coloredLighting->isActive());
}

TEST_F(ReelSideModulesTest, TheDoublingFanfareNeedsTheWildNamedForTheLandedReelsNumber)
{
    buildReels(3);
    const auto module = game->sceneObject()->addComponent<RNX01SlotModule>();
    struct Case {
        // Keyed by the reel's number from 1, while stoppedReel counts from 0. Reel 2 is found
        // under key 3, yet its wild is "W2". The name must match in full, so "W22" does not count.
        AnticipationSymbols symbols;
        int stoppedReel;
        bool plays;
    };
    for (const Case& c : List<Case>{{{{3, "W2"}}, 2, true}, {{{3, "W2"}}, 1, false}, {{{3, "W3"}}, 2, false},
             {{{3, "W22"}}, 2, false}, {{}, 2, false}}) {
        EXPECT_EQ(
            module->needsToExecuteOnPlayAnticipationSound(c.stoppedReel, c.symbols, 1, true, false, false, 0), c.plays)
            << c.stoppedReel;
    }
}

TEST_F(ReelSideModulesTest, TheVoiceOverHoldsTheStopOnlyWhenTheLatestLandingWasABonusHit)
{
    buildReels(3);
    const auto module = game->sceneObject()->addComponent<VoiceOverProbe>();
    module->holdUntilVOFinished = true;
    // Starts a new spin with no landing noted, so there is nothing to hold the stop for even with
    // holdUntilVOFinished set.
    module->executeOnPreSpinNoCoroutine();
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback());

    // The question has a side effect: it notes whether this landing was a bonus hit, and the
    // answer at the stop depends on it.
    EXPECT_TRUE(module->needsToExecuteOnPlayAnticipationSound(0, {}, 1, true, false, false, 0));
    // Stands in for a voice-over that is still playing.
    module->bonusActivateVOFinished = false;
    EXPECT_TRUE(module->needsToExecuteOnReelsStoppedCallback());
    EXPECT_FALSE(module->needsToExecuteOnPlayAnticipationSound(1, {}, 1, false, false, false, 0));
    EXPECT_FALSE(module->needsToExecuteOnReelsStoppedCallback()) << "a later landing without a bonus hit";

    // Held, it waits frame by frame for the voice-over's end.
    module->needsToExecuteOnPlayAnticipationSound(2, {}, 2, true, false, false, 0);
    const Shared<RuxoCoroutine> hold = game->StartCoroutine(module->executeOnReelsStoppedCallback());
    // Two seconds without an end show that the hold depends on the flag and not on a short wait of
    // its own.
    seconds(2);
    EXPECT_FALSE(hold->isFinished());
    module->bonusActivateVOFinished = true;
    frames(2);
    EXPECT_TRUE(hold->isFinished());
}

} // namespace
} // namespace casino
