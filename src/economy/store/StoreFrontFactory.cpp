/*
 * Maps the configured purchase processing mode to a store front object and hands out a reference
 * to it, which the caller must not delete. Two calls around a change of mode can return different
 * objects, so code that needs the same store throughout has to keep the reference.
 */
#include "economy/core/EconomyConfiguration.h"
#include "economy/store/NativeStoreFront.h"
#include "economy/store/SimulatedStoreFront.h"
#include "economy/store/UnsupportedStoreFronts.h"
#include "economy/store/WebPaymentsStoreFront.h"

#include <stdexcept>

namespace economy {

StoreFront& StoreFrontFactory::GetInstance()
{
    // The configuration is asked every time, so that a change of mode takes effect at once.
    const PurchaseProcessingMode mode = EconomyConfiguration::GetInstance().PurchaseProcessingMode();
    switch (mode) {
    case PurchaseProcessingMode::GooglePlayStore:
        return GoogleStoreFront::GetInstance();
    case PurchaseProcessingMode::AmazonAppStore:
        return AmazonStoreFront::GetInstance();
    case PurchaseProcessingMode::AppleAppStore:
        return AppleStoreFront::GetInstance();
    case PurchaseProcessingMode::WebPayments:
        return WebPaymentsStoreFront::GetInstance();
    case PurchaseProcessingMode::Cn360:
        return Cn360StoreFront::GetInstance();
    case PurchaseProcessingMode::Simulated:
        return SimulatedStoreFront::GetInstance();
    // Reached by a mode without a case above, so a new mode needs its own case before anything
    // asks for the store front.
    default:
        throw std::logic_error("Unknown StoreFront: " + std::string(platform::enumName(mode)));
    }
}

} // namespace economy
