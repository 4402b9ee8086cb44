#include "platform/math/Quat.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(QuatTest, AHalfTurnMirrorsAPointExactlyAndOtherTurnsStayClose)
{
    // A half turn about the upright axis is how a row of widgets is made to face the other way: each must stay on
    // its plane, or the drawing sorts it behind what it stands on.
    for (const float x : {-120.0f, 60.0f, 1000.0f}) {
        const Vec3 mirrored = Quat::euler({0, 180, 0}) * Vec3{x, 5, 0};
        EXPECT_EQ(mirrored.x, -x);
        EXPECT_EQ(mirrored.y, 5);
        EXPECT_EQ(mirrored.z, 0);
    }
    EXPECT_EQ((Quat::euler({0, -180, 0}) * Vec3{7, 0, 0}), (Vec3{-7, 0, 0}));
    EXPECT_EQ((Quat::euler({0, 360, 0}) * Vec3{7, 0, 0}), (Vec3{7, 0, 0}));

    const Vec3 quarter = Quat::euler({0, 0, 90}) * Vec3{1, 0, 0};
    EXPECT_NEAR(quarter.x, 0, 1e-6f);
    EXPECT_NEAR(quarter.y, 1, 1e-6f);
    const Vec3 slanted = Quat::euler({0, 0, 30}) * Vec3{1, 0, 0};
    EXPECT_NEAR(slanted.x, 0.8660254f, 1e-6f);
    EXPECT_NEAR(slanted.y, 0.5f, 1e-6f);
}

} // namespace
