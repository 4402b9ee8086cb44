/*
 * Sends pairs of catalog fetches and purchase screens through the started library and checks that
 * every caller gets exactly one answer. A request in flight is seen as a listener component on the
 * library's scene object, so counting the components shows whether anything is left over. A
 * virtual transaction at the end shows that the ordinary path to the service still works
 * afterwards.
 */
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Item.h"
#include "economy/model/TransactionRecord.h"
#include "economy/requests/RequestListenerComponent.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/PurchaseListeners.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Scenes.h"
#include "sdk/services/QorvexConstants.h"
#include "services/startup/InitializationManager.h"
#include "store/EconomyManager.h"
#include "tests/support/EconomyClaims.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// A caller of the library's fetches and screens, writing down what it heard.
class Heard : public economy::GenericRequestListener, public economy::ScreenPurchaseListener {
public:
    // Answers are appended, each closed by a semicolon, so a second answer to the same caller
    // would show as "ok;ok;" and fail the comparison.
    std::string text;

    void OnSuccess() override { text += "ok;"; }
    // The flag is true for a refusal, so false is the good outcome.
    void OnSuccess(bool isRejected) override { text += isRejected ? "rejected;" : "accepted;"; }
    void OnError(economy::EconomyErrorCode code, const std::string& message) override
    {
        text += std::string(platform::enumName(code)) + " " + message + ";";
    }
};

/// The game's purchase manager started over the stand-in, with the library's requests sent two at a time.
class EconomyRequestsInGameTest : public GameTest {
public:
    // The member shares its name with the namespace. Before a double colon the compiler looks only
    // for namespaces and types, so economy:: still means the namespace, while economy followed by
    // a dot means this object.
    economy::EconomyManager& economy = economy::EconomyManager::GetInstance();

    EconomyRequestsInGameTest()
    {
        startToLobby();
        closeDialogs();
        sdk::QorvexConstants::TruvoAndroidClientId = 77;
        EconomyManager::Instance()->Initialize(*InitializationManager::Instance());
        // The tests need the catalog's items and a started library, so the fixture returns only
        // once purchases are enabled.
        waitFor("the library's start-up", [] { return EconomyManager::PurchasesEnabled(); });
    }

    ~EconomyRequestsInGameTest() override { sdk::QorvexConstants::TruvoAndroidClientId = 0; }

    /// The components of the requests still on their way.
    static size_t requestsOnTheirWay()
    {
        // No scene object counts as no requests, so 0 doesn't prove that the library's object
        // exists.
        const auto object = platform::Scenes::find(economy::EconomyManager::OBJECT_NAME);
        return object ? object->components<economy::RequestListenerComponent>().size() : 0;
    }

    void waitForBoth(const std::shared_ptr<Heard>& first, const std::shared_ptr<Heard>& second)
    {
        waitFor("both answers", [&] { return !first->text.empty() && !second->text.empty(); });
        // The extra frame gives the answered requests' components time to leave the object before
        // they are counted.
        frames(1);
    }
};

TEST_F(EconomyRequestsInGameTest, TwoFetchesAndTwoScreensInFlightEachAnswerTheirCallerAndLeaveNothingBehind)
{
    frames(2);
    EXPECT_EQ(requestsOnTheirWay(), 0u) << "the start-up's requests went with their answers";

    auto first = std::make_shared<Heard>();
    auto second = std::make_shared<Heard>();
    economy.FetchCatalog(first);
    economy.FetchCatalog(second);
    // Counted with no frame in between: both components must be there as soon as the calls return,
    // which shows that the second fetch neither replaces nor joins the first.
    EXPECT_EQ(requestsOnTheirWay(), 2u);
    waitForBoth(first, second);
    EXPECT_EQ(first->text, "ok;");
    EXPECT_EQ(second->text, "ok;");
    EXPECT_EQ(requestsOnTheirWay(), 0u);

    const auto item = EconomyManager::getQorvexEconomyItemByPackageName("coins_5");
    ASSERT_TRUE(item);
    auto screened = std::make_shared<Heard>();
    auto alsoScreened = std::make_shared<Heard>();
    // Both screens are for the same item, so the item alone can't tell their answers apart.
    economy.ScreenPurchase(item, screened);
    economy.ScreenPurchase(item, alsoScreened);
    waitForBoth(screened, alsoScreened);
    EXPECT_EQ(screened->text, "accepted;");
    EXPECT_EQ(alsoScreened->text, "accepted;");

    // A virtual transaction still goes to the service and is confirmed.
    const int64_t before = economy.GetVirtualBalance("coins");
    const std::string id = beginClaim(server, 25);
    economy.CommitTransaction(id);
    // The balance is compared only after the service has confirmed the claim, when the record
    // reads Finished.
    waitFor("the confirmation", [&] {
        const auto record = economy::LocalStorageFactory::GetInstance().GetTransactionRecord(id);
        return record && record->Status == economy::TransactionStatus::Finished;
    });
    EXPECT_EQ(economy.GetVirtualBalance("coins"), before + 25);
    frames(1);
    EXPECT_EQ(requestsOnTheirWay(), 0u);
}

} // namespace
} // namespace casino
