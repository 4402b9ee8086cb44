#pragma once

#include "economy/store/AbstractStoreFront.h"

namespace economy {

/// A store front of a platform that this build does not run on: every operation only warns, and a purchase leaves
/// nothing but its failed-start event.
class UnsupportedStoreFront : public AbstractStoreFront {
public:
    static constexpr const char* LOG_TAG = "STOREFRONT";

    void Initialize() override { warn(); }
    void Startup() override { warn(); }
    void OnDispose() override { warn(); }
    void Purchase(
        const std::shared_ptr<Item>& item, const JsonMap& additionalProperties, const Text& trackingId) override;
    void ClosePurchase(const std::shared_ptr<RealMoneyPurchase>&) override { warn(); }
    void UpdateItemPrices(const platform::List<std::string>&) override { warn(); }
    void RestoreNonConsumablePurchases() override { warn(); }
    void EnableLogging() override { warn(); }

protected:
    static void warn();
};

class AppleStoreFront : public UnsupportedStoreFront {
public:
    static AppleStoreFront& GetInstance();
    bool CanMakePayments() override;

private:
    AppleStoreFront() = default;
};

class Cn360StoreFront : public UnsupportedStoreFront {
public:
    static Cn360StoreFront& GetInstance();

private:
    Cn360StoreFront() = default;
};

} // namespace economy
