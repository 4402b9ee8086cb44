#include "sdk/services/Packages.h"

#include "sdk/util/Teardown.h"

namespace sdk {

namespace {

// Each package goes before those that it was built over.
const Teardown teardown(Teardown::Stage::Packages, [] {
    Packages::Analytics = nullptr;
    Packages::InAppPurchasePackage = nullptr;
    Packages::LogService = nullptr;
    Packages::LoginMonitor = nullptr;
    Packages::UlvassoGooglePlay = nullptr;
    Packages::UlvassoFacebook = nullptr;
    Packages::UlvassoAnonymous = nullptr;
    Packages::UlvassoCommon = nullptr;
    Packages::Email = nullptr;
    Packages::FacebookWrapper = nullptr;
    Packages::Track = nullptr;
    Packages::Auth = nullptr;
    Packages::ServicesCommon = nullptr;
    Packages::Net = nullptr;
    Packages::Coroutines = nullptr;
    Packages::EnginePrefs = nullptr;
});

} // namespace

} // namespace sdk
