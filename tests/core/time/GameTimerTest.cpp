/*
 * Checks countdowns against a simulated clock, server time against device time, and the choice of
 * a daily payout by level. A session must be started before timers can be made from end dates,
 * because the server's time is the base they count from.
 */
#include "core/time/GameTimer.h"

#include "core/json/JSON.h"
#include "core/time/GlobalTimer.h"
#include "tests/support/SceneTest.h"

using namespace casino;
using GameTimerTest = SceneTest;

TEST_F(GameTimerTest, CountsWholeSecondsRoundedUp)
{
    const GameTimer timer(10);
    EXPECT_EQ(timer.timeRemainingFormatted(), "00:10");
    clock.advance(0.5);
    // With 9.5 seconds left the timer still says 10, so it reaches 0 only when it has truly run
    // out.
    EXPECT_EQ(timer.timeRemaining(), 10);
    clock.advance(9);
    EXPECT_EQ(timer.timeRemainingFormatted(), "00:01");
    EXPECT_FALSE(timer.isExpired());
    clock.advance(0.5);
    EXPECT_TRUE(timer.isExpired());
    EXPECT_EQ(GameTimer(-5).timeRemaining(), 0);
    // One second over 365 days is an odd number above 2^24, which a float could not hold exactly.
    EXPECT_EQ(GameTimer(31'536'001).timeRemaining(), 31'536'001);
}

TEST_F(GameTimerTest, GoesByTheServersTimeWhateverTheDeviceSays)
{
    const int serverTime = static_cast<int>(DateTime(2016, 3, 5).unixSeconds());
    // Time that passed before the session began must not be added to the server's time.
    clock.advance(100);
    GameTimer::startSession(serverTime);
    clock.advance(30.5);

    // 30.5 seconds have passed, and the current time counts only the whole ones.
    EXPECT_EQ(GameTimer::currentTime(), serverTime + 30);
    EXPECT_EQ(GameTimer::createWithEndDateTimestamp(serverTime + 90)->timeRemaining(), 60);
    EXPECT_EQ(GameTimer::createWithEndDateString("2016-03-05T00:02:00Z")->timeRemaining(), 90);

    expectError("failed with input string 'soon'");
    EXPECT_TRUE(GameTimer::createWithEndDateString("soon")->isExpired());

    GameTimer::resetStaticClassData();
    expectError("called before GameTimer.startSession()");
    GameTimer::createWithEndDateTimestamp(serverTime);
}

TEST_F(GameTimerTest, TheDailyPayoutIsThatOfTheHighestLevelReached)
{
    GlobalTimer::populateAll(JSON(R"({"timers": [
        {"key_name": "bonus", "extra_coins": [
            {"min_level": 20, "payout_number": 3, "coins": 500},
            {"min_level": 5, "payout_number": 3, "coins": 150},
            {"min_level": 1, "payout_number": 3, "coins": 100}]},
        {"key_name": "bonus"}]})")
            .getJsonArray("timers"));

    // The second bonus entry has no coins, and the 150 found below shows that it did not replace
    // the first.
    EXPECT_EQ(timesLogged("Duplicate GlobalTimer key: bonus"), 1);
    // Levels 5 and 1 are both within reach at level 10, and the higher one wins; at level 4 only
    // the entry for level 1 is left.
    EXPECT_EQ(GlobalTimer::findPayout("bonus", 10, 3), 150);
    EXPECT_EQ(GlobalTimer::findPayout("bonus", 4, 3), 100);
    EXPECT_EQ(GlobalTimer::findPayout("bonus", 10, 8), -1);
    EXPECT_EQ(GlobalTimer::findPayout("other", 10, 3), -1);
}
