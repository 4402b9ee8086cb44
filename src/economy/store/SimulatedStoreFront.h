#pragma once

#include "economy/store/AbstractStoreFront.h"

namespace economy {

/// A store front for trying the purchase flow without a store: every purchase ends at once, in the way its SKU names,
/// and nothing is sent to the economy service.
class SimulatedStoreFront : public AbstractStoreFront {
public:
    static constexpr const char* LOG_TAG = "SIMULATED_STOREFRONT";

    static SimulatedStoreFront& GetInstance();

    void Initialize() override;
    void Startup() override;
    void OnDispose() override {}
    void Purchase(
        const std::shared_ptr<Item>& item, const JsonMap& additionalProperties, const Text& trackingId) override;
    void ClosePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase) override;
    void UpdateItemPrices(const platform::List<std::string>& itemSkus) override;
    void RestoreNonConsumablePurchases() override;
    void EnableLogging() override;

private:
    SimulatedStoreFront() = default;
};

} // namespace economy
