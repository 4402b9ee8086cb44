/*
 * Follows requests from the facade through the listener components on its scene object and back to
 * the callers. The first tests send requests to a double of the service, answer or abandon them,
 * and compare what the callers heard and how many components remain. The later ones work on the
 * components' own handler lists, which belong to the class and not to one component. Those lists
 * and the facade outlive a test, so a test that deactivates the facade or adds handlers must undo
 * both before it ends. Components go at the end of a frame, so a frame runs before they are
 * counted as gone.
 */
#include "economy/core/EconomyEventManager.h"
#include "economy/core/EconomyListener.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/Item.h"
#include "economy/requests/FetchStartupGenericRequestListener.h"
#include "economy/requests/RemoteRequestListeners.h"
#include "economy/store/PurchaseListeners.h"
#include "platform/base/EnumNames.h"
#include "platform/scene/Scenes.h"
#include "tests/economy/EconomySceneTest.h"

#include <functional>

namespace economy {
namespace {

/// A caller of any kind of request, writing down what it heard.
class Caller : public GenericRequestListener,
               public ApplyCouponListener,
               public CustomAttributesListener,
               public ScreenPurchaseListener,
               public RealMoneyPurchaseHistoryListener,
               public RecordEventListener,
               public StartupListener {
public:
    // Grows by one entry per call, each closed by a semicolon, so a repeated or misdirected answer
    // changes the whole string and fails an exact comparison.
    std::string heard;

    // One override serves every base that declares this same signature, so the entry doesn't tell
    // through which interface the call came.
    void OnSuccess() override { heard += "ok;"; }
    void OnSuccess(std::shared_ptr<TransactionRecord>) override { heard += "coupon;"; }
    void OnSuccess(const Blobs& blobs) override { heard += "blobs " + std::to_string(blobs.count()) + ";"; }
    void OnSuccess(bool isRejected) override { heard += std::string(isRejected ? "rejected;" : "accepted;"); }
    void OnSuccess(const platform::List<std::shared_ptr<RealMoneyPurchase>>& purchases) override
    {
        heard += "history " + std::to_string(purchases.size()) + ";";
    }
    void OnError(EconomyErrorCode, const std::string& message) override { heard += "error " + message + ";"; }
    void OnError() override { heard += "error;"; }
};

// Builds a fresh item on each call, so two requests in flight never share one.
std::shared_ptr<Item> pricedItem()
{
    auto item = std::make_shared<Item>();
    item->Sku = "sku.gems";
    item->Price = std::make_shared<Price>(sdk::Decimal(2), std::string("USD"), true);
    item->LocalizedPrice = std::make_shared<Price>(sdk::Decimal(2), std::string("USD"), true);
    return item;
}

/// One kind of request: the operation that the service sees, and how the facade is asked for it.
struct Kind {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    const char* operation;
    // The lambdas in the table take any pointer type; stored here they receive a shared Caller,
    // which converts to whichever listener interface the called method wants.
    std::function<void(std::shared_ptr<Caller>)> ask;
    /// Whether its callers hear the service's message; a recorder of events hears only that it failed.
    bool hearsMessage = true;
};

EconomyManager& economy()
{
    return EconomyManager::GetInstance();
}

// An entry that leaves out the last field keeps its default of true. The lambdas reach the facade
// only when they run, not while this table is initialised.
const Kind kinds[] = {
    {"Catalog", "FetchItemCatalog", [](auto caller) { economy().FetchCatalog(caller); }},
    {"CurrenciesAndGoods", "FetchCurrenciesAndGoods", [](auto caller) { economy().FetchCurrenciesAndGoods(caller); }},
    {"PlayerDetails", "FetchUserAccountData", [](auto caller) { economy().FetchPlayerDetails(caller); }},
    {"StartupData", "FetchStartupData", [](auto caller) { economy().FetchStartupData(caller); }},
    {"Merge", "MergePlayerData", [](auto caller) { economy().MergePlayerData(caller); }},
    {"PrepareIncentive", "PrepareIncentive",
        [](auto caller) { economy().PrepareIncentive(pricedItem(), nullptr, caller); }},
    {"ApplyIncentive", "ApplyIncentive", [](auto caller) { economy().ApplyIncentive(pricedItem(), nullptr, caller); }},
    {"Coupon", "CreateVirtualTransaction", [](auto caller) { economy().ApplyCoupon("SPRING", caller); }},
    {"FetchAttributes", "FetchAllCustomAttributes", [](auto caller) { economy().FetchAllCustomAttributes(caller); }},
    {"StoreAttributes", "StoreCustomAttributes",
        [](auto caller) { economy().StoreCustomAttribute(std::string("b"), std::string("k"), "v", caller); }},
    {"PurchaseHistory", "FetchRealMoneyPurchases",
        [](auto caller) { economy().FetchRealMoneyPurchaseHistory(caller); }},
    {"Screen", "ScreenIAPPurchase", [](auto caller) { economy().ScreenPurchase(pricedItem(), caller); }},
    {"RecordEvents", "RecordEvents",
        [](auto caller) {
            // This kind goes straight to the service with an empty list of events. The caller is
            // wrapped by the event manager first, which is why it is told of a failure without the
            // message.
            RemoteServiceFactory::GetInstance().RecordEvents(
                newJsonList(), EconomyEventManager::GetInstance().GetRecordEventGenericRequestListener(caller));
        },
        false},
};

class RequestListenerComponentsTest : public EconomySceneTest {
public:
    // GoogleTest builds a new fixture for each test, so the allowance holds for every test here,
    // those of the derived fixture included.
    RequestListenerComponentsTest()
    {
        // The start-up data's failure is an error of the log.
        allowError("Startup Failure At Remote Service");
    }

    /// The request components on the library's object.
    static size_t components()
    {
        // The object may not exist, which counts as zero: a result of 0 doesn't tell a missing
        // object from one without components.
        const auto object = platform::Scenes::find(EconomyManager::OBJECT_NAME);
        return object ? object->components<RequestListenerComponent>().size() : 0;
    }
};

// Only the parameter interface is mixed in, because the base is already a GoogleTest fixture and a
// second one would clash.
class RequestListenerKindTest : public RequestListenerComponentsTest, public testing::WithParamInterface<Kind> {};

// Both requests are sent before either is answered, and the answers come in reverse order. A
// listener kept in one shared place, or answers matched by order of sending, would give a caller
// the other's result.
TEST_P(RequestListenerKindTest, TwoRequestsInFlightAnswerTheirOwnCallersAndTheirComponentsGoWithTheAnswers)
{
    const Kind& kind = GetParam();
    auto first = std::make_shared<Caller>();
    auto second = std::make_shared<Caller>();
    kind.ask(first);
    kind.ask(second);
    const auto calls = service->of(kind.operation);
    // Must stop the test on failure, since calls[0] and calls[1] are used below.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(components(), 2u);

    // The later request is answered first.
    if (kind.hearsMessage) {
        service->fail(calls[1], 503, "second");
        service->fail(calls[0], 503, "first");
        EXPECT_EQ(first->heard, "error first;");
        EXPECT_EQ(second->heard, "error second;");
    } else {
        // With no message to tell the answers apart, the outcome does it: the second request
        // succeeds and the first fails.
        service->succeed(calls[1]);
        service->fail(calls[0], 503, "first");
        EXPECT_EQ(first->heard, "error;");
        EXPECT_EQ(second->heard, "ok;");
    }
    frames(1);
    EXPECT_EQ(components(), 0u);
}

// A failing kind is reported by its name, such as Catalog, instead of its index in the table.
INSTANTIATE_TEST_SUITE_P(Kinds, RequestListenerKindTest, testing::ValuesIn(kinds),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestListenerComponentsTest, ManyRequestsLeaveNothingBehindAndAStopReleasesThoseNeverAnswered)
{
    auto caller = std::make_shared<Caller>();
    for (int round = 0; round < 50; ++round) {
        economy().FetchCatalog(caller);
        // The request just made is the last in the list, so each round answers its own.
        service->fail(service->calls.back(), 503, "busy");
        frames(1);
    }
    EXPECT_EQ(components(), 0u);
    // Shows that every round did send a request; otherwise the zero components above would prove
    // nothing.
    EXPECT_EQ(service->of("FetchItemCatalog").size(), 50u);

    // A stopped service answers nothing, so the requests on their way go with the stop.
    economy().FetchCatalog(caller);
    economy().ScreenPurchase(pricedItem(), caller);
    EXPECT_EQ(components(), 2u);
    economy().DeactivateListeners();
    frames(1);
    EXPECT_EQ(components(), 0u);
    // The stop also takes the facade's own handler off the class-wide list.
    EXPECT_EQ(FetchCatalogRemoteRequestListener::ReceivedHandlerCount(), 0u);

    // Nor is a request made while it is stopped ever sent: a poll of the purchases each time adds nothing.
    for (int poll = 0; poll < 5; ++poll) {
        economy().FetchRealMoneyPurchaseHistory(caller);
        frames(1);
    }
    EXPECT_EQ(components(), 0u);
    economy().ActivateListeners();
}

// The counts must stay at 1 after repeated activation, since a handler added twice would run twice
// for one answer.
TEST_F(RequestListenerComponentsTest, TheFacadesHandlersAreSubscribedOnceHoweverOftenItActivates)
{
    economy().ActivateListeners();
    economy().ActivateListeners();
    EXPECT_EQ(FetchCatalogRemoteRequestListener::ReceivedHandlerCount(), 1u);
    EXPECT_EQ(RecordEventRemoteRequestListener::ErrorHandlerCount(), 1u);
    EXPECT_EQ(FetchStartupGenericRequestListener::FinishedHandlerCount(), 1u);
    EXPECT_EQ(FetchStartupGenericRequestListener::ErrorHandlerCount(), 1u);
    auto caller = std::make_shared<Caller>();
    economy().FetchCatalog(caller);
    service->fail(service->calls.back(), 500, "down");
    // Exactly one entry: an answer passed on twice would read "error down;error down;".
    EXPECT_EQ(caller->heard, "error down;");

    economy().DeactivateListeners();
    EXPECT_EQ(FetchStartupGenericRequestListener::FinishedHandlerCount(), 0u);
    economy().ActivateListeners();
}

/// Writes down what reaches the handlers of the catalog kind.
struct Relayed {
    // Static because the handlers are plain functions without an object. It keeps its text between
    // tests, so a test clears it before use.
    static inline std::string heard;

    static void received(JsonMap data, std::shared_ptr<GenericRequestListener> listener)
    {
        // A null map is written as -1, which keeps it apart from an empty one, written as 0.
        heard += "data " + std::to_string(data ? data->count() : -1) + (listener ? " listener;" : " none;");
    }
    static void error(
        JsonMap data, int32_t code, const std::string& message, std::shared_ptr<GenericRequestListener> listener)
    {
        heard += "error " + std::to_string(data ? data->count() : -1) + " " + std::to_string(code) + " " + message
            + (listener ? " listener;" : " none;");
    }
};

TEST_F(RequestListenerComponentsTest, AComponentRelaysToEachSubscriptionInTheOrderOfTheArguments)
{
    using Catalog = FetchCatalogRemoteRequestListener;
    // Takes the facade's handlers off first, so that only those added here run and the counts at
    // the end can reach 0.
    economy().DeactivateListeners();
    Relayed::heard.clear();
    const auto object = platform::SceneObject::create("Relays");

    // Nobody listens: the reply goes without a trace.
    const int before = timesLogged("");
    object->addComponent<Catalog>()->OnSuccess(newJsonMap());
    EXPECT_EQ(timesLogged(""), before);

    const Catalog::EconomyCallbackHandler received(&Relayed::received);
    Catalog::AddEconomyCallbackReceived(received);
    Catalog::AddEconomyCallbackReceived(received);
    Catalog::AddEconomyCallabckError(&Relayed::error);
    const auto component = object->addComponent<Catalog>();
    component->OnSuccess(newJsonMap({{"a", 1}}));
    EXPECT_EQ(Relayed::heard, "data 1 none;data 1 none;")
        << "a handler added twice runs twice, and no listener is none";

    Relayed::heard.clear();
    // Takes away one of the two subscriptions, so the next success writes a single "data 0
    // listener;".
    Catalog::RemoveEconomyCallbackReceived(received);
    auto caller = std::make_shared<Caller>();
    component->SetListener(caller);
    // The component has answered once already but still relays, because no frame has ended since.
    // Its release shows only after the frame below.
    component->OnSuccess(newJsonMap());
    // Code, message and data arrive in this order, while the handler takes the data first. The
    // map's two entries and the code give "error 2 600".
    component->OnError(600, std::string("Reached max failed call attempts"), newJsonMap({{"a", 1}, {"b", 2}}));
    EXPECT_EQ(Relayed::heard, "data 0 listener;error 2 600 Reached max failed call attempts listener;");
    frames(1);
    EXPECT_FALSE(component) << "the answer released it";

    Catalog::RemoveEconomyCallbackReceived(received);
    Catalog::RemoveEconomyCallabckError(&Relayed::error);
    // One removal more than there were additions: it must be harmless and leave the count at 0.
    Catalog::RemoveEconomyCallabckError(&Relayed::error);
    EXPECT_EQ(Catalog::ReceivedHandlerCount(), 0u);
    EXPECT_EQ(Catalog::ErrorHandlerCount(), 0u);
    economy().ActivateListeners();
}

struct StartupRelayed {
    static inline std::string heard;

    // Writes a letter for each flag that is set and a dash for each that is not, in the order of
    // the arguments, so swapped flags show up.
    static void finished(bool cache, bool force, bool retry, bool merge, std::shared_ptr<StartupListener>)
    {
        heard += std::string("finished ") + (cache ? "c" : "-") + (force ? "f" : "-") + (retry ? "r" : "-")
            + (merge ? "m" : "-") + ";";
    }
    static void failed(bool cache, bool, bool, bool, EconomyErrorCode code, const std::string& message,
        std::shared_ptr<StartupListener> listener)
    {
        heard += std::string("failed ") + (cache ? "c " : "- ") + std::string(platform::enumName(code)) + " " + message
            + (listener ? " listener;" : " none;");
    }
};

TEST_F(RequestListenerComponentsTest, TheStartUpComponentRelaysTheFlagsAndListenerItHoldsWhenTheAnswerComes)
{
    using Startup = FetchStartupGenericRequestListener;
    economy().DeactivateListeners();
    StartupRelayed::heard.clear();
    Startup::AddEconomyStartupFinished(&StartupRelayed::finished);
    Startup::AddEconomyStartupError(&StartupRelayed::failed);

    auto first = std::make_shared<Caller>();
    // Only the first flag is set, and the component reports it as the available cache. The others
    // start false, so what changes later comes from the setters.
    const auto request = Startup::ForRequest(economy().GetSceneObject(), first, true, false, false, false);
    const auto component = economy().GetSceneObject()->component<Startup>();
    ASSERT_TRUE(component);
    EXPECT_TRUE(component->CacheAvailable());
    // Changed after the request was made but before its answer. The relay must read the component
    // at that moment: cache, force and merge set and retry not gives "cf-m".
    component->SetForceFetch(true);
    component->SetMerge(true);
    request->OnSuccess();
    // Cleared between the two answers, so the error handler gets no listener and writes "none",
    // although the request was made with one.
    component->SetListener(nullptr);
    request->OnError(EconomyErrorCode::ServerCommunicationError, "down");
    EXPECT_EQ(StartupRelayed::heard, "finished cf-m;failed c ServerCommunicationError down none;");

    // Left on the class-wide lists, these handlers would also run for start-ups in later tests of
    // the same process.
    Startup::RemoveEconomyStartupFinished(&StartupRelayed::finished);
    Startup::RemoveEconomyStartupError(&StartupRelayed::failed);
    economy().ActivateListeners();
}

} // namespace
} // namespace economy
