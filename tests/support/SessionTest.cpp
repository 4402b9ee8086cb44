#include "tests/support/SessionTest.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "platform/base/Hashes.h"
#include "platform/net/WebRequest.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/Resources.h"
#include "server/ServerAction.h"
#include "services/identity/QdkManager.h"
#include "tests/support/QuietTables.h"

namespace casino {

namespace {

constexpr double longestRequest = 60;
// Registration, the session and the login hash all use this one string, so the hash sent at login
// belongs to the account just registered.
constexpr const char* password = "a test's password";

standin::Options standInOptions()
{
    standin::Options options;
    options.contentFolder = Resources::folder();
    // A fixed seed, and a clock that does not read the machine's time, keep runs alike.
    options.seed = 1;
    options.journalLength = 500;
    options.clock = [] { return static_cast<int64_t>(SceneTest::unixStart); };
    // The tests press the developer's keys, as a tester in debug mode does.
    options.testers.everyone = true;
    return options;
}

} // namespace

SessionTest::SessionTest(Tables tables)
    : server(standInOptions())
{
    if (tables == Tables::Quiet)
        server.overrideTables(quietTables());
    options.serverUrl = server.url();
    // `server` is built after the base class, so its address can reach the options only here, and
    // the engine has to start again to take it up.
    restartEngine();
}

SessionTest::~SessionTest()
{
    // Stops the engine while `server` still lives: members are destroyed only after this body
    // ends.
    stopEngine();
}

Shared<JSON> SessionTest::request(
    const std::string& url, std::optional<Server::Fields> fields, const std::string& cacheName)
{
    const auto routine = RoutineRunner::instance()->StartCoroutine(
        Server::attemptRequest(url, std::move(fields), "", "test", false, cacheName));
    // A request that runs out of time fails the test but does not stop it, so the caller still
    // gets whatever is stored under "test".
    EXPECT_TRUE(runUntil([&] { return routine->isDone(); }, longestRequest));
    return Server::getResponseData("test");
}

void SessionTest::logIn()
{
    // Start-up installs the support desk, and these sessions skip it.
    allowError("Cannot log user into HelpShift because helpshiftSdk is null");
    spawn<GameState>();
    Data::loadConfig();
    const Shared<JSON> basic = request(Data::basicDataUrl, Server::Fields());
    Data::setQRuntime(basic->getJSON("mobile_runtimes"));
    Data::setLiveData(basic->getJSON("live_data"));
    Data::setBasicData(basic);
    // The basic data has to come first, since its version is part of this path: version "7" would
    // give /data_mobile/7/global_data.jsonb.gz.
    const std::string globalUrl = "/data_mobile/" + basic->getString("data_version") + "/global_data.jsonb.gz";
    Data::setGlobalData(request(globalUrl, {}, "global_data"));

    const auto registration = WebRequest::send("POST", Data::serverUrl + "auth/registerDevice",
        JSON::createJsonString("", JsonFields{{"password", password}}), {{"Content-Type", "application/json"}});
    // On a timeout this leaves `logIn()` alone; the calling test goes on, with no session set.
    ASSERT_TRUE(runUntil([&] { return registration->isDone(); }));
    const Shared<JSON> account = JSON::parse(registration->text());

    const auto session = std::make_shared<sdk::ServiceSession>(
        password, sdk::Qid(account->getString("qid")), sdk::Snid::Anonymous, sdk::Snuid(account->getString("userId")));
    QdkManager::Instance()->setQsession(session);

    const Server::Fields credentials = {{"qid", account->getString("qid")},
        {"auth_user_id", account->getString("userId")}, {"auth_user_hash", md5Hex(password)}};
    Data::setLoginData(request(Glb::loginUrl, credentials, "login_data"));
}

void SessionTest::exchangeBatch()
{
    ServerAction::processPendingActions(true);
    EXPECT_TRUE(runUntil([] { return !Server::waitingForActionsResponse; }, longestRequest));
}

} // namespace casino
