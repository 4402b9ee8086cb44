/*
 * Follows a log call from a Logger, through the rules held by Config, to the appenders those rules
 * name. A Recorder keeps the lines that get through as plain text for comparison. The remote tests
 * add an appender that hands errors to a BatchedLogService, which sends them through a LogService
 * to a fake client that stores its requests. Config is static state shared by all these parts, and
 * the fixtures register their appenders before they load rules.
 */
#include "sdk/engine/EngineThreadDispatcher.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/logging/Config.h"
#include "sdk/logging/Logger.h"
#include "sdk/logging/remote/BatchedLogService.h"
#include "sdk/logging/remote/LogService.h"
#include "sdk/logging/remote/LogServiceAppender.h"
#include "sdk/logging/remote/PerformanceMetrics.h"
#include "sdk/services/IDeviceInfoDetector.h"
#include "sdk/services/ServiceClientCommon.h"
#include "sdk/services/ServicesSettings.h"
#include "sdk/tasks/AggregateException.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace sdk {
namespace {

using namespace remotelog;
using logging::Config;
using testing::ElementsAre;
using testing::HasSubstr;

struct Recorder : IAppender {
    void WriteMessage(LogLevel, const std::string&, const std::string& message, const ExceptionPtr& exception) override
    {
        lines.push_back(exception ? message + " + " + exception.Message() : message);
    }

    std::vector<std::string> lines;
};

class SdkLoggingTest : public casino::SceneTest {
public:
    SdkLoggingTest() { Config::RegisterAppender("Recorder", recorder); }
    static void useRules(const std::vector<std::string>& lines) { Config::SetCurrent(Config::Load(lines).Config); }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Logger log{"app.Noisy"};
};

TEST_F(SdkLoggingTest, FormatsArgumentsAndLosesNoException)
{
    // Case does not matter in the level or the appender name: RECORDER finds the appender
    // registered as Recorder.
    useRules({"|enable|info|.*|RECORDER"});
    const ExceptionPtr error = Exception("boom");
    log.Info("{as is}");
    // Debug is below the enabled level, so the argument function must not be called; a call would
    // throw. Its return type is spelled out because a body that only throws would be deduced as
    // void.
    log.Debug("{0}", []() -> std::string { throw Exception("too eager"); });
    // An index without a matching argument stays in the text as written.
    log.Info("{2}", 1);
    log.Info("{0} {1:N0} {2}", nullptr, 1234, [] { return "late"; });
    // An exception is taken out of the arguments whether it comes first or last, and the others
    // are numbered without it, so {0} is 1 in both calls.
    log.Info("own {0}", error, 1);
    log.Info("stray {0}", 1, error);
    log.Log(static_cast<LogLevel>(5), "unheard");
    EXPECT_THAT(recorder->lines, ElementsAre("{as is}", "{2}", "(null) 1,234 late", "own 1 + boom", "stray 1 + boom"));
}

TEST_F(SdkLoggingTest, LaterRulesOverrideEarlierOnes)
{
    // The first character of a rule is its separator, so the third rule can use semicolons and
    // keep commas for its player list. The first rule admits Error as well as Info, and the second
    // takes Warn away from this logger but leaves Error. The malformed last rule does not stop the
    // others from loading.
    useRules({"|enable|Info|.*|recorder", "|disable|Warn|Noisy|recorder", ";enable;0;.*;recorder;p1, p2", "|too|few"});
    log.Warn("muted");
    log.Error("error");
    // The third rule takes effect once the player is p2, one of the two it lists, and its level 0
    // lets Trace through.
    Config::SetPlayerId("p2");
    log.Trace("trace");
    EXPECT_THAT(recorder->lines, ElementsAre("error", "trace"));
    EXPECT_EQ(Config::Load({"|enable|Loud|.*|recorder"}).Error, logging::QLoggerLoadError::InvalidFormat);

    // After a restart the line reaches the engine's log while the recorder stays at two lines, so
    // the earlier setup no longer applies.
    restartEngine();
    log.Info("after the restart");
    EXPECT_EQ(timesLogged("[app.Noisy] INFO: after the restart"), 1);
    EXPECT_EQ(recorder->lines.size(), 2u);
}

struct FakeClient : ServiceClientCommon {
    bool HasUserAuth() const override { return isLoggedIn; }

    Task<TextReply> DoRequest(const std::string& uri, WebMethod method, const Body& body, const SessionPtr&) override
    {
        return DoSimpleRequest(uri, method, body, {});
    }

    Task<TextReply> DoSimpleRequest(const std::string& uri, WebMethod, const Body& body, const StringMap&) override
    {
        // The body is dereferenced, so each request has to carry one.
        requests.push_back(uri + " " + *body);
        if (reply.empty())
            return Tasks::FromResult(TextReply(TransportError::InternalError, nullptr, nullptr, "down", {}, false));
        return Tasks::FromResult(TextReply(reply, nullptr, nullptr));
    }

    bool isLoggedIn = true;
    // The second entry fails with code 7, which lets a test tell the entry results apart. Clearing
    // the whole reply makes requests fail instead.
    std::string reply = R"({"data":[{"status_code":0},{"status_code":1,"error_data":{"code":7}}]})";
    std::vector<std::string> requests;
};

struct FakeDevice : IDeviceInfoDetector {
    sdk::ClientId ClientId() const override { return ClientId::AndroidTablet; }
    std::string OperatingSystem() const override { return {}; }
    std::string DeviceModel() const override { return {}; }
    std::string DeviceUniqueIdentifier() const override { return {}; }
};

class SdkRemoteLogTest : public SdkLoggingTest {
public:
    SdkRemoteLogTest()
    {
        Config::RegisterAppender("remote", std::make_shared<LogServiceAppender>(nullptr, batched, dispatcher));
        useRules({"|enable|Error|.*|remote,recorder"});
    }

    // These initialisers run in declaration order, before the constructor body, and use members
    // declared above them. Moving heartBeat below batched would dereference a pointer that is not
    // set yet.
    std::shared_ptr<EngineThreadDispatcher> dispatcher = std::make_shared<EngineThreadDispatcher>();
    std::shared_ptr<IHeartBeat> heartBeat = dispatcher->GenerateHeartBeat();
    std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
    std::shared_ptr<LogService> sender =
        std::make_shared<LogService>(client, std::make_shared<ServicesSettings>("42"), std::make_shared<FakeDevice>());
    std::shared_ptr<BatchedLogService> batched = std::make_shared<BatchedLogService>(sender, *heartBeat);
};

TEST_F(SdkRemoteLogTest, ErrorsFromAnyThreadWaitForTheLoginAndGoInOneBatch)
{
    client->isLoggedIn = false;
    std::string secondOutcome;
    sender->QueuedLogResultsReceived.add(
        [&](const auto& args) { secondOutcome = args.Result.EntryResults[1].ToString(); });
    std::jthread([&] {
        log.Error("about log/v1");
        log.Error(AggregateException({FormatException("outer", OverflowException("inner")), Exception("b")}), "failed");
    }).join();
    // Both errors are already logged, since the thread was joined; the wait gives a premature send
    // the time to show up.
    seconds(1);
    EXPECT_TRUE(client->requests.empty());

    client->isLoggedIn = true;
    client->Ready.raise();
    // The second signal finds nothing left to send, so the count stays at one request.
    client->Ready.raise();
    ASSERT_THAT(client->requests, ElementsAre(HasSubstr(R"(log/v1/app/42/levels {"data":[{"logName":"app.Noisy")")));
    // The report follows the first inner exception downwards: type names are joined by a dash,
    // outermost first, and the message is the one at the bottom.
    EXPECT_THAT(client->requests[0],
        HasSubstr(R"("exceptionType":"FormatException-OverflowException","exceptionMessage":"inner","level":"error")"));
    // A message that mentions the log service's own path is kept out of the batch; otherwise a
    // failing send could keep reporting itself.
    EXPECT_THAT(client->requests[0], testing::Not(HasSubstr("about")));
    EXPECT_THAT(secondOutcome, HasSubstr("Category = <none>, Code = 7"));
}

TEST_F(SdkRemoteLogTest, AFailedBatchIsSentFourTimesAndItsOwnErrorsNever)
{
    client->reply.clear();
    log.Error("first");
    // One send and three repeats make four. If the failures were themselves batched, the count
    // would go higher.
    seconds(40);
    EXPECT_EQ(client->requests.size(), 4u);
}

TEST_F(SdkRemoteLogTest, MetricsLeaveOutOnlyEmptyDeviceFacts)
{
    const auto metric = std::make_shared<PerformanceMetricStutterLast60Seconds>();
    metric->BuildId = metric->SessionId = "";
    metric->DeviceModel = "m";
    // The empty BuildId vanishes from the body, the empty SessionId stays, and the stutter rate,
    // which was never set, is written as null.
    sender->LogPerformance(metric);
    EXPECT_THAT(client->requests,
        ElementsAre("log/v1/app/42/perf/sn/0/client/13/metric/stutter_last_60_seconds "
                    R"({"deviceModel":"m","sessionId":"","stutterRate":null})"));
}

} // namespace
} // namespace sdk
