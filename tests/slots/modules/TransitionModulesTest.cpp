/*
 * Tests the modules that carry the game into a bonus and back: fades, a pan of the whole scene,
 * animated ways back, slide animations and hooks that wait a frame. Modules are configured in the
 * callback given to addModule, then their routines are started on the game object and followed by
 * frames, by seconds or until they finish. A started routine runs at once up to its first wait, so
 * some results are checked without letting a frame pass. State kept in a module between the way in
 * and the way back is the main concern, which is why several tests go through more than one round.
 */
#include "bonus/BonusGameManager.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/ReelGameWings.h"
#include "slots/modules/transitions/BonusGameFadeTransition.h"
#include "slots/modules/transitions/BonusGameSlideEntireGamesTransitionModule.h"
#include "slots/modules/transitions/GameTransitionAnimationModule.h"
#include "slots/modules/transitions/PlayAnimatiorOnSlideModule.h"
#include "slots/modules/transitions/SingleBonusGameAnimatedTransitionWithMultipleAnimationsBackToBase.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

// Makes inherited members public, so that a test can start the fade alone and reach the list of
// running fades.
class OpenFade : public BonusGameFadeTransition {
public:
    using BonusGameFadeTransition::fadeOutBackgrounds;
    using BonusGameFadeTransition::fades;
};

class OpenPan : public BonusGameSlideEntireGamesTransitionModule {
public:
    using BonusGameSlideEntireGamesTransitionModule::slideGames;
};

// The start step is emptied, so the test works with just the names and positions it sets itself.
class OpenWayBack : public SingleBonusGameAnimatedTransitionWithMultipleAnimationsBackToBase {
public:
    void onStart() override {}
};

class TransitionModulesTest : public MutationModuleTest {
public:
    /// An object drawn by a widget, whose alpha the fades set.
    Ref<SceneObject> drawn(const std::string& name, float alpha = 1)
    {
        const Ref<SceneObject> object = SceneObject::create(name, game->transform());
        object->addComponent<Sprite>()->setAlpha(alpha);
        return object;
    }

    // Expects an object made by drawn(): the widget is used without a check for null.
    static float alphaOf(const Ref<SceneObject>& object) { return object->component<Sprite>()->alpha(); }

    /// A background that is never shown, whose wings are a plain object, as the fade sees them.
    Ref<ReelGameBackground> backgroundWithWings()
    {
        const Ref<SceneObject> area = SceneObject::create("Reel Area", game->transform());
        // Switched off before the component is added, so the background never sits on an active
        // object.
        area->setActive(false);
        const Ref<ReelGameBackground> background = area->addComponent<ReelGameBackground>();
        background->wings = SceneObject::create("Wings", area->transform())->addComponent<ReelGameWings>();
        return background;
    }
};

TEST_F(TransitionModulesTest, TheFadeTakesTheListedObjectsToNothingOverItsTimeAndAfterTheBonusBackToFullyOpaque)
{
    buildReels(3);
    // Starts at 0.6 on purpose, so that a fade from the object's own alpha and one from 1 give
    // different numbers.
    const Ref<SceneObject> lantern = drawn("Lantern", 0.6f);
    const Ref<SceneObject> gone = drawn("Gone");
    const Ref<SceneObject> goneAtOnce = drawn("Gone At Once");
    const auto fade = addModule<OpenFade>([&](OpenFade& module) {
        module.FADE_TIME = 0.5f;
        module.objectsToFade = {lantern, nullptr};
        module.objectsToDeactivate = {gone};
        module.objectsToDeactivateImmediately = {goneAtOnce, nullptr};
    });
    frames(1);
    // The null entry counts too: the number is the length of the list, not the number of usable
    // objects.
    EXPECT_EQ(fade->startingObjectsToFadeCount, 2);

    const Shared<RuxoCoroutine> fading = game->StartCoroutine(fade->fadeOutBackgrounds());
    frames(1);
    EXPECT_FALSE(goneAtOnce->isActive());
    seconds(0.25);
    // Half of the 0.5 seconds has passed, so a fade from 1 stands near 0.5, while one from 0.6
    // would stand near 0.3, outside the tolerance. The tolerance covers the extra frame and the
    // uneven step.
    EXPECT_NEAR(alphaOf(lantern), 0.5f, 0.1f) << "from 1, not from its own alpha";
    EXPECT_TRUE(gone->isActive()) << "it goes when the fade has ended";
    ASSERT_TRUE(runUntil([&] { return fading->isFinished(); }));
    EXPECT_EQ(alphaOf(lantern), 0);
    EXPECT_FALSE(gone->isActive());

    // The return undoes three things: the fade and both kinds of deactivation. Null entries in the
    // lists must not stop it on the way.
    const Shared<RuxoCoroutine> back = game->StartCoroutine(fade->executeOnBonusGameEnded());
    ASSERT_TRUE(runUntil([&] { return back->isFinished(); }));
    EXPECT_EQ(alphaOf(lantern), 1) << "a partly transparent object comes back fully opaque";
    EXPECT_TRUE(gone->isActive());
    EXPECT_TRUE(goneAtOnce->isActive());
}

TEST_F(TransitionModulesTest, EachFadeAddsTheWingsAndTheReturnLeavesOnlyTheTemplatesEntries)
{
    buildReels(3);
    const Ref<ReelGameBackground> background = backgroundWithWings();
    const Ref<SceneObject> lantern = drawn("Lantern");
    const auto fade = addModule<OpenFade>([&](OpenFade& module) {
        module.objectsToFade = {lantern};
        module.shouldFadeWings = true;
        module.background = background;
    });
    frames(1);
    // The second round shows that entries do not pile up: one lantern plus the wings makes 2
    // again, where a list that was never cut back would hold 3.
    for (int bonus = 0; bonus < 2; ++bonus) {
        SCOPED_TRACE(bonus);
        // FADE_TIME 0: every faded object is at 0 in the same step, without a frame of fading.
        const Shared<RuxoCoroutine> fading = game->StartCoroutine(fade->fadeOutBackgrounds());
        EXPECT_TRUE(fading->isFinished());
        EXPECT_EQ(fade->objectsToFade.count(), 2);
        EXPECT_EQ(fade->objectsToFade.back(), background->wings->sceneObject());
        EXPECT_EQ(alphaOf(lantern), 0);
        // The base game's own return would size the wings, which this background cannot.
        fade->background = nullptr;
        const Shared<RuxoCoroutine> back = game->StartCoroutine(fade->executeOnBonusGameEnded());
        ASSERT_TRUE(runUntil([&] { return back->isFinished(); }));
        // The wings were added at the back, so cutting the list to its starting length removes
        // them and keeps the configured lantern.
        EXPECT_EQ(fade->objectsToFade, (List<Ref<SceneObject>>{lantern}));
        // Put back for the next round, whose fade needs the background to find the wings.
        fade->background = background;
    }
}

TEST_F(TransitionModulesTest, AnAnimationListHoldsTheFadeBackUntilItHasPlayed)
{
    buildReels(3);
    const Ref<SceneObject> lantern = drawn("Lantern");
    const Ref<Animator> moon = SceneObject::create("Moon", game->transform())->addComponent<Animator>();
    const auto fade = addModule<OpenFade>([&](OpenFade& module) {
        module.FADE_TIME = 0.2f;
        module.objectsToFade = {lantern};
        // The entry blocks for its override of 1 second, so at 0.8 seconds the lantern must still
        // be untouched. After that the fade needs another 0.2 seconds.
        module.objectsToAnimate.animInfoList.push_back(
            {.targetAnimator = moon, .ANIMATION_NAME = "rise", .isBlockingModule = true, .durationOverride = 1});
    });
    frames(1);
    const Shared<RuxoCoroutine> fading = game->StartCoroutine(fade->fadeOutBackgrounds());
    seconds(0.8);
    EXPECT_EQ(alphaOf(lantern), 1);
    ASSERT_TRUE(runUntil([&] { return fading->isFinished(); }));
    EXPECT_EQ(alphaOf(lantern), 0);
}

TEST_F(TransitionModulesTest, AFadeStillHeldBackWhenTheBonusEndsDoesNotFadeTheBaseGameAgain)
{
    buildReels(3);
    const Ref<SceneObject> lantern = drawn("Lantern");
    const Ref<Animator> moon = SceneObject::create("Moon", game->transform())->addComponent<Animator>();
    const auto fade = addModule<OpenFade>([&](OpenFade& module) {
        module.FADE_TIME = 0.5f;
        module.objectsToFade = {lantern};
        // Blocks for 3 seconds, so the fade has not begun when the bonus ends after 1 second. Left
        // alone it would run from second 3 to second 3.5.
        module.objectsToAnimate.animInfoList.push_back(
            {.targetAnimator = moon, .ANIMATION_NAME = "rise", .isBlockingModule = true, .durationOverride = 3});
    });
    frames(1);
    // The way in keeps the fade that it starts, as doTransition() does.
    fade->fades.push_back(game->StartCoroutine(fade->fadeOutBackgrounds()));
    seconds(1);
    const Shared<RuxoCoroutine> back = game->StartCoroutine(fade->executeOnBonusGameEnded());
    ASSERT_TRUE(runUntil([&] { return back->isFinished(); }));
    // At least 4 seconds have now passed since the way in began, well beyond the moment when the
    // old fade would have reached 0. An alpha of 1 therefore means that it never ran.
    seconds(3);
    EXPECT_EQ(alphaOf(lantern), 1);
}

TEST_F(TransitionModulesTest, WithoutSymbolFadingTheReturnTouchesNoneOfTheListedObjects)
{
    buildReels(3);
    const Ref<SceneObject> lantern = drawn("Lantern", 0.3f);
    const Ref<SceneObject> gone = drawn("Gone");
    // Hidden by the test and not by a fade, so a return that ignored the switch would show it
    // again.
    gone->setActive(false);
    const auto fade = addModule<OpenFade>([&](OpenFade& module) {
        // With this off, the return must neither raise the lantern to 1 nor show the hidden
        // object, although both are listed.
        module.shouldFadeSymbols = false;
        module.objectsToFade = {lantern};
        module.objectsToDeactivate = {gone};
    });
    frames(1);
    const Shared<RuxoCoroutine> back = game->StartCoroutine(fade->executeOnBonusGameEnded());
    ASSERT_TRUE(runUntil([&] { return back->isFinished(); }));
    EXPECT_FLOAT_EQ(alphaOf(lantern), 0.3f);
    EXPECT_FALSE(gone->isActive());
}

TEST_F(TransitionModulesTest, ThePanMovesEachObjectFromItsOwnXToItsDistanceAndTheReturnPutsItBack)
{
    buildReels(3);
    const Ref<SceneObject> reels = SceneObject::create("Reels", game->transform());
    reels->transform()->setPosition({2, 1, 0});
    const Ref<SceneObject> sky = SceneObject::create("Sky", game->transform());
    const Ref<SceneObject> unlisted = SceneObject::create("Title", game->transform());
    unlisted->transform()->setPosition({3, 0, 0});
    // The three lists are matched by index, and the distances are one short on purpose. Starting
    // positions are written out here, since the test calls slideGames() before any frame has
    // passed.
    const auto pan = addModule<OpenPan>([&](OpenPan& module) {
        module.baseSceneObjectsToSlide = {reels, sky, unlisted};
        module.cameraPanDistance = {-10, -6};
        module.startingPositions = {{2, 1, 0}, {0, 0, 0}, {3, 0, 0}};
    });
    pan->slideGames(0);
    EXPECT_EQ(reels->transform()->position(), (Vec3{2, 1, 0})) << "it starts where it stands";
    pan->slideGames(0.5f);
    // The distance is the x to arrive at, not an offset: halfway from 2 to -10 is 2 - 12 * 0.5 =
    // -4, whereas an offset would give -3. The sky starts at 0, where both readings give -3, so
    // only the reels tell them apart.
    EXPECT_FLOAT_EQ(reels->transform()->position().x, -4);
    EXPECT_FLOAT_EQ(reels->transform()->position().y, 1);
    EXPECT_FLOAT_EQ(sky->transform()->position().x, -3);
    pan->slideGames(1);
    EXPECT_FLOAT_EQ(reels->transform()->position().x, -10);
    EXPECT_FLOAT_EQ(unlisted->transform()->position().x, 3) << "an object without a distance stays";

    // Moved by hand, because the pan left it in place and a return that skipped it would otherwise
    // go unnoticed.
    unlisted->transform()->setPosition({7, 0, 0});
    // Positions are compared without a frame in between, so the return must restore them before
    // its first wait. That includes the object without a distance.
    const Shared<RuxoCoroutine> back = game->StartCoroutine(pan->executeOnBonusGameEnded());
    EXPECT_EQ(reels->transform()->position(), (Vec3{2, 1, 0}));
    EXPECT_EQ(sky->transform()->position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(unlisted->transform()->position(), (Vec3{3, 0, 0}));
}

TEST_F(TransitionModulesTest, TheWayBackToTheBaseGameIsChosenByTheKindOfBonusThatEnded)
{
    buildReels(3);
    // The transition is not handed this manager; the test steers it only through the manager's
    // current game type.
    const Ref<BonusGameManager> manager = spawn<BonusGameManager>();
    const auto transition = addModule<OpenWayBack>([](OpenWayBack& module) {
        module.backToBaseFromFreespins = "home_from_spins";
        module.backToBaseFromPickem = "home_from_picks";
        module.backToBaseFromFreespinsStartingPosition = {1, 0, 0};
        module.backToBaseFromPickemStartingPosition = {0, 2, 0};
        module.backToBaseGameAnimName = "own";
    });
    struct Case {
        const char* kind;
        const char* animation;
        Vec3 start;
    };
    // A portal or scatter bonus keeps whatever the way back before it used.
    for (const Case& test : List<Case>{{"portal", "own", {}}, {"gifting", "home_from_spins", {1, 0, 0}},
             {"scatter", "home_from_spins", {1, 0, 0}}, {"challenge", "home_from_picks", {0, 2, 0}}}) {
        SCOPED_TRACE(test.kind);
        manager->currentGameType = test.kind;
        const Shared<RuxoCoroutine> way = game->StartCoroutine(transition->playTransitionBackToBaseGameAnimation());
        ASSERT_TRUE(runUntil([&] { return way->isFinished(); }));
        EXPECT_EQ(transition->backToBaseGameAnimName, test.animation);
        EXPECT_EQ(transition->transitionBackStartingPosition, test.start);
    }
}

TEST_F(TransitionModulesTest, EachSlidePlaysTheStartStateAndThenTheStopStateWithoutHoldingTheEngine)
{
    buildReels(3);
    const Ref<Animator> animator = SceneObject::create("Rails", game->transform())->addComponent<Animator>();
    const auto module = addModule<PlayAnimatiorOnSlideModule>([&](PlayAnimatiorOnSlideModule& slide) {
        slide.slideAnimator = animator;
        slide.SLIDE_START_ANIMATION_NAME = "rattle";
        slide.SLIDE_STOP_ANIMATION_NAME = "settle";
    });
    // Run twice, so that the start state must also play again from the stop state of the slide
    // before.
    for (int slide = 0; slide < 2; ++slide) {
        ASSERT_TRUE(module->needsToExecuteOnReelsSlidingCallback());
        // The routine has to be finished as soon as it is started; if it waited for the animation,
        // the engine would be held up. The frame after it gives the animator time to enter the
        // state.
        EXPECT_TRUE(game->StartCoroutine(module->executeOnReelsSlidingCallback())->isFinished());
        frames(1);
        EXPECT_TRUE(animator->isInState("rattle"));
        ASSERT_TRUE(module->needsToExecuteOnReelsSlidingEnded());
        EXPECT_TRUE(game->StartCoroutine(module->executeOnReelsSlidingEnded())->isFinished());
        frames(1);
        EXPECT_TRUE(animator->isInState("settle"));
    }
}

TEST_F(TransitionModulesTest, TheTransitionAnimationModuleLetsAFramePassAtEachBonusHandOver)
{
    buildReels(3);
    const auto module = addModule<GameTransitionAnimationModule>([](auto&) {});
    ASSERT_TRUE(module->needsToExecuteAfterLoadingScreenHidden());
    EXPECT_TRUE(game->StartCoroutine(module->executeAfterLoadingScreenHidden())->isFinished());
    // Both hooks have the same signature, so one loop can call them through member pointers. Each
    // must still be running right after its start and be done one frame later, unlike the loading
    // screen hook above, which ends at once.
    for (const auto hook : {&GameTransitionAnimationModule::executeOnBonusGameCreatedSync,
             &GameTransitionAnimationModule::executeOnBonusGameEndedSync}) {
        const Shared<RuxoCoroutine> routine = game->StartCoroutine(((*module).*hook)());
        EXPECT_FALSE(routine->isFinished());
        frames(1);
        EXPECT_TRUE(routine->isFinished());
    }
    EXPECT_TRUE(module->needsToExecuteOnBonusGameCreatedSync());
    EXPECT_TRUE(module->needsToExecuteOnBonusGameEndedSync());
}

} // namespace
} // namespace casino
