#include "slots/modules/layout/SlidingSpotlightModule.h"
#include "tests/slots/modules/MutationModuleTest.h"

#include "platform/scene/Transform.h"
#include "slots/data/SlotOutcome.h"

namespace casino {
namespace {

/// A spotlight over four stops one unit apart, sliding at one unit a second. Each slide also takes a few frames of
/// its routines, which the tolerances allow for.
class SlidingSpotlightModuleTest : public MutationModuleTest {
public:
    void SetUp() override
    {
        MutationModuleTest::SetUp();
        buildReels(3);
        module = addModule<SlidingSpotlightModule>([&](SlidingSpotlightModule& spotlight) {
            spotlight.slidingObject = SceneObject::create("Spotlight", game->transform());
            for (int stop = 0; stop < 4; ++stop) {
                spotlight.stopPositions.push_back(SceneObject::create("Stop", game->transform()));
                spotlight.stopPositions.back()->transform()->setPosition({static_cast<float>(stop), 2, 0});
            }
            spotlight.SLIDE_SPEED = 1;
            spotlight.preStopSlideCount = 1;
        });
        placeAt(0);
    }

    void placeAt(float x) { module->slidingObject->transform()->setPosition({x, 2, 0}); }
    float x() const { return module->slidingObject->transform()->position().x; }

    /// The x of the spotlight at each of these times after now, which is when the reels start.
    List<float> sweepAndWatch(const List<double>& times)
    {
        run(module->executeOnReelsSpinning());
        List<float> seen;
        double passed = 0;
        for (const double at : times) {
            seconds(at - passed);
            passed = at;
            seen.push_back(x());
        }
        return seen;
    }

    /// The outcome names the window's first reel from 1; the game keeps it from 0.
    void outcomeNames(int startReel)
    {
        game->hasSpotlight = true;
        game->setOutcome(JSON::parse(formatText(
            R"({{"reel_stops": [0, 0, 0], "reevaluations": [{{"active_reel_start_idx": {0}}}]}})", startReel)));
    }

    /// Seconds that a routine takes, run to its end.
    double timeOf(Routine routine)
    {
        const double start = clock.elapsedSeconds();
        run(std::move(routine));
        return clock.elapsedSeconds() - start;
    }

    Ref<SlidingSpotlightModule> module;
};

TEST_F(SlidingSpotlightModuleTest, FromTheFirstStopItSweepsToTheLastAndBackWhileTheReelsSpin)
{
    const List<float> seen = sweepAndWatch({0.5, 1.5, 3.3, 4.5, 6.5});
    EXPECT_NEAR(seen[0], 0.5, 0.1);
    EXPECT_NEAR(seen[1], 1.5, 0.1);
    EXPECT_NEAR(seen[2], 2.8, 0.25) << "on its way back from the last stop";
    EXPECT_NEAR(seen[3], 1.6, 0.25);
    EXPECT_NEAR(seen[4], 0.1, 0.5) << "and out again from the first";
    EXPECT_TRUE(module->isSliding);
}

TEST_F(SlidingSpotlightModuleTest, TheStopWaitsForTheSweepThenSweepsItsCountAndRestsOnTheNamedReel)
{
    outcomeNames(3);
    EXPECT_EQ(game->spotlightReelStartIndex, 2);
    sweepAndWatch({0.5});
    // The sweep under way ends at the last stop (2.5 s), one more sweep brings it back (3 s), then to stop 2 (2 s).
    EXPECT_NEAR(timeOf(module->executePreReelsStopSpinning()), 2.5 + 3 + 2, 0.08 * 7);
    EXPECT_TRUE(module->initiateReelStop);
    EXPECT_EQ(module->stopPositionIndex, 2);
    EXPECT_NEAR(x(), 2, 1e-4);
    EXPECT_FALSE(module->isSliding);
    seconds(2);
    EXPECT_NEAR(x(), 2, 1e-4) << "it rests there until the next spin";
}

TEST_F(SlidingSpotlightModuleTest, WithoutCountedSweepsItGoesStraightToTheNamedReelOnceItsSweepEnds)
{
    module->preStopSlideCount = 0;
    outcomeNames(2);
    sweepAndWatch({3.2});
    // Back from the last stop, it slides from 2.8 on to stop 0, and then to stop 1.
    EXPECT_NEAR(timeOf(module->executePreReelsStopSpinning()), 2.8 + 1, 0.08 * 4);
    EXPECT_NEAR(x(), 1, 1e-4);
}

TEST_F(SlidingSpotlightModuleTest, RestingInTheMiddleTheNextSpinHeadsForTheLastStopThenSweepsBetweenTheEnds)
{
    module->preStopSlideCount = 0;
    placeAt(1);
    module->stopPositionIndex = 1;
    const List<float> seen = sweepAndWatch({0.5, 1.5, 2.5, 4.5});
    EXPECT_NEAR(seen[0], 1.5, 0.1) << "towards the last stop";
    EXPECT_NEAR(seen[1], 2.5, 0.1);
    EXPECT_NEAR(seen[2], 2.5, 0.25) << "and back from it";
    EXPECT_NEAR(seen[3], 0.5, 0.3) << "past the middle, down to the first";
}

TEST_F(SlidingSpotlightModuleTest, OffEveryStopItsSweepsDoNothingYetTheStopStillBringsItToTheNamedReel)
{
    placeAt(0.4f);
    outcomeNames(4);
    const List<float> seen = sweepAndWatch({0.5, 2});
    EXPECT_FLOAT_EQ(seen[0], 0.4f);
    EXPECT_FLOAT_EQ(seen[1], 0.4f);
    EXPECT_FALSE(module->isSliding);
    // The empty sweeps give way at once; the counted one is empty too; the final slide is 2.6 units.
    EXPECT_NEAR(timeOf(module->executePreReelsStopSpinning()), 2.6, 0.1);
    EXPECT_NEAR(x(), 3, 1e-4);
}

} // namespace
} // namespace casino
