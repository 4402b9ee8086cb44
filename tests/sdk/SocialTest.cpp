/*
 * Exercises the social channels, friend lists, requests, batched calls and the task scheduler
 * through the shared Packages. The fixture initialises Packages, and connect then activates a
 * channel, logs it in and hands its session to the common services client. Later calls rely on
 * that session, so tests connect before they use friends or requests. Failures come from the test
 * server, from the platform's simulated accounts or from a small replacement service.
 */
#include "platform/base/Files.h"
#include "platform/device/GameServices.h"
#include "platform/device/SocialNetwork.h"
#include "sdk/engine/EngineClock.h"
#include "sdk/engine/EnginePreferences.h"
#include "sdk/identity/AuthPackage.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/services/TaskFactory.h"
#include "sdk/social/EmailService.h"
#include "sdk/social/FacebookChannel.h"
#include "sdk/social/FacebookFeedStream.h"
#include "sdk/social/FacebookRequestStream.h"
#include "sdk/social/FriendFinder.h"
#include "sdk/social/UlvassoFacebookPackage.h"
#include "sdk/social/UlvassoGooglePlayPackage.h"
#include "sdk/tracking/TrackPackage.h"
#include "sdk/velk/ProcessManager.h"
#include "sdk/velk/VelkClientV2.h"
#include "tests/support/SessionTest.h"

namespace sdk {

namespace {

constexpr const char* removeContact = "pushnotification.removeFromContactList";

class SdkSocialTest : public casino::SessionTest {
public:
    SdkSocialTest() { Packages::Initialize(); }

    // Also accepts tasks without a value: the constexpr branch drops the return, and auto then
    // becomes void.
    template <typename T>
    auto await(const Task<T>& task)
    {
        EXPECT_TRUE(runUntil([&] { return task.IsCompleted(); }));
        if constexpr (!std::is_void_v<T>)
            return task.Result();
    }

    SessionPtr connect(const ChannelPtr& channel)
    {
        await(channel->Activate());
        EXPECT_TRUE(await(channel->Connect()).IsSuccessful());
        // Makes later service calls go out under this login. Connecting another channel replaces
        // the session, so the last one connected counts.
        Packages::ServicesCommon->Client()->SetSession(channel->Session());
        return channel->Session();
    }

    VelkResponse call(const std::string& method, const std::string& category = {})
    {
        std::optional<VelkResponse> response;
        // The callback writes to a local by reference, so the method has to wait for it before
        // returning. If no response came, value() would throw rather than return an empty one.
        VelkClientV2::Singleton()->Call(method, category, {}, true, [&](const VelkResponse& got) { response = got; });
        EXPECT_TRUE(runUntil([&] { return response.has_value(); }));
        return response.value();
    }
};

/// Refuses every address.
class RefusingEmailService : public IEmailService {
public:
    Task<Result<AddContactError>> AddContact(const SessionPtr&, const std::string&) override
    {
        return Tasks::FromResult(Result<AddContactError>::Error(AddContactError::StatusFalse));
    }
};

TEST_F(SdkSocialTest, TheAccountsAddressCountsAsRecordedOnlyWhenTheServiceTookIt)
{
    const auto& facebook = *Packages::UlvassoFacebook;
    connect(facebook.Channel());
    EXPECT_TRUE(await(facebook.Channel()->RegisterEmail()));

    // Shares everything with the first channel except the email service. The address recorded a
    // moment ago in the same preferences must not make this refused attempt count as a success.
    const auto refused = std::make_shared<FacebookChannel>(facebook.Settings(), facebook.FB(),
        Packages::Auth->PlayerId(), Packages::Auth->Identities(), Packages::Auth->Qids(), Packages::Track->Service(),
        std::make_shared<RefusingEmailService>(), Packages::EnginePrefs.get());
    connect(refused);
    EXPECT_FALSE(await(refused->RegisterEmail()));
}

TEST_F(SdkSocialTest, FriendsComeFromEveryPageUpToTheLimit)
{
    connect(Packages::UlvassoFacebook->Channel());
    const auto finder = Packages::UlvassoFacebook->FriendFinder();
    const platform::List<Friend> all = await(finder->GetAppFriends(50, 0)).FriendList;
    // Stops the test here if friends are missing, because all[6] is read next.
    ASSERT_EQ(all.count(), 7);
    EXPECT_EQ(all[6].FirstName, "Greta");
    EXPECT_TRUE(all[6].Qid);
    // The arguments are a limit and an offset: 4 friends from index 1 are those at 1 to 4, so the
    // last one equals all[4].
    EXPECT_EQ(await(finder->GetAppFriends(4, 1)).FriendList.back().Name, all[4].Name);

    // Lets the first page through and fails the next one. The 3 friends already fetched are
    // returned instead of being thrown away.
    server.disturb({.kind = standin::Disturbance::Kind::Fail, .path = "network/graph", .skip = 1});
    EXPECT_EQ(await(finder->GetAppFriends(50, 0)).FriendList.count(), 3);
}

TEST_F(SdkSocialTest, RequestsAreSentListedAndDeleted)
{
    // The account sends the request to itself, so that the same login can list and delete it
    // afterwards.
    const Snuid self = connect(Packages::UlvassoFacebook->Channel())->Snuid;
    const auto stream = Packages::UlvassoFacebook->RequestStream();
    const SendRequestResult sent = await(stream->SendRequest("Hello", JsonObject{{"gift", 3}}, {self}, ""));
    const std::string id = sent.SentRequestIds.at(self);

    const platform::List<FacebookRequest> received = await(stream->GetRequests()).Requests;
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received[0].RequestId, id);
    EXPECT_EQ(received[0].Data->at("gift"), JsonValue(3));
    EXPECT_TRUE(await(stream->DeleteRequest(id)).IsSuccessful());
    // Deleting the same id again reports an error, which shows that the first call really removed
    // the request.
    EXPECT_EQ(await(stream->DeleteRequest(id)).ErrorInfo()->Message, "DeleteRequest - Error in JSON from Facebook.");

    // Wrapped in a function because the same post is made twice, with the account's outcome
    // changed in between.
    const auto post = [] {
        return Packages::UlvassoFacebook->FeedStream()->PostFeed({}, "", "Big win", "", "", "", "", "", "", "", {});
    };
    EXPECT_NE(await(post()).SuccessValue(), "");
    platform::SocialNetwork::current().account.outcome = platform::ServiceOutcome::Fail;
    EXPECT_FALSE(await(post()).IsSuccessful());
    // A cancelled dialog is reported as unsuccessful too, so callers need not treat it separately
    // to avoid a false success.
    platform::SocialNetwork::current().account.outcome = platform::ServiceOutcome::Cancel;
    EXPECT_FALSE(await(stream->SendRequest("Hello", {}, {}, "")).IsSuccessful());
}

TEST_F(SdkSocialTest, TheGameServicesChannelCopesWithALateTokenAndReconnects)
{
    const auto channel = Packages::UlvassoGooglePlay->Channel();
    // Connecting without activating first is answered with NotEnabled; connect below does both in
    // the right order.
    EXPECT_EQ(await(channel->Connect()).ErrorInfo()->Error, ConnectError::NotEnabled);
    platform::GameServices::current().withholdsToken = true;
    // The login itself succeeds without a token. The token can be fetched afterwards, so callers
    // must not take a connected channel as proof that it has one.
    EXPECT_FALSE(connect(channel)->HasToken);
    await(channel->RetrieveToken());
    EXPECT_NE(channel->retrievedToken(), "");

    platform::GameServices::current().withholdsToken = false;
    const SessionPtr session = connect(channel);
    channel->Disconnect();
    // Reconnecting brings back the same session rather than a new one, so references held
    // elsewhere stay valid.
    EXPECT_EQ(connect(channel), session);
    EXPECT_TRUE(channel->IsConnected());
}

TEST_F(SdkSocialTest, BatchedCallsCarryEachNetworksCredentialsAndSurviveAFailure)
{
    const auto velk = VelkClientV2::Singleton();
    // No user has been set yet, so the call is rejected. The same call succeeds in the loop once
    // the context holds a session.
    EXPECT_EQ(call(removeContact).ErrorType(), "auth.forbidden");
    for (const ChannelPtr& channel :
        std::vector<ChannelPtr>{Packages::UlvassoFacebook->Channel(), Packages::UlvassoGooglePlay->Channel()}) {
        velk->SetToUserContext(connect(channel));
        EXPECT_FALSE(call(removeContact).Error());
        EXPECT_EQ(timesLogged(channel->Session()->Token), 0);
    }

    expectError("Web request Error");
    expectError("SaveFailedStatsCalls");
    server.disturb({.kind = standin::Disturbance::Kind::Fail, .path = "velk"});
    EXPECT_EQ(call(removeContact, VelkClientV2::QTRACK_SAVE_CATEGORY).ErrorType(), "NETWORK_ERROR");
    // Replaces the saved calls with text that is not valid JSON. The calls that follow must still
    // go through, and the file must be gone at the end.
    VelkClientV2::WriteDataContents("[damaged", VelkClientV2::QueuedSaveStatsFilePath());
    call(removeContact, VelkClientV2::QTRACK_SAVE_CATEGORY);
    call(removeContact);
    EXPECT_EQ(server.received("contact_removal").count(), 5);
    EXPECT_FALSE(platform::Files::exists(VelkClientV2::QueuedSaveStatsFilePath()));
    // Failed calls have to be counted as finished too, or this number would never return to zero.
    EXPECT_EQ(velk->NumInProgressRequests(), 0);
}

TEST_F(SdkSocialTest, TheSchedulerRunsWhatIsDueAndStopsWhatThrows)
{
    // A clock set by hand, so the test alone decides which tasks are due.
    struct SetClock : EngineClock {
        float SecondsSinceStart() const override { return now; }
        float now = 10;
    };
    const auto clock = std::make_shared<SetClock>();
    ProcessManager manager(clock);
    int runs = 0;
    // The runner returns true each time, so the task ends because of its limit of two runs and not
    // because of its answer.
    const auto twice = TaskFactory::RepeatedTask([&](float) { return ++runs > 0; }, 5, 2, 2);
    manager.Start(twice);
    manager.Start(TaskFactory::FrameTask([](float) -> bool { throw std::runtime_error("broken runner"); }));

    clock->now = 11.5;
    manager.ScheduledUpdate();
    // The next run is due at 12, so 0.5 remains at 11.5. The schedule counts from 10; counting
    // from this late update would give 11.5 + 2 = 13.5. The values are exact in binary, which
    // makes the equality check reliable.
    EXPECT_EQ(manager.SecondsUntilScheduledUpdate(), 0.5);
    clock->now = 12;
    manager.ScheduledUpdate();
    // Changing the delay of a finished task must not start it again: the count stays at 2.
    twice->SetRepetitionDelay(0);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(twice->Stopped());

    expectError("broken runner");
    // Frame tasks run here and not in ScheduledUpdate. The exception is logged and the task
    // dropped, so no further frame updates are needed.
    manager.Update();
    EXPECT_FALSE(manager.NeedsFrameUpdate());
    EXPECT_EQ(manager.GetTaskByID(twice->ID()), nullptr);
}

} // namespace

} // namespace sdk
