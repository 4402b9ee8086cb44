#pragma once

#include "app/startup/InitializationManager.h"
#include "core/Prelude.h"

namespace casino {

class JSON;

/// The game's purchase manager.
class NewEconomyManager : public Counted, public IDependencyInitializer {
public:
    // TODO(purchases): credit the purchase. Until then these members answer as an inactive feature would.
    static void creditPurchase(Shared<JSON> data) {}
    static Shared<NewEconomyManager> Instance()
    {
        static const auto instance = makeShared<NewEconomyManager>();
        return instance;
    }
    List<std::string> GetDependencies() const override { return {"AuthManager"}; }
    void Initialize(InitializationManager& mgr) override { mgr.InitializationComplete(this); }
    std::string description() const override { return "NewEconomyManager"; }
    static int TruvoSKU() { return 0; }
    static bool FirstLoad() { return false; }
    static bool PurchasesEnabled() { return true; }
    static bool isPurchaseInProgress() { return false; }
};

} // namespace casino
