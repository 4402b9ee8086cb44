#pragma once

#include "economy/EconomyErrorCode.h"
#include "platform/base/Handles.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

#include <memory>
#include <string>

namespace economy {

class Catalog;
class EconomyListener;
class Item;
struct Price;
class RealMoneyPurchase;
class StartupListener;

/// The economy library's entry point.
class EconomyManager {
public:
    // TODO(economy): start the library. Until then these members answer as an inactive feature would.
    static EconomyManager& GetInstance()
    {
        static EconomyManager manager;
        return manager;
    }
    bool HasInitialized() const { return false; }
    std::string GetQid() const { return {}; }
    int GetSnid() const { return 0; }

    void Initialize(std::shared_ptr<EconomyListener> listener, const std::string& gameVersion, int gameId,
        int gameSkuId, PurchaseProcessingMode mode, const std::string& clientReceiptKey)
    {
    }
    void EnableLogging() {}
    void SetTestEnvironment(TestEnvironment environment) {}
    void SetDeveloperMode(bool on) {}
    /// Reports to the listener; until the library exists, it never does.
    void Startup(const std::string& snid, const std::string& qid, const std::string& token, const std::string& playerId,
        int64_t playerSyncInterval, int64_t fullSyncInterval, std::shared_ptr<StartupListener> listener)
    {
    }
    std::shared_ptr<Catalog> GetCatalog() const { return nullptr; }
    void Purchase(std::shared_ptr<Item> item, const platform::OrderedMap<std::string, platform::Value>& properties) {}
    void FinishPurchase(std::shared_ptr<RealMoneyPurchase> purchase) {}
    std::string GetPriceInStoreLocale(const std::string& localizedPrice) const { return {}; }
};

} // namespace economy
