/*
 * Runs the game against the test server and counts which tracking calls arrive when the network,
 * the server or the stored queue misbehaves. The tests log through StatsManager or the error
 * handlers, let game time pass so that batches go out, and then search the received "track" calls
 * for a distinctive name. Two of them restart the game in between, to show that the calls were on
 * disk and not just in memory. Exact counts matter, since a repeated delivery is as wrong as a
 * lost one.
 */
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/device/Process.h"
#include "sdk/analytics/CrittercismInit.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/net/NetPackage.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/services/Packages.h"
#include "sdk/tracking/BatchedTrackSettings.h"
#include "sdk/tracking/TrackPackage.h"
#include "tests/support/GameTest.h"

#include <fstream>
#include <tuple>

namespace casino {

class TrackingTest : public GameTest {
public:
    int timesDelivered(const std::string& text)
    {
        int times = 0;
        for (const auto& call : server.received("track"))
            times += call.toText().find(text) != std::string::npos;
        return times;
    }
};

TEST_F(TrackingTest, OfflineCallsOutlastTheRunAndADamagedFileLosesOnlyItsDamagedLines)
{
    startToLobby();
    seconds(6);
    sdk::Packages::Net->NetStatus()->SetIsOnline(false);
    // Thirty calls against a batch size of 10 make the queue hold several batches' worth while
    // offline.
    sdk::Packages::Track->BatchedTrackSettings->NormalPrioritySettings->MaxBatchSize = 10;
    constexpr int moreThanABatch = 30;
    for (int i = 0; i < moreThanABatch; ++i)
        StatsManager::Instance()->LogCount("debug", "offline_words");
    frames(70);
    EXPECT_EQ(timesDelivered("offline_words"), 0);
    EXPECT_EQ(timesLogged("to avoid flooding"), 0);

    // Opened without append, so the file holds just these three lines: one without a track type,
    // one whose quote is never closed, and one that can still be read. Only the last may be
    // delivered.
    std::ofstream(sdk::DeviceInfo::PersistentDataPath() + "/trackCallsNormal/trackCalls/TrackCalls7.txt")
        << R"("counter":"cut_short","value":1)" << "\n"
        << R"("counter":"open,count)" << "\n"
        << R"("counter":"intact_line",count)" << "\n";
    expectError("skipping line");
    expectError("does not end in a track type");
    expectError("members are malformed");
    restart();
    seconds(12);
    EXPECT_EQ(timesDelivered("offline_words"), moreThanABatch);
    // The report of the error quotes the damaged line, so only a counter of that name counts.
    EXPECT_EQ(timesDelivered(R"("counter":"intact_line")"), 1);
    EXPECT_EQ(timesDelivered(R"("counter":"cut_short")"), 0);
}

TEST_F(TrackingTest, ACallThatAwaitsItsRetryIsStillStored)
{
    startToLobby();
    seconds(6);
    server.disturb({.path = "logMulti", .times = 2});
    StatsManager::Instance()->LogMileStone("refused_once", 1);
    seconds(6);
    // Confirms that the refused call is still waiting for its retry when the game restarts, so the
    // later delivery must come from storage.
    ASSERT_EQ(timesDelivered("refused_once"), 0);

    restart();
    seconds(18);
    EXPECT_EQ(timesDelivered("refused_once"), 1);
}

TEST_F(TrackingTest, ABatchThatAPassingFailureRefusesIsSentAgainAndArrivesOnce)
{
    // The service client hands the transport's retry hint to the batch: a batch refused in passing is kept for another
    // go rather than counted as sent, while a refusal that is no passing trouble drops it.
    startToLobby();
    seconds(6);
    for (const auto& [status, name, arrives] : {std::tuple{503, "refused_in_passing", 1},
             std::tuple{504, "timed_out_in_passing", 1}, std::tuple{400, "refused_for_good", 0}}) {
        server.disturb({.path = "logMulti", .status = status});
        StatsManager::Instance()->LogMileStone(name, 1);
        // Long enough for a retry to arrive, and for a wrongly repeated one to push the count past
        // 1.
        seconds(30);
        EXPECT_EQ(timesDelivered(name), arrives) << name;
    }
}

TEST_F(TrackingTest, LoggedErrorsAreCountedUpToTheLimit)
{
    startToLobby();
    expectError("noisy_fault");
    // More errors than the limit of 100 checked below; the lower bound rules out passing because
    // nothing was sent.
    for (int i = 0; i < 150; ++i)
        logError("noisy_fault");
    seconds(12);
    EXPECT_GT(timesDelivered("noisy_fault"), 0);
    EXPECT_LE(timesDelivered("noisy_fault"), 100);
}

TEST_F(TrackingTest, AnUncaughtExceptionIsCountedUnderItsTypeOrAsUnknown)
{
    startToLobby();
    CrittercismInit::exceptionHandler(std::make_exception_ptr(std::out_of_range("past the end")));
    // An int has no std::exception type to be named by, so it must appear as unknown.
    CrittercismInit::exceptionHandler(std::make_exception_ptr(42));
    seconds(12);
    EXPECT_EQ(timesDelivered("out_of_range"), 1);
    EXPECT_EQ(timesDelivered("unknown unhandled exception"), 1);
}

TEST_F(TrackingTest, LoadTimesTakenAfterTheirLogWentOutAreNotKept)
{
    // The lobby sends the load-time log once it shows; every request after that is still timed.
    startToLobby();
    if (Process::usedHeapBytes() == 0)
        GTEST_SKIP() << "The allocator does not tell what is in use";
    // Signed, so that a heap that shrank gives a negative difference instead of wrapping to a huge
    // one.
    const auto heapBefore = static_cast<int64_t>(Process::usedHeapBytes());
    for (int request = 0; request < 20'000; ++request) {
        const std::string key = formatText("Req{0}_WWWReq", request);
        StatsManager::Instance()->LogLoadTimeStart(key);
        StatsManager::Instance()->LogLoadTimeEnd(key);
    }
    // 64 KiB over 20,000 requests is about 3 bytes each, so keeping even one pointer per request
    // would exceed the limit.
    EXPECT_LT(static_cast<int64_t>(Process::usedHeapBytes()) - heapBefore, 64 * 1024);
}

} // namespace casino
