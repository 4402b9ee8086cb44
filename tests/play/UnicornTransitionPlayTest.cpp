/*
 * Drives the unicorn machine through forced spins and checks its Gen07 component before, during
 * and after the slide into the free spins. The fixture's static helpers read symbols, sounds and
 * background position, and the tests compare those readings with ones taken at rest. Progress is
 * followed by polling isTransitionComplete and hasFreespinGameStarted, so each forced outcome has
 * to be set before the spin is tapped. One plain test checks the fade's arithmetic without
 * entering a machine, and the last one presses a debug key and reads the spin action that it
 * sends.
 */
#include "core/data/Data.h"
#include "features/races/Tournaments.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "games/gen07/Gen07.h"
#include "games/gen07/Gen07FreeSpins.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/sound/Sounds.h"
#include "slots/engine/layers/ReelLayer.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"
#include "tests/support/TournamentStrip.h"

#include <algorithm>
#include <cmath>

namespace casino {
namespace {

/// The unicorn machine, which stages its way into the free spins itself and undoes it behind them.
class UnicornTransitionPlayTest : public MachineVisitTest {
public:
    static Ref<Gen07> game() { return SlotBaseGame::instance()->sceneObject()->component<Gen07>(); }

    // Counts over the whole list of sounds played so far, so a test takes the count before its
    // spin and looks for a higher one, not for one above zero.
    static int timesHeard(const std::string& name) { return std::ranges::count(Sounds::instance().played(), name); }

    // True only if every symbol that has an animator matches `shown`. Empty slots and symbols
    // without an animator are passed over, so a machine with none of either state answers true to
    // both questions.
    static bool symbolsShow(const Ref<Gen07>& game, bool shown)
    {
        for (const Shared<ReelLayer>& layer : game->reelLayers) {
            for (const Shared<SlotReel>& reel : layer->getReelArray()) {
                for (const Shared<SlotSymbol>& symbol : reel->symbolList) {
                    // Reads the object's own active flag, so a symbol under an inactive parent
                    // still counts as shown.
                    if (symbol && symbol->animator() && symbol->animator()->sceneObject()->isActiveSelf() != shown)
                        return false;
                }
            }
        }
        return true;
    }

    static float reellessX(const Ref<Gen07>& game) { return game->reellessBackground->transform()->localPosition().x; }

    /// Where the meadow's left edge is drawn, in pixels from the screen's left.
    static float meadowLeftEdge(const Ref<Gen07>& game)
    {
        // The sky's left edge is at -0.5 in its own space, and going through world space takes in
        // the scale and position of all its parents.
        const Ref<SceneObject> sky = game->reellessBackground->find("Sky");
        return drawnAt(sky, sky->transform()->toWorld({-0.5f, 0, 0})).x;
    }
};

// The alpha expected is one less the time elapsed at the frame's end, as long as the frame began
// within the first second. The frame that begins at 0.9 ends at 1.2 and gives -0.2; the next
// begins at 1.2, past the end, and gives exactly 0.
TEST(UnicornFade, FramesOfThreeTenthsSetTheAlphasOfTheFadeItsLastStepBelowNothingThenNothing)
{
    const float frame = 0.3f;
    const float expected[] = {0.7f, 0.4f, 0.1f, -0.2f, 0};
    float elapsed = 0;
    for (const float alpha : expected) {
        EXPECT_NEAR(Gen07::fadeAlphaAfter(elapsed, frame), alpha, 1e-5f) << elapsed;
        elapsed += frame;
    }
}

// Follows one forced bonus from rest to rest: the background starts at its start position, reaches
// its end position with the symbols and butterflies hidden, and is back at the start once the free
// spins are over.
TEST_F(UnicornTransitionPlayTest, FreeSpinsComeInBehindTheSlideAndTheGameIsWholeAgainAfterThem)
{
    enter("gen07");
    const Ref<Gen07> unicorn = game();
    ASSERT_TRUE(unicorn && unicorn->reellessBackground && unicorn->butterflyAmbientEffect && unicorn->backgroundScript);
    EXPECT_FLOAT_EQ(reellessX(unicorn), Gen07::REELLESS_BKG_START_X_POS);
    screenshotBothShapes("gen07_at_rest");
    EXPECT_GE(meadowLeftEdge(unicorn), Screen::width()) << "the meadow waits wholly off the right of a wide screen";
    const int bonusSounds = timesHeard(Gen07::FREE_SPIN_BONUS_SOUND);
    server.force("gen07", "free_spins");
    tap("Go/Spin");
    // The flag is true at rest, so its turning false marks the slide's beginning, and the checks
    // that follow hold for that moment.
    waitFor("the slide", [&] { return !unicorn->isTransitionComplete; }, 120);
    EXPECT_GT(timesHeard(Gen07::FREE_SPIN_BONUS_SOUND), bonusSounds);
    EXPECT_TRUE(symbolsShow(unicorn, false));
    EXPECT_FALSE(unicorn->butterflyAmbientEffect->isActiveSelf());
    EXPECT_FALSE(FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted)
        << "the free spins wait for the slide";
    // Lets the slide get under way, so that the pictures catch it between its two ends.
    frames(30);
    screenshotBothShapes("gen07_transition");
    // The end position is read as soon as the flag turns true again, before the free spins are
    // played out and the background goes back.
    waitFor("the slide's end", [&] { return unicorn->isTransitionComplete; });
    EXPECT_FLOAT_EQ(reellessX(unicorn), Gen07::REELLESS_BKG_END_X_POS);
    waitFor(
        "the free spins", [] { return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted; });
    const Held<FreeSpinGame> freeSpins = FreeSpinGame::instance();
    EXPECT_TRUE(freeSpins->sceneObject()->component<Gen07FreeSpins>() && freeSpins->cameFromTransition);
    waitUntilIdle();
    EXPECT_TRUE(symbolsShow(unicorn, true));
    EXPECT_FLOAT_EQ(reellessX(unicorn), Gen07::REELLESS_BKG_START_X_POS);
    EXPECT_TRUE(unicorn->butterflyAmbientEffect->isActiveSelf());
    EXPECT_EQ(Overlay::instance()->top->transform()->localPosition(), Vec3::zero()) << "the top bar is back";
    screenshotBothShapes("gen07_after_bonus");
    EXPECT_GE(meadowLeftEdge(unicorn), Screen::width());
    expectCreditsAgree();
}

// The slide into the free spins takes the top bar off to the left, and the tournament strip that hangs beside it goes
// with it, as far, and is back at its place once the bar is.
TEST_F(UnicornTransitionPlayTest, TheTournamentStripSlidesAwayWithTheTopBarAndComesBackWithIt)
{
    server.overrideTables(DataNode::parse(tournamentTables()));
    enter("gen07");
    // As the lobby's launch of a machine does in the experiment.
    Tournaments::getUpdatedInfo("gen07");
    // The strip may not exist yet when polling begins, so its presence is tested before its member
    // flag is read.
    waitFor("the strip", [] { return tournamentStrip() && tournamentStrip()->didFindUserMember; });
    const Ref<SpinPanelTournaments> strip = tournamentStrip();
    const Ref<Transform> bar = Overlay::instance()->top->transform();
    // The resting positions below are what every later offset is measured from, so they must not
    // be taken while the strip is still sliding in.
    waitFor("the strip to come to rest", [&] { return !strip->isSliding; });
    const Vec3 barAtRest = bar->position();
    const Vec3 stripAtRest = strip->transform()->position();
    server.force("gen07", "free_spins");
    tap("Go/Spin");
    // The strip follows the bar's move as it stands at its own update, at most a frame's step behind.
    float farthest = 0;
    // The bar's offset at the previous poll. It gives the size of the bar's latest step, which is
    // the lag allowed to the strip.
    float lastMoved = 0;
    waitFor(
        "the bar to slide away",
        [&] {
            const float moved = bar->position().x - barAtRest.x;
            const float step = std::abs(moved - lastMoved);
            // If the bar went from -2 to -3, the step is 1 and the strip may be anywhere from -4
            // to -2, give or take 0.001. With the bar still, the strip has to match it to within
            // 0.001.
            EXPECT_NEAR(strip->transform()->position().x - stripAtRest.x, moved, step + 0.001f)
                << "the strip stays behind the top bar";
            // Left is negative, so the smallest offset is the farthest that the bar has gone.
            farthest = std::min(farthest, moved);
            lastMoved = moved;
            return FreeSpinGame::instance() && FreeSpinGame::instance()->hasFreespinGameStarted;
        },
        120);
    // Without this, a bar and a strip that both stood still would pass every comparison above.
    EXPECT_LT(farthest, 0) << "the top bar never slid away";
    screenshot("gen07_strip_slid_away.png");
    waitUntilIdle();
    EXPECT_EQ(bar->position(), barAtRest) << "the top bar is back";
    EXPECT_NEAR(strip->transform()->position().x, stripAtRest.x, 0.001f) << "the strip is back beside the bar";
    EXPECT_NEAR(strip->transform()->position().y, stripAtRest.y, 0.001f);
    screenshot("gen07_strip_back.png");
    expectCreditsAgree();
}

// The counterpart of the free spins test: the same spin button, but the flag stays true, the
// symbols stay shown and the background does not leave its start position.
TEST_F(UnicornTransitionPlayTest, APickingBonusOnlySoundsItsSymbolAndGoesOnWithoutATransition)
{
    enter("gen07");
    const Ref<Gen07> unicorn = game();
    const int pickSounds = timesHeard(Gen07::PICKEM_BONUS_SOUND);
    server.force("gen07", "gen07_pickem");
    tap("Go/Spin");
    waitFor("the bonus sound", [&] { return timesHeard(Gen07::PICKEM_BONUS_SOUND) > pickSounds; }, 120);
    // Checked as soon as the sound is heard, which is when a transition would have hidden the
    // symbols.
    EXPECT_TRUE(unicorn->isTransitionComplete);
    EXPECT_TRUE(symbolsShow(unicorn, true));
    EXPECT_FLOAT_EQ(reellessX(unicorn), Gen07::REELLESS_BKG_START_X_POS);
    waitUntilIdle();
    expectCreditsAgree();
}

// The key press has to send exactly one spin action, and that action is judged by the tier and the
// stops it carries.
TEST_F(UnicornTransitionPlayTest, KeySevenForcesTheMegaAnimationStopsOnTheSecondMajorsTier)
{
    enter("gen07");
    Data::debugMode = true;
    const int before = actionsOfType("slots_spin15").count();
    pressKey(KeyCode::Alpha7);
    waitUntilIdle();
    const List<DataNode> spins = actionsOfType("slots_spin15");
    // An assertion, since the last action is read next: with one more than before, the list cannot
    // be empty and its last entry is this spin.
    ASSERT_EQ(spins.count(), before + 1);
    const DataNode& forced = spins.back();
    EXPECT_EQ(forced["tier_id"].asInt(), 693);
    List<int> stops;
    for (const DataNode& stop : forced["slot_stops"].items())
        stops.push_back(stop.asInt());
    // Compares length and order as well as values, one stop for each place in the list.
    EXPECT_EQ(stops, (List<int>{5, 5, 5, 35, 1}));
    expectCreditsAgree();
    Data::debugMode = false;
}

} // namespace
} // namespace casino
