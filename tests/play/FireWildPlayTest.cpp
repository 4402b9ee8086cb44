#include "core/data/Data.h"
#include "games/ee03/ee03.h"
#include "platform/device/CrashReports.h"
#include "platform/input/KeyCode.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <map>

namespace casino {
namespace {

/// The dragon egg machine, whose wilds catch fire when they win, played as a player would.
class FireWildPlayTest : public MachineVisitTest {
public:
    static Held<ee03> game() { return SlotBaseGame::instance().as<ee03>(); }

    /// The name of a cell by reel and row from the bottom, counted from 0.
    static std::string cell(int reel, int row)
    {
        const Shared<SlotSymbol> symbol = ReelHelpers::symbolFromBottom(game(), reel, row);
        return symbol ? symbol->name : "";
    }

    /// How often the base game's own end of a spin has begun.
    static int spinEnds()
    {
        int count = 0;
        for (const std::string& crumb : CrashReports::current().breadcrumbs)
            count += crumb.find("Inside reelsStoppedCallback") != std::string::npos;
        return count;
    }

    /// Plays the tester's key for one of the four looks of the reels, up to the frame in which the reels stop.
    void stopOnTestersKey(int digit)
    {
        Data::debugMode = true;
        pressKey(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + digit - 1));
        Data::debugMode = false;
        waitFor("the spin", [] { return !game()->engine->isStopped(); });
        waitFor("the stop", [] { return game()->engine->isStopped(); });
        stoppedAt = clock.elapsedSeconds();
        endsBefore = spinEnds();
    }

    /// Seconds since the reels stopped at which each watched cell began to change (its mutation starts, or its name
    /// changes), what it became, and when the base game went on, watched frame by frame for so long.
    struct Watch {
        std::map<std::pair<int, int>, double> changed;
        std::map<std::pair<int, int>, std::string> became;
        double wentOn = -1;
    };
    Watch watch(const List<std::pair<int, int>>& cells, double duration)
    {
        Watch seen;
        std::map<std::pair<int, int>, std::string> first;
        for (const auto& place : cells)
            first[place] = cell(place.first, place.second);
        while (clock.elapsedSeconds() - stoppedAt < duration) {
            frames(1);
            const double at = clock.elapsedSeconds() - stoppedAt;
            for (const auto& place : cells) {
                const Shared<SlotSymbol> symbol = ReelHelpers::symbolFromBottom(game(), place.first, place.second);
                const bool isChanging = symbol && (symbol->isAnimatorMutating() || symbol->name != first[place]);
                if (!seen.changed.contains(place) && isChanging)
                    seen.changed[place] = at;
                if (symbol && symbol->name != first[place])
                    seen.became[place] = symbol->name;
            }
            if (seen.wentOn < 0 && spinEnds() > endsBefore)
                seen.wentOn = at;
        }
        return seen;
    }

    double stoppedAt = 0;
    int endsBefore = 0;
};

constexpr double frame = 1.0 / 60;

TEST_F(FireWildPlayTest, AWinningWildAndALargeOneCatchFireInTurnAndTheSpinGoesOnOnlyAfterBoth)
{
    enter("ee03");
    // Key 4: the large wild over reels 2 to 4, whole in view, and a wild on the last reel.
    stopOnTestersKey(4);
    EXPECT_EQ(actionsOfType("slots_spin15").back()["tier_id"].asInt(), 591);
    EXPECT_EQ(actionsOfType("slots_spin15").back()["slot_stops"].toText(), "[3,18,18,18,3]");
    ASSERT_EQ(cell(1, 3), "WD-4A-3A");
    ASSERT_EQ(cell(4, 2), "WD");
    const Watch seen = watch({{1, 3}, {4, 2}, {0, 0}}, 2.2);
    EXPECT_NEAR(seen.changed.at({4, 2}), ee03::SMALL_MUTATE_WAIT, 2 * frame);
    EXPECT_EQ(seen.became.at({4, 2}), "WD_FIRE");
    EXPECT_NEAR(seen.changed.at({1, 3}), ee03::BIG_MUTATE_WAIT, 2 * frame);
    EXPECT_EQ(seen.became.at({1, 3}), "WD_FIRE-4A-3A");
    EXPECT_EQ(cell(3, 0), "WD_FIRE-4D-3C") << "the fire version fills all the cells of the large one";
    EXPECT_FALSE(seen.changed.contains({0, 0})) << "a symbol that is not wild stays";
    EXPECT_NEAR(seen.wentOn, ee03::ALL_MUTATIONS_WAIT, 2 * frame);
    screenshotBothShapes("ee03_fire_wilds");
    waitUntilIdle();
    expectCreditsAgree();

    // Key 1: one-cell wilds and the two by two one on reels 2 and 3.
    stopOnTestersKey(1);
    ASSERT_EQ(cell(1, 3), "WD-2A-2A");
    const Watch second = watch({{1, 3}, {1, 1}, {2, 0}}, 2.2);
    EXPECT_NEAR(second.changed.at({1, 1}), ee03::SMALL_MUTATE_WAIT, 2 * frame);
    EXPECT_NEAR(second.changed.at({2, 0}), ee03::SMALL_MUTATE_WAIT, 2 * frame);
    EXPECT_NEAR(second.changed.at({1, 3}), ee03::BIG_MUTATE_WAIT, 2 * frame);
    EXPECT_EQ(second.became.at({1, 3}), "WD_FIRE-2A-2A");
    EXPECT_EQ(second.became.at({1, 1}), "WD_FIRE");
    EXPECT_NEAR(second.wentOn, ee03::ALL_MUTATIONS_WAIT, 2 * frame);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(FireWildPlayTest, ALargeWildThatSticksOutIsSplitFirstAndItsCellsCatchFireAlone)
{
    enter("ee03");
    // Key 3: the two by two wild shows only its top row, at the bottom of reels 2 and 3.
    stopOnTestersKey(3);
    EXPECT_EQ(actionsOfType("slots_spin15").back()["slot_stops"].toText(), "[3,2,2,5,12]");
    // Split in the frame of the stop: each piece is a plain wild, which burns after the short wait and three frames.
    EXPECT_EQ(cell(1, 0), "WD");
    EXPECT_EQ(cell(2, 0), "WD");
    const Watch seen = watch({{1, 0}, {2, 0}}, 2.3);
    EXPECT_NEAR(seen.changed.at({1, 0}), 3 * frame + ee03::SMALL_MUTATE_WAIT, 2 * frame);
    EXPECT_EQ(seen.became.at({1, 0}), "WD_FIRE");
    EXPECT_EQ(seen.became.at({2, 0}), "WD_FIRE");
    EXPECT_NEAR(seen.wentOn, 3 * frame + ee03::ALL_MUTATIONS_WAIT, 2 * frame);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(FireWildPlayTest, ASpinWithoutAWinningWildGoesOnInTheFrameItStops)
{
    enter("ee03");
    server.force("ee03", "loss");
    tap("Go/Spin");
    waitFor("the stop", [&] {
        if (!game()->engine->isStopped())
            endsBefore = spinEnds();
        return game()->engine->isStopped() && spinEnds() > endsBefore;
    });
    EXPECT_EQ(spinEnds(), endsBefore + 1);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(FireWildPlayTest, TheTestersKeysDoNothingOutsideDebugMode)
{
    enter("ee03");
    const int spins = actionsOfType("slots_spin15").count();
    for (const KeyCode key : {KeyCode::Alpha1, KeyCode::Alpha4}) {
        pressKey(key);
        frames(2);
        EXPECT_TRUE(isMachineIdle());
    }
    EXPECT_EQ(actionsOfType("slots_spin15").count(), spins);
}

} // namespace
} // namespace casino
