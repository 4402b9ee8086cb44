/*
 * Runs the pay box module on a small reel game and checks its pay box, its animator states and its
 * waits through a line's display, its hide and the next spin. attach() builds the module with its
 * animator and box, setFeature() puts a feature symbol into the game's outcome, and display()
 * plays one line to its end. A test attaches first, then sets the feature and then displays,
 * because the module reads the feature from the outcome. The last test uses a box alone, without
 * the module.
 */
#include "slots/modules/multipliers/MultiplierPayBoxDisplayModule.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/outlines/SceneObjectPayBoxScript.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

using Feature = MultiplierPayBoxDisplayModule::Feature;

// Makes two inherited members public so that the tests can read them; it adds no behaviour.
class PayBoxProbe : public MultiplierPayBoxDisplayModule {
public:
    using MultiplierPayBoxDisplayModule::storedLineWin;
    using MultiplierPayBoxDisplayModule::wasDisplayingCustomPaybox;
};

/// The module on a bare reel game, with one animator that has a state per feature, and a pay box around a sizer.
class MultiplierPayBoxDisplayModuleTest : public ReelEngineTest {
public:
    // Can be called again within one test. Each call adds another module, animator and box to the
    // same game, and the fixture's fields then point to the newest ones.
    Ref<PayBoxProbe> attach()
    {
        // The engine is built on the first call only, so a test that attaches in a loop keeps one
        // set of reels.
        if (!game->engine)
            makeEngine<SlotEngine>()->setReelSetData(reelSetOf({addStrip(Names(8, "F5"))}), addRoots(1));
        const auto module = game->sceneObject()->addComponent<PayBoxProbe>();
        animator = SceneObject::create("Feature", game->transform())->addComponent<Animator>();
        module->singleSymbolAnimator = animator;
        // The lists are filled in step, so one index means the same feature in each: W3 is entry 1
        // in the names and in the lengths.
        for (const std::string name : {"W2", "W3", "W4", "W10", "BN", "TR"}) {
            module->featureAnimationNames.push_back("show_" + name);
            module->featureWinAnimationNames.push_back("win_" + name);
            module->featureFadeOutNames.push_back("fade_" + name);
            module->FEATURE_SYMBOL_ANIMATION_LENGTHS.push_back(2);
        }
        module->NORMAL_SYMBOL_ANIMATION_LENGTH = 0.5;
        const Ref<SceneObject> sizer = SceneObject::create("Sizer", game->transform());
        const Ref<SceneObject> boxObject = SceneObject::create("Box", game->transform());
        const auto renderer = boxObject->addComponent<MeshRenderer>();
        box = boxObject->addComponent<SceneObjectPayBoxScript>();
        box->meshFilter = renderer;
        box->lineMaterial = makeShared<Material>();
        // The box takes its size from the object given here and follows it when its scale changes.
        box->init(sizer);
        module->featureSymbolPayBox = box;
        return module;
    }

    void setFeature(const std::string& symbol)
    {
        // An empty symbol leaves the key out altogether instead of giving it an empty value. The
        // symbol goes into the JSON unescaped, so it must not contain quotes.
        const std::string reevaluation = symbol.empty() ? "{}" : R"({"feature_symbol": ")" + symbol + "\"}";
        game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"reevaluations": [)" + reevaluation + "]}"));
    }

    void run(const Shared<RuxoCoroutine>& routine)
    {
        // A failed assertion here returns from this helper only; the calling test carries on after
        // it.
        ASSERT_TRUE(runUntil([&] { return routine->isFinished(); }));
    }

    /// Shows a line of so many symbols.
    void display(const Ref<PayBoxProbe>& module, int matchCount, const std::string& symbol = "M1")
    {
        // The routine gets the outcome as it is now, so setFeature() has to come before this. Only
        // the count and the symbol differ between tests.
        run(game->StartCoroutine(module->executeOnPaylineDisplay(game->outcome,
            PayTable::LineWin{.id = 3, .credits = 50, .symbolMatchCount = matchCount, .symbol = symbol},
            Color::green())));
        frames(1);
    }

    // Both belong to the latest attach(), not to modules attached earlier in the same test.
    Ref<Animator> animator;
    Ref<SceneObjectPayBoxScript> box;
};

TEST_F(MultiplierPayBoxDisplayModuleTest, NamesOnlyTheSixFeaturesAndTreatsAnyOtherOrNoneAsNone)
{
    // The match is exact and case-sensitive: "w2" is no feature, and neither is "W5", though it
    // has the form of a multiplier.
    const std::pair<const char*, Feature> cases[] = {{"W2", Feature::W2}, {"W3", Feature::W3}, {"W4", Feature::W4},
        {"W10", Feature::W10}, {"BN", Feature::BN}, {"TR", Feature::TR}, {"W5", Feature::None}, {"w2", Feature::None},
        {"", Feature::None}};
    for (const auto& [name, feature] : cases)
        EXPECT_EQ(MultiplierPayBoxDisplayModule::getFeatureForSymbol(name), feature) << name;

    // From here on the symbol comes from the game's outcome and not from an argument, so each step
    // changes the outcome first.
    const auto module = attach();
    EXPECT_EQ(module->getCurrentFeatureEnum(), Feature::None) << "no outcome yet";
    setFeature("");
    EXPECT_EQ(module->getFeatureEnumName(), "None") << "no feature symbol";
    EXPECT_EQ(module->getCurrentFeatureAnimationLength(), 0) << "and no length to wait";
    setFeature("W10");
    EXPECT_EQ(module->getFeatureEnumName(), "W10");
    EXPECT_EQ(module->getCurrentFeatureAnimationLength(), 2);
}

TEST_F(MultiplierPayBoxDisplayModuleTest, ABoxRingsOnlyAFourSymbolLineBesideAMultiplierOrTrigger)
{
    struct Case {
        const char* feature;
        int matchCount;
        bool isBoxed;
    };
    // W3 with 3, 4 and 5 symbols pins the count to exactly four. The other cases keep four and
    // vary the feature: BN is a known feature and still gets no box.
    for (const Case& test : {Case{"W3", 4, true}, Case{"TR", 4, true}, Case{"W10", 4, true}, Case{"W3", 3, false},
             Case{"W3", 5, false}, Case{"BN", 4, false}, Case{"W5", 4, false}, Case{"", 4, false}}) {
        // A fresh box for each case, so one shown by an earlier case cannot pass for this one's.
        const auto module = attach();
        setFeature(test.feature);
        display(module, test.matchCount);
        const std::string what = std::string(test.feature) + " beside " + std::to_string(test.matchCount);
        EXPECT_EQ(box->isShowing, test.isBoxed) << what;
        EXPECT_EQ(module->wasDisplayingCustomPaybox, test.isBoxed) << what;
        EXPECT_EQ(module->storedLineWin.symbolMatchCount, test.matchCount) << "kept whether boxed or not: " << what;
        if (test.isBoxed)
            EXPECT_TRUE(animator->isInState("win_" + std::string(test.feature))) << what;
        // The line is passed as green, so a box that took its colour reads 1 in the green channel,
        // while one that was not shown still reads 0.
        EXPECT_EQ(box->color().g, test.isBoxed ? 1 : 0) << "in the line's colour: " << what;
    }
}

TEST_F(MultiplierPayBoxDisplayModuleTest, TheHideWaitsTheFeaturesLengthLessTheLinesThenGoesIdle)
{
    // The feature plays 2 s: an ordinary symbol's line took 0.5 s of it, a feature symbol's line one second.
    for (const auto& [symbol, wait] : {std::pair{"M1", 1.5}, std::pair{"F5", 1.0}}) {
        const auto module = attach();
        setFeature("W2");
        display(module, 4, symbol);
        const auto hide = game->StartCoroutine(module->executeOnPaylineHide());
        // Stops 0.05 s short of the expected end, and the wait below allows 0.1 s more. For M1 the
        // hide must therefore end between about 1.45 s and 1.55 s.
        seconds(wait - 0.05);
        EXPECT_FALSE(hide->isFinished()) << symbol;
        EXPECT_TRUE(box->isShowing) << symbol;
        ASSERT_TRUE(runUntil([&] { return hide->isFinished(); }, 0.1)) << symbol;
        EXPECT_TRUE(animator->isInState("idle")) << symbol;
        // The hide's routine ends before the box is checked for being gone; this leaves half a
        // second for the fade.
        seconds(0.5);
        EXPECT_FALSE(box->isShowing) << "faded out: " << symbol;
        EXPECT_FALSE(module->wasDisplayingCustomPaybox);
    }

    // Without a display of its own the hide ends at once and leaves the animator as it was.
    const auto module = attach();
    setFeature("W2");
    // A state set by hand, so that a hide which wrongly went to idle would show.
    animator->play("show_W2");
    const auto hide = game->StartCoroutine(module->executeOnPaylineHide());
    frames(1);
    EXPECT_TRUE(hide->isFinished());
    EXPECT_TRUE(animator->isInState("show_W2"));
}

TEST_F(MultiplierPayBoxDisplayModuleTest, AWinStateStillPlayingIsLeftToPlayAndOnePlayedThroughRestarts)
{
    const auto module = attach();
    setFeature("W4");
    // Starts the state halfway through, so the display finds it still playing. A restart would put
    // the time back near 0, below the 0.5 checked for.
    animator->play("win_W4", 0, 0.5f);
    display(module, 4);
    EXPECT_TRUE(animator->isInState("win_W4"));
    EXPECT_GT(animator->currentState(0).normalizedTime(), 0.5) << "not restarted";

    // A normalized time of 1 is one full play, so 1.5 is past the end and the display has to start
    // the state again.
    animator->play("win_W4", 0, 1.5f);
    const float before = animator->currentState(0).normalizedTime();
    display(module, 4);
    EXPECT_TRUE(animator->isInState("win_W4"));
    EXPECT_LT(animator->currentState(0).normalizedTime(), before) << "restarted from its beginning";
}

TEST_F(MultiplierPayBoxDisplayModuleTest, TheNextSpinHidesTheBoxAndFadesOutTheLastSpinsFeature)
{
    const auto module = attach();
    setFeature("W3");
    display(module, 4);
    ASSERT_TRUE(box->isShowing);
    run(game->StartCoroutine(module->executeOnPreSpin()));
    EXPECT_TRUE(animator->isInState("fade_W3"));
    seconds(0.5);
    EXPECT_FALSE(box->isShowing);

    // A bonus symbol fades out too, though it never had a box; an unknown one is left alone.
    setFeature("BN");
    run(game->StartCoroutine(module->executeOnPreSpin()));
    EXPECT_TRUE(animator->isInState("fade_BN"));
    setFeature("W5");
    run(game->StartCoroutine(module->executeOnPreSpin()));
    // The state is still the one from the step before, which shows that W5 started no animation.
    EXPECT_TRUE(animator->isInState("fade_BN"));
}

// The next line of the feature can show the box again while the last line's hide still fades it: the box then stays
// up and says so, and the next spin takes it down, where it stood ringing the feature through every spin after.
TEST_F(MultiplierPayBoxDisplayModuleTest, ABoxShownAgainWhileItFadesStaysUpUntilTheNextSpinTakesItDown)
{
    const auto module = attach();
    setFeature("W3");
    display(module, 4);
    seconds(0.5);
    ASSERT_TRUE(box->isShowing);
    // Started on the box directly and not waited for, so the fade is under way when the line is
    // displayed again two frames later.
    game->StartCoroutine(box->hide());
    frames(2);
    display(module, 4);
    // Long enough for a fade that was still running to finish and be noticed in the flag or in the
    // alpha.
    seconds(1);
    EXPECT_TRUE(box->isShowing);
    // The flag alone would not reveal a box left half faded, so the alpha is checked as well.
    EXPECT_FLOAT_EQ(box->alpha(), 1);

    run(game->StartCoroutine(module->executeOnPreSpin()));
    seconds(1);
    EXPECT_FALSE(box->isShowing);
    EXPECT_FLOAT_EQ(box->alpha(), 0) << "the box stood ringing the feature after the spin had started";
}

TEST_F(MultiplierPayBoxDisplayModuleTest, TheBoxAnimationWaitsItsDelayAndTheResetShowsItsLastFrame)
{
    const auto module = attach();
    // Delays go by feature index, so W3 takes the second entry, 0.8 s. At 0.75 s nothing has
    // started, and by about 0.85 s the routine is over: it ends once the animation has begun,
    // without waiting out its 2 s.
    module->FEATURE_SYMBOL_ANIMATION_DELAYS = {0, 0.8f};
    setFeature("W3");
    const auto shown = game->StartCoroutine(module->playBoxDisplayAnimation(true));
    seconds(0.75);
    EXPECT_FALSE(animator->isInState("show_W3"));
    ASSERT_TRUE(runUntil([&] { return shown->isFinished(); }, 0.1));
    EXPECT_TRUE(animator->isInState("show_W3"));

    module->resetBoxDisplayAnimationToEnd();
    EXPECT_GE(animator->currentState(0).normalizedTime(), 1);

    // Without either scheme the module says so.
    module->singleSymbolAnimator = nullptr;
    // Has to be registered before the call that logs the error.
    expectError("Something isn't right, animations aren't configured for MultiplierPayBoxDisplayModule!");
    module->resetBoxDisplayAnimationToEnd();
}

// The box keeps to its object's size, whether the object itself is scaled or what holds it is: scaled itself, it was
// shrunk twice over.
TEST_F(MultiplierPayBoxDisplayModuleTest, TheBoxKeepsToItsObjectsSizeWhateverScalesIt)
{
    const Ref<SceneObject> holder = SceneObject::create("Holder", game->transform());
    const Ref<SceneObject> framed = SceneObject::create("Framed", holder->transform());
    // The framed object's scale in the game goes from 4 to 2 by its own change, then from 2 to 1
    // through its holder, so the width should halve each time.
    framed->transform()->setLocalScale({4, 4, 1});
    const Ref<SceneObject> frameObject = SceneObject::create("Frame", game->transform());
    const auto renderer = frameObject->addComponent<MeshRenderer>();
    const auto frame = frameObject->addComponent<SceneObjectPayBoxScript>();
    frame->meshFilter = renderer;
    frame->lineMaterial = makeShared<Material>();
    frame->init(framed);
    const auto width = [&] { return renderer->mesh()->bounds().size.x; };
    const float first = width();
    framed->transform()->setLocalScale({2, 2, 1});
    // The box picks up a changed scale by the next frame, so the width is read only after one has
    // passed.
    frames(1);
    const float halved = width();
    // The tolerance is a tenth of the first width. A box shrunk twice over would be near a quarter
    // of it and fail.
    EXPECT_NEAR(halved, first / 2, first * 0.1f) << "its own scale halved";
    holder->transform()->setLocalScale({0.5f, 0.5f, 1});
    frames(1);
    EXPECT_NEAR(width(), halved / 2, first * 0.1f) << "its holder's scale halved";
}

} // namespace
} // namespace casino
