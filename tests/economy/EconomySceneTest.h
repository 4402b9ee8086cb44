#pragma once

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Purchase.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/LocalStorage.h"
#include "tests/economy/EconomyManagerTestAccess.h"
#include "tests/economy/FakeRemoteService.h"
#include "tests/economy/HostListener.h"
#include "tests/support/SceneTest.h"

#include <string>

namespace economy {

/// A running engine with the library's storage started for one player, a double of the economy service, and the
/// host's listener in the facade's place as the library's primary listener.
class EconomySceneTest : public casino::SceneTest {
public:
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    RemoteServiceReset reset;
    std::shared_ptr<FakeRemoteService> service = FakeRemoteService::install();
    std::shared_ptr<HostListener> host = std::make_shared<HostListener>();

    EconomySceneTest()
    {
        EconomyLog::EnableLogging();
        EconomyConfiguration::GetInstance().Initialize("1.0", 1, 2, PurchaseProcessingMode::Simulated, "scene-key");
        storage.OnDispose();
        EXPECT_TRUE(storage.Startup("player-1"));
        EconomyManagerTestAccess::synced(host);
    }

    ~EconomySceneTest() override
    {
        EconomyManagerTestAccess::reset();
        storage.OnDispose();
        EconomyConfiguration::GetInstance().SetDeveloperMode(false);
        EconomyConfiguration::GetInstance().OnDestroy();
        EconomyLog::DisableLogging();
    }

    static std::shared_ptr<RealMoneyPurchase> purchase(const std::string& id, const std::string& sku = "gems_100")
    {
        return std::make_shared<RealMoneyPurchase>(
            sku, Text(), platform::DateTime(), Text(), id, Text(), JsonMap(), Text());
    }

    /// Stores a real-money record of that status; gives its purchase.
    std::shared_ptr<RealMoneyPurchase> storeReal(const std::string& id, TransactionStatus status)
    {
        auto bought = purchase(id);
        auto record = std::make_shared<TransactionRecord>(
            id, platform::DateTime(2026, 2, 4), status, bought, std::string("purchase"));
        EXPECT_TRUE(storage.AddRealTransactionRecord(record, false));
        return bought;
    }
};

} // namespace economy
