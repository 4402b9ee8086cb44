#include "sdk/identity/AuthPackage.h"
#include "sdk/identity/DefaultAuthFlow.h"
#include "sdk/identity/LoginMonitor.h"
#include "sdk/identity/UlvassoAnonymousPackage.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/services/Packages.h"
#include "tests/support/SessionTest.h"

namespace sdk {

using Trouble = standin::Disturbance::Kind;

class SdkLoginTest : public casino::SessionTest {
public:
    template <typename T>
    T await(const Task<T>& task)
    {
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    ConnectResult startAndConnect()
    {
        restartEngine();
        Packages::Initialize();
        channel()->Activate();
        return await(channel()->Connect());
    }

    static ChannelPtr channel() { return Packages::UlvassoAnonymous->Channel(); }
};

TEST_F(SdkLoginTest, ADeviceRegistersOnceAndItsSecretsStayOutOfTheLog)
{
    DeviceInfo::OverrideAndroidId = "Unknown";
    EXPECT_NE(DeviceInfo::DeviceUniqueIdentifier(), "Unknown");
    ASSERT_TRUE(startAndConnect().IsSuccessful());
    const SessionPtr first = channel()->Session();

    // The stored token carries the login when it cannot be renewed.
    expectError("Some other transport error");
    server.disturb({.kind = Trouble::Fail, .path = "issueToken"});
    ASSERT_TRUE(startAndConnect().IsSuccessful());
    EXPECT_EQ(channel()->Session()->Qid, first->Qid);
    EXPECT_EQ(timesLogged("Request #0 - Service Call to auth/registerDevice"), 1);
    EXPECT_EQ(timesLogged(first->Password) + timesLogged(first->Token), 0);
}

TEST_F(SdkLoginTest, TheMonitorLogsInAndHeldBackErrorsThenReachTheServer)
{
    Packages::Initialize();
    expectError("before the login");
    Log<SdkLoginTest>::Error("before the login");
    const auto flow =
        std::make_shared<DefaultAuthFlow>(channel(), platform::List<ChannelPtr>(), Packages::ServicesCommon->Client());
    Packages::LoginMonitor->BeginMonitoring(flow);
    ASSERT_TRUE(runUntil([] { return Packages::LoginMonitor->WaitForServices().IsCompleted(); }));

    EXPECT_TRUE(flow->AllLoggedIn());
    EXPECT_EQ(channel()->Session()->PlayerId.ToQid(), channel()->Session()->Qid);
    EXPECT_TRUE(runUntil([&] { return !server.received("log").empty(); }, 120));

    expectError("contains error");
    EXPECT_EQ(await(channel()->AssignPlayerId(Pid("7"))).ErrorInfo()->Error, AssignPlayerIdError::UnrelatedQid);
}

TEST_F(SdkLoginTest, FailedCallsTellWhetherToRetry)
{
    Packages::Initialize();
    const auto call = [&](Trouble kind, int times) {
        server.disturb({.kind = kind, .path = "logMulti", .times = times});
        return await(
            Packages::ServicesCommon->Client()->RequestString("/track/logMulti", WebMethod::Post, R"({"data":[]})"));
    };
    EXPECT_TRUE(call(Trouble::Fail, 1).IsRetryable);
    EXPECT_FALSE(call(Trouble::Garble, 1).IsSuccessful());
    EXPECT_TRUE(call(Trouble::LoseReply, 3).IsSuccessful());

    waitsForNetwork = false;
    const TextReply late = call(Trouble::Slow, 1);
    EXPECT_EQ(late.ErrorInfo()->Error.ErrorType, TransportError::Timeout);
    EXPECT_TRUE(late.IsRetryable);
    server.calm();
}

} // namespace sdk
