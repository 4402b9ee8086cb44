/*
 * Checks two wrappers that turn analytics reports into calls on lower services, using recording
 * services in place of the real ones. A report enters the wrapper, is built into a track call or a
 * metric, and ends as a line of text in a calls list that the tests search. The recorders answer
 * with tasks that are already complete, so results can be checked right after the report without
 * running frames.
 */
#include "sdk/analytics/facades/QdkLogServiceWrapper.h"
#include "sdk/analytics/facades/QdkTrackServiceWrapper.h"
#include "sdk/json/Json.h"
#include "sdk/logging/remote/IPerformanceMetric.h"
#include "sdk/services/ServiceClient.h"
#include "sdk/services/ServiceSession.h"
#include "sdk/services/ServicesSettings.h"
#include "sdk/tasks/Task.h"
#include "sdk/tracking/JsonTrackCallFactory.h"
#include "sdk/tracking/TrackResults.h"
#include "sdk/tracking/TrackServiceBase.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace sdk::facades::Implementations {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Keeps the calls it is given, each as its type and members, and answers with success unless told to fail.
class RecordingTrackService : public sdk::TrackServiceBase {
public:
    // The batch, key, flow and deferred methods exist to satisfy the interface. They give back
    // empty or successful results and leave nothing in calls, so a report that took one of these
    // ways would show up as a missing line.
    Task<TrackMultiResult> LogMulti(const TrackCalls&) override { return Tasks::FromResult(TrackMultiResult({})); }
    Task<TrackMultiResult> LogMultiCount(const TrackCalls&) override { return Tasks::FromResult(TrackMultiResult({})); }
    Task<SendKeyResult> BuildSendKey(TrackText, OptionalTaxonomy, std::optional<int>, std::optional<ClientId>,
        std::optional<ClientId>, std::optional<int>, std::optional<Snid>, const std::optional<Qid>&) override
    {
        return Tasks::FromResult(SendKeyResult(std::nullopt));
    }
    Task<SendKeyResult> RebuildSendKey(TrackText, TrackText, OptionalTaxonomy, std::optional<int>, TrackText, TrackText,
        TrackText, TrackText, TrackText, std::optional<bool>, std::optional<ClientId>, std::optional<ClientId>,
        std::optional<int>, std::optional<Snid>, const std::optional<Qid>&) override
    {
        return Tasks::FromResult(SendKeyResult(std::nullopt));
    }
    Task<AnalyticsFlowResult> GetAnalyticsFlow(const std::string&) override
    {
        return Tasks::FromResult(AnalyticsFlowResult(std::nullopt, false));
    }
    Task<AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(const std::string&) override
    {
        return Tasks::FromResult(AnalyticsFlowResult(std::nullopt, false));
    }
    Task<DeferredTrackResult> InitDeferredTrack(int, int) override
    {
        return Tasks::FromResult(DeferredTrackResult(""));
    }
    Task<Result<>> SetDeferredTrack(TrackText, const TrackCalls&) override
    {
        return Tasks::FromResult(Result<>::Success());
    }
    // The JSON factory makes the calls whose SerializeData text the tests search.
    std::shared_ptr<ITrackCallFactory> GetTrackCallFactory() override { return factory; }

    std::vector<std::string> calls;
    bool fails = false;

protected:
    // The call is written down before the answer is chosen, so a refused call is in the list too.
    Task<Result<>> submit(const TrackCallPtr& call) override
    {
        calls.push_back(call->TrackType() + ": " + call->SerializeData());
        return Tasks::FromResult(fails ? Result<>::Error(nullptr, "refused") : Result<>::Success());
    }

private:
    std::shared_ptr<ITrackCallFactory> factory = std::make_shared<JsonTrackCallFactory>();
};

// The client starts without a session. The wrapper shares it with the test, which can therefore
// set a session later and see its effect on the next report.
class AnalyticsFacadesTest : public casino::SceneTest {
public:
    std::shared_ptr<ServiceClient> client =
        std::make_shared<ServiceClient>(nullptr, std::make_shared<ServicesSettings>(ServicesSettings{"app", "/", 10}));
    std::shared_ptr<RecordingTrackService> track = std::make_shared<RecordingTrackService>();
    QdkTrackServiceWrapper wrapper{client, track};
};

TEST_F(AnalyticsFacadesTest, EachReportBecomesOneTrackCallWithWholeAmounts)
{
    // Amounts are cut toward zero: 12.9 is sent as 12, and -3.7 as -3, where rounding down would
    // have given -4.
    wrapper.LogEconomy(
        12.9, "coins", "paid_credit", 100.5, -3.7, 0, Taxonomy(Taxonomy::UseNamedParameters, "slots"), nullptr);
    // The call carries the game currency amount, 1000.9 cut to 1000, and leaves out the name of
    // the local currency.
    wrapper.LogPayment("T-1", "coins", 1000.9, "EUR", 1.99, nullptr);
    // A level is sent as a number. Spaces around it are accepted, so " 8 " gives 8, while a word,
    // an empty text and a missing level give -1.
    for (const char* level : {"7", " 8 ", "seven", ""})
        wrapper.LogLevel(level, nullptr);
    wrapper.LogLevel(std::nullopt, nullptr);
    // One economy call, one payment and five levels make seven, so the levels are at indices 2 to
    // 6 and the unreadable ones at 4 to 6.
    ASSERT_EQ(track->calls.size(), 7u);
    EXPECT_THAT(track->calls[0], HasSubstr("12"));
    EXPECT_THAT(track->calls[0], HasSubstr("-3"));
    EXPECT_THAT(track->calls[0], Not(HasSubstr("12.9")));
    EXPECT_THAT(track->calls[1], HasSubstr("T-1"));
    EXPECT_THAT(track->calls[1], HasSubstr("1000"));
    EXPECT_THAT(track->calls[1], Not(HasSubstr("EUR")));
    EXPECT_THAT(track->calls[2], HasSubstr("7"));
    EXPECT_THAT(track->calls[3], HasSubstr("8"));
    for (int i = 4; i < 7; ++i)
        EXPECT_THAT(track->calls[i], HasSubstr("-1")) << i;
}

TEST_F(AnalyticsFacadesTest, AMessageGoesToTheSessionsPlayerWhenThereIsOne)
{
    // Sent before there is a session, so the call has no player id. The same wrapper finds the id
    // after SetSession, which shows that the session is looked up at each report and not when the
    // wrapper is built.
    wrapper.LogMessage("local_notif", "d:canceled", std::nullopt, Taxonomy(), nullptr);
    client->SetSession(std::make_shared<ServiceSession>("secret", Qid("30000000042"), Snid::Anonymous, Snuid("")));
    wrapper.LogMessage("local_notif", "d:canceled", std::nullopt, Taxonomy(), nullptr);
    ASSERT_EQ(track->calls.size(), 2u);
    EXPECT_THAT(track->calls[0], Not(HasSubstr("30000000042")));
    EXPECT_THAT(track->calls[1], HasSubstr("30000000042"));
}

TEST_F(AnalyticsFacadesTest, TheSuccessActionRunsOnceAndOnlyWhenTheCallSucceeds)
{
    int successes = 0;
    // The action has run by the time LogInstall returns, because the recorder's task is already
    // complete.
    wrapper.LogInstall("Facebook", [&] { ++successes; });
    EXPECT_EQ(successes, 1);
    track->fails = true;
    wrapper.LogInstall("Facebook", [&] { ++successes; });
    // A null action has to be accepted, also when the call fails.
    wrapper.LogVisit("Facebook", true, nullptr);
    EXPECT_EQ(successes, 1);
}

/// Keeps the metrics it is handed, one call to a line.
class RecordingLogService : public remotelog::ILogService {
public:
    Task<Result<>> Log(const std::string&, const StringMap&) override { return Tasks::FromResult(Result<>::Success()); }
    Task<remotelog::LogBatchResult> Log(const std::vector<remotelog::LogEntry>& entries) override
    {
        return remotelog::LogBatchResult::accepted(entries.size());
    }
    void Dispose() override {}
    Task<Result<>> LogPerformance(const remotelog::MetricPtr& metric) override
    {
        calls.push_back(describe(metric));
        return Tasks::FromResult(Result<>::Success());
    }
    // The metrics of a batch are joined with " + " into one line, so the size of calls counts
    // requests and not metrics.
    Task<remotelog::LogBatchResult> LogPerformance(const std::vector<remotelog::MetricPtr>& metrics) override
    {
        std::string call;
        for (const auto& metric : metrics)
            call += (call.empty() ? "" : " + ") + describe(metric);
        calls.push_back(call);
        return remotelog::LogBatchResult::accepted(metrics.size());
    }

    std::vector<std::string> calls;

private:
    // Gives the metric's name followed by its JSON, so one text search can check both.
    static std::string describe(const remotelog::MetricPtr& metric)
    {
        return metric->Metric() + " " + Json::Serialize(JsonValue(metric->ToJson()));
    }
};

TEST_F(AnalyticsFacadesTest, LogEntriesGoOneByOneOrAsOneBatch)
{
    const auto log = std::make_shared<RecordingLogService>();
    QdkLogServiceWrapper logWrapper(log);
    LogLoadTimeBuilder load;
    load.Category = "cold_boot";
    load.LoadTime = 2.5;
    logWrapper.LogLoadTime(load);
    // The whole line is compared, which fixes the order of the members as well: optional values
    // that were not set are written as null, and the unset memory figure as 0.
    EXPECT_THAT(log->calls,
        ElementsAre(R"(analytics_load_time {"category":"cold_boot","gamePhase":null,)"
                    R"("appVersion":null,"memUsageMB":0,"sessionId":null,"loadTime":2.5})"));

    // A batch with nothing in it sends no request, so the count stays at the one line from above.
    logWrapper.StartBatch();
    logWrapper.EndBatch();
    EXPECT_EQ(log->calls.size(), 1u);

    LogPerformanceBuilder performance;
    performance.DeviceModel = "Pixel";
    // Entries logged between StartBatch and EndBatch are held back and leave as one request. The
    // same builder is changed between the two calls, so finding fps_p50 in the result also shows
    // that its values are taken at the time of the call.
    logWrapper.StartBatch();
    for (const char* category : {"fps_p50", "fps_p90"}) {
        performance.Category = category;
        logWrapper.LogPerformance(performance);
    }
    logWrapper.EndBatch();
    ASSERT_EQ(log->calls.size(), 2u);
    EXPECT_THAT(log->calls[1], HasSubstr(R"("category":"fps_p50")"));
    EXPECT_THAT(log->calls[1], HasSubstr(R"( + analytics_performance {"category":"fps_p90")"));
    EXPECT_THAT(log->calls[1], HasSubstr(R"("deviceModel":"Pixel")"));
}

} // namespace

} // namespace sdk::facades::Implementations
