#include "economy/remote/VelkRemoteService.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/core/EconomyManager.h"
#include "economy/core/JsonText.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/parser/Parser.h"
#include "economy/storage/LocalStorage.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Resources.h"
#include "standin/core/Content.h"
#include "tests/standin/WireClient.h"
#include "tests/support/SessionTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

using testing::HasSubstr;

/// Writes down each answer.
class RecordingListener : public RemoteRequestListener {
public:
    void OnSuccess(JsonMap responseData) override
    {
        heard.push_back("ok");
        data = responseData;
    }
    void OnError(int32_t errorCode, std::optional<std::string> errorMessage, JsonMap responseData) override
    {
        // Code, one space, then the message: a 500 without a message is kept as "500 ", with the
        // space at its end.
        heard.push_back(std::to_string(errorCode) + " " + errorMessage.value_or(""));
        data = responseData;
    }

    // Keeps all answers in order, while data holds just the map of the latest one and is null
    // until the first.
    platform::List<std::string> heard;
    JsonMap data;
};

class VelkRemoteServiceTest : public casino::SessionTest {
public:
    VelkRemoteServiceTest()
    {
        // The login comes first because the player's identity below is made of its user id, token
        // and qid.
        standin::WireClient wire(server.port());
        wire.logIn();
        receiptKey =
            standin::readDataFile(platform::Resources::folder() + "/Config/config.json")["economy_client_receipt_key"]
                .asString();
        EconomyConfiguration& config = EconomyConfiguration::GetInstance();
        config.Initialize("1.0", 6, 1, PurchaseProcessingMode::GooglePlayStore, receiptKey);
        auto player = std::make_shared<EconomyPlayer>();
        player->SetPlayerIdentity(Snid::Qorvex, wire.userId, wire.token, wire.qid, std::nullopt, -1);
        config.SetEconomyPlayer(player);
        // The storage is opened under the player's login identification, so the identity has to be
        // set before this.
        LocalStorageFactory::GetInstance().Startup(player->GetLoginIdentification());
        token = wire.token;
        // The service is initialized and started last, after the configuration, the player and the
        // storage.
        service.Initialize();
        service.Start();
    }

    ~VelkRemoteServiceTest() override
    {
        // Interceptors set by the tests hold a pointer to this fixture or a reference to a test's
        // local, so the last one must go before the fixture does.
        platform::WebRequest::setInterceptor(nullptr);
        LocalStorageFactory::GetInstance().OnDispose();
        EconomyConfiguration::GetInstance().SetEconomyPlayer(nullptr);
        EconomyConfiguration::GetInstance().SetTestEnvironment(TestEnvironment::None);
        EconomyConfiguration::GetInstance().SetDeveloperMode(false);
        EconomyConfiguration::GetInstance().SetGameConfig({});
        EconomyLog::DisableLogging();
    }

    /// Keeps every request off the wire, and answers it as given.
    void answerWith(int status, std::string body, platform::HeaderLines headers = {})
    {
        // Status, body and headers are captured by value because the lambda runs after answerWith
        // has returned. Calling answerWith again changes the answer but leaves the three lists as
        // they are; tests that count from zero clear them.
        platform::WebRequest::setInterceptor([this, status, body, headers](platform::WebRequest& request) {
            // A bare pointer that does not keep the request alive, so its headers are read
            // straight after the call that made it.
            sent.push_back(&request);
            urls.push_back(request.url());
            bodies.push_back(JsonText::ReadMap(request.requestBody()));
            // The request is answered on the spot, yet the listener hears of it later: the catalog
            // test sees nothing but the refusal until it waits.
            request.answer(body, status, headers);
        });
    }

    /// A gateway body: a JSON string that holds the reply's text.
    static std::string wrapped(const std::string& json) { return JsonText::Write(platform::Value(json)); }

    // Counts the entries in heard, not the new ones, so a listener used again needs the running
    // total: after four answers, the next wait asks for 5.
    bool waitFor(const std::shared_ptr<RecordingListener>& listener, size_t answers = 1)
    {
        return runUntil([&] { return listener->heard.size() >= answers; });
    }

    VelkRemoteService& service = VelkRemoteService::GetInstance();
    // Kept so that the log test can check that the key does not turn up in the log.
    std::string receiptKey;
    std::string token;
    platform::List<platform::WebRequest*> sent;
    platform::List<std::string> urls;
    platform::List<JsonMap> bodies;
};

TEST_F(VelkRemoteServiceTest, TheStandInsStartupDataPassesTheClientsSignatureChecks)
{
    auto listener = std::make_shared<RecordingListener>();
    service.FetchStartupData(listener);
    // Fatal on purpose: without an answer heard is empty and data is null, and the lines below
    // read both.
    ASSERT_TRUE(waitFor(listener));
    ASSERT_EQ(listener->heard.at(0), "ok");
    const JsonMap& data = listener->data;
    const EconomyGameConfigData gameConfig = Parser::ParseGameConfig(data);
    EXPECT_TRUE(Parser::CheckGameConfigDataSignature(gameConfig));
    EconomyConfiguration::GetInstance().SetGameConfig(gameConfig);
    // The player's data is parsed against the currencies of the same reply, so those are parsed
    // first, as the argument.
    const auto playerData = Parser::ParsePlayerData(data, Parser::ParseCurrencies(data));
    EXPECT_TRUE(Parser::CheckPlayerDataSignatures(*playerData));
    EXPECT_EQ(Parser::ParseCurrencies(data).size(), 1u);
    EXPECT_FALSE(Parser::ParseCatalog(data, {"coins"})->Items().empty());
}

TEST_F(VelkRemoteServiceTest, AFourthCatalogFetchWithinTheIntervalIsRefusedAndTheStartupFetchIsNotLimitedByIt)
{
    answerWith(200, wrapped("{}"));
    auto listener = std::make_shared<RecordingListener>();
    // Three calls go out and the fourth is refused inside the call itself, which is why one entry
    // is already there on the next line.
    for (int call = 0; call < 4; ++call)
        service.FetchItemCatalog(listener);
    EXPECT_EQ(listener->heard, platform::List<std::string>{"600 Reached max failed call attempts"})
        << "refused at once, before any reply";
    // A refusal hands over an empty map, not a null one.
    EXPECT_TRUE(listener->data->empty());
    // Four answers in all: the refusal heard at once and the three replies that follow.
    ASSERT_TRUE(waitFor(listener, 4));
    EXPECT_EQ(urls.size(), 3u);

    service.FetchStartupData(listener);
    ASSERT_TRUE(waitFor(listener, 5));
    EXPECT_EQ(listener->heard.back(), "ok");

    // After 181 seconds the interval is over and the same catalog call is accepted again.
    seconds(181);
    service.FetchItemCatalog(listener);
    ASSERT_TRUE(waitFor(listener, 6));
    EXPECT_EQ(listener->heard.back(), "ok");
    // Three catalog fetches, one startup fetch and one more catalog fetch make five; the refused
    // call added no address.
    EXPECT_EQ(urls.size(), 5u);
}

TEST_F(VelkRemoteServiceTest, RepliesBecomeSuccessOrTheErrorCategoryTheyCarry)
{
    allowError("");
    // The first three fields are the reply that is given, the last two what the listener should
    // then hold.
    struct Case {
        int status;
        std::string body;
        platform::HeaderLines headers;
        std::string heard;
        std::string data;
    };
    // Status 399 still counts as success and 400 does not. The category header supplies the code
    // and is found in capitals too, so "428" without a message is heard as "428 ". A category that
    // is not a number gives 500, even though the status was 400. An error can carry data as well,
    // as the "17 no" case shows.
    const Case cases[] = {
        {399, wrapped(R"({"a":1})"), {}, "ok", R"({"a":1})"},
        {400, wrapped(R"({"b":2})"), {{"Error-Category", "17"}, {"Error-Message", "no"}}, "17 no", R"({"b":2})"},
        {428, "", {{"ERROR-CATEGORY", "428"}}, "428 ", "{}"},
        {500, "", {}, "500 ", "{}"},
        {400, "", {{"Error-Category", "not a number"}}, "500 ", "{}"},
        // A body that is not wrapped in a string is corrupt: the answer still stands, without data.
        {200, R"({"c":3})", {}, "ok", "{}"},
    };
    for (const Case& reply : cases) {
        answerWith(reply.status, reply.body, reply.headers);
        // A fresh listener for each case, so that the first entry belongs to this reply and not to
        // an earlier one.
        auto listener = std::make_shared<RecordingListener>();
        service.FetchUserAccountData(listener);
        ASSERT_TRUE(waitFor(listener)) << reply.status;
        EXPECT_EQ(listener->heard.at(0), reply.heard) << reply.status;
        // Compared as written JSON, where a reply without usable data has to show as "{}".
        EXPECT_EQ(JsonText::Write(listener->data), reply.data) << reply.status;
    }

    // No answer at all is a 500 with the failure's message, once the attempts are spent.
    platform::WebRequest::setInterceptor([this](platform::WebRequest& request) {
        // Runs once for each attempt, so the length of urls tells how often the call was tried.
        urls.push_back(request.url());
        request.fail("The network connection was lost.");
    });
    // Drops the addresses of the table's cases, which would otherwise be counted as attempts.
    urls.clear();
    auto listener = std::make_shared<RecordingListener>();
    service.FetchUserAccountData(listener);
    ASSERT_TRUE(waitFor(listener));
    EXPECT_EQ(listener->heard.at(0), "500 Server closed the connection:The network connection was lost.");
    // The single call above made seven requests before the listener got its answer.
    EXPECT_EQ(urls.size(), 7u);
}

TEST_F(VelkRemoteServiceTest, EachCallCarriesItsMethodsAddressAndParameters)
{
    answerWith(200, wrapped("{}"));
    auto listener = std::make_shared<RecordingListener>();
    // In this environment the in-app purchase address gains "-staging" and the body says "smoke".
    EconomyConfiguration::GetInstance().SetTestEnvironment(TestEnvironment::SmokeHybrid);
    service.ScreenIAPPurchase(newJsonMap({{"item_sku", std::string("coins_5")}}), listener);
    // The address is noted while the call runs, so it can be checked before any reply arrives.
    EXPECT_THAT(urls.back(), testing::EndsWith("/gateway/InAppPurchase-staging/screen"));
    EXPECT_EQ(JsonText::Write(bodies.back()->at("purchase")), R"({"item_sku":"coins_5"})");
    EXPECT_EQ(bodies.back()->at("environment").as<std::string>(), "smoke");
    EXPECT_EQ(sent.back()->requestHeaders().valueOr("Authorization"), "token " + token);
    EXPECT_EQ(sent.back()->requestHeaders().valueOr("Content-Type"), "application/json");
    EXPECT_EQ(sent.back()->requestHeaders().valueOr("Network-Id"), "24") << "no SDK session in this test";
    service.FetchRealMoneyPurchases(listener);
    EXPECT_THAT(urls.back(), testing::EndsWith("/gateway/InAppPurchase-staging/getTransactionHistory"));
    // The page size travels as text, not as a number.
    EXPECT_EQ(bodies.back()->at("pageSize").as<std::string>(), "1000");

    // Here the address has no suffix and the body no environment field; developer mode adds its
    // own flag.
    EconomyConfiguration::GetInstance().SetTestEnvironment(TestEnvironment::Development);
    EconomyConfiguration::GetInstance().SetDeveloperMode(true);
    service.FetchUserAccountData(listener);
    EXPECT_THAT(urls.back(), testing::EndsWith("/gateway/VirtualGoods/getUserState"));
    EXPECT_TRUE(bodies.back()->at("developerMode").as<bool>());
    EXPECT_FALSE(bodies.back()->contains("environment"));
    EXPECT_EQ(bodies.back()->at("sessionToken").as<std::string>(), token);
    EXPECT_EQ(bodies.back()->at("snid").as<int64_t>(), int64_t{18});
    EXPECT_FALSE(bodies.back()->contains("clientTime")) << "an unset client time is never sent";
    EconomyConfiguration::GetInstance().SetClientTime(platform::DateTime(2026, 3, 4, 5, 6, 7));
    service.FetchUserAccountData(listener);
    EXPECT_EQ(bodies.back()->at("clientTime").as<std::string>(), "2026-03-04T05:06:07Z");
    // Unset by hand, because the fixture's destructor does not do it and the configuration
    // outlives the test.
    EconomyConfiguration::GetInstance().SetClientTime({});

    auto brv = std::make_shared<EconomyPlayer>();
    brv->SetPlayerIdentity(
        Snid::Brv, std::string("brv-user"), std::string("brv-token"), std::string("q1"), std::nullopt, -1);
    // A Brv player's identity travels under its own two keys, and the three usual ones must be
    // absent from the body.
    EconomyConfiguration::GetInstance().SetEconomyPlayer(brv);
    service.FetchCurrenciesAndGoods(listener);
    EXPECT_EQ(bodies.back()->at("brvUserId").as<std::string>(), "brv-user");
    EXPECT_EQ(bodies.back()->at("brvSessionToken").as<std::string>(), "brv-token");
    for (const char* absent : {"snid", "userId", "sessionToken"})
        EXPECT_FALSE(bodies.back()->contains(absent)) << absent;
    // Five calls used this listener: the screening, the purchase history, the account data twice,
    // and the currencies. Waiting for all five lets them finish before the fixture is taken down.
    EXPECT_TRUE(runUntil([&] { return listener->heard.size() == 5; }));
}

TEST_F(VelkRemoteServiceTest, WithoutAPlayerOrWhileStoppedNothingIsSent)
{
    answerWith(200, wrapped("{}"));
    auto listener = std::make_shared<RecordingListener>();
    // A player object without an identity, which is refused in the call itself with an empty urls
    // list to show for it.
    auto nobody = std::make_shared<EconomyPlayer>();
    EconomyConfiguration::GetInstance().SetEconomyPlayer(nobody);
    service.FetchItemCatalog(listener);
    EXPECT_EQ(listener->heard, platform::List<std::string>{"600 No valid user found"});
    EXPECT_TRUE(urls.empty());

    // An answer that comes after the stop is dropped; a start lets the next call go out.
    platform::WebRequest* held = nullptr;
    platform::WebRequest::setInterceptor([&held](platform::WebRequest& request) {
        held = &request;
        // Keeps the request open until the test answers it, so that the stop can fall between
        // request and reply.
        request.hold();
    });
    auto player = std::make_shared<EconomyPlayer>();
    player->SetPlayerIdentity(Snid::Qorvex, std::string("u"), token, std::string("q"), std::nullopt, -1);
    EconomyConfiguration::GetInstance().SetEconomyPlayer(player);
    // Removes the refusal from above, so that an empty list later means that nothing was heard
    // since.
    listener->heard.clear();
    service.FetchUserAccountData(listener);
    ASSERT_TRUE(held);
    service.Stop();
    held->answer(wrapped("{}"));
    // Gives the late answer time to arrive; without these frames the empty list below could just
    // mean that it was still on its way.
    frames(5);
    service.FetchUserAccountData(listener);
    frames(5);
    EXPECT_TRUE(listener->heard.empty());
    service.Start();
    // Replaces the interceptor that holds requests; with that one still set, the next call would
    // stay open and the wait would fail.
    answerWith(200, wrapped("{}"));
    service.FetchUserAccountData(listener);
    ASSERT_TRUE(waitFor(listener));
    // A single "ok" also shows that neither the dropped answer nor the call made while stopped
    // turns up after the restart.
    EXPECT_EQ(listener->heard, platform::List<std::string>{"ok"});
}

TEST_F(VelkRemoteServiceTest, ThePayloadLogHidesTokensReceiptsSignaturesAndTheDeviceId)
{
    EconomyLog::EnableLogging();
    answerWith(200, wrapped(R"({"player":{"balance":[5],"balance_signature":"reply-sig-3456"}})"));
    EconomyConfiguration::GetInstance().SetDeviceInfo();
    const std::string deviceId = EconomyConfiguration::GetInstance().DeviceID();
    // With an empty id the last check of this test would prove nothing, so the test ends here if
    // there is none.
    ASSERT_FALSE(deviceId.empty());
    auto listener = std::make_shared<RecordingListener>();
    service.CreateIAPPurchase(newJsonMap({{"receipt_data", std::string("receipt-body-1234")},
                                  {"receipt_signature", std::string("signature-5678")},
                                  {"transaction_verification_signature", std::string("verify-9012")}}),
        listener);
    ASSERT_TRUE(waitFor(listener));
    // These three checks show that the request and the reply were logged and that something was
    // masked. Without them, the zero counts below would also pass with a silent log.
    EXPECT_GT(timesLogged("QSR-Request-Payload"), 0);
    EXPECT_GT(timesLogged("QSR-Response-Body"), 0);
    EXPECT_GT(timesLogged("***"), 0);
    // The player's token, the three values sent, the signature in the reply and the receipt key
    // are each searched for by their full text.
    for (const std::string& secret : {token, std::string("receipt-body-1234"), std::string("signature-5678"),
             std::string("verify-9012"), std::string("reply-sig-3456"), receiptKey})
        EXPECT_EQ(timesLogged(secret), 0) << secret;
    EXPECT_EQ(timesLogged(deviceId), 0);
}

TEST_F(VelkRemoteServiceTest, CountsGoOutAsABatchWhenFullOrOldInMillisecondsAndNeverFail)
{
    answerWith(200, wrapped("{}"));
    // Sets both limits by which a batch is sent: the number of counts, and an age of 5000 in
    // milliseconds.
    const auto batchesOf = [](int64_t size) {
        EconomyConfiguration::GetInstance().SetGameConfig(EconomyGameConfigData(
            newJsonMap({{"track_log_count_max_batch_size", size}, {"track_log_count_sender_interval", int64_t{5000}}}),
            std::nullopt));
    };
    const auto count = [](const char* name) {
        return newJsonMap({{"overrideAppId", int64_t{6}}, {"qid", std::string("q")}, {"clientId", int64_t{1}},
            {"counter", std::string(name)}});
    };
    // A full batch goes at once, whatever its age, with what the library counted before.
    batchesOf(1);
    service.LogCount(count("a"));
    ASSERT_EQ(urls.size(), 1u);
    urls.clear();
    bodies.clear();
    batchesOf(10);

    // Before the SDK session a count has no network: it is batched with what it has.
    service.LogCount(count("first"));
    // The batch now holds two of ten counts and is one second old, so neither limit is reached.
    seconds(1);
    service.LogCount(count("second"));
    EXPECT_TRUE(urls.empty());
    seconds(5);
    // The batch is six seconds old when this count comes, past the 5000 ms. The three logs checked
    // below show that the count which finds the batch too old still goes out with it.
    service.LogCount(count("third, six seconds on"));
    ASSERT_EQ(urls.size(), 1u) << "five seconds are 5000 ms, not 5000 s";
    EXPECT_THAT(urls[0], testing::EndsWith("/gateway/Track/logMultiCount"));
    EXPECT_EQ(bodies[0]->at("logs").as<JsonList>()->size(), 3u);
    // The qid is also put at the top of the batch, while a field that the counts lack, such as
    // overrideSnid, is left out.
    EXPECT_EQ(bodies[0]->at("qid").as<std::string>(), "q");
    EXPECT_FALSE(bodies[0]->contains("overrideSnid"));
}

TEST_F(VelkRemoteServiceTest, CountsNotYetSentGoWithTheEngineThatBatchedThem)
{
    answerWith(200, wrapped("{}"));
    const auto batchesOf = [](int64_t size) {
        EconomyConfiguration::GetInstance().SetGameConfig(EconomyGameConfigData(
            newJsonMap({{"track_log_count_max_batch_size", size}, {"track_log_count_sender_interval", int64_t{5000}}}),
            std::nullopt));
    };
    const auto count = [](const char* name) { return newJsonMap({{"counter", std::string(name)}}); };
    // Whatever the start-up counted goes first.
    batchesOf(1);
    service.LogCount(count("start"));
    urls.clear();
    bodies.clear();
    // With a size of three, the two counts that follow leave the batch one short of being sent.
    batchesOf(3);
    service.LogCount(count("one"));
    service.LogCount(count("two"));
    // The engine stops, as the process ends; the next one starts with an empty batch and its clock from the next
    // count.
    EconomyManager::forgetAll();
    // Had "one" and "two" been carried over, this count would fill the batch and send it at once.
    service.LogCount(count("three"));
    seconds(1);
    service.LogCount(count("four"));
    EXPECT_TRUE(urls.empty());
    // The third count of the new batch fills it before the five seconds are up, and the logs keep
    // the order in which they were counted.
    service.LogCount(count("five"));
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(JsonText::Write(bodies[0]->at("logs")), R"([{"counter":"three"},{"counter":"four"},{"counter":"five"}])");
}

} // namespace
} // namespace economy

namespace economy {
namespace {

/// A request of the gateway transport: the method it calls and the key its parameters travel under.
struct GatewayRoute {
    const char* address;
    // Null when the method takes no parameters; the loop then checks the address alone.
    const char* key;
    std::function<void(VelkRemoteService&, RemoteListener)> send;
};

TEST_F(VelkRemoteServiceTest, EachRequestCallsItsMethodWithItsParametersUnderItsKey)
{
    answerWith(200, wrapped("{}"));
    // The same small map serves alone and inside a list: {"x":1} and [{"x":1}] both contain the
    // text {"x":1}, so one substring check covers both forms.
    const JsonMap one = newJsonMap({{"x", 1}});
    const JsonList many = newJsonList({one});
    // One address can serve several calls: createTransaction takes a single transaction under
    // "transaction" and a list under "transactions", and ApplyIncentive uses the single form too.
    // The lambdas refer to the two values above, which live until the test ends.
    const GatewayRoute routes[] = {
        {"VirtualGoods/getCatalog", nullptr, [](auto& s, auto l) { s.FetchItemCatalog(l); }},
        {"InAppPurchase/screen", "purchase", [&](auto& s, auto l) { s.ScreenIAPPurchase(one, l); }},
        {"InAppPurchase/handle", "purchase", [&](auto& s, auto l) { s.CreateIAPPurchase(one, l); }},
        {"InAppPurchase/finish", "purchase", [&](auto& s, auto l) { s.FinishIAPPurchase(one, l); }},
        {"InAppPurchase/recordFailure", "purchase", [&](auto& s, auto l) { s.FailIAPPurchase(one, l); }},
        {"VirtualGoods/createTransaction", "transaction", [&](auto& s, auto l) { s.CreateVirtualTransaction(one, l); }},
        {"VirtualGoods/createTransaction", "transactions",
            [&](auto& s, auto l) { s.CreateVirtualTransactions(many, l); }},
        {"VirtualGoods/revertTransaction", "revertTransaction", [&](auto& s, auto l) { s.RevertTransactions(one, l); }},
        {"VirtualGoods/prepareIncentive", "incentive", [&](auto& s, auto l) { s.PrepareIncentive(one, l); }},
        {"VirtualGoods/createTransaction", "transaction", [&](auto& s, auto l) { s.ApplyIncentive(one, l); }},
        {"VirtualGoods/setPlayerCounters", "playerCounters", [&](auto& s, auto l) { s.StoreCounters(one, l); }},
        {"VirtualGoods/recordEvents", "events", [&](auto& s, auto l) { s.RecordEvents(many, l); }},
    };
    for (const GatewayRoute& route : routes) {
        // A new listener for each route, so that the wait and the first entry concern this route's
        // reply.
        auto listener = std::make_shared<RecordingListener>();
        route.send(service, listener);
        ASSERT_TRUE(waitFor(listener)) << route.address;
        EXPECT_EQ(listener->heard.at(0), "ok") << route.address;
        EXPECT_THAT(urls.back(), testing::EndsWith(std::string("/gateway/") + route.address));
        if (route.key)
            EXPECT_THAT(JsonText::Write(bodies.back()->at(route.key)), HasSubstr(R"({"x":1})")) << route.address;
    }
}

} // namespace
} // namespace economy
