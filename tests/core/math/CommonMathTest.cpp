/*
 * Samples the math helpers at points where rounding, direction or clamping could go either way.
 * Most checks are plain calls with fixed numbers, and only the weighted choice draws at random.
 */
#include "core/math/CommonMath.h"

#include "core/math/Mathz.h"
#include "core/math/RectExtensions.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

using namespace casino;

TEST(CommonMath, Rounds)
{
    // A half goes to the even neighbour: 2.5 gives 2 and 1.25 gives 1.2.
    EXPECT_EQ(CommonMath::round(2.5f, 0), 2);
    EXPECT_EQ(CommonMath::round(1.25f, 1), 1.2f);
    EXPECT_EQ(CommonMath::roundToLong(-2.6f), -2);
    // Rounds away from zero, so a negative number gets smaller.
    EXPECT_EQ(CommonMath::signedCeil(-1.2f), -2);
    // 46340 squared still fits in 32 bits, 46341 squared does not.
    EXPECT_EQ(CommonMath::fastIntSqrt(INT32_MAX), 46340);
}

TEST(CommonMath, ChoosesInProportionToTheChances)
{
    List<int> counts(4);
    for (int i = 0; i < 4000; ++i)
        ++counts[CommonMath::chooseRandomWeightedValue({0, 1, 0, 3})];
    EXPECT_EQ(counts[0] + counts[2], 0);
    // One part in four of 4000 draws is 1000. The margin of 200 is some seven standard deviations,
    // so chance will hardly fail it.
    EXPECT_NEAR(counts[1], 1000, 200);

    LogRecorder log;
    EXPECT_EQ(CommonMath::chooseRandomWeightedValue({0, 0}), -1);
    EXPECT_THAT(log.take(), testing::HasSubstr("too small"));
}

TEST(CommonMath, TurnsTheRightWay)
{
    // Zero degrees points up and clockwise is negative.
    EXPECT_FLOAT_EQ(CommonMath::angleBetweenPoints(Vec2{}, Vec2{1, 0}), -90);
    EXPECT_FLOAT_EQ(CommonMath::angleBetweenPoints(Vec2{}, Vec2{0, -1}), -180);
    EXPECT_LT(distance(CommonMath::rotatePointAroundPoint({1, 1}, {0, 4}, 90, {2, 0}), Vec2{3, 1}), 1e-5);
    EXPECT_LT(distance(CommonMath::vectorRotateX({1, 2, 3}, 90), Vec3{1, -3, 2}), 1e-5);
    EXPECT_LT(distance(CommonMath::vectorRotateY({1, 2, 3}, 90), Vec3{3, 2, -1}), 1e-5);
    EXPECT_LT(distance(CommonMath::vectorRotateZ({1, 2, 3}, 90), Vec3{-2, 1, 3}), 1e-5);
}

TEST(CommonMath, RectanglesOverlapOnlyByACornerOfTheFirst)
{
    const Rect outer{0, 0, 10, 10};
    const Rect inner{2, 2, 1, 1};
    // Only the first rectangle's corners are tested, so the order of the arguments matters: all
    // corners of the outer one lie outside the inner.
    EXPECT_TRUE(CommonMath::rectsOverlap(inner, outer));
    EXPECT_FALSE(CommonMath::rectsOverlap(outer, inner));

    Rect shared;
    EXPECT_FALSE(RectExtensions::Intersection(outer, {10, 0, 5, 5}, shared));
    // Heights are negative here, so y is the upper edge. The spans 10 to 0 and 12 to 8 share 10 to
    // 8, hence the height of -2.
    EXPECT_TRUE(RectExtensions::IntersectionInvY({0, 10, 10, -10}, {5, 12, 10, -4}, shared));
    EXPECT_EQ(shared, (Rect{5, 10, 5, -2}));
}

TEST(Mathz, CurvesClampOrOvershootAsPromised)
{
    EXPECT_EQ(Mathz::Hermite(0, 10, 2), 0);
    EXPECT_EQ(Mathz::Berp(0, 1, 1), 1);
    EXPECT_GT(Mathz::Berp(0, 1, 0.6f), 1);
    // The vector form stops at the end value where the float form overshoots.
    EXPECT_EQ(Mathz::Berp(Vec3::zero(), Vec3::one(), 0.6f), Vec3::one());
    EXPECT_EQ(Mathz::LerpBump(0, 8, 0.75f), 4);
    // The short way from 350 to 10 is 20 degrees across the full turn. Half of it gives 360, which
    // is not wrapped to 0.
    EXPECT_EQ(Mathz::Clerp(350, 10, 0.5f), 360);
    EXPECT_EQ(Mathz::NearestPointStrict({}, {2, 0, 0}, {5, 1, 0}), (Vec3{2, 0, 0}));
}
