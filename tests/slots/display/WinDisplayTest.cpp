/*
 * Follows wins from the server's JSON through OutcomeDisplayController to the drawn outlines, the
 * meter and the player's credits. The fixture fills the payline and pay table data, settles five
 * equal reels and attaches the display with a multiplier of 10. Tests then either ask for a payout
 * directly or display an outcome and let time run until the display is off and the spin block is
 * released. Credits start at 0, so the balance shows what has been paid.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "slots/data/Payline.h"
#include "slots/data/PaylineSet.h"
#include "slots/data/ReelSetData.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/outlines/ClusterScript.h"
#include "slots/display/outlines/DrawerCache.h"
#include "slots/display/outlines/PaylineLineDrawer.h"
#include "slots/display/outlines/PaylineScript.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "store/CreditsEconomy.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

using State = OutcomeDisplayController::DisplayState;

/// Five reels that each show F5, M1, F6 from the top.
class WinDisplayTest : public ReelEngineTest {
public:
    WinDisplayTest()
    {
        // A payline gives one position for each of the five reels. The 7s of "high" lie outside
        // the three visible rows, which makes it a line that exists but cannot be drawn.
        Payline::populateAll(JSON::parse(R"({"all": [{"key_name": "middle", "positions": [1, 1, 1, 1, 1]},
            {"key_name": "vee", "positions": [2, 1, 0, 1, 2]}, {"key_name": "high", "positions": [7, 7, 7, 7, 7]}]})")
                ->getJsonArray("all"));
        PaylineSet::populateAll(
            {JSON::parse(R"({"key_name": "lines", "pay_lines": ["middle", "vee", "high"], "pays_from_right": true})")});
        // Win 1 needs three M1 and pays 50, win 2 needs four F5 and pays 5, and scatter win 9 pays
        // 7, before multipliers.
        PayTable::populateAll({JSON::parse(R"({"key_name": "pays", "line_wins": [
            {"id": 1, "credits": 50, "symbol_match_count": 3, "symbol": "M1"},
            {"id": 2, "credits": 5, "symbol_match_count": 4, "symbol": "F5"}],
            "scatter_wins": [{"id": 9, "credits": 7, "symbols": ["F6"]}]})")});

        const Names strips(5, addStrip({"F5", "M1", "F6"}));
        buildPlainMachine(strips);
        game->engine->reelSetData()->payLineSet = "lines";
        game->symbolVerticalSpacingWorld = 1.8f;
        game->createActivePaylinesObject("Paylines");
        // The reels are settled before the display is attached, so the outlines have symbols to
        // frame.
        spinTo({{"reel_stops", List<int>(5, 2)}});

        CreditsEconomy::setMultiplier(1);
        SlotsPlayer::instance()->credits = PlayerResource::createResource(PlayerResource::CREDITS, 0);
        display = game->sceneObject()->addComponent<OutcomeDisplayController>();
        display->init(game->engine);
        display->multiplier = 10;
        display->setSpinBlockReleaseCallback([this] { ++releases; });
        display->setPayoutRollupCallback([this](int64_t value) { meter = value; }, {});
    }

    // The text is spliced into a JSON array: outcomes separated by commas, or nothing for a spin
    // without a win.
    static Shared<SlotOutcome> spinWith(const std::string& wins)
    {
        return makeShared<SlotOutcome>(JSON::parse(R"({"pay_table": "pays", "outcomes": [)" + wins + "]}"));
    }
    static int64_t credits() { return SlotsPlayer::instance()->credits->amount; }
    // Waits for both conditions, since the spin block can be released while lines are still being
    // shown. A display that loops does not switch itself off, so the tests call this after passing
    // true to displayOutcome.
    bool runsOut()
    {
        return runUntil([&] { return display->getCurrentState() == State::Off && !display->isSpinBlocked(); });
    }

    const std::string major = R"({"outcome_type": "line", "win_id": 1, "pay_line": "middle", "credits": 50})";
    const std::string minor =
        R"({"outcome_type": "line", "win_id": 2, "pay_line": "vee", "credits": 5, "multiplier": 2})";
    const std::string cluster = R"({"outcome_type": "cluster", "win_id": 2, "multiplier": 3})";
    const std::string scatter = R"({"outcome_type": "scatter", "win_id": 9, "multiplier": 4})";

    Ref<OutcomeDisplayController> display;
    int64_t meter = 0;
    int releases = 0;
};

// The multiplier of 10 applies throughout. The minor line pays 5 * 2 * 10 = 100 and the cluster 5
// * 3 * 10 = 150, but the scatter's own multiplier of 4 is ignored: 7 * 10 = 70. Bonus games and
// unknown win ids add nothing.
TEST_F(WinDisplayTest, EachKindOfWinPaysByItsOwnRule)
{
    const std::pair<std::string, int64_t> cases[] = {{major, 500}, {minor, 100}, {cluster, 150}, {scatter, 70},
        {R"({"outcome_type": "symbol_count", "win_id": 1})", 500},
        {R"({"outcome_type": "bonus_game", "win_id": 1})", 0}, {R"({"outcome_type": "cluster", "win_id": 77})", 0},
        {major + "," + scatter, 570}, {"", 0}};
    for (const auto& [wins, payout] : cases) {
        display->clearOutcome();
        EXPECT_EQ(display->calculateBasePayout(spinWith(wins)), payout) << wins;
    }
}

TEST_F(WinDisplayTest, WhatAMutationAwardsIsPaidWithOrWithoutAWin)
{
    game->mutationCreditsAwarded = 25;
    // The mutation's credits join the win before the multiplier: (50 + 25) * 10 = 750, and 25 * 10
    // = 250 without a win.
    EXPECT_EQ(display->calculateBasePayout(spinWith(major)), 750);
    display->clearOutcome();
    EXPECT_EQ(display->displayOutcome(spinWith(""), true), 250);
    ASSERT_TRUE(runsOut());
    EXPECT_EQ(credits(), 250);
    EXPECT_EQ(meter, 250);
}

TEST_F(WinDisplayTest, LinesCascadeThenThePreWinPaysThenTheyLoop)
{
    // The minor win is listed first, yet the line of the major win, "middle", is presented first.
    EXPECT_EQ(display->displayOutcome(spinWith(minor + "," + major), false), 600);
    seconds(1);
    EXPECT_EQ(display->getLogText(), "PAYLINE Cascade Showing\n");
    seconds(0.5);
    EXPECT_EQ(display->getLogText(), "PAYLINE Result Displaying middle\n");
    EXPECT_TRUE(display->isSpinBlocked());
    EXPECT_EQ(credits(), 0);

    // Payment waits for the pre-win to end, and "middle" is still the line on show when it comes.
    ASSERT_TRUE(runUntil([&] { return credits() > 0; }));
    EXPECT_EQ(display->getLogText(), "PAYLINE Result Displaying middle\n");
    for (const std::string line : {"vee", "middle", "vee"})
        ASSERT_TRUE(runUntil([&] { return display->getLogText() == "PAYLINE Result Displaying " + line + "\n"; }));
    EXPECT_EQ(credits(), 600);
    EXPECT_EQ(meter, 600);
    // Looping over the lines again must not release the spin a second time.
    EXPECT_EQ(releases, 1);

    display->clearOutcome();
    frames();
    // Clearing must remove the payline objects and also hand their meshes back to the shared
    // cache.
    EXPECT_TRUE(game->activePaylinesSceneObject->children().empty());
    EXPECT_TRUE(DrawerCache::usedMeshes.empty());
}

TEST_F(WinDisplayTest, AutospinShowsEachWinOnceWithScattersFirst)
{
    // The cluster comes first in the outcome, but the scatter is animated before it.
    display->displayOutcome(spinWith(cluster + "," + scatter), true);
    EXPECT_EQ(display->getLogText(), "SCATTER Result Animating\n");

    const auto& shownCluster = display->getClusterDisplayDictionary().entryAt(0).second;
    // Win 2 matches four symbols, so the cluster covers reels 0 to 3. Rows count from the bottom:
    // F5 is the top symbol, hence the 1 in the last place.
    EXPECT_EQ(shownCluster.reelSymbols.keys(), (List<int>{0, 1, 2, 3}));
    EXPECT_EQ(shownCluster.reelSymbols.at(0), (List<int>{0, 0, 1}));
    const auto outline = shownCluster.clusterScript;
    ASSERT_TRUE(runUntil([&] { return outline->alpha() >= 1; }));

    ASSERT_TRUE(runsOut());
    // 150 for the cluster and 70 for the scatter.
    EXPECT_EQ(credits(), 220);
}

// An unknown win id pays nothing. A known win is still paid once when its payline is missing, when
// its positions lie outside the window, or when it names reel 9 of a five-reel machine.
TEST_F(WinDisplayTest, WinsThatCannotBeShownNeitherStallNorPayTwice)
{
    allowError("Paytable is missing winId: 77");
    allowError("Failed to find Payline");
    allowError("Something is wrong with the paylines");
    const std::pair<std::string, int64_t> cases[] = {
        {R"({"outcome_type": "scatter", "win_id": 77})", 0},
        {R"({"outcome_type": "cluster", "win_id": 77})", 0},
        {major + R"(, {"outcome_type": "line", "win_id": 77, "pay_line": "vee"})", 500},
        {R"({"outcome_type": "line", "win_id": 1, "pay_line": "nowhere"})", 500},
        {R"({"outcome_type": "line", "win_id": 1, "pay_line": "high"})", 500},
        {R"({"outcome_type": "line", "win_id": 1, "pay_line": "vee", "landed_reels": [0, 9]})", 500},
    };
    for (const auto& [wins, payout] : cases) {
        SCOPED_TRACE(wins);
        // Credits add up over the cases, so the gain of this one is measured from here.
        const int64_t before = credits();
        display->clearOutcome();
        display->displayOutcome(spinWith(wins), true);
        ASSERT_TRUE(runsOut());
        EXPECT_EQ(credits() - before, payout);
    }
}

TEST_F(WinDisplayTest, APreWinThatNeverEndsIsCancelled)
{
    expectError("pre-win presentation timed out");
    display->displayOutcome(spinWith(major), true);
    seconds(1.5);
    // Stopping the module's coroutines in the middle of the pre-win means that its end is not
    // reported. Nothing may be paid at 5.5 seconds; the timeout then has to pay the 500 and free
    // the spin.
    game->sceneObject()->component("PaylineOutcomeDisplayModule").as<RuxoCoroutineBehaviour>()->StopAllCoroutines();
    seconds(4);
    EXPECT_EQ(credits(), 0);
    ASSERT_TRUE(runsOut());
    EXPECT_EQ(credits(), 500);
}

TEST_F(WinDisplayTest, WinningReelsFollowTheSideOfTheWin)
{
    // Win 1 takes three reels from the left, or from the right when told so. An explicit
    // landed_reels list replaces that count and comes back sorted, [4, 1] as {1, 4}. The extra
    // text needs its leading comma because it is spliced into the object.
    const std::pair<std::string, List<int>> cases[] = {
        {"", {0, 1, 2}}, {R"(, "from_right": true)", {2, 3, 4}}, {R"(, "landed_reels": [4, 1])", {1, 4}}};
    for (const auto& [extra, reels] : cases) {
        const auto spin = spinWith(R"({"outcome_type": "line", "win_id": 1, "pay_line": "vee")" + extra + "}");
        EXPECT_EQ(display->getSetOfWinningSymbols(spin).count(), reels.count());
        EXPECT_EQ(display->getWinningReels(spin->getSubOutcomes()[0]), reels) << extra;
    }
}

TEST_F(WinDisplayTest, APaylineFramesItsWinningCellsAndRunsToTheLastReel)
{
    display->displayOutcome(spinWith(minor), false);
    const auto payline = game->activePaylinesSceneObject->find("Payline 0")->component<PaylineScript>();
    const auto mesh = payline->meshFilter->sharedMesh();

    // Four frames, four short strokes, and one through the last reel.
    ASSERT_EQ(mesh->subMeshes.count(), 3);
    EXPECT_EQ(mesh->subMeshes[0].count(), 4 * 72 + 4 * 42 + 60);
    // The last reel's centre is at x = 4, so the line runs about 0.91 beyond it.
    EXPECT_NEAR(mesh->bounds().max().x, 4.91f, 0.01f);
    EXPECT_EQ(payline->lineOnlyMeshFilter->sharedMaterials()[1], DrawerCache::materialPool().at(2500));
    EXPECT_EQ(payline->meshFilter->sharedMaterials()[2]->renderQueue(), 3300);
    // A line leaving the centre of a cell meets the frame 0.9 away, half of the 1.8 spacing, both
    // sideways and downwards.
    EXPECT_EQ(payline->rectIntersectPoint(0, 0, 2, 0, 0, 0), (Vec2{0.9f, 0}));
    EXPECT_EQ(payline->rectIntersectPoint(0, 0, 0, -2, 0, 0), (Vec2{0, -0.9f}));

    // Two strokes meet at the origin, one along x and one along y. Moved by 0.5 along their
    // normals they become y = 0.5 and x = -0.5, which cross at (-0.5, 0.5).
    const Vec2 mitre = PaylineLineDrawer::calcIntersect({}, {1, 0}, {0, 1}, {0, 1}, {-1, 0}, 0.5f);
    EXPECT_EQ(mitre, (Vec2{-0.5f, 0.5f}));
}

TEST_F(WinDisplayTest, AClusterFramesEachSymbolOfAReelThatHasGrownAndDrawsItsCellsSmaller)
{
    // As a reel grown to four rows keeps to the window of three: its own object is scaled down and lowered.
    game->symbolVerticalSpacingWorld = game->symbolVerticalSpacingLocal();
    const Ref<Transform> grown = game->getReelRootsAt(3, 0, -1)->transform();
    grown->setLocalScale({0.75f, 0.75f, 1});
    grown->setLocalPosition(grown->localPosition() - Vec3{0, 0.2f, 0});
    display->displayOutcome(spinWith(cluster), false);
    const auto outline = display->getClusterDisplayDictionary().entryAt(0).second.clusterScript;
    ASSERT_TRUE(outline);

    const auto reels = game->engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        const auto& symbols = reels[reel]->visibleSymbols;
        // Boxes count from the bottom and visibleSymbols from the top, so of three symbols box 0
        // belongs to index 2. Reel 4 is checked as well, though the cluster does not reach it.
        for (int box = 0; box < symbols.count(); ++box) {
            const Vec3 framed = outline->getReelCenterPosition(reels, reel, box, -1);
            const Vec3 at = symbols[symbols.count() - 1 - box]->animator()->transform()->position();
            EXPECT_NEAR(framed.x, at.x, 1e-3f) << "reel " << reel << " box " << box;
            EXPECT_NEAR(framed.y, at.y, 1e-3f) << "reel " << reel << " box " << box;
        }
        EXPECT_FLOAT_EQ(outline->getReelCellScale(reels, reel, 0, -1), reel == 3 ? 0.75f : 1);
    }
}

TEST_F(WinDisplayTest, ARetriggerCountsEachSpinAndBlocksMeanwhile)
{
    List<int64_t> counted;
    // The callback may repeat a value, so repeats are dropped and the order of the counts remains.
    // It refers to the local list, so the rollup has to finish within this test.
    display->setRetriggerRollupCallback([&](int64_t value) {
        if (!counted.contains(value))
            counted.push_back(value);
    });
    display->StartCoroutine(display->startRetriggerRollup(3));
    seconds(0.5);
    EXPECT_TRUE(display->isSpinBlocked());
    seconds(0.2);
    EXPECT_FALSE(display->isSpinBlocked());
    EXPECT_EQ(counted, (List<int64_t>{0, 1, 2, 3}));
}

} // namespace
} // namespace casino
