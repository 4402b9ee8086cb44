#pragma once

#include <string>

namespace iap {

enum class Environment { Production = 3 };

/// How the purchase library is set up.
// TODO(purchases): the other fields and environments, and the defaults, are missing.
struct InAppPurchaseSettings {
    std::string CallbackSceneObjectName;
    std::string GameCode;
    std::string ClientSharedKey;
    std::string GameVersion;
    std::string Locale;
    std::string Currency;
    std::string QorvexAppId;
    std::string Country;
    std::string Region;
    iap::Environment ContentEnvironment{};
    iap::Environment Environment{};
    std::string DeveloperNamespace;
};

} // namespace iap
