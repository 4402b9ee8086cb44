#include "platform/base/Format.h"
#include "standin/core/World.h"
#include "standin/slots/Machine.h"
#include "standin/slots/MachineRecord.h"
#include "standin/slots/Round.h"
#include "tests/standin/WireClient.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace standin {

namespace {

/// The keys under which a bonus's outcome and pay tables send credits that the client brings to the overriding bet.
constexpr const char* rescaledKeys[] = {"credits", "jackpot_increase", "jackpot_base_value", "jackpot_final_value"};

const DataNode* payTableNamed(const DataNode& gameData, const std::string& name)
{
    for (const DataNode& kind : gameData["bonus_game_pay_tables"].items()) {
        for (const DataNode& table : kind["pay_tables"].items()) {
            if (table["key_name"].asString() == name)
                return &table;
        }
    }
    return nullptr;
}

int64_t creditsOfWin(const DataNode& round, int64_t winId)
{
    for (const DataNode& win : round["wins"].items()) {
        if (win["id"].asLong() == winId)
            return win["credits"].asLong();
    }
    ADD_FAILURE() << "no win " << winId << " in " << round.toText();
    return 0;
}

/// What a client that takes a bet override divides by and multiplies with: the game's own multiplier, which nothing
/// sets, times that of the smallest wager of the set over the base wager that the game's data tells.
int64_t clientWagerProduct(const Machine& machine, const Content& content)
{
    const DataNode& wagers = content.globalItem("wager_sets", MachineRecord(machine.key(), content).wagerSet());
    constexpr int64_t gameBaseWagerMultiplier = 1;
    return gameBaseWagerMultiplier * (wagers["wagers"][0]["wager"].asLong() / machine.gameData["base_wager"].asLong());
}

/// Walks a bonus's outcome as the client does: every credit-like figure that it re-scales, in the outcome and in the
/// pay tables that the outcome names, must divide by the wager product, and the figures of what was picked add up to
/// what the client pays once each is re-scaled.
struct ClientBonusSum {
    const DataNode& gameData;
    int64_t product;
    int64_t override;
    int64_t paid = 0;
    List<std::string> undivided;

    int64_t rescaled(int64_t value) const { return value / product * override; }

    void checkFigures(const DataNode& node, const std::string& where)
    {
        for (const auto& [key, value] : node.members()) {
            for (const char* rescaledKey : rescaledKeys) {
                if (key == rescaledKey && value.asLong() % product != 0)
                    undivided.push_back(formatText("{0}.{1} = {2}", where, key, value.asLong()));
            }
            checkFigures(value, where + "." + key);
        }
        for (int item = 0; item < node.items().count(); ++item)
            checkFigures(node.items()[item], where + "[" + std::to_string(item) + "]");
    }

    void walk(const DataNode& bonus)
    {
        const std::string tableName = bonus["bonus_game_pay_table"].asString();
        const DataNode* table = payTableNamed(gameData, tableName);
        if (table)
            checkFigures(*table, tableName);
        int roundIndex = 0;
        for (const DataNode& round : bonus["rounds"].items()) {
            for (const DataNode& selected : round["selected"].items()) {
                if (table)
                    paid += rescaled(creditsOfWin((*table)["rounds"][roundIndex], selected["win_id"].asLong()));
            }
            ++roundIndex;
        }
        for (const DataNode& outcome : bonus["outcomes"].items()) {
            const std::string type = outcome["outcome_type"].asString();
            if (type == "bonus_game") {
                walk(outcome);
            } else if (type == "wheel") {
                if (table && (*table)["rounds"].size() > 0)
                    paid += rescaled(creditsOfWin((*table)["rounds"][0], outcome["win_id"].asLong()));
                for (const DataNode& nested : outcome["outcomes"].items())
                    walk(nested);
            } else if (type == "pickem") {
                for (const DataNode& pick : outcome["picks"].items())
                    paid += rescaled(pick["credits"].asLong());
            }
        }
    }
};

struct OverridingMachine {
    const char* key;
    /// The bonuses, each led to through the set, that the client pays through its re-scale of their figures.
    List<std::string> bonuses;
    /// Paid as a prize of the reels, at the bet of the spin that completes the set.
    List<std::string> atTheSpinsBet;
};

/// Every machine whose stand-in tells the client to pay a bonus at a bet of its own.
const List<OverridingMachine> overridingMachines = {
    {"lis01", {"lis01_challenge", "lis01_credit_bonus"}, {"lis01_credit_bonus"}},
};

bool holdsAGeneratorOfType(const DataNode& node, const std::string& type)
{
    if (node["type"].asString() == type)
        return true;
    for (const auto& [key, value] : node.members()) {
        if (holdsAGeneratorOfType(value, type))
            return true;
    }
    return std::ranges::any_of(node.items(), [&](const DataNode& item) { return holdsAGeneratorOfType(item, type); });
}

class BonusAtCollectedBetsTest : public testing::Test {
protected:
    World world{StandInTest::options().contentFolder, "", 1, StandInTest::options().clock};
};

} // namespace

// A bonus paid at the bets that collected its set comes with the bet to pay it at, and the client divides each of its
// credits by its own wager product before multiplying by that bet, dropping any remainder: so each figure sent must
// divide, and what the client pays must be what the server booked, at every bet of the ladder the set was collected at
// and at every bet it was completed at.
TEST_F(BonusAtCollectedBetsTest, EveryFigureOfABonusAtItsOwnBetDividesAndPaysWhatTheServerBooked)
{
    // The collected set is what tells the client a bet of its own, so the table holds every machine that has one.
    List<std::string> collecting;
    for (const auto& [key, record] : world.content.machines().members()) {
        if (holdsAGeneratorOfType(record, "bonus_symbol_accumulation"))
            collecting.push_back(key);
    }
    List<std::string> tabled;
    for (const OverridingMachine& entry : overridingMachines)
        tabled.push_back(entry.key);
    EXPECT_EQ(collecting, tabled);

    for (const OverridingMachine& entry : overridingMachines) {
        const Machine& machine = world.machine(entry.key);
        const int64_t product = clientWagerProduct(machine, world.content);
        ASSERT_GT(product, 0) << entry.key;
        const List<int64_t>& ladder = machine.betMultipliers();
        for (const std::string& bonus : entry.bonuses) {
            const bool isAtTheSpinsBet = entry.atTheSpinsBet.contains(bonus);
            for (const int64_t collectedAt : {ladder.front(), ladder[ladder.count() / 2], ladder.back()}) {
                for (const int64_t finishedAt : ladder) {
                    SCOPED_TRACE(formatText(
                        "{0} {1}: collected at x{2}, finished at x{3}", entry.key, bonus, collectedAt, finishedAt));
                    DataNode memory;
                    Dice dice =
                        Dice::seededBy(formatText("{0} {1} {2} {3}", entry.key, bonus, collectedAt, finishedAt));
                    for (int turn = 0; turn < 3; ++turn) {
                        Round round{.dice = dice, .memory = memory, .betMultiplier = collectedAt};
                        machine.force(round, "loss");
                        machine.play(round);
                    }
                    Round round{.dice = dice, .memory = memory, .betMultiplier = finishedAt};
                    machine.force(round, bonus);
                    const Spin spin = machine.play(round);
                    const DataNode outcome = spin.toOutcome();
                    const DataNode* reevaluation = nullptr;
                    for (const DataNode& told : outcome["reevaluations"].items()) {
                        if (told.has("bet_multiplier"))
                            reevaluation = &told;
                    }
                    ASSERT_TRUE(reevaluation) << outcome.toText();
                    const int64_t override = (*reevaluation)["bet_multiplier"].asLong();
                    EXPECT_EQ(override, isAtTheSpinsBet ? finishedAt : (3 * collectedAt + finishedAt + 2) / 4);

                    ClientBonusSum sum{.gameData = machine.gameData, .product = product, .override = override};
                    ASSERT_GT((*reevaluation)["bonus_games"].size(), 0) << reevaluation->toText();
                    for (const DataNode& played : (*reevaluation)["bonus_games"].items()) {
                        sum.checkFigures(played, "bonus_games");
                        sum.walk(played);
                    }
                    EXPECT_THAT(sum.undivided, testing::IsEmpty()) << "wager product " << product;
                    const int64_t booked = isAtTheSpinsBet ? spin.extraCredits * finishedAt : spin.creditsAtTheirBet;
                    EXPECT_GT(booked, 0);
                    EXPECT_EQ(sum.paid, booked);
                }
            }
        }
    }
}

} // namespace standin
