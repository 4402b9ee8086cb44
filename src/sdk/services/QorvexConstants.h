#pragma once

#include "sdk/util/ClientId.h"

namespace sdk {

/// The SDK's process-wide keys and settings. The app fills the settings at start-up, and the engine's shutdown puts
/// their defaults back. Main thread only.
class QorvexConstants {
public:
    static constexpr const char* kQorvexUserSessionKeyUserID = "userId";
    static constexpr const char* kQorvexUserSessionKeyPassword = "password";
    static constexpr const char* kQorvexUserSessionKeyQID = "qid";
    static constexpr const char* kQorvexUserSessionKeyToken = "token";
    static constexpr const char* kQorvexUserSessionKeyExpiry = "expires";
    static constexpr const char* kQorvexUserSessionKeyAppID = "appId";
    static constexpr const char* kQorvexUserSessionKeySNID = "snid";
    static constexpr const char* kQorvexDBSync = "QDKDB.sync";
    static constexpr const char* kQorvexGameStorageSet = "GameStorage.setUserBlob";
    static constexpr const char* kQorvexGameStorageGet = "GameStorage.getUserBlobs";
    static constexpr const char* kAuthRegisterDeviceFunction = "auth.registerDevice";
    static constexpr const char* kAuthIssueToken = "auth.issueToken";
    static constexpr const char* kQorvexAccountCreate = "account.create";
    static constexpr const char* kQorvexAccountForgotPassword = "account.forgotPassword";
    static constexpr const char* kAccounGetOrMigrateAndLogin = "account.getOrMigrateAndLogin";

    static constexpr const char* Storage = "self";
    static constexpr const char* StorageStatusCodeSuccess = "1.0";
    static constexpr const char* StorageStatusCodeFailure = "0.0";
    static constexpr const char* StorageStatusCodeFailureAuth = "2.0";
    static constexpr const char* Platform = "android";
    static constexpr const char* EmailHost = "qdc";
    static constexpr const char* Amazon = "Amazon";

    static inline std::string AppId;
    static inline std::string GameSkuId;
    static inline std::string GameSkuVersion;
    static inline std::string UserkeyLabel;
    static inline std::string DeviceName;
    static inline std::string FacebookAppId;
    static inline std::string LocaleCode;
    static inline std::string FbGraphVersion;
    static inline std::string BundleId;
    static inline std::string TruvoClientReceiptKey;
    static inline int TruvoIOSClientId;
    static inline int TruvoAndroidClientId;
    static inline int TruvoKindleClientId;
    static inline int TruvoWebClientId;

    /// Deployment settings, which start out pointing at the gateway.
    static inline std::string VelkUrl;
    static inline std::string SeaTradingUrl;
    static inline std::string StorageUrl;
    static inline std::string GuildsUrlV2;
    static inline std::string DnsPollingHost;
    static inline std::string PushNotifSenderId;

    /// An unknown client reads as an Android phone.
    static sdk::ClientId ClientId();
    static void SetClientId(sdk::ClientId id) { clientId = id; }

    static void restoreDefaults();

private:
    static inline sdk::ClientId clientId;
};

} // namespace sdk
