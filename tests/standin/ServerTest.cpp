/*
 * Talks to the game server over HTTP as a client would, and holds its replies against the account
 * that the server keeps. Most tests use the fixture's server inside the test process, where they
 * can force outcomes, disturb replies, move the clock and override tables. The test of sudden
 * death runs the server as a separate program on a folder that outlives it. A login comes before
 * the batches, which carry its access key, and tables are overridden before the login whose reply
 * shows the levels.
 */
#include "core/json/JSON.h"
#include "platform/base/Compression.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "standin/core/Player.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <csignal>
#include <future>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace standin {

using testing::HasSubstr;

namespace {

// The default wager of 1000 is the amount by which the balance checks below expect a losing spin
// to lower the credits.
DataNode spinAction(int64_t wager = 1000, const char* game = "orchard01")
{
    return DataNode::object({{"type", "slots_spin15"}, {"game", game}, {"flat_wager_amount", wager}});
}

// The form is taken by value, so the caller's own stays as it was, and calls can be nested to
// change two fields.
DataNode with(DataNode form, std::string_view field, DataNode value)
{
    form[field] = std::move(value);
    return form;
}

// Reads only the first game of the login's list. The tests that use it spin on orchard01 alone.
int64_t spinCount(const DataNode& login)
{
    return login["player"]["slots_games"][0]["spin_count"].asLong();
}

/// The server as a program of its own.
struct ServerProcess {
    // Returns only once the program has written its first line or closed its output, since the
    // port to talk to is read from that line.
    ServerProcess(const std::string& program, const std::string& dataFolder)
    {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the pipe's writing end, which is how its greeting
        // gets here.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        const char* arguments[] = {program.c_str(), "--data-dir", dataFolder.c_str(), "--seed", "1", nullptr};
        if (posix_spawn(&id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw Fault("Could not start " + program);
        posix_spawn_file_actions_destroy(&actions);
        // While this process held a writing end of its own, the loop below would never see the end
        // of the pipe, and a program that died before its greeting would hang the test.
        close(pipeEnds[1]);

        std::string greeting;
        for (char letter = 0; read(pipeEnds[0], &letter, 1) == 1 && letter != '\n';)
            greeting += letter;
        close(pipeEnds[0]);
        // The port is what follows the greeting's last colon: a line ending in ":49152" gives
        // 49152, and a last part that is no number gives 0.
        port = tryParseInt(split(greeting, ':').back()).value_or(0);
    }

    ~ServerProcess()
    {
        // SIGKILL leaves the program no chance to save anything on its way out. Waiting for it
        // then makes sure that it is gone before another is started on the same folder.
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }

    pid_t id = 0;
    int port = 0;
};

} // namespace

TEST_F(StandInTest, LeadsFromTheBasicDataToAMachine)
{
    // The data names its files by full URL, while the client asks by path, so the server's address
    // is cut off.
    const auto pathOf = [&](const DataNode& url) { return replaceAll(url.asString(), server.url(), ""); };
    const DataNode basic = client.postForm("/basic_data", DataNode::object({{"lang", "english"}})).json();
    EXPECT_EQ(basic["current_time"].asLong(), startTime);
    EXPECT_THAT(basic.toText(), testing::Not(HasSubstr("{server}")));

    const std::string version = basic["data_version"].asString();
    // Asserted rather than expected, as the version is part of the paths asked for next.
    ASSERT_EQ(pathOf(basic["mini_global_data_url"]), "/data/" + version + "/global/global_data.dat?v=1");
    EXPECT_EQ(version.size(), 7u);
    const std::string packed = client.get("/data_mobile/" + version + "/global_data.jsonb.gz").body;
    const auto global = casino::JSON::fromBinary(decompressBytes(packed, Compression::Gzip).value());
    EXPECT_EQ(global->getInt("constants.global_base_wager", 0), 1000);
    EXPECT_FALSE(global->getJsonArray("slots_game_groups").empty());

    const DataNode login = client.logIn();
    EXPECT_EQ(login["player"]["id"].asString(), client.qid);
    EXPECT_EQ(login["player"]["credits"].asLong(), global->getLong("constants.initial_credits", 0));
    EXPECT_FALSE(eventOf(client.act("get_static_buffs_data"), "get_static_buffs_data").isNull());

    // The login names the layout's version, and its file lies beside the version.txt that the
    // basic data points to.
    const std::string layoutName = login["irka"]["lola_versioning"]["lola_version"].asString() + ".txt";
    const DataNode layout = client.get(replaceAll(pathOf(basic["lola_url"]), "version.txt", layoutName)).json();
    EXPECT_EQ(layout["active_games"].size(), server.machineKeys().count());

    const DataNode gameData = client.get(pathOf(basic["game_data_base_url"]) + "orchard01_data.dat?version=1").json();
    const DataNode started = client.act("slots_start_game", DataNode::object({{"game", "orchard01"}}));
    EXPECT_THAT(
        gameData["reel_sets"].toText(), HasSubstr(eventOf(started, "slots_game_started")["base_reel_set"].toText()));

    // Two entries go in, and both services must answer for each of them: a list of two, and a
    // status at index 1.
    const DataNode calls = DataNode::object({{"data", DataNode::array({DataNode::object(), DataNode::object()})}});
    EXPECT_EQ(client.callService("track/logMulti", calls)["data"].toText(), "[true,true]");
    EXPECT_EQ(client.callService("log/v1/app/1/levels", calls)["data"]["data"][1].toText(), R"({"status_code":0})");
    EXPECT_TRUE(server.received("refusal").empty());
}

TEST_F(StandInTest, RefusesBadRequestsClearlyAndChangesNothing)
{
    client.logIn();
    // Enough for one spin of 1000 but not for one of 2000, so the other bad batches are not
    // refused merely for want of credits.
    server.setCredits(1500);
    const auto account = [&] {
        DataNode record;
        server.withPlayer([&](Player& player) { record = player.record; });
        return record;
    };
    const auto batch = [&](std::initializer_list<DataNode> actions) {
        return client.batchForm(DataNode::array(actions));
    };
    const auto game = [&](const DataNode& form) { return client.postForm("/game.php", form); };
    // Never sent as it stands: the cases below each spoil a copy of it, so that what they changed
    // is what gets refused.
    const DataNode good = batch({spinAction()});
    const DataNode wrongPassword =
        DataNode::object({{"qid", client.qid}, {"userId", client.userId}, {"password", "x"}});
    const DataNode before = account();

    // The requests go out here, in order, while the array is being filled; the loop below only
    // reads the replies. The batch with rob_bank begins with a spin that could be paid, so the
    // unchanged account also shows that a batch is refused whole. The padding is 2 << 20 = 2097152
    // characters.
    const std::pair<WireClient::Reply, const char*> cases[] = {
        {game(with(good, "h", "0123")), "Invalid signature."},
        {game(with(good, "access_key", "guess")), "Invalid access key."},
        {game(with(good, "qid", "../accounts")), "Invalid access key."},
        {game(with(good, "access_token", client.qid + ".guess")), "Invalid token."},
        {game(with(good, "batch", "bm90IGRlZmxhdGVk")), "Malformed batch"},
        {game(with(with(good, "c", "0"), "batch", "{\"actions\":[")), "Malformed batch"},
        {game(with(good, "padding", std::string(2 << 20, 'x'))), "too large"},
        {game(batch({spinAction(), DataNode::object({{"type", "rob_bank"}})})), "Unknown action: rob_bank"},
        {game(batch({spinAction(1000, "nothing01")})), "Unknown game: nothing01"},
        {game(batch({spinAction(2000)})), "Not enough credits."},
        {game(batch({spinAction(-1000)})), "Invalid wager"},
        {game(batch({with(spinAction(), "slot_stops", DataNode::array({0, 0, 0, 0, 999}))})), "beyond its strip"},
        {client.postForm("/login", with(client.loginForm(), "auth_user_hash", "guess")), "Invalid user or password."},
        {client.post("/gateway/auth/issueToken", wrongPassword.toText()), "Invalid userId or password"},
        {client.post("/gateway/auth/registerDevice", R"({"password":"short"})"), "at least 7 characters"},
        {client.post("/gateway/track/logMulti", R"({"data":[]})", "token guess"), "Invalid token."},
        {client.post("/gateway/track/logMulti", "{"), "Malformed body"},
        {client.get("/assets/../basic.json"), "may not contain"},
        {client.get("/assets/%2e%2e/basic.json"), "may not contain"},
    };
    for (const auto& [reply, complaint] : cases) {
        EXPECT_THAT(reply.body, HasSubstr(complaint));
        // Some refusals come as an HTTP status and others as an error inside the reply's JSON;
        // either will do.
        EXPECT_TRUE(reply.status >= 400 || reply.json().has("error")) << complaint;
    }
    EXPECT_EQ(account(), before);

    // The same wrong password as above, but through callService, whose reply carries the status
    // and the error's category in an envelope.
    const DataNode envelope = client.callService("auth/issueToken", wrongPassword);
    EXPECT_EQ(envelope["statusCode"].asInt(), 401);
    EXPECT_EQ(envelope["headers"]["ERROR-CATEGORY"].asString(), "auth.invalidPassword");
}

TEST_F(StandInTest, AppliesABatchOnceWhateverBefallsItsReplies)
{
    using enum Disturbance::Kind;
    client.logIn();
    // Each disturbance meets one sending of the spin, in the order given here, and the fourth
    // sending goes through undisturbed.
    for (const Disturbance::Kind kind : {Fail, LoseReply, Garble})
        server.disturb({.kind = kind, .action = "slots_spin15"});
    // A loss pays nothing back, so a spin applied once costs exactly its wager, and one applied
    // twice would show as 2000.
    server.force("orchard01", "loss");
    const int64_t before = server.credits();
    const DataNode form = client.batchForm(DataNode::array({spinAction()}));

    // The failed request comes back before anything is applied, so the balance has not moved yet.
    EXPECT_EQ(client.postForm("/game.php", form).status, 503);
    EXPECT_EQ(server.credits(), before);
    // Status 0 means that no reply arrived at all, which leaves the client unable to tell whether
    // its spin counted.
    EXPECT_EQ(client.postForm("/game.php", form).status, 0);
    EXPECT_TRUE(client.postForm("/game.php", form).json().isNull());
    const DataNode reply = client.postForm("/game.php", form).json();
    EXPECT_EQ(eventOf(reply, "slots_outcome")["reel_stops"].size(), 5);
    EXPECT_EQ(reply["ending_credits"].asLong(), before - 1000);

    // Later too, it is the batch that was applied, and gets the reply that it had.
    client.act("enter_game");
    EXPECT_EQ(client.postForm("/game.php", form).json().toText(), reply.toText());
    // The form has been sent five times by now and counts as one spin.
    EXPECT_EQ(spinCount(client.logIn()), 1);
}

// What the stand-in has heard is for tests to look at: the program, which nothing asks, keeps none of it, however long
// it runs, and a test keeps only the latest of what it asked for.
TEST_F(StandInTest, KeepsAJournalOnlyAsLongAsAsked)
{
    Options unasked = options();
    unasked.journalLength = 0;
    // Two servers run side by side: this one keeps no journal, while the fixture's own does and
    // hears one action a round.
    StandIn program(unasked);
    WireClient player(program.port());
    player.logIn();
    client.logIn();
    const DataNode calls = DataNode::object({{"data", DataNode::array({DataNode::object()})}});
    const auto typesHeard = [&] {
        List<std::string> types;
        for (const DataNode& action : server.received("action"))
            types.push_back(action["type"].asString());
        return types;
    };
    for (int round = 0; round < 20; ++round) {
        player.act("enter_game");
        player.callService("track/logMulti", calls);
        EXPECT_TRUE(program.received("action").empty());
        EXPECT_TRUE(program.received("track").empty());
        client.act(round % 2 == 0 ? "enter_game" : "get_static_buffs_data");
    }
    EXPECT_EQ(typesHeard().count(), 20);

    // Shortening the journal drops the oldest entries at once. Rounds 17, 18 and 19 remain, and as
    // the odd rounds sent get_static_buffs_data, it stands first and last.
    server.keepJournal(3);
    EXPECT_EQ(typesHeard(), (List<std::string>{"get_static_buffs_data", "enter_game", "get_static_buffs_data"}));
    client.act("add_experience", DataNode::object({{"amount", 1}}));
    EXPECT_EQ(typesHeard(), (List<std::string>{"enter_game", "get_static_buffs_data", "add_experience"}));
}

TEST_F(StandInTest, HoldsASlowRequestWithoutHoldingOthers)
{
    // The first request for the path passes and the second is held. No time is given, so it stays
    // held until calm() lets it go.
    server.disturb({.kind = Disturbance::Kind::Slow, .path = "/lobby/", .skip = 1});
    EXPECT_EQ(client.get("/lobby/1.txt").status, 200);
    auto held = std::async([&] { return client.get("/lobby/1.txt").status; });
    EXPECT_EQ(client.get("/games/orchard01_data.dat").status, 200);
    // Still waiting after the other request was answered, which shows that the two were under way
    // together.
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    server.calm();
    EXPECT_EQ(held.get(), 200);
}

// A machine's first request builds it, which takes seconds on a loaded machine: the tests' client waits for it,
// rather than give up and read an empty reply as the machine's data.
TEST_F(StandInTest, TheClientWaitsForAReplyThatTakesLongerThanFiveSeconds)
{
    server.disturb({.kind = Disturbance::Kind::Slow, .path = "_data.dat", .seconds = 6});
    const WireClient::Reply reply = client.get("/games/orchard01_data.dat");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json()["base_pay_table"].asString(), "orchard01_base");
}

// The game's transfers move only between frames, so a long frame can fall between opening a connection and sending
// the request on it.
TEST_F(StandInTest, WaitsForARequestOnAConnectionThatIsSlowToSpeak)
{
    // A bare socket, because the pause has to fall between connecting and sending.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(server.port()))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    const std::string request = "GET /lobby/1.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    // Had the server hung up during the pause, MSG_NOSIGNAL turns the write into an error that the
    // assertion reports, where SIGPIPE would end the whole test program.
    ASSERT_EQ(send(socket, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    std::string reply(64, '\0');
    // A single read of up to 64 bytes is enough, as only the status line matters. It gives 0 if
    // the server closed without an answer.
    const ssize_t got = recv(socket, reply.data(), reply.size(), 0);
    close(socket);
    EXPECT_GT(got, 0);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(StandInTest, PaysLevelsAndRemembersTheProfile)
{
    const DataNode levels = client.logIn()["player"]["xp_levels"];
    const int64_t before = server.credits();
    // Row 2 is level 3, since the rows start at level 1. A new account thus climbs two levels in
    // one step and must be paid the bonuses of both, rows 1 and 2.
    const DataNode reply = client.act("add_experience", DataNode::object({{"amount", levels[2]["required_xp"]}}));
    EXPECT_EQ(eventOf(reply, "leveled_up")["level"].asInt(), 3);
    EXPECT_EQ(server.credits(), before + levels[1]["bonus_amount"].asLong() + levels[2]["bonus_amount"].asLong());

    client.act("set_custom_player_field", DataNode::object({{"field_name", "show_age_gate"}, {"value", true}}));
    server.advanceClock(90);
    const DataNode player = client.logIn()["player"];
    EXPECT_EQ(player["experience_level"].asInt(), 3);
    EXPECT_EQ(player["custom_data"]["show_age_gate"]["value"].asString(), "true");
    EXPECT_EQ(player["time_since_last_played"].asInt(), 90);
}

// A level's threshold is a steady part for each level past the first and a power of the levels climbed, each rounded
// to a thousand; without the steady part the table is the plain power.
TEST_F(StandInTest, LaysTheLevelsThresholdsFromTheirSteadyAndGrowingParts)
{
    struct Curve {
        const char* rules;
        std::vector<int64_t> thresholds;
    };
    // In the first curve level 3 is two steps up: 2 * 10000 + 1000 * 2^2 = 24000. In the third,
    // level 2 asks 14000 plus 1150 rounded to 1000, which makes 15000.
    const Curve curves[] = {
        {R"({"per_level": 10000, "first_threshold": 1000, "growth": 2})", {0, 11000, 24000, 39000, 56000}},
        {R"({"per_level": 0, "first_threshold": 13000, "growth": 1.7})", {0, 13000, 42000, 84000, 137000}},
        {R"({"per_level": 14000, "first_threshold": 1150, "growth": 2.75})", {0, 15000, 36000, 66000, 108000}},
    };
    for (const Curve& curve : curves) {
        server.overrideTables(DataNode::parse(std::string(R"({"settings": {"levels": )") + curve.rules + "}}"));
        // The levels come with the login, so each curve needs a new one after its override.
        const DataNode levels = client.logIn()["player"]["xp_levels"];
        for (size_t row = 0; row < curve.thresholds.size(); ++row)
            EXPECT_EQ(levels[row]["required_xp"].asLong(), curve.thresholds[row])
                << curve.rules << ", level " << row + 1;
    }
    // The experience that reaches a threshold brings its level, and none short of it.
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"per_level": 10000, "first_threshold": 1000,
        "growth": 2}}})"));
    client.logIn();
    // Level 2 asks 11000 here, so 10999 falls one short and the single point after it brings the
    // level.
    EXPECT_FALSE(
        eventOf(client.act("add_experience", DataNode::object({{"amount", 10999}})), "leveled_up").has("level"));
    EXPECT_EQ(
        eventOf(client.act("add_experience", DataNode::object({{"amount", 1}})), "leveled_up")["level"].asInt(), 2);
}

// An account that climbed under a table that asked less keeps its level when the table asks more, and starts the level
// afresh: left with less than the level asks, its meter stood below empty.
TEST_F(StandInTest, AnAccountKeepsItsLevelWhenTheLevelsAskMoreAndStartsItAfresh)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"per_level": 0, "first_threshold": 13000,
        "growth": 1.7}}})"));
    client.logIn();
    // Under this table level 3 starts at 42000 and level 4 at 84000, so 50000 lands inside level
    // 3.
    const DataNode climbed = client.act("add_experience", DataNode::object({{"amount", 50000}}));
    EXPECT_EQ(eventOf(climbed, "leveled_up")["level"].asInt(), 3);

    server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"per_level": 50000, "first_threshold": 1000,
        "growth": 2}}})"));
    const DataNode player = client.logIn()["player"];
    EXPECT_EQ(player["experience_level"].asInt(), 3);
    // Level 3 now asks 2 * 50000 + 1000 * 2^2 = 104000, and the 50000 earned before is raised to
    // that.
    EXPECT_EQ(player["experience"].asLong(), 104000);
    EXPECT_EQ(player["xp_levels"][2]["required_xp"].asLong(), 104000);
    // The next level is as far as the table says.
    EXPECT_FALSE(
        eventOf(client.act("add_experience", DataNode::object({{"amount", 54999}})), "leveled_up").has("level"));
    // Level 4 asks 3 * 50000 + 1000 * 3^2 = 159000, which is 55000 above the raised experience:
    // 54999 is one short.
    EXPECT_EQ(
        eventOf(client.act("add_experience", DataNode::object({{"amount", 1}})), "leveled_up")["level"].asInt(), 4);
}

TEST_F(StandInTest, KeepsEveryAcknowledgedSpinWhenKilled)
{
    const std::string folder = Files::makeTemporaryFolder().value();
    const std::string program = programFolder() + "/casino-standin";
    int64_t acknowledged = 0;
    // The batch whose reply has not come. It outlives the server that was killed over it and is
    // sent again unchanged to the next one.
    DataNode unanswered;
    for (int life = 0; life < 5; ++life) {
        const ServerProcess process(program, folder);
        client.port = process.port;
        // Only the first life logs in; the later ones are sent batches under the same session. The
        // credits added pay for a million spins, so the loop does not end for want of them.
        if (life == 0) {
            client.logIn();
            client.act("add_credits", DataNode::object({{"amount", 1'000'000'000}}));
        }
        // The kill falls 40, 47, 54, 61 and 68 milliseconds into the five lives, to catch the
        // server at different points of its work. Declared after the process, the future is
        // destroyed first and waits for its thread, so the process id is still the child's when
        // the signal is sent.
        const auto killer = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(40 + 7 * life));
            kill(process.id, SIGKILL);
        });
        while (true) {
            if (unanswered.isNull())
                unanswered = client.batchForm(DataNode::array({spinAction()}));
            // A reply without a balance means that the server is gone. The batch stays in
            // unanswered, as it may or may not have been applied.
            if (!client.postForm("/game.php", unanswered).json().has("ending_credits"))
                break;
            unanswered = {};
            ++acknowledged;
        }
    }

    const ServerProcess process(program, folder);
    client.port = process.port;
    // The loop above ends only with a batch unanswered, so there is one to send here, and its
    // reply gives the balance that the login must agree with.
    const DataNode last = client.postForm("/game.php", unanswered).json();
    const std::string saved = Files::read(folder + "/players/" + client.qid + ".json").value();
    // The account's file must not hold the password, the token or the access key as they are.
    for (const std::string& secret : {client.password, client.token, client.accessKey})
        EXPECT_FALSE(containsText(saved, secret));
    const DataNode login = client.logIn();
    // With 200 spins acknowledged the count must be 201: the last batch counts once, whether the
    // killed server had applied it or this one did.
    EXPECT_EQ(spinCount(login), acknowledged + 1);
    EXPECT_EQ(login["player"]["credits"], last["ending_credits"]);
    Files::removeFolder(folder);
}

} // namespace standin
