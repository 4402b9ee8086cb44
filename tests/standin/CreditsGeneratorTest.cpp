#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "tests/standin/SpinWins.h"
#include "tests/standin/WireClient.h"

#include <set>

namespace standin {
namespace {

/// A bonus paid at once, whose prizes a portal shows for the one that the spin did not win: the client reads them
/// from the machine's credit prize, a wheel's pay table, and must find there what the server pays.
class CreditsGeneratorTest : public StandInTest {
protected:
    World world{options().contentFolder, "", 1, options().clock};

    /// The credits that the machine's credit prize lists, in order; none when it lists none.
    static List<int64_t> listedPrizes(const Machine& machine)
    {
        List<int64_t> listed;
        for (const DataNode& kind : machine.gameData["bonus_game_pay_tables"].items()) {
            for (const DataNode& table : kind["pay_tables"].items()) {
                if (table["key_name"].asString() != machine.key() + "_credit_bonus")
                    continue;
                EXPECT_EQ(kind["key_name"].asString(), "wheel") << "the client looks among the wheels";
                EXPECT_EQ(table["rounds"].size(), 1);
                for (const DataNode& win : table["rounds"][0]["wins"].items())
                    listed.push_back(win["credits"].asLong());
            }
        }
        return listed;
    }

    /// Orchard with its bonuses replaced.
    const Machine& variant(const std::string& key, const char* bonuses)
    {
        DataNode overlay;
        DataNode& record = overlay["machines"][key] = world.content.machines()["orchard01"];
        record["bonuses"] = DataNode::parse(bonuses);
        world.overrideTables(overlay);
        return world.machine(key);
    }
};

// What each record lists is its own prizes at the smallest bet, once however many of its bonuses pay so, and a spin
// that wins one pays one of those, each of them in time.
TEST_F(CreditsGeneratorTest, TheMachinesCreditPrizeListsTheRecordsPrizesAndTheSpinPaysOneOfThem)
{
    const struct {
        const char* machine;
        const char* bonus;
        List<int64_t> bets;
    } cases[] = {
        {"osa02", "osa02_credits", {5, 10, 15, 25}},
        {"bristle01", "bristle01_credits", {10, 20, 40}},
        {"hi01", "hi01_jackpot_bells", {8, 12, 20, 40}},
        {"zom01", "zom01_credit_bonus", {5, 10, 15, 25}},
        {"gwtw01", "", {8, 12, 20}},
        {"bev01", "bev01_oil_money", {5, 10, 15, 25}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.machine);
        const Machine& machine = world.machine(each.machine);
        List<int64_t> credits;
        for (const int64_t bets : each.bets)
            credits.push_back(bets * machine.baseWager());
        EXPECT_EQ(listedPrizes(machine), credits);
        if (!*each.bonus)
            continue;

        std::set<int64_t> paid;
        DataNode memory;
        for (int played = 0; played < 80; ++played) {
            Round round{.dice = world.dice, .memory = memory};
            machine.force(round, each.bonus);
            const Spin spin = machine.play(round);
            const Win* won = bonusWinOf(spin);
            ASSERT_TRUE(won);
            EXPECT_TRUE(credits.contains(won->bonusCredits)) << won->bonusCredits;
            EXPECT_EQ(won->bonus["credits"].asLong(), won->bonusCredits) << "the outcome names the prize";
            paid.insert(won->bonusCredits);
        }
        EXPECT_EQ(paid.size(), credits.count()) << "every prize listed is paid in time";
    }
}

// A record that gives no prizes pays its average win, and lists that one prize: a portal shows it for a prize not
// won, and no made-up amount. Two bonuses that pay at once with prizes apart cannot share the one list.
TEST_F(CreditsGeneratorTest, ARecordWithoutPrizesListsItsAverageWinAndTwoListsApartAreRefused)
{
    const Machine& plain = variant("credits01", R"([{"type": "credits", "every": 90, "average_win": 12}])");
    EXPECT_EQ(listedPrizes(plain), List<int64_t>{12 * plain.baseWager()});
    DataNode memory;
    Round round{.dice = world.dice, .memory = memory};
    plain.force(round, "credits01_credits");
    const Spin spin = plain.play(round);
    const Win* won = bonusWinOf(spin);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->bonusCredits, 12 * plain.baseWager());

    EXPECT_TRUE(listedPrizes(world.machine("orchard01")).empty()) << "a machine without the bonus lists none";
    EXPECT_THROW(variant("credits02", R"([{"type": "credits", "name": "left", "every": 90, "prizes": [5, 10]},
        {"type": "credits", "name": "right", "every": 90, "prizes": [5, 20]}])"),
        Fault);
}

// The page of a bonus that pays at once names each prize that it pays, from the least: the Oilfields' coins pay 5, 10,
// 15 or 25 times the bet, and their page said "5 to 25" as if any figure between might come.
TEST_F(CreditsGeneratorTest, ItsPageNamesEachPrizeThatItPays)
{
    const auto pageOf = [](const Machine& machine, const std::string& bonus) {
        for (const DataNode& page : machine.gameData["bonus_games_data"].items()) {
            if (page["key_name"].asString() == bonus)
                return page["paytable_description"].asString();
        }
        return std::string();
    };
    EXPECT_EQ(pageOf(world.machine("bev01"), "bev01_oil_money"), "Win 5, 10, 15 or 25 times the bet at once.");
    EXPECT_EQ(pageOf(variant("credits03", R"([{"type": "credits", "every": 90, "prizes": [10, 2.5, 10, 4]}])"),
                  "credits03_credits"),
        "Win 2.5, 4 or 10 times the bet at once.");
    EXPECT_EQ(
        pageOf(variant("credits04", R"([{"type": "credits", "every": 90, "average_win": 12}])"), "credits04_credits"),
        "Win 12 times the bet at once.");
}

} // namespace
} // namespace standin
