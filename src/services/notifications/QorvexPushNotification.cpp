#include "services/notifications/QorvexPushNotification.h"

#include "core/data/Data.h"
#include "economy/core/EconomyConfiguration.h"
#include "platform/base/Fault.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/device/Notifications.h"
#include "sdk/json/Json.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/Packages.h"
#include "sdk/services/QorvexConstants.h"
#include "sdk/velk/VelkClientV2.h"
#include "services/identity/QdkManager.h"
#include "services/native/QorvexEngineCallbacks.h"
#include "services/support/HelpShift.h"

namespace casino {

namespace {

constexpr const char* noVelkSession = "Failed: Registering for remote notifications, velk/session is null";
constexpr const char* noUserKey = "Failed: Registering for push notifications, userKey is empty";

void forgetPushState()
{
    QorvexPushNotification::resetStaticClassData();
}

bool hasVelkSession()
{
    const std::shared_ptr<sdk::VelkClientV2> velk = sdk::VelkClientV2::Singleton();
    return velk && velk->CurrentSessionObject();
}

/// What a finished request tells its caller.
void answerRegistration(const sdk::Task<sdk::JsonReply>& task, const BFCallback& callback)
{
    if (task.IsFaulted())
        return callback(std::nullopt, task.Exception().Message());
    if (task.IsCanceled())
        return callback(std::nullopt, "Cancelled!");
    const sdk::JsonReply& result = task.Result();
    if (!result.IsSuccessful())
        return callback(std::nullopt, "Failed!");
    const sdk::JsonObject reply = result.ResponseValue.value_or(sdk::JsonObject());
    const sdk::JsonValue* data = reply.find("data");
    if (data && data->as<sdk::JsonObject>())
        return callback(*data->as<sdk::JsonObject>(), std::nullopt);
    const sdk::JsonValue* errorData = reply.find("error_data");
    if (const sdk::JsonObject* error = errorData ? errorData->as<sdk::JsonObject>() : nullptr) {
        const auto text = [error](const char* key) {
            const sdk::JsonValue* value = error->find(key);
            const std::string* asText = value ? value->as<std::string>() : nullptr;
            return asText ? *asText : std::string();
        };
        return callback(std::nullopt,
            text("message") + "\n" + text("details") + "\n\n" + sdk::Json::Serialize(reply) + "\n\n"
                + result.ToString());
    }
    callback(std::nullopt, "no result!");
}

} // namespace

REGISTER_SHUTDOWN(forgetPushState);

void QorvexPushNotification::resetStaticClassData()
{
    androidSenderIdPassed.reset();
    storedDeviceToken.reset();
}

std::string QorvexPushNotification::maskToken(const std::string& token)
{
    constexpr size_t shown = 4;
    if (token.size() <= shown * 2)
        return std::string(token.size(), '*');
    return token.substr(0, shown) + "..." + token.substr(token.size() - shown);
}

std::string QorvexPushNotification::sessionQid()
{
    const sdk::SessionPtr& session = QdkManager::Instance()->Qsession();
    return session ? session->Qid.ToString() : std::string();
}

void QorvexPushNotification::RegisterForRemoteNotifications(
    const std::string& androidSenderId, BFCallback callback, bool isKindle)
{
    androidSenderIdPassed = androidSenderId;
    logInfo("PN> Registering for push notifications with APNS/GCM");

    auto registration = [callback, isKindle](const std::optional<sdk::JsonObject>& data,
                            const std::optional<std::string>& errorMessage) {
        if (errorMessage) {
            logInfo("PN> BFCallback errorMessage: " + *errorMessage);
            return callback(data, errorMessage);
        }
        const sdk::JsonValue* token = data ? data->find(kDeviceToken) : nullptr;
        const std::string* tokenText = token ? token->as<std::string>() : nullptr;
        if (!tokenText) {
            logError("PN> Failed: Registering for remote notifications with APNS");
            return;
        }
        const sdk::JsonValue* transportValue = data->find("transport");
        const std::string* transportText = transportValue ? transportValue->as<std::string>() : nullptr;
        const std::string transport = transportText ? *transportText : (isKindle ? "ADM" : "GCM");
        RegisterDeviceToken(*tokenText, callback, transport);
        logInfo(
            formatText("PN> called RegisterDeviceToken({0}, {1}, {2})", maskToken(*tokenText), "callback", transport));
    };
    const std::string callbackKey = QorvexCallbackHelper::AddCallbackObjectToCallbackDictionary(registration);

    if (androidSenderId.empty())
        throw Fault("Registering for Pushnotfications for Android requires the android senderId");
    if (!isKindle) {
        logInfo(formatText("PN> _RegisterForGCM( {0}, {1} )", androidSenderId, callbackKey));
        _RegisterForGCM(androidSenderId, callbackKey);
    } else if (platform::Device::facts().manufacturer == sdk::QorvexConstants::Amazon) {
        logWarning("Kindle Build on a Kindle device");
        logInfo(formatText("PN> _RegisterForADM( {0}, {1} )", androidSenderId, callbackKey));
        _RegisterForADM(androidSenderId, callbackKey);
    }
}

void QorvexPushNotification::_RegisterForGCM(const std::string& senderId, const std::string& callbackKey)
{
    platform::Notifications::current().registerForPush(
        senderId, "GCM", callbackKey, QorvexEngineCallbacks::GAME_OBJECT, "HandleCallbacks");
}

void QorvexPushNotification::_RegisterForADM(const std::string& senderId, const std::string& callbackKey)
{
    // The Amazon service knows the app by its own key, not by a sender id.
    platform::Notifications::current().registerForPush(
        {}, "ADM", callbackKey, QorvexEngineCallbacks::GAME_OBJECT, "HandleCallbacks");
}

void QorvexPushNotification::RegisterDeviceToken(
    const std::string& deviceToken, BFCallback callback, const std::string& transport)
{
    if (!hasVelkSession()) {
        logError("PN> Failed: Registering for remote notifications, velk/session is null");
        if (callback)
            callback(std::nullopt, noVelkSession);
        return;
    }
    logInfo("PN> RegisterDeviceToken: " + maskToken(deviceToken));
    const std::string qid = sessionQid();
    const std::string deviceId = economy::EconomyConfiguration::GetInstance().DeviceID();
    if (deviceId.empty()) {
        if (callback)
            callback(std::nullopt, noUserKey);
        throw Fault(noUserKey);
    }
    if (!androidSenderIdPassed || androidSenderIdPassed->empty())
        throw Fault("Android senderId cannot be empty. Probably was dropped from the previous method. Please check.");

    HelpShift::registerForNotifications(deviceToken);

    storedDeviceToken = deviceToken;
    const sdk::JsonObject body = {{"platform", transport}, {"product_id", *androidSenderIdPassed},
        {"device_id", deviceId}, {"token", deviceToken},
        {"clientId", std::to_string(static_cast<int>(sdk::QorvexConstants::ClientId()))}};
    const std::string uri = formatText("messaging/v1/app/{0}/channel/pn/id/{1}", sdk::QorvexConstants::AppId, qid);
    sdk::Packages::ServicesCommon->Client()
        ->RequestJson(uri, sdk::WebMethod::Put, body)
        .ContinueWith([callback](const sdk::Task<sdk::JsonReply>& task) {
            if (callback)
                answerRegistration(task, callback);
        });
}

void QorvexPushNotification::SendPushNotificationToQid(
    int64_t qid, const PushNotification& pushNotification, std::function<void(const sdk::JsonReply&)> callback)
{
    const std::string uri = formatText("messaging/v1/app/{0}/channel/pn/id/{1}/send", sdk::QorvexConstants::AppId, qid);
    logInfo(formatText("PN> QorvexPushManager.SendPushNotificationToQid qid = {0}, endpoint = {1}", qid, uri));
    sdk::Packages::ServicesCommon->Client()
        ->RequestJson(uri, sdk::WebMethod::Post, pushNotification.ToDictionary())
        .ContinueWith([callback](const sdk::Task<sdk::JsonReply>& task) {
            if (task.IsFaulted() || task.IsCanceled())
                return;
            const sdk::JsonReply& result = task.Result();
            if (callback)
                callback(result);
            if (!Data::debugMode)
                return;
            if (result.IsSuccessful())
                logInfo("PN> SendPushNotificationToQid successful.");
            else
                logError("PN> SendPushNotificationToQid error: " + result.ToString());
        });
}

void QorvexPushNotification::RemoveDeviceContactForQid(sdk::VelkResponseCallback onSuccess)
{
    if (!hasVelkSession())
        throw Fault("Failed: Removing registration push notifications, velk/session is null");
    if (!storedDeviceToken) {
        logInfo("current deviceToken is null");
        return;
    }
    const std::string qid = sessionQid();
    logInfo(formatText("Removing contact for {0} for {1}: device token {2}", qid, sdk::QorvexConstants::BundleId,
        maskToken(*storedDeviceToken)));
    const sdk::JsonObject contact = {{"token", *storedDeviceToken}, {"appId", sdk::QorvexConstants::PushNotifSenderId}};
    sdk::VelkClientV2::Singleton()->CallBatched("pushnotification.removeFromContactList",
        {{"platform", sdk::QorvexConstants::Platform}, {"contact", contact}, {"qid", qid}},
        [onSuccess](const sdk::VelkResponse& response) {
            if (!response.Error())
                storedDeviceToken.reset();
            if (onSuccess)
                onSuccess(response);
        });
}

} // namespace casino
