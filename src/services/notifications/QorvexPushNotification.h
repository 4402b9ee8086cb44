#pragma once

#include "sdk/services/ServiceClientResult.h"
#include "sdk/velk/VelkResponse.h"
#include "services/notifications/PushNotification.h"
#include "services/notifications/QorvexCallbackHelper.h"

namespace casino {

/// Registers the device for pushes with the platform and then with the messaging service, sends pushes to other
/// players, and removes the device's contact again at logout.
class QorvexPushNotification {
public:
    static constexpr const char* kDeviceToken = "deviceToken";

    /// Throws when the sender id is empty.
    static void RegisterForRemoteNotifications(const std::string& androidSenderId, BFCallback callback, bool isKindle);

    /// Throws when the device id or the sender id is missing.
    static void RegisterDeviceToken(const std::string& deviceToken, BFCallback callback, const std::string& transport);

    static void SendPushNotificationToQid(
        int64_t qid, const PushNotification& pushNotification, std::function<void(const sdk::JsonReply&)> callback);

    /// Throws without a session of the gateway.
    static void RemoveDeviceContactForQid(sdk::VelkResponseCallback onSuccess);

    static const std::optional<std::string>& GetDeviceToken() { return storedDeviceToken; }
    static void ClearCurrentDeviceToken() { storedDeviceToken.reset(); }

    /// Enough of a token to tell two apart in a log, and too little to use.
    static std::string maskToken(const std::string& token);

    static void resetStaticClassData();

private:
    static void _RegisterForGCM(const std::string& senderId, const std::string& callbackKey);
    static void _RegisterForADM(const std::string& senderId, const std::string& callbackKey);
    static std::string sessionQid();

    static inline std::optional<std::string> androidSenderIdPassed;
    static inline std::optional<std::string> storedDeviceToken;
};

} // namespace casino
