#pragma once

#include "platform/base/TimeSpan.h"
#include "sdk/iap/InAppPurchaseEnums.h"
#include "sdk/util/PackageInfo.h"

#include <optional>
#include <string>

namespace sdk {
enum class Platform;
enum class FormFactor;
} // namespace sdk

namespace iap {

inline constexpr sdk::PackageInfo packageInfo{"Qorvex.Payments.IAP", "1.12.1"};

/// How the purchase library is set up: filled by the app before it builds the package, then read by every part of it.
struct InAppPurchaseSettings {
    InAppPurchaseSettings();

    /// The catalog's address: {0} the app id, {1} the OS and store, {2} the form factor. The host is a deployment
    /// setting, so the app may replace the whole template.
    static constexpr const char* defaultCatalogUrlFormat = "http://game.localhost/catalog/{0}/{1}-{2}.json";
    static constexpr const char* CatalogFileFormat = "{0}-{1}-{2}";

    iap::Environment ContentEnvironment = iap::Environment::Production;
    iap::Environment Environment = iap::Environment::Production;
    /// Signs the catalog; shared with the payments back end.
    std::string ClientSharedKey;
    /// The scene object that receives the store's native replies.
    std::string CallbackSceneObjectName;
    std::string GameCode;
    std::string GameVersion;
    std::string GooglePublicKey;
    std::string DeveloperNamespace;
    std::string QorvexAppId;
    std::string Country;
    std::string Region;
    bool IsPlayTest = false;
    std::string Locale = "en_US";
    std::string Currency = "USD";
    std::optional<iap::AndroidStore> AndroidStoreOverride;
    std::string CachedCatalogFilePath;
    std::string CachedCatalogPreferencesKey = "IAPCatalogCache";
    bool LogBatchMode = false;
    int LogBatchSize = 5;
    platform::TimeSpan LogFlushTimer = platform::TimeSpan::fromSeconds(15);
    platform::TimeSpan StoreInitTimeout = platform::TimeSpan::fromSeconds(15);
    CatalogRetryHelper CatalogRetryHelperState = CatalogRetryHelper::IndefiniteRetriesWithDelay;
    platform::TimeSpan CatalogRetryInitialDelay = platform::TimeSpan::fromSeconds(1);
    double CatalogRetryIntervalMultiplier = 2.0;
    int CatalogMaxRetries = 3;
    platform::TimeSpan CatalogMaxRetryDelay = platform::TimeSpan::fromMinutes(1);
    platform::TimeSpan CatalogTimeout = platform::TimeSpan::fromSeconds(10);
    platform::TimeSpan StoreCatalogRetryInitialDelay = platform::TimeSpan::fromSeconds(5);
    double StoreCatalogRetryIntervalMultiplier = 2.0;
    int StoreCatalogMaxRetries = 3;
    platform::TimeSpan StoreCatalogMaxRetryDelay = platform::TimeSpan::fromMinutes(1);
    platform::TimeSpan StoreCatalogTimeout = platform::TimeSpan::fromSeconds(10);
    platform::TimeSpan StoreInitRetryInitialDelay = platform::TimeSpan::fromSeconds(1);
    double StoreInitRetryIntervalMultiplier = 2.0;
    platform::TimeSpan StoreInitMaxRetryDelay = platform::TimeSpan::fromMinutes(5);
    platform::TimeSpan RefreshCatalogDelay = platform::TimeSpan::fromMinutes(5);
    std::string ApiVersion = "3.0.0";
    /// In seconds.
    int TransactionRetryInitialDelay = 60;
    int TransactionRetryInterval = 60;
    int TransactionMaxRetries = 100;
    std::string CatalogUrlFormat = defaultCatalogUrlFormat;

    /// The store the library runs against.
    iap::Store Store() const;
    /// Throws a NotSupportedException for Unknown, which Store never gives.
    std::string ActiveStoreName() const;
    std::string GetOS() const;
    std::string CatalogUrl() const;
    /// The name of the built-in catalog in the resource folder "IAP".
    std::string CatalogFile() const;

    /// The store's name as the back end knows it; none for Unknown.
    static std::optional<std::string> storeNameOf(iap::Store store);

    /// The same, for a given device.
    iap::Store StoreOn(sdk::Platform platform) const;
    std::string ActiveStoreNameOn(sdk::Platform platform) const;
    static std::string GetOSOn(sdk::Platform platform);
    std::string CatalogUrlOn(sdk::Platform platform, sdk::FormFactor formFactor) const;
    std::string CatalogFileOn(sdk::Platform platform, sdk::FormFactor formFactor) const;

    /// The engine's serialisation hooks; nothing needs doing.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}
};

} // namespace iap
