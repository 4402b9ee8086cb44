#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "standin/core/Player.h"
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/WireClient.h"

#include <map>

// Requests that a client writes for itself, sent over HTTP as the game's would be: each asks the server for an outcome
// of its own choosing or for a developer's grant, which only a player whom the operator named a tester may have.

namespace standin {
namespace {

struct Forgery {
    const char* name;
    /// The player's level, set as the operator would, so that nothing but what was forged stands in the way.
    int level;
    /// Honest requests sent first, such as a spin that gives a fresh start something to undo.
    const char* before;
    /// Each goes in a batch of its own. "{self}" and "{other}" stand for the qids of the player and of another one.
    const char* forged;
};

void PrintTo(const Forgery& forgery, std::ostream* out)
{
    *out << forgery.name;
}

const Forgery forgeries[] = {
    {"ATierOfTheDeveloperKeys", 1, "[]",
        R"([{"type": "slots_spin15", "game": "orchard01", "flat_wager_amount": 1000, "tier_id": 1}])"},
    {"StopsOfItsChoosing", 1, "[]",
        R"([{"type": "slots_spin15", "game": "orchard01", "flat_wager_amount": 1000, "tier_id": 0,
            "slot_stops": [0, 0, 0, 0, 0]}])"},
    {"StopsOfSingleCells", 40, "[]",
        R"([{"type": "slots_spin15", "game": "gen18", "flat_wager_amount": 1000, "tier_id": 0, "slot_stops": [],
            "independent_stops": [{"stop": 0, "reel": 1, "position": 0}]}])"},
    {"StopsOfALayer", 40, "[]",
        R"([{"type": "slots_spin15", "game": "dodura01", "flat_wager_amount": 1000, "tier_id": 0, "slot_stops": [],
            "layer_stops": {"1": {"0": 0, "1": 0, "2": 0, "3": 0, "4": 0, "5": 0, "6": 0, "7": 0, "8": 0, "9": 0}}}])"},
    {"AJackpotWhateverTheBet", 1, "[]",
        R"([{"type": "slots_spin15", "game": "million01", "flat_wager_amount": 1000, "tier_id": 4}])"},
    {"AMysteryGift", 5, "[]",
        R"([{"type": "slots_spin_dev", "game": "gen08", "flat_wager_amount": 1000, "force_mystery_gift": 1},
            {"type": "slots_spin15", "game": "gen08", "flat_wager_amount": 1000, "force_mystery_gift": 2}])"},
    {"Credits", 1, "[]", R"([{"type": "add_credits", "amount": 1000000000}])"},
    {"Levels", 1, "[]", R"([{"type": "add_levels", "levels": 100}])"},
    {"Experience", 1, "[]", R"([{"type": "add_experience", "amount": 1000000}])"},
    {"VipPoints", 1, "[]", R"([{"type": "add_vip_points", "amount": 100000}])"},
    {"AMachineThatItsLevelKeepsLocked", 1, "[]",
        R"([{"type": "add_game_key", "game_key": "ani02"},
            {"type": "slots_spin15", "game": "ani02", "flat_wager_amount": 1000}])"},
    {"AFreshStart", 1, R"([{"type": "slots_spin15", "game": "orchard01", "flat_wager_amount": 1000}])",
        R"([{"type": "reset_player"}])"},
    {"FreeSpinsGivenToItself", 1, "[]", R"([{"type": "send_gift_fake", "to": "{self}", "slots_game": "orchard01"}])"},
    {"FreeSpinsGivenToAnother", 1, "[]", R"([{"type": "send_gift_fake", "to": "{other}", "slots_game": "orchard01"}])"},
    {"ADayOfTheDailyBonus", 1, "[]", R"([{"type": "set_timer", "timer": "jxt_bonus", "day": 5, "time": 10}])"},
    {"ProgressiveJackpotsStartedAgain", 1,
        R"([{"type": "slots_spin15", "game": "million01", "flat_wager_amount": 1000}])",
        R"([{"type": "reset_progressive_jackpots"}])"},
    {"ToolsThatTheServerKeepsNothingFor", 1, "[]",
        R"([{"type": "add_keys", "amount": 10}, {"type": "add_slots_game_experience", "amount": 250,
            "slots_game": "orchard01"}, {"type": "unlock_slots_game", "slots_game": "ani02"},
            {"type": "reset_player_vip"}, {"type": "reset_player_requests", "request_type": "send_credits"},
            {"type": "reset_migration_status"},
            {"type": "change_timestamp", "timestamp_key": "started_playing_at",
            "timestamp_value": "2013-10-01 16:00:00"}])"},
};

/// A server that keeps its accounts in a folder of its own, so that a test can read every file before and after.
class AccountsOnDisk {
public:
    AccountsOnDisk() { start({}); }
    ~AccountsOnDisk() { Files::removeFolder(folder); }

    void start(Testers testers)
    {
        server.reset();
        Options options = StandInTest::options();
        options.dataFolder = folder;
        options.testers = std::move(testers);
        server.emplace(std::move(options));
        server->overrideTables(casino::quietTables());
        player.port = other.port = server->port();
        player.logIn();
        other.logIn();
    }

    /// Each file of the accounts and of what the players share, by its path.
    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> contents;
        for (const std::string& path : Files::filesBelow(folder))
            contents[path] = Files::read(Files::joinPath(folder, path)).value_or("");
        return contents;
    }

    void setLevel(int level)
    {
        server->withPlayer([level](Player& account) { account.record["level"] = level; }, player.qid);
    }

    /// The replies to the requests, each sent in a batch of its own.
    List<DataNode> send(const std::string& requests)
    {
        const std::string text = replaceAll(replaceAll(requests, "{self}", player.qid), "{other}", other.qid);
        const DataNode parsed = DataNode::parse(text);
        List<DataNode> replies;
        for (DataNode request : parsed.items()) {
            const std::string type = request["type"].asString();
            request.remove("type");
            replies.push_back(player.act(type, std::move(request)));
        }
        return replies;
    }

    std::string folder = Files::makeTemporaryFolder().value();
    std::optional<StandIn> server;
    WireClient player{0};
    WireClient other{0};
};

class ForgedTesterRequestsTest : public testing::TestWithParam<Forgery>, public AccountsOnDisk {};

TEST_P(ForgedTesterRequestsTest, FromAPlainAccountAreRefusedAndMoveNothing)
{
    setLevel(GetParam().level);
    for (const DataNode& reply : send(GetParam().before))
        ASSERT_FALSE(reply.has("error")) << reply.toText();
    const std::map<std::string, std::string> before = files();

    for (const DataNode& reply : send(GetParam().forged))
        EXPECT_EQ(reply["error"]["response"].asString(), "fail") << reply.toText();
    EXPECT_EQ(files(), before);
}

INSTANTIATE_TEST_SUITE_P(Forgeries, ForgedTesterRequestsTest, testing::ValuesIn(forgeries),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ForgedGiftsTest, OfAKindThatNoPlayerSendsAreRefusedAndMoveNothing)
{
    AccountsOnDisk accounts;
    const char* forged[] = {
        // The reward for a friend's install, which would pay outside the day's gift limit.
        R"([{"type": "send_gift", "gift_type": "friend_invite_incentive", "to": "{other}", "message": "Hi"}])",
        // The inbox's own type for a credit gift, which the day's sends never count.
        R"([{"type": "send_gift", "gift_type": "gift_credits", "to": "{other}", "message": "Hi"}])",
        R"([{"type": "send_gift", "gift_type": "send_charm", "to": "{other}", "charm_type": "forged_charm"}])",
    };
    for (const char* requests : forged) {
        SCOPED_TRACE(requests);
        const std::map<std::string, std::string> before = accounts.files();
        for (const DataNode& reply : accounts.send(requests))
            EXPECT_EQ(reply["error"]["response"].asString(), "fail") << reply.toText();
        EXPECT_EQ(accounts.files(), before);
    }

    // A gift that players do send arrives, with the machine's own bonus whatever bonus the client named.
    const std::map<std::string, std::string> before = accounts.files();
    for (const DataNode& reply : accounts.send(R"([{"type": "send_gift", "gift_type": "send_gift_bonus",
            "to": "{other}", "slots_game": "orchard01", "bonus_game": "a_bonus_of_its_own"}])"))
        EXPECT_FALSE(reply.has("error")) << reply.toText();
    EXPECT_NE(accounts.files(), before);
    accounts.server->withPlayer(
        [](Player& account) {
            const DataNode& gift = account.record.get("events").items().back();
            EXPECT_EQ(gift["type"].asString(), "gift_bonus");
            EXPECT_EQ(gift["bonus_game"].asString(), account.world.machine("orchard01").giftableFreeSpins()->name);
        },
        accounts.other.qid);
}

TEST(TesterRequestsTest, AreGrantedToThePlayerWhomTheOperatorNamedAlone)
{
    AccountsOnDisk accounts;
    // The operator reads the tester's qid off the first start, and names it at the next.
    accounts.start({.players = {accounts.player.qid}});
    for (const Forgery& forgery : forgeries) {
        SCOPED_TRACE(forgery.name);
        accounts.setLevel(forgery.level);
        accounts.send(forgery.before);
        for (const DataNode& reply : accounts.send(forgery.forged))
            EXPECT_FALSE(reply.has("error")) << reply.toText();
    }

    const DataNode refused = accounts.other.act("add_credits", DataNode::object({{"amount", 1000}}));
    EXPECT_EQ(refused["error"]["response"].asString(), "fail") << "Another player of the same server is no tester.";
}

TEST(TesterRequestsTest, AreGrantedToEveryPlayerOfAServerThatMakesAllTesters)
{
    AccountsOnDisk accounts;
    accounts.start({.everyone = true});
    const int64_t credits = accounts.server->credits(accounts.other.qid);
    const DataNode reply = accounts.other.act("add_credits", DataNode::object({{"amount", 1000}}));
    EXPECT_FALSE(reply.has("error")) << reply.toText();
    EXPECT_EQ(accounts.server->credits(accounts.other.qid), credits + 1000);
}

} // namespace
} // namespace standin
