#include "sdk/analytics/StatsManager.h"
#include "tests/support/GameTest.h"

namespace casino {

using TrackingTest = GameTest;

TEST_F(TrackingTest, ACounterQueuedBeforeQuittingIsDeliveredOnceAfterTheNextStart)
{
    const auto timesDelivered = [&] {
        int times = 0;
        for (const auto& call : server.received("track"))
            times += call.toText().find("last_words") != std::string::npos;
        return times;
    };
    startToLobby();
    StatsManager::Instance()->LogCount("debug", "last_words");
    EXPECT_EQ(timesDelivered(), 0);

    restart();
    seconds(12);
    EXPECT_EQ(timesDelivered(), 1);
}

} // namespace casino
