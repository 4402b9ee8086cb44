/*
 * Wires the purchase library together and remembers the newest package for static access. The
 * public constructors that make or fetch a log service delegate to the one that takes it directly,
 * which builds the services, hands them to the purchaser and wraps that in the facade. Parts are
 * shared through shared_ptr, so they can outlive the package.
 */
#include "sdk/iap/InAppPurchasePackage.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "sdk/iap/CatalogService.h"
#include "sdk/iap/FileCatalogSerializer.h"
#include "sdk/iap/InAppPurchase.h"
#include "sdk/iap/InAppPurchaseService.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/TransactionQueue.h"
#include "sdk/logging/remote/LogService.h"
#include "sdk/logging/remote/LogServicePackage.h"
#include "sdk/net/NetPackage.h"
#include "sdk/services/IServicesCommonPackage.h"
#include "sdk/services/ServiceClient.h"
#include "sdk/tracking/TrackPackage.h"

namespace iap {

namespace {

// Does not own the package; Dispose clears it so that it does not dangle after destruction.
InAppPurchasePackage* lastBuilt = nullptr;

/// The risk screen's address and signing key are deployment settings, kept beside the catalog's key.
std::string deploymentSetting(const char* key)
{
    // Without a configuration the setting comes out as an empty string and construction continues.
    const auto config = casino::Data::configJSON();
    return config ? config->getString(key) : "";
}

} // namespace

InAppPurchasePackage::InAppPurchasePackage(const sdk::INetPackage& net,
    const sdk::IServicesCommonPackage& servicesCommon, const sdk::ITrackPackage& track,
    const sdk::remotelog::ILogServicePackage& logServicePackage,
    std::shared_ptr<sdk::ServicesSettings> servicesSettings, std::shared_ptr<InAppPurchaseSettings> settings,
    std::shared_ptr<sdk::IDeviceInfoDetector> deviceInfoDetector, std::shared_ptr<sdk::IPreferences> preferences)
    : InAppPurchasePackage(net, servicesCommon, track, logServicePackage.Service(), std::move(servicesSettings),
          std::move(settings), std::move(deviceInfoDetector), std::move(preferences))
{
}

// The coroutines package is unnamed because it is not used; its type sets this overload apart from
// the one taking a log service package.
InAppPurchasePackage::InAppPurchasePackage(const sdk::INetPackage& net,
    const sdk::IServicesCommonPackage& servicesCommon, const sdk::ITrackPackage& track, const sdk::ICoroutinesPackage&,
    std::shared_ptr<sdk::ServicesSettings> servicesSettings, std::shared_ptr<InAppPurchaseSettings> settings,
    std::shared_ptr<sdk::IDeviceInfoDetector> deviceInfoDetector, std::shared_ptr<sdk::IPreferences> preferences)
    : InAppPurchasePackage(net, servicesCommon, track,
          std::make_shared<sdk::remotelog::LogService>(
              servicesCommon.Client(), servicesCommon.Settings(), deviceInfoDetector),
          std::move(servicesSettings), std::move(settings), std::move(deviceInfoDetector), std::move(preferences))
{
}

// The parameter is called librarySettings so that settings in the body means the member; the
// parameter has already been moved from. The settings must not be null, as they are read at once.
InAppPurchasePackage::InAppPurchasePackage(const sdk::INetPackage& net,
    const sdk::IServicesCommonPackage& servicesCommon, const sdk::ITrackPackage& track,
    std::shared_ptr<sdk::remotelog::ILogService> logService, std::shared_ptr<sdk::ServicesSettings> servicesSettings,
    std::shared_ptr<InAppPurchaseSettings> librarySettings,
    std::shared_ptr<sdk::IDeviceInfoDetector> deviceInfoDetector, std::shared_ptr<sdk::IPreferences>)
    : settings(std::move(librarySettings))
{
    // The address, timeout and key are read here once, so a later SetSettings does not change what
    // this service was given.
    const auto catalogService = std::make_shared<CatalogService>(net.WebClient(), settings->CatalogUrl(),
        settings->CatalogTimeout, settings->ClientSharedKey, logService, settings);
    const auto paymentsService =
        std::make_shared<InAppPurchaseService>(net.WebClient(), servicesCommon.Client(), servicesSettings, settings,
            deviceInfoDetector, deploymentSetting("purchase_risk_url"), deploymentSetting("purchase_risk_key"));
    const auto transactionQueue = std::make_shared<TransactionQueue>(settings, logService, track.Service());
    const auto serializer = std::make_shared<FileCatalogSerializer>(settings->CachedCatalogFilePath);
    purchaser = InAppPurchaser::CreateWithCatalogFromFile(
        {catalogService, paymentsService, track.Service(), settings, transactionQueue, logService, serializer},
        InAppPurchaser::defaultCatalogDirectory);
    // Two pointers start at the same object: this one can be replaced through SetInAppPurchaser,
    // while purchaser keeps the concrete type built here.
    inAppPurchaser = purchaser;
    // The qualified name is needed because the member function InAppPurchase hides the class of
    // that name.
    inAppPurchase = std::make_shared<iap::InAppPurchase>(inAppPurchaser, track.Service(), logService);
    // Set last, so an exception during construction leaves the previous package published.
    lastBuilt = this;
}

InAppPurchasePackage::~InAppPurchasePackage()
{
    // Inside a destructor the call resolves to this class's Dispose, even if a subclass overrides
    // it.
    Dispose();
}

// Null before the first package is built and after the newest is disposed of. The caller gets no
// ownership.
InAppPurchasePackage* InAppPurchasePackage::instance()
{
    return lastBuilt;
}

std::shared_ptr<IInAppPurchase> InAppPurchasePackage::InAppPurchase() const
{
    return inAppPurchase;
}

std::shared_ptr<InAppPurchaserBase> InAppPurchasePackage::InAppPurchaser() const
{
    return inAppPurchaser;
}

// Changes only what InAppPurchaser returns; the facade and Purchaser keep the object from
// construction.
void InAppPurchasePackage::SetInAppPurchaser(std::shared_ptr<InAppPurchaserBase> newPurchaser)
{
    inAppPurchaser = std::move(newPurchaser);
}

void InAppPurchasePackage::Dispose()
{
    // The comparison protects a newer package: after building A and then B, disposing of A leaves
    // B published. Disposing of B gives null and does not bring A back. Repeated calls are
    // harmless.
    if (lastBuilt == this)
        lastBuilt = nullptr;
}

} // namespace iap
