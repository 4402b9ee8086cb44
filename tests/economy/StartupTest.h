#pragma once

#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyManager.h"
#include "economy/core/JsonText.h"
#include "economy/model/Currency.h"
#include "economy/model/Item.h"
#include "economy/parser/Parser.h"
#include "economy/storage/LocalStorage.h"
#include "economy/transactions/EconomyTransaction.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/base/EnumNames.h"
#include "tests/economy/FakeRemoteService.h"
#include "tests/economy/HostListener.h"
#include "tests/support/SceneTest.h"

#include <string>
#include <vector>

namespace economy {

/// Writes down how a start-up ended, as often as it is told.
class StartupHeard : public StartupListener {
public:
    std::string heard;

    void OnSuccess() override { heard += "ok;"; }
    void OnError(EconomyErrorCode code, const std::string& message) override
    {
        heard += "error " + platform::enumName(code) + " " + message + ";";
    }
    std::string take() { return std::exchange(heard, {}); }
};

/// The library initialised in a running engine, with a double of the economy service, the host's listener behind the
/// library's proxy, and the service's signed start-up data at hand.
class StartupTest : public casino::SceneTest {
public:
    static constexpr const char* key = "start-up-key";

    RemoteServiceReset reset;
    std::shared_ptr<FakeRemoteService> service = FakeRemoteService::install();
    std::shared_ptr<HostListener> host = std::make_shared<HostListener>();
    std::shared_ptr<StartupHeard> startup = std::make_shared<StartupHeard>();
    EconomyManager& economy = EconomyManager::GetInstance();
    LocalStorage& storage = LocalStorageFactory::GetInstance();

    StartupTest()
    {
        storage.OnDispose();
        initialize();
    }

    ~StartupTest() override
    {
        economy.DisallowOfflineAccountCreation();
        economy.TearDown();
        EconomyTransaction::SetInitialStatus(TransactionStatus::Pending);
        // The service's game config reached the library's running parts; the next test starts from the defaults.
        EconomyConfiguration::GetInstance().SetGameConfig({});
        EconomyManager::GetInstance().OverrideDefaultRuntimeValues();
    }

    void initialize() { economy.Initialize(host, "1.0", 1, 2, PurchaseProcessingMode::Simulated, key); }

    /// The first form of the start-up, for player "p-1".
    void start(std::shared_ptr<StartupListener> listener = nullptr)
    {
        economy.Startup(
            Snid::Anonymous, "qid-1", "token-1", "p-1", 600000, 1800000, listener ? std::move(listener) : startup);
    }

    /// What the host heard, once the proxy has passed it on.
    std::string hostHeard()
    {
        frames(1);
        return host->take();
    }

    /// Puts an account on the device as an earlier launch would have left it: coins and gems, and a hat if asked.
    void storeAccount(int64_t coins, bool withGoods)
    {
        storage.Startup("p-1");
        storage.SetCurrencies(
            {std::make_shared<Currency>(std::string("coins"), std::string("Coin"), std::string("Coins")),
                std::make_shared<Currency>(std::string("gems"), std::string("Gem"), std::string("Gems"))});
        storage.SetBalances({{"coins", coins}, {"gems", 0}});
        if (withGoods)
            storage.UpdateGoods({std::make_shared<Good>(std::string("hat"), std::string("Hat"), JsonMap(), false,
                                    std::string("custom"), false)},
                true, platform::DateTime::unixEpoch());
    }

    /// The service's start-up data: a signed game config, coins and gems, the player's signed balances, a hat and a
    /// catalog of these items.
    static JsonMap startupData(int64_t coins, int64_t gems, const std::vector<std::string>& items = {"a"},
        const std::string& catalogVersion = "v1")
    {
        JsonMap gameConfig = newJsonMap({{"duplicate_create_iap", std::string("false")}});
        std::string catalog;
        for (const std::string& code : items)
            catalog += std::string(catalog.empty() ? "" : ",") + R"({"processor_sku":"sku.)" + code
                + R"(","stereotype":"purchasable","item_code":")" + code
                + R"(","name":"N","category_code":"c","updated_at":"2026-01-02T03:04:05Z","free":true})";
        JsonMap data = JsonText::ReadMap(R"({"virtual_currency_config":{"codes":["coins","gems"],)"
                                         R"("singular_names":["Coin","Gem"],"plural_names":["Coins","Gems"],)"
                                         R"("number_of_virtual_currencies":2},)"
                                         R"("goods":[{"good_code":"hat","name":"Hat","good_type":"custom"}],)"
                                         R"("last_goods_timestamp":"2026-03-04T05:06:07Z",)"
                                         R"("categories":[{"category_code":"c","name":"C","description":""}],)"
                                         R"("last_items_timestamp":"2026-03-04T05:06:07Z","original_items":[)"
            + catalog + R"(],"serverTime":"2026-06-01T00:00:00Z"})");
        data->set("game_config", gameConfig);
        data->set("game_config_signature", Parser::CheckSum(Parser::GameConfigReceipt(gameConfig)));
        JsonMap player = JsonText::ReadMap(R"({"balance":[)" + std::to_string(coins) + "," + std::to_string(gems)
            + R"(],"inventory":{},"inventory_expiries":{},"track":0})");
        player->set("balance_signature", Parser::CheckSum(Parser::BalanceReceipt({coins, gems})));
        player->set("inventory_signature", Parser::CheckSum(""));
        player->set("inventory_expiries_signature", Parser::CheckSum(""));
        data->set("player", player);
        data->set("catalog_version", catalogVersion);
        return data;
    }

    /// The start-up data requests sent so far.
    platform::List<FakeRemoteService::Call> startupRequests() const { return service->of("FetchStartupData"); }
};

} // namespace economy
