/*
 * Puts the modules that reshape or link reels on a plain five-reel machine and reads the result
 * off the reels, frames and animators. The first fixture hands the game an outcome and plays the
 * whole layout change as a coroutine. The second lets a free-spin game share the base game's
 * engine and gives it a next outcome with linked reels. There a test attaches a module, calls
 * nextSpinLinks, asks needsToExecuteOnPreSpin and only then runs executeOnPreSpin, because the
 * question also loads the linked numbers. The engine counts reels from 0 and the links count from
 * 1, so linked reel 2 is column(1).
 */
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/modules/layout/ChangeReelSizeModule.h"
#include "slots/modules/layout/ChangingLinkedReelsModule.h"
#include "slots/modules/layout/RandomizingLinkedReelsModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "platform/scene/Transform.h"
#include "slots/data/ReelStrip.h"
#include "slots/data/SlotOutcome.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"

#include <algorithm>

namespace casino {
namespace {

/// Five plain reels, of which the base layout "3x3_10" shows three; "3x4_10" opens the fourth, "3x5_10" the fifth too.
class ChangeReelSizeModuleTest : public MutationModuleTest {
public:
    void SetUp() override
    {
        MutationModuleTest::SetUp();
        buildReels(5);
        const Ref<SceneObject> area = SceneObject::create("Reel Area", game->transform());
        // Both lists are looked up by payline set: the change entry is the one for the set being
        // entered, the reset entry the one for the set being left. The base set has no entry in
        // either, so returning to it plays a reset alone.
        module = addModule<ChangeReelSizeModule>([&](ChangeReelSizeModule& size) {
            size.reelsAnimator = area->addComponent<Animator>();
            size.basePaylineSet = "3x3_10";
            size.reelChangeData = {change("3x4_10", "open_4", {3}, 0.9f), change("3x5_10", "open_5", {3, 4}, 0.8f)};
            size.reelResetData = {change("3x4_10", "close_4", {3}, 1), change("3x5_10", "close_5", {3, 4}, 1)};
        });
        // Round starting sizes make the factors easy to read off: with 0.9 the spacing becomes 2 *
        // 0.9 = 1.8 and the pay box width 4 * 0.9 = 3.6.
        game->startingSymbolVerticalSpacingWorld = 2;
        game->startingPayBoxSize = {4, 6};
        // The fourth and fifth reels start closed, at scale 0, so that a scale of 1 later can only
        // come from a change that opened them.
        for (const int reel : {3, 4})
            parent(reel)->transform()->setLocalScale(Vec3::zero());
    }

    Ref<SceneObject> parent(int reel) { return game->engine->getReelRootsAt(reel); }

    // Builds an entry for either list. The reels are indexes from 0, and the pay box is scaled in
    // width only. Reset entries get the same parent scale of 1 as change entries, yet the reels
    // that a reset lists end at scale 0.
    ReelChangeData change(const std::string& set, const std::string& animation, List<int> reels, float spacing)
    {
        ReelChangeData data;
        data.paylineSet = set;
        data.reelChangeAnimation = animation;
        for (const int reel : reels)
            data.reelParents.push_back(parent(reel));
        data.reelParentsScale = {1, 1, 1};
        data.verticalSpacingMultiplier = spacing;
        data.payboxSizeMultiplier = {spacing, 1};
        return data;
    }

    /// Plays the layout change of an outcome that pays this set, and gives the animations that it played in turn.
    List<std::string> spinWith(const std::string& set)
    {
        // The set is pasted into the JSON text as it is, so it must hold no quotes or backslashes.
        // "3x4_10" gives {"pay_line_set": "3x4_10"}.
        game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"pay_line_set": ")" + set + R"("})"));
        const Shared<RuxoCoroutine> running = game->StartCoroutine(module->executePreReelsStopSpinning());
        List<std::string> played;
        // The state is sampled before the finish is tested, so the last look counts too. Repeats
        // in a row are folded into one entry, and the idle state "not_animating" is left out; an
        // empty list therefore means that nothing was seen to play.
        EXPECT_TRUE(runUntil([&] {
            const std::string now = module->reelsAnimator->currentState().name();
            if (now != "not_animating" && (played.empty() || played.back() != now))
                played.push_back(now);
            return running->isFinished();
        }));
        return played;
    }

    // One axis is enough here, since the parents are only given uniform scales of 0 or 1.
    float scaleOf(int reel) { return parent(reel)->transform()->localScale().x; }

    Ref<ChangeReelSizeModule> module;
};

TEST_F(ChangeReelSizeModuleTest, AWiderSetOpensItsReelsOnceAndTheBaseSetClosesThemAgain)
{
    EXPECT_EQ(spinWith("3x4_10"), List<std::string>{"open_4"});
    EXPECT_EQ(scaleOf(3), 1);
    EXPECT_EQ(scaleOf(4), 0);
    EXPECT_FLOAT_EQ(game->symbolVerticalSpacingWorld, 1.8f);
    // The module remembers the set it last showed and compares the next outcome with it, which is
    // why the same set plays nothing the second time.
    EXPECT_EQ(module->previousPaylineSet, "3x4_10");

    EXPECT_TRUE(spinWith("3x4_10").empty()) << "the same set again changes nothing";
    // Leaving "3x4_10" uses that set's own reset, so only the fourth reel is closed and "close_5"
    // is not played.
    EXPECT_EQ(spinWith("3x3_10"), List<std::string>{"close_4"});
    EXPECT_EQ(scaleOf(3), 0) << "its reset's reels are put away";
    EXPECT_EQ(module->previousPaylineSet, "3x3_10");
    EXPECT_TRUE(spinWith("3x3_10").empty());
}

TEST_F(ChangeReelSizeModuleTest, FromOneWiderSetToAnotherTheOldResetPlaysBeforeTheNewChange)
{
    spinWith("3x5_10");
    EXPECT_EQ(scaleOf(4), 1);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    // A list of one name needs none.
    EXPECT_EQ(spinWith("3x4_10"), (List<std::string>{"close_5", "open_4"}));
    EXPECT_EQ(scaleOf(3), 1) << "closed by the reset, opened by the change";
    // "close_5" puts away both reels 3 and 4, and "open_4" brings back only reel 3, so the order
    // of the two animations decides the final layout.
    EXPECT_EQ(scaleOf(4), 0);
    // The factors apply to the sizes the machine began with, not to the last change's.
    EXPECT_FLOAT_EQ(game->symbolVerticalSpacingWorld, 1.8f);
    // 4 * 0.9 = 3.6. Had the factor been applied on top of the earlier 0.8, the width would be 4 *
    // 0.8 * 0.9 = 2.88.
    EXPECT_FLOAT_EQ(game->payBoxSize.x, 3.6f);
    EXPECT_FLOAT_EQ(game->payBoxSize.y, 6);
}

TEST_F(ChangeReelSizeModuleTest, ReelsPastTheSetsReelCountStopSilentlyAndASetOfNoUseSilencesNone)
{
    struct Case {
        const char* outcome;
        // One flag for each reel from the left, true where the stop sound is turned off.
        List<bool> silenced;
    };
    // The count is the number between the "x" and the "_". With "3x4_10" it is 4, so the reel at
    // index 4 is the first one past the layout and the only one silenced.
    const Case cases[] = {
        {R"({"pay_line_set": "3x4_10"})", {false, false, false, false, true}},
        {R"({"pay_line_set": "3x3_10"})", {false, false, false, true, true}},
        {R"({"pay_line_set": "3x5_10"})", {false, false, false, false, false}},
        // Each counts -1 reels, which would silence every reel; they keep their sounds.
        {R"({})", {false, false, false, false, false}},
        {R"({"pay_line_set": "three"})", {false, false, false, false, false}},
        {R"({"pay_line_set": "3x"})", {false, false, false, false, false}},
    };
    // Admits logged errors that mention the payline set, so that the malformed sets below can be
    // tried without failing the test.
    allowError("payline set");
    for (const Case& each : cases) {
        game->outcome = makeShared<SlotOutcome>(JSON::parse(each.outcome));
        List<bool> silenced;
        for (const auto& reel : game->engine->getReelArray()) {
            // The flag is raised again for each case, because the reels are shared: the base set
            // silences reels 3 and 4, and the next case expects both to sound.
            reel->shouldPlayReelStopSound = true;
            // The module is asked first and run only if it agrees, so a reel counts as keeping its
            // sound whether the module declines or runs without touching the flag.
            if (module->needsToExecuteOnSpecificReelStopping(reel))
                module->executeOnSpecificReelStopping(reel);
            silenced.push_back(!reel->shouldPlayReelStopSound);
        }
        EXPECT_EQ(silenced, each.silenced) << each.outcome;
    }
}

// A free-spin game without its own start-up and frame work. It only hosts the modules and their
// coroutines, and the fixture supplies the engine and the outcomes itself.
class BareFreeSpins : public FreeSpinGame {
protected:
    void onCreate() override {}
    void update() override {}
};

/// Free spins on five plain reels whose next outcome links some of them onto a strip of their own.
class LinkedReelsModulesTest : public MutationModuleTest {
public:
    void SetUp() override
    {
        MutationModuleTest::SetUp();
        buildReels(5);
        linkedStrip = addStrip({"W2", "BL", "W2", "WD-3A", "BL", "W2", "BL"});
        freeSpins = spawn<BareFreeSpins>();
        // Both games share one engine, so what a module does through the free-spin game can be
        // read from the base game's reels in column().
        freeSpins->engine = game->engine;
        // Kept inactive until attach() has set the module's fields, so the module does not become
        // active with them still empty.
        freeSpins->sceneObject()->setActive(false);
        // Markers are looked up by the reel's number from 1, so five reels need indexes up to 5,
        // which makes six markers. Each has its index as x, so a frame's x tells which marker it
        // was placed on, and the scale of 1.5 shows whether the size was taken over.
        for (int marker = 0; marker < 6; ++marker) {
            markers.push_back(SceneObject::create("Marker", game->transform()));
            markers.back()->transform()->setPosition({static_cast<float>(marker), 1, 0});
            markers.back()->transform()->setLocalScale({1.5f, 1.5f, 1});
        }
    }

    /// The next free spin links these reels, numbered from 1, onto the linked strip.
    void nextSpinLinks(const List<int>& linked)
    {
        std::string numbers;
        std::string strips;
        for (const int reel : linked) {
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(reel);
            strips += formatText(R"({0}"{1}": "{2}")", strips.empty() ? "" : ", ", reel, linkedStrip);
        }
        // Doubled braces stand for literal ones in the format text. For {2, 3} the free spin reads
        // "linked_reels": [2, 3] with "reel_strips" naming the linked strip under "2" and "3". The
        // list holds a single outcome, and each call replaces the whole of it.
        freeSpins->freeSpinsOutcomes = makeShared<FreeSpinsOutcome>(makeShared<SlotOutcome>(JSON::parse(
            formatText(R"({{"outcomes": [{{"linked_reels": [{0}], "reel_strips": {{{1}}}}}]}})", numbers, strips))));
    }

    // Takes the engine's index from 0, not the number used in the links.
    List<std::string> column(int reel)
    {
        List<std::string> names;
        for (const auto& symbol : game->engine->getReelArray()[reel]->visibleSymbols)
            names.push_back(symbol->name);
        return names;
    }

    // The assertion leaves only this helper, so a test that calls it goes on with its own checks
    // after a timeout.
    void run(Routine routine)
    {
        const Shared<RuxoCoroutine> running = freeSpins->StartCoroutine(std::move(routine));
        ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
    }

    // A frame starts inactive, so being active later is the module's doing. Its z of 7 differs
    // from the markers' 0, which shows whether a module takes the marker's whole position or keeps
    // the frame's depth.
    Ref<SceneObject> frame(const char* name)
    {
        const Ref<SceneObject> made = SceneObject::create(name, game->transform());
        made->transform()->setPosition({0, 0, 7});
        made->setActive(false);
        return made;
    }

    // Adds a module in the order it needs: added while the object is inactive, given its settings,
    // then activated, and last entered in the free-spin game's cache of attached modules.
    template <typename Module>
    Ref<Module> attach(const std::function<void(Module&)>& setUp)
    {
        const Ref<Module> module = freeSpins->sceneObject()->addComponent<Module>();
        setUp(*module);
        freeSpins->sceneObject()->setActive(true);
        freeSpins->cacheAttachedSlotModules();
        return module;
    }

    std::string linkedStrip;
    List<Ref<SceneObject>> markers;
    Ref<BareFreeSpins> freeSpins;
};

TEST_F(LinkedReelsModulesTest, TheFrameOfTheLinkedCountStandsOnTheFirstLinkedReelsMarkerAndTheStripsChange)
{
    // The index into the frames is the count of linked reels, not a reel number: two linked reels
    // use frame 2 and three use frame 3.
    const List<Ref<SceneObject>> frames{frame("Frame 0"), frame("Frame 1"), frame("Frame 2"), frame("Frame 3")};
    const auto module = attach<ChangingLinkedReelsModule>([&](ChangingLinkedReelsModule& linked) {
        linked.linkedReelFrames = frames;
        linked.reelMarkers = markers;
    });
    const List<std::string> before = column(0);
    nextSpinLinks({2, 3});
    ASSERT_TRUE(module->needsToExecuteOnPreSpin());
    // The numbers are already loaded by the question, before the routine has run.
    EXPECT_EQ(module->linkedReelsData, (List<int>{2, 3}));
    run(module->executeOnPreSpin());
    EXPECT_TRUE(frames[2]->isActive());
    EXPECT_EQ(frames[2]->transform()->position(), (Vec3{2, 1, 0})) << "marker 2, the first linked reel's number";
    EXPECT_EQ(frames[2]->transform()->localScale(), (Vec3{1.5f, 1.5f, 1}));
    // The linked reels show the strip the outcome names; the others keep their own.
    const auto shows = [](const List<std::string>& names, const List<std::string>& strip) {
        return std::ranges::all_of(names, [&](const std::string& name) { return strip.contains(name); });
    };
    // Only membership in the strip is checked, so the test does not depend on where the linked
    // reels stop.
    EXPECT_TRUE(shows(column(1), ReelStrip::find(linkedStrip)->symbols));
    EXPECT_TRUE(shows(column(2), ReelStrip::find(linkedStrip)->symbols));
    EXPECT_EQ(column(0), before);

    // The next linked spin hides this frame and shows its own; one without links leaves it be.
    nextSpinLinks({3, 4, 5});
    ASSERT_TRUE(module->needsToExecuteOnPreSpin());
    run(module->executeOnPreSpin());
    EXPECT_FALSE(frames[2]->isActive());
    EXPECT_TRUE(frames[3]->isActive());
    freeSpins->freeSpinsOutcomes =
        makeShared<FreeSpinsOutcome>(makeShared<SlotOutcome>(JSON::parse(R"({"outcomes": [{}]})")));
    EXPECT_FALSE(module->needsToExecuteOnPreSpin());
}

TEST_F(LinkedReelsModulesTest, MissingFramesAreLoggedAndTheStripsStayAsTheyWere)
{
    // The frame for two linked reels is index 2. The cases are no frames at all, a list that ends
    // at index 1, and a list that reaches index 2 but holds null there.
    struct Case {
        List<Ref<SceneObject>> frames;
        const char* error;
    };
    const List<Case> cases{
        {{}, "No reel frames defined for linked reels in ChangingLinkedReelsModule"},
        {{frame("Frame 0"), frame("Frame 1")}, "No reel frames defined for linked reels in ChangingLinkedReelsModule"},
        {{frame("Frame 0"), frame("Frame 1"), nullptr},
            "The reel frame defined for linked reels in ChangingLinkedReelsModule is null for index: 2"},
    };
    const auto module = attach<ChangingLinkedReelsModule>([&](ChangingLinkedReelsModule&) {});
    const List<std::string> before = column(1);
    for (const Case& each : cases) {
        module->linkedReelFrames = each.frames;
        nextSpinLinks({2, 3});
        ASSERT_TRUE(module->needsToExecuteOnPreSpin());
        // The error must be announced before the routine runs, since that is when it is logged.
        expectError(each.error);
        run(module->executeOnPreSpin());
        // A missing frame calls off the strip change as well: reel 2 is linked by the outcome but
        // still shows what it did before.
        EXPECT_EQ(column(1), before) << each.error;
    }
}

TEST_F(LinkedReelsModulesTest, TwoLinkedReelsShowTheirStripsLastPositionPlayTheTwoFoldLookAndAnimateTheFirstTopSymbol)
{
    const Ref<SceneObject> sign = frame("Sign");
    const Ref<SceneObject> ambient = frame("Ambient");
    List<Ref<Animator>> looks;
    for (const char* name : {"Frame 0", "Frame 1", "Frame 2", "Frame 3"})
        looks.push_back(frame(name)->addComponent<Animator>());
    const auto module = attach<RandomizingLinkedReelsModule>([&](RandomizingLinkedReelsModule& linked) {
        linked.linkedReelFrames = looks;
        linked.reelMarkers = markers;
        linked.ambientEffect = ambient;
        // The ambient effect is given 1 s, longer than the 0.5 s look and the 0.4 s symbol
        // together, so the test can see it outlast the routine.
        linked.ambientEffectAnimTime = 1;
        linked.frameEffectAnimTime = 0.5f;
        linked.frame2xAnimName = "link_2x";
        linked.frame3xAnimName = "link_3x";
        linked.objectsToActivateOnFirstSpin = {sign};
    });
    // Every template gets the same length, so the expected time does not depend on which symbol
    // lands on top.
    for (const Shared<SymbolInfo>& info : game->symbolTemplates)
        info->customAnimationDurationOverride = 0.4f;
    nextSpinLinks({2, 3});
    ASSERT_TRUE(module->needsToExecuteOnPreSpin());
    const double start = clock.elapsedSeconds();
    // Started by hand rather than through run(), because the frames and effects are checked while
    // the routine is still going.
    const Shared<RuxoCoroutine> running = freeSpins->StartCoroutine(module->executeOnPreSpin());
    frames(2);
    EXPECT_TRUE(sign->isActive());
    EXPECT_TRUE(module->objectsRevealed);
    EXPECT_TRUE(ambient->isActive());
    EXPECT_TRUE(looks[2]->isInState("link_2x"));
    EXPECT_EQ(looks[2]->transform()->position(), (Vec3{2, 1, 7})) << "the marker's x and y, its own z";
    // The linked reels show the strip from its last position: the last symbol in the middle row.
    const List<std::string>& strip = ReelStrip::find(linkedStrip)->symbols;
    // Both linked reels use the same strip from the same position, so their columns must match row
    // for row.
    EXPECT_EQ(column(1), column(2));
    EXPECT_TRUE(column(1).contains(strip.back()));
    ASSERT_TRUE(runUntil([&] { return running->isFinished(); }));
    // The frame's look, then the first linked reel's top symbol plays its outcome for its template's length.
    EXPECT_NEAR(clock.elapsedSeconds() - start, 0.5 + 0.4, 0.1);
    // The ambient effect is switched off after the routine has ended, and its second is counted
    // from the routine's start, not from its end.
    ASSERT_TRUE(runUntil([&] { return !ambient->isActive(); }));
    EXPECT_NEAR(clock.elapsedSeconds() - start, 1, 0.1);
}

TEST_F(LinkedReelsModulesTest, WithoutShufflingTheUnlinkedReelsKeepTheirSymbolsAndTheFirstRevealIsOnlyOnce)
{
    List<Ref<Animator>> frames;
    for (const char* name : {"Frame 0", "Frame 1", "Frame 2", "Frame 3"})
        frames.push_back(frame(name)->addComponent<Animator>());
    const Ref<SceneObject> sign = frame("Sign");
    const auto module = attach<RandomizingLinkedReelsModule>([&](RandomizingLinkedReelsModule& linked) {
        linked.linkedReelFrames = frames;
        linked.reelMarkers = markers;
        linked.shouldRandomizeUnlinkedReels = false;
        // Without the symbol's outcome there is nothing to wait for after the frame, and this test
        // checks no times.
        linked.shouldAnimateOutcomeOnPrespin = false;
        linked.objectsToActivateOnFirstSpin = {sign};
    });
    List<List<std::string>> before;
    for (int reel = 0; reel < 5; ++reel)
        before.push_back(column(reel));
    nextSpinLinks({3, 4, 5});
    ASSERT_TRUE(module->needsToExecuteOnPreSpin());
    run(module->executeOnPreSpin());
    EXPECT_EQ(column(0), before[0]);
    EXPECT_EQ(column(1), before[1]);
    // Reels 3 and 5 are both linked, so they show the same column; the unlinked reels 1 and 2 stay
    // as they were.
    EXPECT_EQ(column(2), column(4));
    EXPECT_TRUE(frames[3]->sceneObject()->isActive());
    // Switched off by hand so that a second reveal would show: the next linked spin must leave it
    // off.
    sign->setActive(false);
    nextSpinLinks({1, 2});
    ASSERT_TRUE(module->needsToExecuteOnPreSpin());
    run(module->executeOnPreSpin());
    EXPECT_FALSE(sign->isActive()) << "only on the first linked spin";
    // The frame of the earlier count is hidden when the count falls from three to two, so the two
    // are not shown together.
    EXPECT_FALSE(frames[3]->sceneObject()->isActive());
    EXPECT_TRUE(frames[2]->sceneObject()->isActive());
}

} // namespace
} // namespace casino
