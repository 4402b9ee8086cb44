/*
 * Calls createEffect, opened up by a using declaration, with a null template under three field
 * names, and expects a false result and a log that holds exactly the one warning each time.
 */
#include "games/wow/WorldOfWheelsBonus.h"

#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

namespace casino {
namespace {

struct EffectMaker : WorldOfWheelsBonus {
    using WorldOfWheelsBonus::createEffect;
};

TEST(WorldOfWheelsBonusTest, AnEffectWithoutItsTemplateIsSkippedWithAWarningThatNamesTheField)
{
    for (const std::string field : {"whiteWheelExplosionVFX", "sparkleTrailVFX", "piePieceHeighlightVFX"}) {
        LogRecorder log;
        EXPECT_FALSE(EffectMaker::createEffect(nullptr, field, 10, nullptr, Vec3::zero()));
        EXPECT_EQ(log.take(), field + " is not assigned\n");
    }
}

} // namespace
} // namespace casino
