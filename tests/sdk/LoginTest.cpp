/*
 * Logs in anonymous and social accounts against a test server and checks the sessions, player ids
 * and log lines that result. Packages holds the shared services and channels, so
 * Packages::Initialize has to run before a test touches them. Tests start a task, let the engine
 * run until it completes and then read its result. Faults are injected by telling the server to
 * disturb a named path before the call is made.
 */
#include "sdk/identity/AuthPackage.h"
#include "sdk/identity/DefaultAuthFlow.h"
#include "sdk/identity/LoginMonitor.h"
#include "sdk/identity/ProgressiveAuthFlow.h"
#include "sdk/identity/UlvassoAnonymousPackage.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/services/Packages.h"
#include "sdk/tracking/TrackPackage.h"
#include "tests/support/SessionTest.h"

namespace sdk {

using Trouble = standin::Disturbance::Kind;

class SdkLoginTest : public casino::SessionTest {
public:
    // Keeps the engine running until the task is done, because the result is read directly
    // afterwards.
    template <typename T>
    T await(const Task<T>& task)
    {
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // The order matters: the restart comes first, Initialize then provides the channel, and the
    // channel is activated before it connects. A second call within one test acts like starting
    // the app again.
    ConnectResult startAndConnect()
    {
        restartEngine();
        Packages::Initialize();
        channel()->Activate();
        return await(channel()->Connect());
    }

    // Looked up on each use rather than stored, so that after a restart the tests get the channel
    // of the newly initialised packages.
    static ChannelPtr channel() { return Packages::UlvassoAnonymous->Channel(); }
};

TEST_F(SdkLoginTest, ADeviceRegistersOnceAndItsSecretsStayOutOfTheLog)
{
    // An id of Unknown does not identify a device, so it must not be returned as the identifier.
    DeviceInfo::OverrideAndroidId = "Unknown";
    EXPECT_NE(DeviceInfo::DeviceUniqueIdentifier(), "Unknown");
    ASSERT_TRUE(startAndConnect().IsSuccessful());
    // Held across the restart so that the later session and the log can be compared with it.
    const SessionPtr first = channel()->Session();

    // The stored token carries the login when it cannot be renewed.
    expectError("Some other transport error");
    server.disturb({.kind = Trouble::Fail, .path = "issueToken"});
    ASSERT_TRUE(startAndConnect().IsSuccessful());
    EXPECT_EQ(channel()->Session()->Qid, first->Qid);
    // The count spans both starts, so the second one must have used the saved account instead of
    // registering again.
    EXPECT_EQ(timesLogged("Request #0 - Service Call to auth/registerDevice"), 1);
    // Adding the two counts gives zero only if neither the password nor the token was logged.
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
    // A new anonymous account gets a player id that is derived from its own Qid.
    EXPECT_EQ(channel()->Session()->PlayerId.ToQid(), channel()->Session()->Qid);
    // The error logged before the login is sent only some time after it, hence the separate limit
    // of 120.
    EXPECT_TRUE(runUntil([&] { return !server.received("log").empty(); }, 120));

    // Player 7 has no tie to this account, so the assignment is refused with a typed error and
    // also logged.
    expectError("contains error");
    EXPECT_EQ(await(channel()->AssignPlayerId(Pid("7"))).ErrorInfo()->Error, AssignPlayerIdError::UnrelatedQid);
}

TEST_F(SdkLoginTest, FailedCallsTellWhetherToRetry)
{
    Packages::Initialize();
    // Sets up the fault first and then makes the call it applies to; times says how many requests
    // are hit.
    const auto call = [&](Trouble kind, int times) {
        server.disturb({.kind = kind, .path = "logMulti", .times = times});
        return await(
            Packages::ServicesCommon->Client()->RequestString("/track/logMulti", WebMethod::Post, R"({"data":[]})"));
    };
    EXPECT_TRUE(call(Trouble::Fail, 1).IsRetryable);
    EXPECT_FALSE(call(Trouble::Garble, 1).IsSuccessful());
    // Three lost replies still end in success, so the client repeats such a request by itself and
    // the caller sees only the final reply.
    EXPECT_TRUE(call(Trouble::LoseReply, 3).IsSuccessful());

    // Has to be off for the slow call, so that the timeout can strike before the reply arrives.
    waitsForNetwork = false;
    const TextReply late = call(Trouble::Slow, 1);
    EXPECT_EQ(late.ErrorInfo()->Error.ErrorType, TransportError::Timeout);
    EXPECT_TRUE(late.IsRetryable);
    server.calm();
}

/// A social login with an account of its own, and a saved state that notes what is done to it.
struct SocialLogin : ChannelBase, IProgressiveAuthFlowBroker {
    explicit SocialLogin(SessionPtr session)
        : ChannelBase(Packages::Auth->PlayerId(), Packages::Auth->Identities(), Packages::Track->Service())
    {
        SetSession(std::move(session));
    }

    sdk::Snid Snid() const override { return Snid::Facebook; }
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}
    Task<> Activate() override { return Tasks::CompletedTask(); }
    Task<> Disconnect() override { return Tasks::CompletedTask(); }
    Task<ConnectResult> Connect() override
    {
        SetIsConnected(true);
        return Tasks::FromResult(ConnectResult(Snid()));
    }

    std::optional<Qid> GetBlobLockedQid() override { return lockedQid; }
    // Only the step is noted and lockedQid stays as it was, so GetBlobLockedQid keeps answering
    // what the test case set up.
    Task<> SetBlobLockedQid(const Qid&) override { return note("lock "); }
    Task<> MergeLocalToRemote(const ChannelPtr&) override { return note("merge "); }
    // Each step is complete on return, so the text shows the calls in the order they were made,
    // such as "lock merge ".
    Task<> note(const char* step)
    {
        steps += step;
        return Tasks::CompletedTask();
    }

    std::optional<Qid> lockedQid;
    std::string steps;
};

TEST_F(SdkLoginTest, AMergeLeavesBothAccountsWithTheWinningPlayerId)
{
    struct Case {
        bool isPlayed;
        bool isLocked;
        const char* steps;
        bool socialWins;
    };
    // An unlocked state gets locked, and is merged only if the social account was played. A state
    // locked by another Qid is left alone. The social player id loses in just one case: neither
    // played nor locked.
    for (const Case& each : {Case{true, false, "lock merge ", true}, Case{true, true, "", true},
             Case{false, false, "lock ", false}, Case{false, true, "", true}}) {
        ASSERT_TRUE(startAndConnect().IsSuccessful());
        // The social login needs a real second account on the server. Both calls must use the same
        // password, or no token would be issued for it.
        const auto account = await(Packages::Auth->Auth()->RegisterDevice(Snid::Anonymous, "long enough"));
        const auto token = await(Packages::Auth->Auth()->IssueToken(account.Qid, account.Snuid, "long enough"));
        const auto social = std::make_shared<SocialLogin>(
            std::make_shared<ServiceSession>("", account.Qid, Snid::Facebook, account.Snuid));
        // The session was built without a token, so it is set before the player id is assigned
        // over the network.
        social->Session()->SetToken(token.Token, token.Expires);
        if (each.isPlayed)
            await(social->AssignPlayerId(Pid::FromQid(account.Qid)));
        if (each.isLocked)
            social->lockedQid = Qid("other");

        // The social login is passed twice, once as a channel to log in and once as the broker for
        // its saved state.
        const auto flow = std::make_shared<ProgressiveAuthFlow>(
            channel(), platform::List<ChannelPtr>{social}, social, Packages::ServicesCommon->Client());
        Packages::LoginMonitor->BeginMonitoring(flow);
        ASSERT_TRUE(runUntil([&] { return flow->AllLoggedIn(); }));
        EXPECT_EQ(social->steps, each.steps);
        EXPECT_EQ(channel()->Session()->PlayerId, social->Session()->PlayerId);
        // Both sessions already share one player id; this tells whose it is by comparing it with
        // the social account's Qid.
        EXPECT_EQ(social->Session()->PlayerId.ToQid() == account.Qid, each.socialWins);
    }
}

} // namespace sdk
