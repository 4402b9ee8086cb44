#include "games/calvenne01/Calvenne01SlidingGameModule.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachineVisitTest.h"

#include <cmath>

namespace casino {
namespace {

/// The sliding machines played as a player would.
class SlidingPlayTest : public MachineVisitTest {
public:
    /// How far the front reels stand from the columns that the engine has them cover.
    static float farthestFromItsColumn()
    {
        const auto& engine = SlotBaseGame::instance()->engine;
        float farthest = 0;
        const SlotEngine::Reels reels = engine->getReelArray();
        for (int i = 0; i < reels.count(); ++i) {
            if (reels[i]->layer == 0)
                continue;
            const float x = reels[i]->getReelSceneObject()->transform()->position().x;
            farthest = std::max(farthest, std::abs(x - engine->getReelRootsAt(i, -1, 0)->transform()->position().x));
        }
        return farthest;
    }
};

TEST_F(SlidingPlayTest, TheFrontReelsRideThePulleysAcrossToTheirColumnsAndThePulleysStopWithThem)
{
    enter("calvenne01");
    const Ref<Animator> pulleys = find("Pulleys/Wheels")->component<Animator>();
    const Ref<ClipPlayer> framePulley = find("Pulleys/Frame Pulleys/Left")->component<ClipPlayer>();
    for (int spin = 0; spin < 3; ++spin) {
        tap("Go/Spin");
        // Every spin takes each front reel to another column, so the wheels turn one way or the other.
        waitFor(
            "the pulleys turning",
            [&] { return pulleys->currentState(0).name() != Calvenne01SlidingGameModule::PULLEY_STILL; }, 60);
        EXPECT_GT(farthestFromItsColumn(), 0.1f) << "the reels start out before their old columns";
        EXPECT_TRUE(framePulley->isPlaying(Calvenne01SlidingGameModule::FRAME_PULLEY_LEFT)
            || framePulley->isPlaying(Calvenne01SlidingGameModule::FRAME_PULLEY_RIGHT));
        if (spin == 0)
            screenshot("calvenne01_pulleys_turning.png");
        waitUntilIdle();
        EXPECT_EQ(pulleys->currentState(0).name(), Calvenne01SlidingGameModule::PULLEY_STILL);
        EXPECT_LT(farthestFromItsColumn(), 0.01f);
    }
    screenshot("calvenne01_pulleys_still.png");

    expectCreditsAgree();
}

} // namespace
} // namespace casino
