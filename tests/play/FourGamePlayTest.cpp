#include "games/rhw02/Rhw02.h"
#include "tests/support/MachineVisitTest.h"

#include <algorithm>

namespace casino {
namespace {

/// The hot-rod machine of four games, whose reels stop one at a time, game after game.
class FourGamePlayTest : public MachineVisitTest {
public:
    static Held<Rhw02> game() { return SlotBaseGame::instance().as<Rhw02>(); }

    static int stepOf(int reel, int layer)
    {
        const StopOrder& order = game()->stopOrder;
        for (int step = 0; step < order.count(); ++step) {
            for (const StopInfo& info : order[step]) {
                if (info.reelID == reel && info.layer == layer)
                    return step;
            }
        }
        return -1;
    }
};

TEST_F(FourGamePlayTest, EachReelStopsAloneAndTheLastOfOneGameBeforeTheFirstOfTheNext)
{
    enter("rhw02");
    ASSERT_EQ(game()->stopOrder.count(), 20);
    EXPECT_TRUE(std::ranges::all_of(game()->stopOrder, [](const List<StopInfo>& step) { return step.count() == 1; }));
    EXPECT_LT(stepOf(4, 0), stepOf(0, 1));
    EXPECT_EQ(stepOf(0, 0), 0);
    EXPECT_EQ(stepOf(4, 3), 19);
    tap("Go/Spin");
    waitUntilIdle();
    screenshotBothShapes("rhw02_four_games");
    expectCreditsAgree();
}

} // namespace
} // namespace casino
