/*
 * Gets the anonymous session at startup and spreads it to the parts that need it. Initialize()
 * builds the packages and starts Authenticate(), whose last callback hands the outcome to
 * connectFinished(). Only a session with a token leads on to InitCompleted(), which lets startup
 * continue.
 */
#include "services/identity/AuthManager.h"

#include "platform/base/Reset.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/identity/AnonymousChannel.h"
#include "sdk/identity/ChannelBase.h"
#include "sdk/identity/DefaultAuthFlow.h"
#include "sdk/identity/UlvassoAnonymousPackage.h"
#include "sdk/services/IServiceClient.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/social/UlvassoFacebookPackage.h"
#include "sdk/social/UlvassoGooglePlayPackage.h"
#include "sdk/velk/VelkClientV2.h"
#include "server/Server.h"
#include "services/identity/QdkManager.h"
#include "services/startup/InitializationManager.h"

namespace casino {

using sdk::Packages;

namespace {

void populatePlayerId(const sdk::ChannelPtr& channel)
{
    channel->PopulatePlayerIdWithDefault(sdk::Pid::FromQid(channel->Session()->Qid))
        .Callback([](const sdk::Task<sdk::Result<>>& task) {
            // Fault and cancellation are tested first, so Result() is read only from a task that
            // has one.
            if (task.IsFaulted() || task.IsCanceled() || !task.Result().IsSuccessful())
                logWarning("The player's id could not be found, so purchases go unscreened for risk.");
        });
}

} // namespace

REGISTER_RESET(AuthManager);

Shared<AuthManager> AuthManager::Instance()
{
    static const auto instance = makeShared<AuthManager>();
    return instance;
}

void AuthManager::resetStaticClassData()
{
    // The instance outlives a reset, so a login under way could still report back. If it carries
    // 1, this makes the count 2, the next login takes 3, and the late callback no longer matches.
    ++Instance()->attempt;
}

void AuthManager::Initialize(InitializationManager& mgr)
{
    // Must come before Authenticate(), which takes its channels and client from these packages.
    QdkManager::Instance()->Qdk = Packages::Initialize();
    initMgr = &mgr;
    Authenticate();
}

void AuthManager::Authenticate()
{
    const sdk::ChannelPtr channel = Packages::UlvassoAnonymous->Channel();
    const List<sdk::ChannelPtr> channels = {
        channel, Packages::UlvassoFacebook->Channel(), Packages::UlvassoGooglePlay->Channel()};
    const auto authFlow = std::make_shared<sdk::DefaultAuthFlow>(channel, channels, Packages::ServicesCommon->Client());
    QdkManager::Instance()->AuthFlow = authFlow;

    authFlow->Connect(channel)
        .Callback([channel] { return channel->Connect(); })
        .Callback([thisAttempt = ++attempt](const sdk::Task<sdk::ConnectResult>& task) {
            // Covers the old login's failure as well as its success: neither an error screen nor a
            // stale session may reach the restarted game.
            if (Instance()->attempt == thisAttempt)
                Instance()->connectFinished(!task.IsFaulted() && !task.IsCanceled() && task.Result().IsSuccessful());
        });
}

void AuthManager::connectFinished(bool isSuccessful)
{
    // Nothing can go on without a session, so every way of not getting one is shown to the player.
    const sdk::SessionPtr session = isSuccessful ? Packages::UlvassoAnonymous->Channel()->Session() : nullptr;
    if (!session || !session->HasToken)
        return Server::connectionCriticalFailure("KA", "Null qauth session.");

    // The session goes to all its holders before InitCompleted(), so whatever startup runs next
    // finds it in place. The check above also keeps null from setQsession(), which throws on it.
    Packages::ServicesCommon->Client()->SetSession(session);
    QdkManager::Instance()->setQsession(session);
    sdk::VelkClientV2::Singleton()->SetToUserContext(session);
    logInfo("loginAnonymously = QDK session is set!!");
    // The purchase screen names the player by this id. It is looked up on the side: nothing waits for it.
    if (!session->HasPlayerId)
        populatePlayerId(Packages::UlvassoAnonymous->Channel());
    InitCompleted();
}

void AuthManager::InitCompleted()
{
    StatsManager::Instance()->LogStartUpStep("Init");
    initMgr->InitializationComplete(this);
}

} // namespace casino
