/*
 * Plays the shark01 machine in two parts. The first runs the squall that lifts the symbols off the
 * reels and lands them in a new arrangement, either forced by a key or started directly by
 * squall(), which samples the tornado while it runs. The second follows the sharks of the free
 * spins, recording each landing frame by frame and checking its cell, order and duration, and then
 * the flight's arithmetic by itself. Arrangements are lists of symbol names, reel by reel from the
 * bottom, so what the reels show can be compared with what was asked for.
 */
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "devtools/DevGUI.h"
#include "games/shark01/Shark01.h"
#include "games/shark01/shark01FreeSpins.h"
#include "platform/engine/Time.h"
#include "platform/input/KeyCode.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The reef machine: a squall that reshuffles the reels, and free spins in which sharks turn cells wild.
class ReefSquallPlayTest : public MachineVisitTest {
public:
    static Held<Shark01> game() { return SlotBaseGame::instance().as<Shark01>(); }
    // Null when no free spin game is running, which the frame watcher below uses to know when to
    // stop.
    static Held<shark01FreeSpins> freeSpins() { return FreeSpinGame::instance().as<shark01FreeSpins>(); }
    // Counts over the recorded list of played sounds, so a test that wants only its own plays must
    // subtract a count taken earlier.
    static int timesPlayed(const std::string& key)
    {
        return static_cast<int>(std::ranges::count(Sounds::instance().played(), key));
    }

    /// What the reels show, each reel from the bottom, as the server sends an arrangement.
    static SymbolMatrix shownFromBottom()
    {
        SymbolMatrix shown;
        for (int reel = 0; reel < game()->engine->getReelArray().count(); ++reel) {
            List<std::string> names;
            // Row 0 is the bottom cell, so arrangement[3][2] is the third cell up on the fourth
            // reel.
            for (const Shared<SlotSymbol>& symbol : game()->engine->getVisibleSymbolsBottomUpAt(reel))
                names.push_back(symbol->name);
            shown.push_back(names);
        }
        return shown;
    }

    /// Runs a squall over an arrangement, noting the crossings it made while pieces were still in flight.
    struct Run {
        // The highest crossing count seen, and how many pieces landed between the first sight of
        // count 1 and the first sight of count 2.
        int crossings = 0;
        int landedOnTheWayBack = 0;
    };
    // Starts the reshuffle as a coroutine and samples the tornado each time the wait polls its
    // condition. If 15 pieces were in flight when the count became 1 and 13 when it became 2,
    // landedOnTheWayBack would be 2. It returns only after the coroutine has finished, so the
    // reels can be read at once.
    Run squall(SymbolMatrix arrangement)
    {
        const Shared<Shark01::Tornado> tornado = game()->tornado;
        const Shared<RuxoCoroutine> run = game()->StartCoroutine(game()->startReshuffle(std::move(arrangement)));
        Run seen;
        // Below zero means not sampled yet, so only the first poll at count 1 sets it, and a true
        // zero is still told apart.
        int inFlightAtTurn = -1;
        bool isCounted = false;
        waitFor("the squall to end", [&] {
            seen.crossings = std::max(seen.crossings, tornado->crossings());
            if (tornado->crossings() == 1 && inFlightAtTurn < 0)
                inFlightAtTurn = tornado->piecesInFlight();
            // The second sample counts once, and only if the first was taken, so pieces landing
            // later in the second crossing do not change the result.
            if (tornado->crossings() == 2 && inFlightAtTurn >= 0 && !isCounted) {
                seen.landedOnTheWayBack = inFlightAtTurn - tornado->piecesInFlight();
                isCounted = true;
            }
            return run->isFinished();
        });
        EXPECT_TRUE(tornado->isFinished());
        EXPECT_EQ(tornado->piecesInFlight(), 0);
        return seen;
    }

    void TearDown() override
    {
        // This flag is static and would otherwise carry over into the next test.
        Data::debugMode = false;
        MachineVisitTest::TearDown();
    }
};

TEST_F(ReefSquallPlayTest, KeysOneAndTwoForceBothReshufflesAndTheSquallCrossesThreeTimes)
{
    enter("shark01");
    // The two keys differ only in the middle reel's stop, 3 against 4.
    const std::pair<KeyCode, List<int>> keys[] = {
        {KeyCode::Alpha1, {1, 2, 3, 2, 1}}, {KeyCode::Alpha2, {1, 2, 4, 2, 1}}};
    for (const auto& [key, stops] : keys) {
        SCOPED_TRACE(static_cast<int>(key));
        waitFor("the machine", isMachineIdle);
        // Sounds add up over both rounds of the loop, so each round measures from its own start.
        const int wipes = timesPlayed(Shark01::Tornado::TORNADO_MOVING_SOUND);
        // Debug mode is on only around the key press, which is when the key has to be read as a
        // forced spin. It must not open the developer panel, as checked below.
        Data::debugMode = true;
        pressKey(key);
        Data::debugMode = false;
        EXPECT_FALSE(DevGUI::isActive());
        // The handle is set while the rumble runs and empty again once the squall has begun, which
        // the later check relies on.
        waitFor("the rumble", [] { return static_cast<bool>(game()->shakeCoroutine); });
        const List<DataNode> spins = actionsOfType("slots_spin15");
        ASSERT_FALSE(spins.empty());
        // The last spin sent is this round's, since the second round finds the first one's still
        // in the list.
        EXPECT_EQ(spins.back()["tier_id"].asInt(), Shark01::FORCED_TIER);
        List<int> sent;
        for (const DataNode& stop : spins.back()["slot_stops"].items())
            sent.push_back(stop.asInt());
        EXPECT_EQ(sent, stops);
        EXPECT_GT(timesPlayed(Shark01::PRETORNADO_SOUND), 0);

        waitFor("the squall", [] { return game()->tornado->crossings() == 1; });
        EXPECT_FALSE(game()->shakeCoroutine) << "the rumble stops when the reshuffle begins";
        if (key == KeyCode::Alpha1)
            screenshotBothShapes("shark01_squall");
        waitUntilIdle();
        EXPECT_TRUE(game()->tornado->isFinished());
        // Out, the turn at the right, the turn at the left and the last turn at the right.
        EXPECT_EQ(timesPlayed(Shark01::Tornado::TORNADO_MOVING_SOUND) - wipes, 4);
        EXPECT_FALSE(game()->tornadoParticle->isActiveSelf());
        expectCreditsAgree();
    }
}

TEST_F(ReefSquallPlayTest, WildBoundPiecesLandFirstShowingTheWildUnderTheNameTheyWerePickedUpWith)
{
    enter("shark01");
    // Changed before the arrangement is read, so both new names are part of what the squall is
    // asked to land.
    game()->engine->getVisibleSymbolsBottomUpAt(1)[0]->mutateTo("M1-TW", {}, false, true);
    game()->engine->getVisibleSymbolsBottomUpAt(3)[2]->mutateTo("M2-TW", {}, false, true);
    SymbolMatrix arrangement = shownFromBottom();
    // The wild-bound pieces trade places with the cells of the first reel.
    std::swap(arrangement[1][0], arrangement[0][0]);
    std::swap(arrangement[3][2], arrangement[0][2]);

    // Counted from the arrangement instead of taken as two, because the reels may already show
    // other names with this ending.
    int wildBound = 0;
    for (const List<std::string>& reel : arrangement)
        wildBound += static_cast<int>(
            std::ranges::count_if(reel, [](const std::string& name) { return name.ends_with("-TW"); }));
    const Run run = squall(arrangement);
    EXPECT_EQ(run.crossings, 3);
    // Equality covers both sides: every wild-bound piece is down by the second crossing, and no
    // ordinary one is.
    EXPECT_EQ(run.landedOnTheWayBack, wildBound);
    for (const int row : {0, 2}) {
        const Shared<SlotSymbol> landed = game()->engine->getVisibleSymbolsBottomUpAt(0)[row];
        // The swaps put reel 1's bottom piece at the bottom of reel 0 and reel 3's piece in row 2.
        EXPECT_EQ(landed->name, row == 0 ? "M1-TW" : "M2-TW");
        ASSERT_TRUE(landed->animator());
        EXPECT_EQ(landed->animator()->info->name, "WD") << "it shows the wild it turned into in flight";
    }
    EXPECT_EQ(shownFromBottom(), arrangement);
    // A plain spin afterwards shows that the landed symbols still work as part of the reels.
    spinALoss("shark01");
    expectCreditsAgree();
}

TEST_F(ReefSquallPlayTest, AnArrangementWithoutWildsStillCrossesThreeTimesAndLandsTwinsInPickupOrder)
{
    enter("shark01");
    for (int reel = 0; reel < 5; ++reel) {
        for (const Shared<SlotSymbol>& symbol : game()->engine->getVisibleSymbolsBottomUpAt(reel)) {
            // Makes the first reel all M3 and the others all F9, leaving alone the symbols that
            // already have the right name.
            if (symbol->name != (reel == 0 ? "M3" : "F9"))
                symbol->mutateTo(reel == 0 ? "M3" : "F9", {}, false, true);
        }
    }
    // The first reel's three M3 are picked up top first, and the first picked lands in the first cell that names it,
    // the top of the last reel.
    const Shared<SlotSymbol> topOfFirstReel = game()->engine->getVisibleSymbolsAt(0)[0];
    SymbolMatrix arrangement = shownFromBottom();
    std::swap(arrangement[0], arrangement[4]);

    const Run run = squall(arrangement);
    EXPECT_EQ(run.crossings, 3);
    // No name here ends in -TW, so nothing may land early.
    EXPECT_EQ(run.landedOnTheWayBack, 0);
    // Compares the symbol object, not its name, as all three M3 are named alike. This list runs
    // from the top, so index 0 is the top cell.
    EXPECT_EQ(game()->engine->getVisibleSymbolsAt(4)[0], topOfFirstReel);
    EXPECT_EQ(shownFromBottom(), arrangement);
    spinALoss("shark01");
    expectCreditsAgree();
}

TEST_F(ReefSquallPlayTest, NamesNeverPickedUpOrAskedTooOftenAreLoggedAndTheSquallStillEnds)
{
    enter("shark01");
    SymbolMatrix arrangement = shownFromBottom();
    // One cell asks for a name the reels never showed, and another for one more of a name than they showed.
    const std::string twice = arrangement[2][0];
    arrangement[1][1] = "ZZ";
    // Looks for a cell of reel 3 with a different name. Overwriting one that already asked for it
    // would not raise the demand. The reel has to hold at least one such cell.
    int other = 0;
    while (arrangement[3][other] == twice)
        ++other;
    arrangement[3][other] = twice;
    expectError("We never picked up the piece that should be landing here, expecting to find ZZ");
    expectError("We used up more of the " + twice + "pieces than we picked up");
    const Run run = squall(arrangement);
    EXPECT_EQ(run.crossings, 3);
    // The order follows the reels: the unknown name on reel 1 is reported before the surplus one
    // on reel 3.
    EXPECT_EQ(log.take(),
        "We never picked up the piece that should be landing here, expecting to find ZZ\nWe used up more "
        "of the "
            + twice + "pieces than we picked up\n");
}

TEST_F(ReefSquallPlayTest, SharksHitTheTurnedCellsInReelOrderFromTheBottomEachInJustOverTheFlightTime)
{
    const Ref<shark01FreeSpins> spins = spinIntoFreeSpins<shark01FreeSpins>("shark01", "free_spins");
    ASSERT_TRUE(spins);
    waitFor("the sharks", [] { return isShown("Pick/Holder1/Shark") && freeSpins()->shroud->isActiveSelf(); });
    EXPECT_TRUE(textOf("Pick/Shroud/Title").find("shark") != std::string::npos);
    screenshotBothShapes("shark01_pick");
    tap("Pick/Holder1/Shark");
    waitFor("the count", [] { return !freeSpins()->endlessMode; });
    waitFor("the wild squall", [] { return isShown("Wild Squall"); });

    // Each landing: the spin it belongs to, the cell the shark ended on, and how long it flew.
    struct Landing {
        // Used only to tell whether two landings share a spin. It is compared, never dereferenced.
        const void* spin;
        // Reel first, then row from the bottom, so comparing two pairs gives the order the sharks
        // should follow.
        std::pair<int, int> cell;
        float seconds;
    };
    List<Landing> landings;
    float flightStart = 0;
    bool wasFlying = false;
    bool sawShark = false;
    // The cell nearest to where the shark was last seen in flight, a frame short of its landing.
    Vec3 lastSeen;
    const auto cellAt = [](Vec3 point) {
        const SlotEngine::Reels reels = freeSpins()->engine->getReelArray();
        std::pair nearest{-1, -1};
        // Both the reach and the best distance so far. A point half a unit or more from every
        // symbol gives -1, -1, which the checks below reject.
        float distance = 0.5f;
        for (int reel = 0; reel < reels.count(); ++reel) {
            const List<Shared<SlotSymbol>> shown = reels[reel]->visibleSymbolsBottomUp();
            for (int row = 0; row < shown.count(); ++row) {
                const Ref<SceneObject> drawn = shown[row]->sceneObject();
                if (drawn && (drawn->transform()->position() - point).length() < distance) {
                    distance = (drawn->transform()->position() - point).length();
                    nearest = {reel, row};
                }
            }
        }
        return nearest;
    };
    // The flights of a spin follow one another in a frame, so a landing is told by its splat.
    int splats = timesPlayed(shark01FreeSpins::SHARK_SPLAT_SOUND);
    // Runs once per poll and returns true only when the free spins are gone. The order inside
    // matters: a landing is recorded before lastSeen is refreshed, so it uses the position from
    // the poll before, when the shark was still in flight.
    const auto watch = [&] {
        const Held<shark01FreeSpins> spins = freeSpins();
        if (!spins)
            return true;
        const bool flying = spins->flyingShark->isActiveSelf();
        if (flying && !wasFlying)
            flightStart = Time::gameTime();
        if (timesPlayed(shark01FreeSpins::SHARK_SPLAT_SOUND) > splats) {
            ++splats;
            landings.push_back({spins->outcome.get(), cellAt(lastSeen), Time::gameTime() - flightStart});
            // The next shark may start without the flying one being seen inactive in between, so
            // the clock restarts at the landing as well as at take-off.
            flightStart = Time::gameTime();
        }
        lastSeen = spins->flyingShark->transform()->position();
        if (flying && !sawShark) {
            sawShark = true;
            screenshotBothShapes("shark01_flight");
        }
        wasFlying = flying;
        return false;
    };
    // If watch returns true the free spin game is gone, and the short circuit keeps the second
    // half from touching it.
    waitFor("the last free spin", [&] { return watch() || freeSpins()->numberOfFreespinsRemaining() == 0; }, 600);
    // The last spin's sharks fly after its reels stop.
    (void)runUntil(watch, 8);
    ASSERT_FALSE(landings.empty()) << "no spin turned a cell";
    for (int i = 0; i < landings.count(); ++i) {
        EXPECT_NE(landings[i].cell.first, -1) << "landing " << i << " is on no cell";
        // The lower margin allows for float rounding, the upper one for landings being noticed
        // only at a poll.
        EXPECT_GT(landings[i].seconds, shark01FreeSpins::SHARK_FLYING_TIME - 0.001f);
        EXPECT_LT(landings[i].seconds, shark01FreeSpins::SHARK_FLYING_TIME + 0.05f);
        // The comparison is strict, so within one spin no cell may be hit twice. Reel 1 row 2
        // comes before reel 2 row 0. Landings of different spins are not compared.
        if (i > 0 && landings[i].spin == landings[i - 1].spin)
            EXPECT_LT(landings[i - 1].cell, landings[i].cell) << "reel by reel, each from the bottom";
    }
    waitUntilIdle();
    EXPECT_EQ(timesPlayed(shark01FreeSpins::SUMMARY_SCREEN_VO), 1);
    expectCreditsAgree();
}

TEST_F(ReefSquallPlayTest, TheArcRisesThroughItsQuartersAndAFlightNeverPassesItsLastFrame)
{
    // From x 0 to 4 the keys fall on the quarters 1, 2 and 3. The straight line would give heights
    // 2, 4 and 6, and the arc adds 0.3, 0.5 and 0.3. Depth stays at the start's 5 until the last
    // key, which is the target itself.
    const List<Vec3> keys = shark01FreeSpins::flightKeyframes({0, 0, 5}, {4, 8, 1});
    ASSERT_EQ(keys.count(), 5);
    EXPECT_EQ(keys[1], (Vec3{1, 2.3f, 5}));
    EXPECT_EQ(keys[2], (Vec3{2, 4.5f, 5}));
    EXPECT_EQ(keys[3], (Vec3{3, 6.3f, 5}));
    EXPECT_EQ(keys[4], (Vec3{4, 8, 1}));
    // 0.35 seconds falls on frame 10, and the full flying time gives frame 20, the last.
    EXPECT_FLOAT_EQ(shark01FreeSpins::flightFrame(0.35f), 10);
    EXPECT_FLOAT_EQ(shark01FreeSpins::flightFrame(shark01FreeSpins::SHARK_FLYING_TIME), 20);
}

} // namespace
} // namespace casino
