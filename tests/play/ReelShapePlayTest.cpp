/*
 * Plays machines whose reels and symbols split, grow, link, open or turn wild, and checks their
 * geometry as well as their state: layers, row counts, scales and rectangles on the screen. Where
 * a shape depends on chance, a bounded loop spins until it appears, and an assertion after the
 * loop tells whether it did. Two tests look at the game on every frame through the afterEachFrame
 * hook; it refers to their local variables, so it is emptied before they end. Reel lists are
 * indexed from 0, while an outcome numbers its linked reels from 1.
 */
#include <algorithm>

#include "core/scene/Layers.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MotionBlur.h"
#include "platform/render/Screen.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/wins/ClusterOutcomeDisplayModule.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/expansion/WildOverlayTransformModule.h"
#include "slots/modules/layout/ChangeReelSizeModule.h"
#include "slots/modules/layout/ChangingLinkedReelsModule.h"
#include "slots/modules/layout/SlidingSpotlightModule.h"
#include "tests/support/MachineVisitTest.h"
#include "tests/support/OverTheReelsWatch.h"
#include "tests/support/ReelWindowWatch.h"

namespace casino {
namespace {

/// The machines whose symbols and reels change size or shape, played as a player would.
class ReelShapePlayTest : public MachineVisitTest {
public:
    // Asks the running game anew at each call, so that a polling caller sees the reels as they are
    // now. A base game must be there, as its instance is read without a check.
    static List<Shared<SlotReel>> baseReels() { return SlotBaseGame::instance()->engine->getReelArray(); }

    /// Plays a machine's free spins to their end, and checks the first linked spin's reels: they show the same.
    void playLinkedFreeSpins(const std::string& key)
    {
        enter(key);
        server.force(key, "free_spins");
        tap("Go/Spin");
        waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
        const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
        // The order of the conditions matters: the outcome and the engine may not be there yet,
        // and each is tested before it is read. A free spin without a link gives an empty list and
        // keeps the wait going.
        const auto linkedNow = [&] {
            return freeSpins->outcome && !freeSpins->outcome->getLinkedReelsAsArray().empty() && freeSpins->engine
                && freeSpins->engine->isStopped();
        };
        waitFor("a linked spin", linkedNow, 600);
        const List<int> linked = freeSpins->outcome->getLinkedReelsAsArray();
        const auto reels = freeSpins->engine->getReelArray();
        // Linked reels are numbered from 1, hence the - 1. For a link of 2 and 3, reels[1] is the
        // pattern, and each row of reels[2] must carry the same name as the row beside it.
        for (const int reel : linked) {
            for (int row = 0; row < reels[reel - 1]->visibleSymbols.count(); ++row)
                EXPECT_EQ(reels[reel - 1]->visibleSymbols[row]->name, reels[linked[0] - 1]->visibleSymbols[row]->name)
                    << key << " reel " << reel;
        }
        seconds(0.3);
        screenshot(key + "_linked.png");
        waitUntilIdle();
        expectCreditsAgree();
    }

    /// Whether a stopped base game shows a cell that a split left behind.
    static bool showsSplitPart()
    {
        const Held<SlotBaseGame> game = SlotBaseGame::instance();
        // Turning reels give false, so a part that merely passes by in a spin is not taken for one
        // that came to rest.
        if (!game || !game->engine->isStopped())
            return false;
        for (const auto& reel : baseReels()) {
            for (const auto& symbol : reel->visibleSymbols) {
                // A split part is known by the text in its debug field; if that text changed, this
                // search would find nothing and the test that spins for a split would run out of
                // tries.
                if (symbol->debug.starts_with("Split"))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(ReelShapePlayTest, ATitanStickingOutOfTheWindowSplitsAndItsArtOverhangsTheFrame)
{
    enter("titan01");
    // The art of the resting reels stands on the frame's layer, over the window's edge.
    int meshes = 0;
    for (const auto& reel : baseReels()) {
        for (const auto& symbol : reel->visibleSymbols) {
            // A symbol's art may be spread over several child objects, so each renderer below it
            // is looked at and not the symbol's own object alone.
            for (const Ref<MeshRenderer>& mesh : symbol->sceneObject()->componentsInChildren<MeshRenderer>()) {
                EXPECT_NE(mesh->sceneObject()->layer(), Layers::ID_SLOT_REELS) << symbol->name;
                ++meshes;
            }
        }
    }
    // Shows that the loops met some art at all; with no renderers they would have checked nothing.
    EXPECT_GT(meshes, 0);
    // The condition is tested before each spin, so the loop ends at the first rest that shows a
    // split, with that split still in view for the picture. These spins are not forced, hence the
    // limit of 40.
    for (int spin = 0; spin < 40 && !showsSplitPart(); ++spin) {
        tap("Go/Spin");
        waitUntilIdle();
    }
    ASSERT_TRUE(showsSplitPart());
    screenshot("titan01_split.png");
    expectCreditsAgree();
}

TEST_F(ReelShapePlayTest, TheCanopySignLightsFromItsCheckpointBetAndDimsBelowIt)
{
    enter("titan01");
    const Ref<Animator> sign = find("Canopy Sign")->component<Animator>();
    // The sign's threshold is twice the base wager: with a base wager of 100 it would light from a
    // bet of 200.
    const int64_t checkpoint = 2 * SlotBaseGame::instance()->slotGameData->baseWager;
    // The test needs to start at or above the threshold; otherwise the loop below would not run
    // and no dimming would be seen.
    ASSERT_GE(SlotBaseGame::instance()->currentWager, checkpoint);
    // Either state counts as lit, because the sign may still be in the one or already in the other
    // when the machine has been entered.
    EXPECT_TRUE(sign->isInState("lit") || sign->isInState("feature_on"));
    while (SlotBaseGame::instance()->currentWager >= checkpoint)
        SpinPanel::instance()->clickBetDown();
    frames(30);
    EXPECT_TRUE(sign->isInState("dim"));
    screenshot("titan01_gate_off.png");
    // The loop stopped at the first bet below the threshold, so one step up must cross it again.
    // With bets of 100, 200 and 300 and a threshold of 200, it stops at 100 and this click returns
    // to 200.
    SpinPanel::instance()->clickBetUp();
    frames(10);
    EXPECT_TRUE(sign->isInState("feature_on"));
    seconds(1);
    screenshot("titan01_gate_on.png");
    spin();
    expectCreditsAgree();
}

TEST_F(ReelShapePlayTest, TheTitanFreeSpinsBlurTheirSpinAndSwayTheirVinesReelByReel)
{
    enter("titan01");
    server.force("titan01", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
    // Waits for reels in motion, since the blur and the running vine can be seen only during a
    // spin. The engine may come later than the game itself and is tested first.
    waitFor("a free spin", [&] { return freeSpins->engine && !freeSpins->engine->isStopped(); }, 120);
    frames(8);
    const Ref<MotionBlur> blur = freeSpins->sceneObject()->find("Reel Camera")->component<MotionBlur>();
    ASSERT_TRUE(blur);
    EXPECT_TRUE(blur->isEnabled());
    const Ref<Animator> vine = freeSpins->sceneObject()->find("Vines/Reel0")->component<Animator>();
    EXPECT_TRUE(vine->isEnabled());
    // Speed 1 is the vine swaying and 0 is the vine held still, so the same animator is read again
    // after the stop.
    EXPECT_EQ(vine->speed, 1);
    screenshot("titan01_free_spin_blur.png");
    waitFor("the stop", [&] { return freeSpins->engine->isStopped(); }, 60);
    EXPECT_EQ(vine->speed, 0) << "frozen as its reel landed";
    screenshot("titan01_free_spin_landed.png");
    // The blur is given a short wait where the vine is not, as it may go on for a moment after the
    // reels have stopped.
    waitFor("the blur to end with the stop", [&] { return !blur->isEnabled(); }, 5);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(ReelShapePlayTest, ASunTouchedSymbolShowsWildWhereverItLandsForTheSpin)
{
    enter("ani04");
    const Ref<WildOverlayTransformModule> module =
        SlotBaseGame::instance()->sceneObject()->component<WildOverlayTransformModule>();
    const Ref<Animator> reveal = find("Sun Touch")->component<Animator>();
    // The symbol that the server chooses need not be in view; a few tries show one that is.
    int wilds = 0;
    // Ends at the first attempt that shows a wild. The comparison below holds for the others too,
    // where the chosen symbol is out of view and no cell may be wild.
    for (int attempt = 0; attempt < 10 && wilds == 0; ++attempt) {
        server.force("ani04", "ani04_sun_touch");
        tap("Go/Spin");
        // The reveal comes while the spin is under way, so it is awaited before the stop; the
        // other way round it could be missed.
        waitFor("the reveal", [&] { return reveal->isInState("shine"); }, 60);
        if (attempt == 0)
            screenshot("ani04_sun_touch_reveal.png");
        waitFor("the stop", [] { return SlotBaseGame::instance()->engine->isStopped(); }, 60);
        // Without a target name the comparison below would have nothing to tell the touched symbol
        // by.
        ASSERT_FALSE(module->mutationTarget.empty());
        EXPECT_TRUE(module->doWildReplacement);
        for (const auto& reel : baseReels()) {
            for (const auto& symbol : reel->visibleSymbols) {
                // Compares two truths, so it fails both ways: when a symbol with the target's name
                // is not wild, and when another symbol is.
                EXPECT_EQ(symbol->isWildShowing(), symbol->serverName() == module->mutationTarget) << symbol->name;
                wilds += symbol->isWildShowing();
            }
        }
        if (wilds > 0)
            screenshot("ani04_sun_touch_wilds.png");
        waitUntilIdle();
        expectCreditsAgree();
    }
    EXPECT_GT(wilds, 0);
    // The next spin takes the wilds away.
    spin();
    // This spin is not forced and may bring a touch of its own, so the module is asked again:
    // while doWildReplacement is false no symbol may show wild, and while it is true just the new
    // target may.
    for (const auto& reel : baseReels()) {
        for (const auto& symbol : reel->visibleSymbols)
            EXPECT_EQ(
                symbol->isWildShowing(), module->doWildReplacement && symbol->serverName() == module->mutationTarget);
    }
    expectCreditsAgree();
}

TEST_F(ReelShapePlayTest, InTheFreeSpinsEachSunTouchedSymbolStaysWildAndFliesToItsSlot)
{
    enter("ani04");
    server.force("ani04", "free_spins");
    tap("Go/Spin");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 120);
    const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
    const Ref<WildOverlayTransformModule> module = freeSpins->sceneObject()->component<WildOverlayTransformModule>();
    // Two names are needed to show that an earlier wild stays when the next one is added; a single
    // one would look the same as the base game's touch.
    waitFor("two symbols turned wild", [&] { return module->activeWilds.count() >= 2; }, 600);
    waitFor("a stop", [&] { return freeSpins->engine->isStopped(); }, 60);
    seconds(0.3);
    screenshotBothShapes("ani04_free_sun_slots");
    for (const auto& reel : freeSpins->engine->getReelArray()) {
        // Here a symbol must be wild when its name is among all those gathered so far, not just
        // when it is the latest.
        for (const auto& symbol : reel->visibleSymbols)
            EXPECT_EQ(symbol->isWildShowing(), module->activeWilds.contains(symbol->serverName())) << symbol->name;
    }
    // The row of slots stands on the screen above the title, clear of it, on a squarer screen and a wide one.
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}}) {
        Screen::setSize(size);
        // Gives the layout a few frames to follow the new size before its rectangles are measured.
        frames(3);
        const auto title = ThemedSidebarFit::screenRectOf(freeSpins->sceneObject()->find("Frame/Title"));
        ASSERT_TRUE(title);
        for (const Ref<SceneObject>& slot : module->flyTopPoints) {
            const auto disc = ThemedSidebarFit::screenRectOf(slot);
            ASSERT_TRUE(disc) << slot->name();
            // Screen heights grow upwards, so "above the title" means that the slot's lower edge
            // is at or over the title's upper edge. At 1280 by 720 the slot must then end by 720
            // and lie between 0 and 1280 across.
            EXPECT_GE(disc->min().y, title->max().y) << size.width << " " << slot->name();
            EXPECT_LE(disc->max().y, static_cast<float>(size.height)) << size.width << " " << slot->name();
            EXPECT_GE(disc->min().x, 0) << size.width << " " << slot->name();
            EXPECT_LE(disc->max().x, static_cast<float>(size.width)) << size.width << " " << slot->name();
        }
    }
    log.take();
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(ReelShapePlayTest, BeanstalksGrowTheirReelsForTheSpinThatTheServerPaysOnTheTallerStrips)
{
    enter("bb01");
    // Lists the visible rows of each base reel, from the first to the last: a spin that grew the
    // middle reel to five rows would give 3, 3, 5, 3, 3.
    const auto heights = [] {
        List<int> rows;
        for (const auto& reel : baseReels())
            rows.push_back(reel->visibleSymbols.count());
        return rows;
    };
    server.force("bb01", "bb01_beanstalks");
    tap("Go/Spin");
    waitFor("the stop", [] { return SlotBaseGame::instance()->engine->isStopped(); }, 60);
    // Taken at the stop and kept, as the heights are asked for again after the next spin.
    const List<int> grown = heights();
    // Which reels grow is left open; it is enough that one has more than three rows, while the
    // first and the last must keep theirs.
    EXPECT_TRUE(std::ranges::any_of(grown, [](int rows) { return rows > 3; }));
    EXPECT_EQ(grown.front(), 3);
    EXPECT_EQ(grown.back(), 3);
    seconds(0.5);
    screenshot("bb01_beanstalks.png");
    waitUntilIdle();
    expectCreditsAgree();
    // The next spin starts on the plain strips again.
    spin();
    // This is a list of five threes, one for each reel, not a list of a five and a three.
    EXPECT_EQ(heights(), List<int>(5, 3));
    expectCreditsAgree();
}

// The beanstalks' reels draw their cells smaller as they grow: a way won over a grown reel is framed where its symbol
// stands, as the machine walks' watch of the reel window sees it.
TEST_F(ReelShapePlayTest, AWayWonOverAGrownReelIsFramedWhereItsSymbolStands)
{
    enter("bb01");
    ReelWindowWatch reelWindow;
    // From here on the watch sees each frame of the waits and pauses below, so a wrong frame is
    // caught whenever it is drawn.
    afterEachFrame = [&] { reelWindow.frame(); };
    bool isFramedOnAGrownReel = false;
    for (int spin = 0; spin < 30 && !isFramedOnAGrownReel; ++spin) {
        server.force("bb01", "bb01_beanstalks");
        tap("Go/Spin");
        waitFor("the stop", [] { return SlotBaseGame::instance()->engine->isStopped(); }, 60);
        // The ways won show one after another; each is looked at while it shows.
        for (int frame = 0; frame < 360 && !isFramedOnAGrownReel; ++frame) {
            // Fetched again on each frame, so that the row counts belong to the same moment as the
            // clusters read below.
            const auto reels = baseReels();
            for (const auto& [outcome, cluster] :
                SlotBaseGame::instance()->outcomeDisplayController->getClusterDisplayDictionary()) {
                for (const auto& [reel, heights] : cluster.reelSymbols) {
                    // A cluster counts when it has an entry of 1 on a reel with more than three
                    // rows: entries 0, 1, 0 on a reel of five rows do, the same on a reel of three
                    // do not. The index is tested before the reel is read.
                    if (reels.hasIndex(reel) && reels[reel]->visibleSymbols.count() > 3
                        && std::ranges::any_of(heights, [](int height) { return height == 1; }))
                        isFramedOnAGrownReel = true;
                }
            }
            frames();
        }
        // What the watch keeps has stood for a second.
        seconds(1.5);
        if (isFramedOnAGrownReel)
            screenshot("bb01_framed_on_a_grown_reel.png");
        waitUntilIdle();
    }
    // Emptied before the assertion, because a failing ASSERT leaves the test at once and the hook
    // would then still refer to a watch that is gone.
    afterEachFrame = {};
    ASSERT_TRUE(isFramedOnAGrownReel) << "No way was won over a grown reel";
    EXPECT_EQ(reelWindow.take(), "");
    expectCreditsAgree();
}

TEST_F(ReelShapePlayTest, TheSpotlightSweepsWhileTheReelsSpinAndRestsOnTheWindowThatTheSpinPays)
{
    enter("marquee01");
    const Ref<SlidingSpotlightModule> spotlight =
        SlotBaseGame::instance()->sceneObject()->component<SlidingSpotlightModule>();
    ASSERT_TRUE(spotlight);
    List<int> windows;
    for (int spin = 0; spin < 6; ++spin) {
        tap("Go/Spin");
        // The sweep is awaited before the stop, since the reels still count as stopped until the
        // spin begins and the next wait could end too early.
        waitFor("the spotlight to move", [&] { return spotlight->isSliding; });
        if (spin == 0) {
            seconds(0.3);
            screenshot("marquee01_sweep.png");
        }
        waitFor("the stop", [] { return SlotBaseGame::instance()->engine->isStopped(); }, 60);
        // The window's first reel also serves as the index into the module's stop positions, which
        // is how the place named by the spin is found.
        const int start = SlotBaseGame::instance()->spotlightReelStartIndex;
        windows.push_back(start);
        const Vec3 at = spotlight->slidingObject->transform()->position();
        const Vec3 named = spotlight->stopPositions[start]->transform()->position();
        // Just the sideways position is compared, with a small tolerance for a slide that ends in
        // floating-point steps.
        EXPECT_NEAR(at.x, named.x, 1e-3) << "spin " << spin;
        waitUntilIdle();
        if (spin == 0)
            screenshot("marquee01_rest.png");
        expectCreditsAgree();
    }
    // At least two of the six windows must differ: 1, 1, 3, 1, 0, 1 passes, six times 2 fails, as
    // a spotlight that never leaves its place would meet the position check each time.
    EXPECT_GT(std::ranges::max(windows), std::ranges::min(windows)) << "the window moves from spin to spin";
}

TEST_F(ReelShapePlayTest, TheGatesOpenForAWiderPaylineSetAndShutAgainForTheBaseOne)
{
    enter("locks01");
    const Ref<ChangeReelSizeModule> gates = SlotBaseGame::instance()->sceneObject()->component<ChangeReelSizeModule>();
    ASSERT_TRUE(gates);
    // A shut reel is still in the reel list but is scaled to a width of 0, and an open one has 1.
    // The index counts from 0, so 3 is the fourth reel.
    const auto scaleOf = [](int reel) { return baseReels()[reel]->getReelSceneObject()->transform()->localScale().x; };
    EXPECT_EQ(scaleOf(3), 0) << "the base layout pays three reels";
    screenshot("locks01_shut.png");
    server.force("locks01", "locks01_gates");
    tap("Go/Spin");
    waitFor("the stop", [] { return SlotBaseGame::instance()->engine->isStopped(); }, 60);
    const std::string wider = gates->previousPaylineSet;
    // The forced feature may open either layout, so both are accepted here and the name decides
    // what is expected of the fifth reel.
    ASSERT_TRUE(wider == "3x4_10" || wider == "3x5_10") << wider;
    EXPECT_EQ(scaleOf(3), 1);
    // "3x4_10" opens index 3 and leaves index 4 at 0; "3x5_10" opens both.
    EXPECT_EQ(scaleOf(4), wider == "3x5_10" ? 1 : 0);
    EXPECT_EQ(SlotBaseGame::instance()->engine->getPayLineSet(), wider) << "the wins are drawn on the wider lines";
    seconds(0.5);
    screenshot("locks01_open.png");
    waitUntilIdle();
    expectCreditsAgree();
    // An ordinary spin on the base layout shuts the gates again.
    for (int spin = 0; spin < 20 && gates->previousPaylineSet != "3x3_10"; ++spin)
        this->spin();
    // The loop above ends after twenty spins at the latest, and this tells whether the base set
    // came back within them.
    EXPECT_EQ(gates->previousPaylineSet, "3x3_10");
    EXPECT_EQ(scaleOf(3), 0);
    EXPECT_EQ(scaleOf(4), 0);
    expectCreditsAgree();
}

TEST_F(ReelShapePlayTest, LinkedFreeSpinReelsAreFramedAndStopShowingTheSameSymbols)
{
    playLinkedFreeSpins("locks01");
}

// Canal Gates' rope binds its linked free-spin reels with a knot in the gap between the first two: a link that ends at
// the last reel keeps it inside the reels' window, off the rim, as a link anywhere else does.
TEST_F(ReelShapePlayTest, TheRopesKnotStandsBetweenItsLinkedReelsWhereverTheLinkEnds)
{
    enter("locks01");
    OverTheReelsWatch watch;
    // The outcome looked at last. The hook runs on each frame, and this lets it measure a given
    // outcome once, at its stop.
    Shared<SlotOutcome> looked;
    List<std::string> links;
    bool linksTheLastReel = false;
    afterEachFrame = [&] {
        watch.frame();
        const Held<FreeSpinGame> game = FreeSpinGame::instance();
        if (!game || !game->engine || !game->engine->isStopped() || !game->outcome || game->outcome == looked)
            return;
        // Noted before the link is examined, so an outcome without a link or without a rope is not
        // taken up again on the next frame either.
        looked = game->outcome;
        const List<int> linked = game->outcome->getLinkedReelsAsArray();
        const Ref<ChangingLinkedReelsModule> ropes = game->sceneObject()->component<ChangingLinkedReelsModule>();
        if (linked.empty() || !ropes || !ropes->visibleReelFrame)
            return;
        const auto reels = game->engine->getReelArray();
        // The last linked reel, numbered from 1, equals the reel count when the link reaches the
        // edge: 5 for a link of 4 and 5 on five reels. The flag stays set once it has been, and it
        // ends the rounds below.
        linksTheLastReel |= linked.back() == reels.count();
        std::string link;
        for (const int reel : linked)
            link += std::to_string(reel);
        links.push_back(link);
        // The cells of the linked reels, as the screen draws them.
        std::optional<Bounds> cells;
        for (const int reel : linked) {
            for (const Shared<SlotSymbol>& symbol : reels[reel - 1]->visibleSymbols) {
                // The first rectangle found starts the common box and the later ones widen it; a
                // symbol without a rectangle on the screen is passed over.
                const std::optional<Bounds> cell = ThemedSidebarFit::screenRectOf(symbol->sceneObject());
                if (cell)
                    cells ? cells->include(*cell) : void(cells = cell);
            }
        }
        const std::optional<Bounds> knot = ThemedSidebarFit::screenRectOf(ropes->visibleReelFrame->find("Art/Knot"));
        // A failing ASSERT leaves this lambda and not the test, so the rounds go on; the check
        // keeps the lines below from reading an empty rectangle.
        ASSERT_TRUE(cells && knot) << link;
        // Two opposite corners are enough: when both lie in the upright box of the cells, so does
        // the whole knot.
        EXPECT_TRUE(cells->contains(knot->min()) && cells->contains(knot->max()))
            << "The knot of the link of reels " << link << " stands from (" << knot->min().x << ", " << knot->min().y
            << ") to (" << knot->max().x << ", " << knot->max().y << "), outside its reels' cells from ("
            << cells->min().x << ", " << cells->min().y << ") to (" << cells->max().x << ", " << cells->max().y << ")";
    };
    // A round plays the free spins to their end, with the hook measuring each link on the way.
    // More rounds follow just while no link has reached the last reel, four at most.
    for (int round = 0; round < 4 && !linksTheLastReel; ++round) {
        server.force("locks01", "free_spins");
        tap("Go/Spin");
        waitUntilIdle();
    }
    // The hook refers to the watch and the lists of this test, so it is taken away before they go
    // out of scope.
    afterEachFrame = {};
    EXPECT_TRUE(linksTheLastReel) << "no link reached the last reel";
    EXPECT_EQ(watch.take(), "") << "links played: " << links.size();
    expectCreditsAgree();
}

TEST_F(ReelShapePlayTest, LinkedFreeSpinReelsStartFromTheEndOfTheirStripWhileTheOthersAreShuffled)
{
    playLinkedFreeSpins("marquee01");
}

} // namespace
} // namespace casino
