#include "core/json/JSON.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/JsonText.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/parser/Parser.h"
#include "economy/remote/VelkRemoteService.h"
#include "economy/storage/LocalStorage.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "sdk/services/QorvexConstants.h"
#include "services/identity/QdkManager.h"
#include "services/startup/InitializationManager.h"
#include "store/EconomyManager.h"
#include "tests/economy/EconomyManagerTestAccess.h"
#include "tests/economy/TransactionTest.h"
#include "tests/support/EconomyClaims.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

using namespace economy;

// Keeps the outcome of one request. A non-empty heard doubles as the sign that an answer has come,
// so both callbacks must write something to it.
class Answer : public RemoteRequestListener {
public:
    void OnSuccess(JsonMap responseData) override
    {
        heard = "ok";
        data = responseData;
    }
    void OnError(int32_t errorCode, std::optional<std::string> message, JsonMap responseData) override
    {
        // The code and the space are written even when there is no message, so an error also ends
        // the wait in call.
        heard = std::to_string(errorCode) + " " + message.value_or("");
        data = responseData;
    }
    std::string heard;
    JsonMap data;
};

/// The game's own session with the service back end, and the economy library's transport to the stand-in through
/// the game's web requests.
class EconomyGatewayTest : public GameTest {
public:
    EconomyGatewayTest()
    {
        startToLobby();
        closeDialogs();
        const sdk::SessionPtr& session = QdkManager::Instance()->Qsession();
        EXPECT_TRUE(session && session->HasToken);
        // The library acts as the very player the game is logged in as, so its requests and the
        // service's account belong together. The storage below is started with the identification
        // that comes from this identity.
        player->SetPlayerIdentity(static_cast<Snid>(static_cast<int>(session->Snid)), session->Snuid.ToString(),
            session->Token, session->Qid.ToString(), std::nullopt, -1);
        EconomyConfiguration& config = EconomyConfiguration::GetInstance();
        config.Initialize("1.0", 6, 1, PurchaseProcessingMode::GooglePlayStore, receiptKey());
        config.SetEconomyPlayer(player);
        // The storage is shared by the whole process, so it is disposed of before it is started
        // for this player.
        storage.OnDispose();
        EXPECT_TRUE(storage.Startup(player->GetLoginIdentification()));
        VelkRemoteService::GetInstance().Initialize();
        VelkRemoteService::GetInstance().Start();
    }

    ~EconomyGatewayTest() override
    {
        // These singletons outlive the fixture. Without the clean-up, the next test would meet
        // this one's transactions, player and game config.
        EconomyTransactionManager::GetInstance().Clear();
        EconomyManagerTestAccess::reset();
        EconomyConfiguration::GetInstance().SetEconomyPlayer(nullptr);
        EconomyConfiguration::GetInstance().SetGameConfig({});
        storage.OnDispose();
    }

    /// The key the game ships, which the stand-in reads from the same file.
    static std::string receiptKey()
    {
        // A file that can't be read counts as an empty JSON object, so the parser still gets valid
        // text.
        return JSON::parse(platform::Files::read(platform::Resources::folder() + "/Config/config.json").value_or("{}"))
            ->getString("economy_client_receipt_key");
    }

    // Turns an asynchronous request into a blocking one: the request gets a fresh listener, and
    // the wait ends once either callback has filled it. Callers must look at heard themselves, as
    // an error also returns normally.
    std::shared_ptr<Answer> call(const std::function<void(RemoteListener)>& request)
    {
        auto answer = std::make_shared<Answer>();
        request(answer);
        waitFor("the service's answer", [&answer] { return !answer->heard.empty(); });
        return answer;
    }

    // Asks the service afresh instead of reading the storage, so that the two sides can be
    // compared. An answer without balances gives -1, which can't be mistaken for an account
    // holding 0.
    int64_t serviceCoins()
    {
        const auto answer = call([](RemoteListener l) { VelkRemoteService::GetInstance().FetchUserAccountData(l); });
        EXPECT_EQ(answer->heard, "ok");
        const auto balances = Parser::ParseBalances(answer->data);
        return balances.empty() ? -1 : balances.front();
    }

    LocalStorage& storage = LocalStorageFactory::GetInstance();
    std::shared_ptr<EconomyPlayer> player = std::make_shared<EconomyPlayer>();
};

TEST_F(EconomyGatewayTest, TheStandInsSignedStartupDataReachTheLibraryAndItsTransactionsAgreeWithTheService)
{
    const auto startup = call([](RemoteListener l) { VelkRemoteService::GetInstance().FetchStartupData(l); });
    ASSERT_EQ(startup->heard, "ok");
    // The order matters: the config is installed only after its signature has passed, and the
    // currencies are parsed first because the player data are read with them.
    const EconomyGameConfigData gameConfig = Parser::ParseGameConfig(startup->data);
    ASSERT_TRUE(Parser::CheckGameConfigDataSignature(gameConfig));
    EconomyConfiguration::GetInstance().SetGameConfig(gameConfig);
    const CurrencyList currencies = Parser::ParseCurrencies(startup->data);
    const auto playerData = Parser::ParsePlayerData(startup->data, currencies);
    ASSERT_TRUE(Parser::CheckPlayerDataSignatures(*playerData));
    storage.SetCurrencies(currencies);
    // Starting from 0 makes the later total plain: 0 + 250 - 40 = 210.
    storage.SetBalances({{"coins", 0}});

    // A grant of the service's claimed, then a spend, each sent as the transaction manager sends it and confirmed with
    // the service's signature.
    auto listener = std::make_shared<RecordingEconomyListener>();
    EconomyManagerTestAccess::synced(listener);
    EconomyTransactionManager& manager = EconomyTransactionManager::GetInstance();
    manager.Startup();
    // The sign picks the path. 250 is claimed from the service as a grant; -40 becomes a virtual
    // transaction that reduces the coins by 40. The grant comes first so that there is something
    // to spend.
    for (const int64_t coins : {250, -40}) {
        std::string id;
        if (coins > 0) {
            id = beginClaim(server, coins);
        } else {
            id = economy::EconomyManager::GetInstance().BeginVirtualTransaction("test");
            manager.ReduceVirtualCurrency(id, "coins", -coins);
        }
        manager.CommitTransaction(id);
        // Each transaction must be finished before the next begins, so the spend is sent against a
        // balance that the service has already confirmed.
        waitFor("the confirmation", [&] {
            const auto record = storage.GetTransactionRecord(id);
            return record && record->Status == TransactionStatus::Finished;
        });
    }
    EXPECT_EQ(listener->heard.find("warning"), std::string::npos) << listener->heard;
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 210);
    EXPECT_EQ(serviceCoins(), 210);

    // More than the player holds is rejected for good, and the client goes back to the service's account.
    const std::string overdrawn = economy::EconomyManager::GetInstance().BeginVirtualTransaction("test");
    // 1000 against the 210 held would leave -790, which the service refuses.
    manager.ReduceVirtualCurrency(overdrawn, "coins", 1000);
    manager.CommitTransaction(overdrawn);
    // A rejected transaction shows by its record disappearing, whereas the confirmed ones above
    // were still found with the status Finished.
    waitFor("the rejection", [&] { return !storage.GetTransactionRecord(overdrawn); });
    EXPECT_EQ(storage.GetBalanceAmount("coins"), 210);
    EXPECT_EQ(serviceCoins(), 210);
}

} // namespace
} // namespace casino

namespace casino {
namespace {

/// The game's own purchase manager, started as a device with the store would start it.
class EconomyHostStartupTest : public GameTest {
public:
    // The client id is static, so it is put back to 0 to keep the library switched off for later
    // tests.
    ~EconomyHostStartupTest() override { sdk::QorvexConstants::TruvoAndroidClientId = 0; }
};

TEST_F(EconomyHostStartupTest, TheHostsStartUpOverTheStandInFillsItsPackagesFromTheServicesCatalog)
{
    startToLobby();
    closeDialogs();
    // The id has to be set before Initialize, since a build without one leaves the library off.
    sdk::QorvexConstants::TruvoAndroidClientId = 77;
    EconomyManager::Instance()->Initialize(*InitializationManager::Instance());
    waitFor("the library's start-up", [] { return EconomyManager::PurchasesEnabled(); });
    for (const char* package : {"coins_2", "coins_5", "coins_100", "starter_pack"})
        EXPECT_TRUE(EconomyManager::getQorvexEconomyItemByPackageName(package)) << package;
    EXPECT_TRUE(economy::EconomyManager::GetInstance().HasStarted());
    // Nothing has been granted to this player yet, so the start-up must not bring any coins.
    EXPECT_EQ(economy::EconomyManager::GetInstance().GetVirtualBalance("coins"), 0);
}

} // namespace
} // namespace casino
