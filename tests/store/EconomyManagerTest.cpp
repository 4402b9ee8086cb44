/*
 * Checks how the host's purchase manager reports errors and when it stops retrying. The fixture
 * only reaches the lobby and leaves the library off, so a test that needs it sets the client id
 * itself. Library errors are passed straight to the manager's callbacks, and the results are read
 * from its log, its retry counter and the notice on screen.
 */
#include "store/EconomyManager.h"
#include "dialogs/Dialog.h"
#include "sdk/services/QorvexConstants.h"
#include "services/startup/InitializationManager.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

using economy::EconomyErrorCode;

class EconomyManagerTest : public GameTest {
public:
    EconomyManagerTest()
    {
        startToLobby();
        closeDialogs();
    }
};

TEST_F(EconomyManagerTest, ErrorCodesReadAsTheirNames)
{
    struct Case {
        EconomyErrorCode code;
        const char* text;
    };
    // Only some codes have a text of their own. InvalidItemSku reads with SKU in capitals, and the
    // last three cases show codes that fall back to Unknown.
    for (const Case& expected : {Case{EconomyErrorCode::PurchaseRejected, "PurchaseRejected"},
             Case{EconomyErrorCode::InvalidItemSku, "InvalidItemSKU"}, Case{EconomyErrorCode::None, "Unknown"},
             Case{EconomyErrorCode::ServerScriptLoadingError, "Unknown"},
             Case{EconomyErrorCode::PlayerCannotMakePayments, "Unknown"}})
        EXPECT_EQ(EconomyManager::getEconomyErrorString(expected.code), expected.text);
}

TEST_F(EconomyManagerTest, APurchaseWithoutACatalogSaysSoAndStartsTheLibraryAgain)
{
    expectError("EconomyManager::startPurchase - Invalid purchase setup.");
    EXPECT_FALSE(EconomyManager::getQorvexEconomyItemByPackageName("coins_5"));
    // The null item is what the lookup above gives without a catalog.
    EconomyManager::startPurchase(nullptr, "purchase-package-coins_5");
    waitFor("the notice", [] { return showsText("We could not reach the store."); });
    // The failed purchase does ask for a restart, but with the client id at 0 the manager only
    // logs that it declines.
    EXPECT_EQ(timesLogged("EconomyManager::restartTruvo - TRUVO is disabled, will not restart."), 1);
    EXPECT_FALSE(EconomyManager::isPurchaseInProgress());
}

TEST_F(EconomyManagerTest, StartUpIsTriedThreeTimesInAll)
{
    sdk::QorvexConstants::TruvoAndroidClientId = 77;
    EconomyManager::Instance()->Initialize(*InitializationManager::Instance());
    expectError("EconomyManager::OnError - Startup Error: ServerCommunicationError. Reason: down");
    // Two failures use up two retries, leaving the counter at 2 without giving up; the third,
    // below, is the one that ends the attempts.
    for (int attempt = 0; attempt < 2; ++attempt)
        EconomyManager::Instance()->OnError(EconomyErrorCode::ServerCommunicationError, "down");
    EXPECT_EQ(EconomyManager::retries, 2);
    EXPECT_EQ(timesLogged("Truvo failed to start after 4 tries"), 0);

    // Announced only now, because the two earlier failures must not log it.
    expectError("EconomyManager::OnError - Truvo failed to start after 4 tries");
    EconomyManager::Instance()->OnError(EconomyErrorCode::ServerCommunicationError, "down");
    EXPECT_FALSE(EconomyManager::PurchasesEnabled());
    sdk::QorvexConstants::TruvoAndroidClientId = 0;
}

TEST_F(EconomyManagerTest, APurchaseErrorListsItsDetails)
{
    // Each detail is added as a comma, the value, a slash and the key, so the pair a and 1 reads
    // ", 1/a". That is why a space stands before the first comma.
    expectError("EconomyManager::OnPurchaseError - Error: coins_5 PurchaseRejected no , 1/a, 2/b");
    EconomyManager::Instance()->OnPurchaseError(
        "coins_5", EconomyErrorCode::PurchaseRejected, "no", {{"a", "1"}, {"b", "2"}});
}

} // namespace
} // namespace casino
