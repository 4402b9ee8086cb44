/*
 * Checks by the clock how free spins are awarded and introduced. `host()` builds a plain machine
 * and puts the module on a free-spin game that shares its reels, with 4 spins left. The tests
 * start a coroutine on that game, let short stretches of time pass, and look just before and just
 * after each expected change. The times add up within a test, so altering one wait shifts the
 * checks that follow it.
 */
#include "bonus/BonusSpinPanel.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotGameData.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/modules/awards/AnimatedGrantFreespinsModule.h"
#include "slots/modules/awards/Plimsett01GrantFreespinsModule.h"
#include "slots/modules/awards/Rez01FreespinsIntroTweenModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

namespace casino {
namespace {

/// A free-spin game that is the running one, without the set-up of a real run.
class BareFreeSpins : public FreeSpinGame {
protected:
    void onCreate() override { FreeSpinGame::onCreate(); }
    void update() override {}
};

// The using-declaration makes the count public, so a test can set the size of the award directly
// instead of sending an outcome.
template <typename Module>
class GrantProbe : public Module {
public:
    using Module::numberOfFreeSpins;
};

/// The free-spin award and start modules on a bare free-spin game over plain reels.
class FreeSpinAwardModulesTest : public MutationModuleTest {
public:
    // Attaches the module while its object is inactive, lets `setUp` fill the fields, and only
    // then activates it. Activated earlier, the module could start up with its fields still unset.
    template <typename Module>
    Ref<Module> host(const Names& firstReel, const std::function<void(Module&)>& setUp)
    {
        // BN1 is added before the strips that may hold it are built into reels.
        addSymbolTemplates({"BN1"});
        const std::string plain = addStrip({"M1", "M2", "F5", "F6", "M1", "M2", "F5", "F6"});
        buildPlainMachine({addStrip(firstReel), plain, plain});
        const Ref<BonusSpinPanel> panel = spawn<BonusSpinPanel>();
        panel->spinCountLabel = spawn<RichText>();
        panel->spinsRemainingLabel = spawn<RichText>();
        // A place away from the origin, so that a test can tell when something has been moved to
        // the counter.
        panel->spinsRemainingLabel->transform()->setPosition({3, -4, 0});
        // A bare game has no data of its own, which the free spins look up as they are made.
        allowError("Unable to find SlotGameData for game ");
        freeSpins = spawn<BareFreeSpins>();
        // The free spins use the reels of the plain game, so a spin made through the fixture is
        // what the module sees.
        freeSpins->engine = game->engine;
        freeSpins->sceneObject()->setActive(false);
        const Ref<Module> module = freeSpins->sceneObject()->template addComponent<Module>();
        setUp(*module);
        freeSpins->sceneObject()->setActive(true);
        // The starting count for the tests: an award of 10 gives 14, and one of 5 gives 9.
        freeSpins->setNumberOfFreespinsRemaining(4);
        return module;
    }

    Ref<SceneObject> hidden(const std::string& name)
    {
        const Ref<SceneObject> object = SceneObject::create(name, game->transform());
        object->setActive(false);
        return object;
    }

    // Puts the label and its wrapper on one object and joins them, so that text set through the
    // wrapper has a label to go to.
    Ref<LabelWrapperComponent> label(const std::string& name)
    {
        const Ref<SceneObject> holder = SceneObject::create(name, game->transform());
        const Ref<Label> text = holder->addComponent<Label>();
        const Ref<LabelWrapperComponent> wrapper = holder->addComponent<LabelWrapperComponent>();
        wrapper->setWidgetLabel(text);
        return wrapper;
    }

    // Runs on the free-spin game that carries the module, not on the plain game of the fixture.
    Shared<RuxoCoroutine> start(Routine routine) { return freeSpins->StartCoroutine(std::move(routine)); }

    Ref<FreeSpinGame> freeSpins;
};

// The award is played twice on the same objects, so anything that the first round fails to hide or
// reset shows up in the second.
TEST_F(FreeSpinAwardModulesTest, TheAwardAnimationShowsTheSpinsAtOnceAndAddsThemAfterItsDelay)
{
    loadMarkerSounds({{"freespin", "music"}});
    const Ref<SceneObject> award = hidden("Award");
    const Ref<SceneObject> winBox = hidden("Win Box");
    using Probe = GrantProbe<AnimatedGrantFreespinsModule>;
    const auto module = host<Probe>({"M1", "M2", "F5", "F6"}, [&](Probe& grant) {
        // With no copy made, the module shows the `award` object itself, which is the one the test
        // watches.
        grant.instantiateTemplate = false;
        grant.freespinAwardAnimation = award;
        grant.winBoxAnimation = winBox;
        grant.amountTextLabel = label("Amount");
        grant.amountTextLabelShadow = label("Shadow");
        // The spins are added 0.5 s after the start, and the award stays for another second, so it
        // closes at about 1.5 s.
        grant.delayBeforeIncrementingSpinCount = 0.5f;
        grant.delayBeforeProceeding = 1;
    });
    module->numberOfFreeSpins = 10;
    for (int retrigger = 0; retrigger < 2; ++retrigger) {
        const auto presenting = start(module->executeOnReelsStoppedCallback());
        // No time has passed since the start, so the amounts are written before the coroutine
        // first waits.
        EXPECT_EQ(module->amountTextLabel->text(), "10");
        EXPECT_EQ(module->amountTextLabelShadow->text(), "10");
        EXPECT_TRUE(award->isActive());
        seconds(0.4);
        // At 0.4 s the count is still the old one, and at 0.6 s it is the new one: 4 then 14 in
        // the first round, 14 then 24 in the second.
        EXPECT_EQ(freeSpins->numberOfFreespinsRemaining(), 4 + 10 * retrigger);
        seconds(0.2);
        EXPECT_EQ(freeSpins->numberOfFreespinsRemaining(), 4 + 10 * (retrigger + 1));
        EXPECT_TRUE(winBox->isActive());
        seconds(0.8);
        // 1.4 s in all, just short of the 1.5 s at which the award closes.
        EXPECT_TRUE(award->isActive()) << "shown for its second after the count";
        ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
        EXPECT_FALSE(award->isActive());
        EXPECT_FALSE(winBox->isActive());
    }
    EXPECT_EQ(timesPlayed("music"), 1) << "the free-spin music is started only when it is not playing";
}

// Three lanterns are in view but just one row has a trail, so the award of 5 must be added once
// and not three times.
TEST_F(FreeSpinAwardModulesTest, ALanternOnTheFirstReelSendsItsRowsTrailToTheCounterAndAddsTheSpinsOnce)
{
    const Ref<SceneObject> winBox = hidden("Win Box");
    const Ref<SceneObject> trail = hidden("Trail");
    using Probe = GrantProbe<Plimsett01GrantFreespinsModule>;
    // The first reel shows three lanterns; only the middle row has a trail.
    const auto module = host<Probe>(Names(8, "BN1"), [&](Probe& grant) {
        // One entry for each row; a null entry means that the lantern in that row sends nothing.
        grant.sparkleTrail = {nullptr, trail, nullptr};
        grant.winBoxEffect = winBox;
    });
    spinTo({{"reel_stops", List<int>{0, 0, 0}}});
    module->numberOfFreeSpins = 5;
    // Somewhere other than the origin, so that the check for its return can fail if the trail is
    // left at the counter or reset to zero.
    trail->transform()->setPosition({-2, 1, 0});
    const auto presenting = start(module->executeOnReelsStoppedCallback());
    EXPECT_EQ(winBox->transform()->position().x, 3) << "placed over the spin counter";
    // The checks fall at 1.4, 1.7, 2.1 and 3.1 s: before the trail, during its flight, after it
    // has arrived, and after the spins are added.
    seconds(1.4);
    EXPECT_FALSE(trail->isActive()) << "the lantern animates for 1.5 s first";
    seconds(0.3);
    EXPECT_TRUE(trail->isActive());
    seconds(0.4);
    EXPECT_TRUE(winBox->isActive());
    EXPECT_EQ(trail->transform()->position(), (Vec3{-2, 1, 0})) << "back where it flew from";
    // The box is up at 2.1 s but the spins are not yet added; the count follows the effect.
    EXPECT_EQ(freeSpins->numberOfFreespinsRemaining(), 4);
    seconds(1);
    EXPECT_EQ(freeSpins->numberOfFreespinsRemaining(), 9);
    EXPECT_FALSE(winBox->isActive());
    EXPECT_FALSE(presenting->isFinished()) << "a second passes after the grant";
    ASSERT_TRUE(runUntil([&] { return presenting->isFinished(); }));
    // 4 + 5 = 9. Counting each lantern would give 4 + 3 * 5 = 19.
    EXPECT_EQ(freeSpins->numberOfFreespinsRemaining(), 9) << "once, for the one row with a trail";
}

// The background and the top bar both end at the local origin, so each starts away from it, at
// heights 7 and 5.
TEST_F(FreeSpinAwardModulesTest, TheIntroShowsTheReelsAtOnceThenSlidesTheBackgroundAndTheTopBarIn)
{
    const Ref<SceneObject> reels = hidden("Reels");
    const Ref<SceneObject> backdrop = SceneObject::create("Backdrop", game->transform());
    const Ref<SceneObject> topBar = SceneObject::create("Top Bar", game->transform());
    topBar->transform()->setLocalPosition({0, 5, 0});
    const auto module = host<Rez01FreespinsIntroTweenModule>({"M1", "M2"}, [&](Rez01FreespinsIntroTweenModule& intro) {
        intro.reelParentObject = reels;
        intro.backgroundObject = backdrop;
        intro.backgroundStartPosition = {0, 7, 0};
        intro.topBarObject = topBar;
    });
    ASSERT_TRUE(module->needsToExecuteOnSlotGameStarted(nullptr));
    // The reels are visible and the background is at its start position before the coroutine is
    // started, so the slide does not begin from a wrong picture.
    EXPECT_TRUE(reels->isActive());
    EXPECT_EQ(backdrop->transform()->localPosition(), (Vec3{0, 7, 0}));
    const auto intro = start(module->executeOnSlotGameStarted(nullptr));
    // At 0.3 s the background has arrived and the bar has not; at 0.6 s the bar is there too.
    seconds(0.3);
    EXPECT_EQ(backdrop->transform()->localPosition(), Vec3::zero());
    EXPECT_NE(topBar->transform()->localPosition(), Vec3::zero());
    seconds(0.3);
    EXPECT_EQ(topBar->transform()->localPosition(), Vec3::zero());
    // 1.4 s in all. Both slides are over by then, yet the intro still holds the game until 1.5 s.
    seconds(0.8);
    EXPECT_FALSE(intro->isFinished()) << "the first spin waits 1.5 s in all";
    seconds(0.2);
    EXPECT_TRUE(intro->isFinished());
}

} // namespace
} // namespace casino
