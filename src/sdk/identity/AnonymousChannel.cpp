#include "sdk/identity/AnonymousChannel.h"

#include "platform/base/Hashes.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/logging/Logger.h"
#include "sdk/services/IDeviceInfoDetector.h"
#include "sdk/services/QorvexConstantsGame.h"
#include "sdk/services/ServiceUtils.h"
#include "sdk/tasks/TaskUtil.h"
#include "sdk/tracking/ITrackService.h"
#include "sdk/util/IPreferences.h"
#include "sdk/util/TimeUtil.h"

namespace sdk {

using namespace CollectionsUtil;

namespace {

using ChannelLog = Log<AnonymousChannel>;

/// Whether the game server's basic data names the account that this password opens.
bool serverNamesAccount(const std::string& password)
{
    return QorvexConstantsGame::auth_user_hash == platform::md5Hex(password)
        && !QorvexConstantsGame::auth_user_id.empty() && !QorvexConstantsGame::auth_qid.empty();
}

JsonObject toRecord(const ServiceSession& session)
{
    return {
        {"userkey", session.Password},
        {"userId", session.Snuid},
        {"qid", session.Qid},
        {"token", session.HasToken ? JsonValue(session.Token) : nullptr},
        {"playerId", session.HasPlayerId ? JsonValue(session.PlayerId) : nullptr},
        {"expires", session.HasToken ? JsonValue(TimeUtil::DateTimeToTimestamp(session.Expires)) : nullptr},
        {"snid", static_cast<int>(session.Snid)},
    };
}

template <typename Id>
Id readId(const JsonObject& record, std::string_view key)
{
    return GetObject(record, key).isNull() ? Id() : Id(GetString(record, key));
}

SessionPtr fromRecord(const JsonObject& record)
{
    const auto session = std::make_shared<ServiceSession>(GetString(record, "userkey"), readId<Qid>(record, "qid"),
        static_cast<Snid>(GetLong(record, "snid")), readId<Snuid>(record, "userId"));
    const int64_t expires = GetLong(record, "expires");
    if (!GetObject(record, "token").isNull() && expires != 0)
        session->SetToken(GetString(record, "token"), TimeUtil::TimestampToDateTime(expires));
    if (const Pid playerId = readId<Pid>(record, "playerId"); playerId != Pid())
        session->SetPlayerId(playerId);
    return session;
}

} // namespace

AnonymousChannel::AnonymousChannel(std::shared_ptr<UlvassoAnonymousSettings> settings,
    std::shared_ptr<UlvassoCommonSettings> commonSettings, std::shared_ptr<IPlayerIdService> playerIdService,
    std::shared_ptr<IIdentitiesService> identitiesService, std::shared_ptr<IAuthService> authService,
    std::shared_ptr<ITrackService> trackService, std::shared_ptr<IPreferences> preferences,
    std::shared_ptr<IDeviceInfoDetector> deviceInfoDetector)
    : ChannelBase(std::move(playerIdService), std::move(identitiesService), std::move(trackService))
    , settings(std::move(settings))
    , commonSettings(std::move(commonSettings))
    , authService(std::move(authService))
    , preferences(std::move(preferences))
    , deviceInfoDetector(std::move(deviceInfoDetector))
{
}

bool AnonymousChannel::IsEnabled() const
{
    return preferences->GetInt(AnonEnabledKey, 0) == 1;
}

void AnonymousChannel::SetIsEnabled(bool enabled)
{
    preferences->SetInt(AnonEnabledKey, enabled ? 1 : 0);
}

Task<> AnonymousChannel::Activate()
{
    SetIsEnabled(true);
    return Tasks::CompletedTask();
}

Task<ConnectResult> AnonymousChannel::Connect()
{
    return TaskUtil::RunExclusively([this, self = shared_from_this()] { return connectNow(); });
}

Task<> AnonymousChannel::Disconnect()
{
    SetIsConnected(false);
    SetIsEnabled(false);
    return Tasks::CompletedTask();
}

Task<ConnectResult> AnonymousChannel::connectNow()
{
    if (!IsEnabled())
        return Tasks::FromResult(ConnectResult(ConnectError::NotEnabled, Snid()));
    if (RetrieveStoredSession())
        return renewToken();

    const std::string password = GeneratePassword();
    if (!serverNamesAccount(password))
        return registerDevice(password);
    startSession(password, Qid(QorvexConstantsGame::auth_qid), Snuid(QorvexConstantsGame::auth_user_id));
    return renewToken();
}

Task<ConnectResult> AnonymousChannel::registerDevice(const std::string& password)
{
    const auto adopt = [this, self = shared_from_this(), password](const RegisterDeviceResult& account) {
        if (!account.IsSuccessful())
            return Tasks::FromResult(
                ConnectResult(ConnectError::InternalError, Snid(), "RegisterDevice failed.", account.ErrorInfo()));

        startSession(password, account.Qid, account.Snuid);
        const Taxonomy device(commonSettings->GameSkuVersion, deviceInfoDetector->OperatingSystem(),
            deviceInfoDetector->DeviceModel(), {}, {});
        ServiceUtils::DiscardErrors(trackService->LogAssociate(
            "snuid_qid_assign", password, device, static_cast<int64_t>(Snid()), 0, account.Snuid.ToString()));
        return renewToken();
    };
    return authService->RegisterDevice(Snid(), password).CallbackAndForwardErrors(adopt);
}

void AnonymousChannel::startSession(const std::string& password, Qid qid, Snuid snuid)
{
    SetSession(std::make_shared<ServiceSession>(password, std::move(qid), Snid(), std::move(snuid)));
    StoreSession();
}

Task<ConnectResult> AnonymousChannel::renewToken()
{
    // The password is the device's id, which tracking calls carry as well.
    alwaysMask(Session()->Password);
    ChannelLog::Trace("Issuing a token for qid {0}, snuid {1}", Session()->Qid, Session()->Snuid);

    const auto adopt = [this, self = shared_from_this()](const IssueTokenResult& issued) {
        if (issued.IsSuccessful()) {
            Session()->SetToken(issued.Token, issued.Expires);
            StoreSession();
        } else {
            ChannelLog::Warn("Could not issue anonymous token {0}", issued.ErrorInfo());
        }
        return verdict();
    };
    return authService->IssueToken(Session()->Qid, Session()->Snuid, Session()->Password)
        .CallbackAndForwardErrors(adopt);
}

ConnectResult AnonymousChannel::verdict()
{
    if (!Session()->HasToken)
        return {ConnectError::NoToken, Snid()};
    if (!Session()->Ready())
        return {ConnectError::ExpiredToken, Snid()};
    SetIsConnected(true);
    return ConnectResult(Snid());
}

void AnonymousChannel::StoreSession()
{
    ChannelLog::Trace("Saving the anonymous session.");
    preferences->SetString(AnonSessionKey, Json::Serialize(toRecord(*Session())));
    preferences->Save();
    UlvassoAnonStoreSession(AnonSessionKey, settings->AnonymousSessionIosKeychainLabel);
}

bool AnonymousChannel::RetrieveStoredSession()
{
    UlvassoAnonLoadSession(AnonSessionKey, settings->AnonymousSessionIosKeychainLabel);
    if (!preferences->HasKey(AnonSessionKey))
        return false;

    ChannelLog::Trace("Found a stored anonymous session.");
    const std::optional<JsonObject> record = Json::tryDeserializeObject(preferences->GetString(AnonSessionKey, ""));
    if (!record) {
        // Failing here would lock the device out for good.
        ChannelLog::Warn("The stored anonymous session cannot be read, and is replaced.");
        return false;
    }
    SetSession(fromRecord(*record));
    return true;
}

std::string AnonymousChannel::GeneratePassword() const
{
    return deviceInfoDetector->DeviceUniqueIdentifier();
}

void AnonymousChannel::UlvassoAnonStoreSession(const std::string& prefKey, const std::string& keychainLabel)
{
    ChannelLog::Trace(
        "UlvassoStoreAnonSession would be called with prefKey:{0} and keychainLabel:{1}", prefKey, keychainLabel);
}

void AnonymousChannel::UlvassoAnonLoadSession(const std::string& prefKey, const std::string& keychainLabel)
{
    ChannelLog::Trace(
        "UlvassoLoadAnonSession would be called with prefKey:{0} and keychainLabel:{1}", prefKey, keychainLabel);
}

} // namespace sdk
