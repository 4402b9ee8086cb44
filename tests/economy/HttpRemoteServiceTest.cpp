/*
 * Checks what HttpRemoteService sends and what it tells its listeners, with an interceptor on
 * platform::WebRequest in place of the network. The fixture sets up the shared configuration,
 * player and storage, then starts the service. The interceptor records each request in four lists
 * and gives the answer chosen with answerWith(), and heardAfter() makes a call and returns its
 * outcome as one line of text. Since the service, configuration and storage are singletons, the
 * destructor and the tests have to undo what they change.
 */
#include "economy/remote/HttpRemoteService.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/JsonText.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/storage/LocalStorage.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Scenes.h"
#include "tests/support/SceneTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

// Turns each outcome into one line, so that a test can compare code, message and data at once: "ok
// {"fine":true}" for a success, "600 201 {"made":1}" for an error.
class RecordingListener : public RemoteRequestListener {
public:
    void OnSuccess(JsonMap responseData) override { heard.push_back("ok " + JsonText::Write(responseData)); }
    void OnError(int32_t errorCode, std::optional<std::string> errorMessage, JsonMap responseData) override
    {
        // An absent message is written as empty text and so cannot be told from an empty one in
        // the line.
        heard.push_back(
            std::to_string(errorCode) + " " + errorMessage.value_or("") + " " + JsonText::Write(responseData));
    }
    platform::List<std::string> heard;
};

/// Each request of the REST transport is answered here, off the wire.
class HttpRemoteServiceTest : public casino::SceneTest {
public:
    HttpRemoteServiceTest()
    {
        EconomyConfiguration::GetInstance().Initialize("2.5", 6, 1, PurchaseProcessingMode::Simulated, "k");
        EconomyConfiguration::GetInstance().SetOverrideApiUrl(std::string("https://economy.test/v2/"));
        playAs(Snid::Facebook, "fb-user", "q-1");
        LocalStorageFactory::GetInstance().Startup("test");
        // The interceptor is set before the service starts, so that a request made during the
        // start would be caught as well.
        answerWith(200, R"({"fine":true})");
        service.Start();
    }

    ~HttpRemoteServiceTest() override
    {
        // The interceptor holds a pointer to this fixture and must be gone before the fixture is.
        platform::WebRequest::setInterceptor(nullptr);
        LocalStorageFactory::GetInstance().OnDispose();
        // The player, address, developer mode and client time live in a singleton and would
        // otherwise carry over into the next test.
        EconomyConfiguration::GetInstance().SetEconomyPlayer(nullptr);
        EconomyConfiguration::GetInstance().SetOverrideApiUrl(std::nullopt);
        EconomyConfiguration::GetInstance().SetDeveloperMode(false);
        EconomyConfiguration::GetInstance().SetClientTime({});
    }

    // Replaces the current player with a new one. The 4 passed as the last argument is the
    // checkpoint that the account request is expected to send.
    static void playAs(Snid snid, const std::string& snuid, const Text& qid)
    {
        auto player = std::make_shared<EconomyPlayer>();
        player->SetPlayerIdentity(snid, snuid, std::string("tok"), qid, std::nullopt, 4);
        EconomyConfiguration::GetInstance().SetEconomyPlayer(player);
    }

    void answerWith(int status, std::string body)
    {
        // This replaces the interceptor set before, while the recorded lists go on growing, so
        // tests read the latest request with back(). Status and body are copied into the lambda
        // because it outlives this call.
        platform::WebRequest::setInterceptor([this, status, body](platform::WebRequest& request) {
            methods.push_back(request.method());
            urls.push_back(request.url());
            headers.push_back(request.requestHeaders());
            bodies.push_back(request.requestBody());
            // A status of 0 is this fixture's sign for a lost connection: the request fails and no
            // answer is given.
            if (status == 0)
                request.fail("The network connection was lost.");
            else
                request.answer(body, status);
        });
    }

    // Makes one call with a new listener and waits for it to be told. After a timeout the
    // expectation fails and the result is empty text, so front() is not called on an empty list.
    std::string heardAfter(const std::function<void(RemoteListener)>& call)
    {
        auto listener = std::make_shared<RecordingListener>();
        call(listener);
        EXPECT_TRUE(runUntil([&] { return !listener->heard.empty(); }));
        return listener->heard.empty() ? "" : listener->heard.front();
    }

    HttpRemoteService& service = HttpRemoteService::GetInstance();
    // The four lists run in step: the same index in each belongs to the same request.
    platform::List<std::string> methods;
    platform::List<std::string> urls;
    platform::List<platform::WebRequest::Headers> headers;
    platform::List<std::string> bodies;
};

TEST_F(HttpRemoteServiceTest, OnlyStatus200IsASuccessAndEveryFailureIs600)
{
    EXPECT_EQ(heardAfter([this](RemoteListener l) { service.FetchItemCatalog(l); }), R"(ok {"fine":true})");
    EXPECT_EQ(urls.back(), "https://economy.test/v2/catalog");
    EXPECT_EQ(methods.back(), "GET");

    answerWith(201, R"({"made":1})");
    // 201 counts as a failure although it is a 2xx status. The listener gets the code 600, the
    // status as its message and the data of the body.
    EXPECT_EQ(heardAfter([this](RemoteListener l) { service.FetchItemCatalog(l); }), R"(600 201 {"made":1})");
    answerWith(200, "[1]");
    // "[1]" is valid JSON but not an object. The call still succeeds, with a null map that is
    // written as "null".
    EXPECT_EQ(heardAfter([this](RemoteListener l) { service.FetchItemCatalog(l); }), "ok null");
    allowError("The network connection was lost.");
    answerWith(0, "");
    EXPECT_EQ(heardAfter([this](RemoteListener l) { service.FetchItemCatalog(l); }),
        "600 Server closed the connection:The network connection was lost. {}");
}

TEST_F(HttpRemoteServiceTest, CommonHeadersNameThePlayerTheGameAndTheDevice)
{
    heardAfter([this](RemoteListener l) { service.CreateIAPPurchase(newJsonMap({{"sku", std::string("a")}}), l); });
    EXPECT_EQ(urls.back(), "https://economy.test/v2/transactions");
    EXPECT_EQ(methods.back(), "POST");
    EXPECT_EQ(bodies.back(), R"({"transaction":{"sku":"a"}})");
    const auto& sent = headers.back();
    // The names are looked up in lower case, the form in which the call sends them.
    EXPECT_EQ(sent.valueOr("me_snid"), "Facebook");
    EXPECT_EQ(sent.valueOr("me_qid"), "q-1");
    EXPECT_EQ(sent.valueOr("me_game_version"), "2.5");
    EXPECT_EQ(sent.valueOr("me_game_id"), "6");
    EXPECT_EQ(sent.valueOr("me_locale"), "en_US");
    EXPECT_EQ(sent.valueOr("content-type"), "application/json");
    // These two headers are left out altogether while developer mode is off and no client time is
    // set; the second half of the test turns both on.
    EXPECT_FALSE(sent.find("me_env"));
    EXPECT_FALSE(sent.find("me_client_time"));

    // An anonymous network, no qid, and developer mode with a client time.
    playAs(Snid::Brv, "brv-user", std::nullopt);
    EconomyConfiguration::GetInstance().SetDeveloperMode(true);
    EconomyConfiguration::GetInstance().SetClientTime(platform::DateTime(2026, 3, 4, 5, 6, 7));
    heardAfter([this](RemoteListener l) { service.RecordEvents(newJsonList(), l); });
    EXPECT_EQ(urls.back(), "https://economy.test/v2/events");
    EXPECT_EQ(headers.back().valueOr("me_snid"), "Anonymous");
    // Without a qid the player's own id on the network takes its place, here "brv-user".
    EXPECT_EQ(headers.back().valueOr("me_qid"), "brv-user");
    EXPECT_EQ(headers.back().valueOr("me_env"), "test");
    EXPECT_EQ(headers.back().valueOr("me_client_time"), "2026-03-04T05:06:07Z");
}

TEST_F(HttpRemoteServiceTest, TheAccountAndItsPurchasesAreGetsWithABodyAndNoCommonHeaders)
{
    // Both calls are GETs to the same path, and only the body tells them apart.
    heardAfter([this](RemoteListener l) { service.FetchUserAccountData(l); });
    heardAfter([this](RemoteListener l) { service.FetchRealMoneyPurchases(l); });
    ASSERT_EQ(urls.size(), 2u);
    for (size_t call = 0; call < 2; ++call) {
        EXPECT_EQ(methods[call], "GET");
        EXPECT_EQ(urls[call], "https://economy.test/v2/account");
        EXPECT_FALSE(headers[call].find("me_snid"));
    }
    EXPECT_EQ(bodies[0], R"({"checkpoint":"4"})");
    EXPECT_EQ(bodies[1], R"({"transactions":"true"})");

    // Custom attributes and counts have no call here.
    auto listener = std::make_shared<RecordingListener>();
    service.FetchAllCustomAttributes(newJsonMap(), listener);
    service.LogCount(newJsonMap());
    // That nothing is sent can be checked only after some frames have given a late request the
    // chance to appear.
    frames(3);
    EXPECT_EQ(urls.size(), 2u);
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(HttpRemoteServiceTest, ACallIsOneObjectThatGoesOnceItHasCalledBack)
{
    auto call = EconomyHttpCall::Create();
    bool called = false;
    std::string refusal;
    call->QGCall("https://economy.test/v2/catalog", nullptr, {{"  Content-Type ", std::string(" text/plain ")}}, "GET",
        [&](std::shared_ptr<QorvexEconomyRequest> request) {
            // The flag is set only if the call already counts as finished inside its own callback,
            // so the wait below checks that too.
            called = request && request->response && call->IsFinished();
            try {
                // The object still exists during its callback, but a second use is refused with an
                // exception.
                call->QGCall("https://economy.test/v2/catalog", nullptr, {}, "GET", nullptr);
            } catch (const std::logic_error& failure) {
                refusal = failure.what();
            }
        });
    // This is read before any frame has run, so QGCall() has to make the request before it
    // returns.
    EXPECT_EQ(headers.back().valueOr("content-type"), "text/plain") << "names go trimmed and in lower case";
    EXPECT_EQ(call->GetHeaderFromQGCall("CONTENT-TYPE"), "text/plain");
    ASSERT_TRUE(runUntil([&called] { return called; }));
    EXPECT_EQ(refusal, "Please initiate another EconomyHttpCall. The current call is already finished");
    // The object is removed some frames after its callback, not within it, so the handle is
    // checked only after these frames.
    frames(2);
    EXPECT_FALSE(call) << "the call's object is gone once it has called back";
    EXPECT_FALSE(platform::Scenes::find("EconomyHttpCall"));

    auto empty = EconomyHttpCall::Create();
    // An empty address is refused by throwing to the caller, not through the callback.
    EXPECT_THROW(empty->QGCall("", nullptr, {}, "GET", nullptr), std::invalid_argument);
}

TEST_F(HttpRemoteServiceTest, WhileStoppedNothingIsSentAndNoOneIsTold)
{
    service.Stop();
    auto listener = std::make_shared<RecordingListener>();
    service.FetchItemCatalog(listener);
    frames(3);
    EXPECT_TRUE(urls.empty());
    // A stopped service does not report an error either: the listener hears nothing at all.
    EXPECT_TRUE(listener->heard.empty());
    // The service is shared with the other tests and is left running as it was found.
    service.Start();
}

} // namespace
} // namespace economy

namespace economy {
namespace {

/// A request of the REST transport: its path and the key its parameters travel under.
struct RestRoute {
    // The path is relative to the base address and must not start with a slash.
    const char* path;
    const char* key;
    std::function<void(HttpRemoteService&, RemoteListener)> send;
};

TEST_F(HttpRemoteServiceTest, EachWrappedRequestPostsItsParametersUnderItsKeyToItsPath)
{
    const JsonMap one = newJsonMap({{"x", 1}});
    // The list holds the same map, so {"x":1} can be looked for in the body of both single and
    // list requests.
    const JsonList many = newJsonList({one});
    // Three routes share the path virtual_transactions. Two use the singular key and one the
    // plural, so the path alone does not identify a request.
    const RestRoute routes[] = {
        {"transactions/screen", "transaction", [&](auto& s, auto l) { s.ScreenIAPPurchase(one, l); }},
        {"transactions", "transaction", [&](auto& s, auto l) { s.CreateIAPPurchase(one, l); }},
        {"transactions/finish", "transaction", [&](auto& s, auto l) { s.FinishIAPPurchase(one, l); }},
        {"failed_transactions/log", "transaction", [&](auto& s, auto l) { s.FailIAPPurchase(one, l); }},
        {"virtual_transactions", "virtual_transaction", [&](auto& s, auto l) { s.CreateVirtualTransaction(one, l); }},
        {"virtual_transactions", "virtual_transactions",
            [&](auto& s, auto l) { s.CreateVirtualTransactions(many, l); }},
        {"virtual_transactions/revert", "revert_transaction", [&](auto& s, auto l) { s.RevertTransactions(one, l); }},
        {"prepare_incentive", "incentive", [&](auto& s, auto l) { s.PrepareIncentive(one, l); }},
        {"virtual_transactions", "virtual_transaction", [&](auto& s, auto l) { s.ApplyIncentive(one, l); }},
        {"player_counters", "player_counters", [&](auto& s, auto l) { s.StoreCounters(one, l); }},
        {"events", "events", [&](auto& s, auto l) { s.RecordEvents(many, l); }},
    };
    for (const RestRoute& route : routes) {
        EXPECT_EQ(heardAfter([&](RemoteListener l) { route.send(service, l); }), R"(ok {"fine":true})") << route.path;
        EXPECT_EQ(methods.back(), "POST");
        EXPECT_EQ(urls.back(), std::string("https://economy.test/v2/") + route.path);
        // The key is matched with its quotes and colon, so "virtual_transactions" cannot pass for
        // "virtual_transaction".
        EXPECT_THAT(bodies.back(), testing::HasSubstr(std::string("\"") + route.key + "\":")) << route.path;
        EXPECT_THAT(bodies.back(), testing::HasSubstr(R"({"x":1})")) << route.path;
        EXPECT_EQ(headers.back().valueOr("me_game_id"), "6") << "the common headers go with every post";
    }
}

} // namespace
} // namespace economy
