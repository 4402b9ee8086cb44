/*
 * Starts the economy library through the host's purchase manager and checks what it can offer with
 * an empty device, with kept data and with the service out of reach. Each test calls startLibrary
 * itself, so it can look at the state before and arrange failures first. Progress is followed
 * through the library's flags, the host's package lookup and counted log lines.
 */
#include "economy/core/EconomyManager.h"
#include "economy/model/Item.h"
#include "platform/net/WebRequest.h"
#include "sdk/services/QorvexConstants.h"
#include "services/startup/InitializationManager.h"
#include "store/EconomyManager.h"
#include "store/purchases/PurchasablePackage.h"
#include "tests/support/EconomyClaims.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The host's start-up of the economy library in the running game, against the stand-in's economy service.
class EconomyManagerStartupTest : public GameTest {
public:
    static constexpr const char* package = "coins_2";

    EconomyManagerStartupTest()
    {
        startToLobby();
        closeDialogs();
    }

    ~EconomyManagerStartupTest() override
    {
        // The interceptor and the client id are both static and would otherwise reach into the
        // next test.
        WebRequest::setInterceptor(nullptr);
        sdk::QorvexConstants::TruvoAndroidClientId = 0;
    }

    /// What the host does at start-up in a build whose economy client id is set.
    void startLibrary()
    {
        sdk::QorvexConstants::TruvoAndroidClientId = 77;
        EconomyManager::Instance()->Initialize(*InitializationManager::Instance());
    }

    // Inside this namespace the plain name EconomyManager means the host's class; this gives the
    // library's class of the same name.
    static economy::EconomyManager& library() { return economy::EconomyManager::GetInstance(); }
};

TEST_F(EconomyManagerStartupTest, FromAnEmptyDeviceTheDataStartTheLibraryAndTheCatalogFillsThePackages)
{
    EXPECT_FALSE(EconomyManager::getQorvexEconomyItemByPackageName(package));
    startLibrary();
    // With nothing kept on the device the library has to wait for the service's answer, so it
    // can't have started when Initialize returns. After the restart below the same check is true
    // at once.
    EXPECT_FALSE(library().HasStarted());
    waitFor("the packages", [] { return EconomyManager::PurchasesEnabled(); });
    EXPECT_TRUE(library().HasStarted());
    const auto item = EconomyManager::getQorvexEconomyItemByPackageName(package);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Sku, package);
    // The store's package must hold the same item that the lookup returns.
    EXPECT_EQ(PurchasablePackage::find(package)->zItem, item);
    waitFor("the sync", [this] { return timesLogged("EconomyManager::OnSync - fullsync: True") == 1; });

    // The next launch is served from what the device kept, at once, and asks the service again behind it.
    restart();
    // The lookup is empty again after a restart and is filled only by the next start-up.
    EXPECT_FALSE(EconomyManager::getQorvexEconomyItemByPackageName(package));
    startLibrary();
    EXPECT_TRUE(library().HasStarted());
    waitFor("the packages", [] { return EconomyManager::PurchasesEnabled(); });
    EXPECT_TRUE(EconomyManager::getQorvexEconomyItemByPackageName(package));
    // The count runs on across the restart, so 2 means one full sync for each launch.
    waitFor("the refresh", [this] { return timesLogged("EconomyManager::OnSync - fullsync: True") == 2; });
}

TEST_F(EconomyManagerStartupTest, WithTheServiceUnreachableAnOfflineAccountIsMadeAndTheNextSendAsksAgain)
{
    bool reachable = false;
    int asked = 0;
    // Counts the VirtualGoods requests and fails them while reachable is false; other requests
    // pass untouched. The flag is captured by reference, so changing it later takes effect without
    // a new interceptor.
    WebRequest::setInterceptor([&](WebRequest& request) {
        if (request.url().find("VirtualGoods") == std::string::npos)
            return;
        ++asked;
        if (!reachable)
            request.fail("Could not connect to the server");
    });
    // Must be set before the start-up whose failure it covers. The 500 coins given here are the
    // balance expected below.
    library().AllowOfflineAccountCreation({"coins"}, {{"coins", 500}}, {});
    allowError("Could not connect to the server");
    allowError("EconomyManager::OnSyncFailed");
    startLibrary();
    waitFor("the offline account", [] { return library().DidOfflineAccountCreation(); });
    EXPECT_EQ(library().GetVirtualBalance("coins"), 500);
    waitFor("the packages", [] { return EconomyManager::PurchasesEnabled(); });
    EXPECT_TRUE(EconomyManager::getQorvexEconomyItemByPackageName(package));

    // The service is back: the next transaction sent starts the account there first.
    reachable = true;
    // The count so far is kept because the failed start-up has already asked; only a higher number
    // shows a new request.
    const int before = asked;
    const std::string id = beginClaim(server, 5);
    library().CommitTransaction(id);
    waitFor("the account on the service", [] { return !library().DidOfflineAccountCreation(); });
    EXPECT_GT(asked, before);
    // The permission sits in the library's singleton, so it is withdrawn for the tests that
    // follow.
    library().DisallowOfflineAccountCreation();
}

} // namespace
} // namespace casino
