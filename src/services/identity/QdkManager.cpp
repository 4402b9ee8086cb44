/*
 * Holds the session and fills the SDK's constants at startup. The overloads of Initialize() narrow
 * down to the last one, which writes the constants and then reports to the startup manager.
 */
#include "services/identity/QdkManager.h"

#include "core/data/Data.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/Packages.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/tracking/TrackPackage.h"
#include "services/startup/InitializationManager.h"

namespace casino {

namespace {

constexpr const char* defaultAppId = "5000001";
constexpr const char* defaultSocialAppId = "100000000000001";

Shared<QdkManager> manager;
std::optional<std::string> firstVelkUrl;

void forgetQdkManager()
{
    manager = nullptr;
    firstVelkUrl.reset();
    QdkManager::IsInitialized = false;
}

bool hasConfiguredIds()
{
    // Both ids must be configured; one alone would pair a real id with a placeholder.
    return Data::qAppId != Data::NOT_CONFIGURED && Data::fbAppId != Data::NOT_CONFIGURED;
}

} // namespace

REGISTER_SHUTDOWN(forgetQdkManager);

Shared<QdkManager> QdkManager::Instance()
{
    if (!manager)
        manager = makeShared<QdkManager>();
    return manager;
}

const std::string& QdkManager::VELK_URL()
{
    // Keeps the first address seen. Initialize() writes it back, so a later change to the constant
    // is undone when it runs again.
    if (!firstVelkUrl)
        firstVelkUrl = sdk::QorvexConstants::VelkUrl;
    return *firstVelkUrl;
}

void QdkManager::Initialize(InitializationManager& mgr)
{
    initMgr = &mgr;
    Initialize();
}

void QdkManager::Initialize()
{
    // The configuration is loaded only if an id is missing, then tested again. If that fails too,
    // the default ids let startup go on.
    if (!hasConfiguredIds())
        Data::loadConfig();
    if (hasConfiguredIds())
        return Initialize(Data::qAppId, Data::fbAppId);

    logError("Config not loaded properly, using default URLs/AppIDs");
    Initialize(defaultAppId, defaultSocialAppId);
}

void QdkManager::Initialize(
    const std::string& appId, const std::string& fbAppId, const std::string& deviceName, const std::string& localeCode)
{
    using Constants = sdk::QorvexConstants;
    Constants::AppId = appId;
    Constants::GameSkuId = appId;
    Constants::FacebookAppId = fbAppId;
    Constants::DeviceName = deviceName;
    Constants::LocaleCode = localeCode;
    Constants::VelkUrl = VELK_URL();
    Constants::SetClientId(StatsManager::ClientID());
    IsInitialized = true;
    // Null when Initialize() was called without a manager; then nobody is waiting for the report.
    if (initMgr)
        initMgr->InitializationComplete(this);
}

void QdkManager::setQsession(sdk::SessionPtr value)
{
    // Thrown before anything is assigned, so the former session, qid and token stay together.
    if (!value)
        throw Fault("QdkManager.Qsession cannot be set to null");
    session = std::move(value);
    // The qid and token are copies from this moment. GetPlayerId() reads the session itself, so an
    // id filled in there later is still seen.
    qid = toText(session->Qid);
    velkToken = session->Token;
}

std::string QdkManager::GetPlayerId() const
{
    return session ? toText(session->PlayerId) : "";
}

std::string QdkManager::AppId()
{
    return sdk::QorvexConstants::AppId;
}

std::string QdkManager::FbAppId()
{
    return sdk::QorvexConstants::FacebookAppId;
}

std::shared_ptr<sdk::ITrackService> QdkManager::QTrack()
{
    // Fetched on first use. While the package is missing this returns null, and the next call
    // tries again.
    if (!trackService && sdk::Packages::Track)
        trackService = sdk::Packages::Track->Service();
    return trackService;
}

void QdkManager::HandleNotReady(const std::string& msg)
{
    logInfo("HandleNotReady: " + msg);
}

} // namespace casino
