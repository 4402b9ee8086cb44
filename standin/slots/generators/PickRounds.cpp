#include "platform/base/Format.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr int usualItems = 12;
constexpr double usualPrizes[] = {2, 3, 4, 2, 5, 3, 6, 2, 4};

/// One thing that lies under a button of a round.
struct Item {
    int id = 0;
    std::string group;
    /// Relative to the other items until the rounds are priced, and then in credits.
    double worth = 0;
    bool endsGame = false;
    bool advances = false;
    int addedPicks = 0;
};

struct Board {
    List<Item> items;
    int picks = 0;
    /// Its advancing items are worth the most, and its blanks end the game.
    bool isJackpot = false;
};

/// How one round went: the order of its items, of which the first `picked` are the player's.
struct RoundDeal {
    List<const Item*> order;
    int picked = 0;
};

struct Deal {
    List<RoundDeal> rounds;
    double win = 0;
};

/// Rounds of hidden items, one board after another. In each round the player picks until an item ends the game, an
/// item advances to the next round, or the round's picks run out, which also moves on while there is a next round.
class PickRounds : public Bonus {
public:
    explicit PickRounds(const GeneratorSetup& setup)
        : Bonus(setup)
    {
        for (const DataNode& round : recipe["rounds"].items())
            boards.push_back(readBoard(round));
        if (boards.empty())
            throw Fault(name + " needs \"rounds\"");
        price();
        publish("base_bonus", payTable());
    }

    void expect(Expectation& expectation, double turns) const override
    {
        expectation.otherReturn += turns * meanWin / static_cast<double>(machine.baseWager());
    }

private:
    std::string usualTitle() const override { return "Pick Bonus"; }
    std::string usualDescription() const override
    {
        return formatText("Pick your way through {0} rounds of hidden prizes.", boards.count());
    }

    Board readBoard(const DataNode& round)
    {
        Board board{.isJackpot = round["jackpot"].asBool()};
        const int itemCount = round["items"].asInt(usualItems);
        for (const DataNode& group : round["groups"].items()) {
            const std::string code = group["code"].asString();
            const Item item{.group = code,
                .worth = group["worth"].asDouble(),
                .endsGame = group["ends"].asBool(code == "BAD"),
                .advances = group["advances"].asBool(),
                .addedPicks = group["adds_picks"].asInt()};
            board.items.insert(board.items.end(), group["count"].asInt(1), item);
        }
        if (board.items.count() > itemCount)
            throw Fault(name + " has a round with more items in its groups than on its board");
        List<double> prizes;
        for (const DataNode& prize : round["prizes"].items())
            prizes.push_back(prize.asDouble());
        if (prizes.empty())
            prizes.assign(std::begin(usualPrizes), std::end(usualPrizes));
        for (int i = 0; board.items.count() < itemCount; ++i)
            board.items.push_back({.worth = prizes[i % prizes.count()]});
        board.picks = round["picks"].asInt(itemCount);
        return board;
    }

    void price()
    {
        const double unpriced = measureMeanWin();
        if (unpriced <= 0)
            throw Fault(name + " pays nothing");
        const double scale = averageWin() * static_cast<double>(machine.baseWager()) / unpriced;
        int id = 1;
        for (Board& board : boards) {
            double highestPrize = 0;
            double lowestJackpot = 0;
            for (Item& item : board.items) {
                item.id = id++;
                item.worth = roundedPrize(item.worth * scale);
                if (item.advances)
                    lowestJackpot = lowestJackpot == 0 ? item.worth : std::min(lowestJackpot, item.worth);
                else
                    highestPrize = std::max(highestPrize, item.worth);
            }
            // There the client tells the items apart by their worth alone: the most advances, nothing ends.
            if (board.isJackpot && lowestJackpot <= highestPrize)
                throw Fault(name + " has a jackpot round whose advancing items are not worth the most");
            for (const Item& item : board.items) {
                if (board.isJackpot && item.worth == 0 && !item.endsGame)
                    throw Fault(name + " has a jackpot round with an item that pays nothing and does not end it");
            }
        }
        meanWin = measureMeanWin();
    }

    double measureMeanWin() const
    {
        return meanWinOverTrials([this](Dice& dice) { return deal(dice).win; });
    }

    DataNode payTable() const
    {
        DataNode table = DataNode::object({{"rounds", DataNode::array()}});
        for (int round = 0; round < boards.count(); ++round) {
            DataNode& entry = table["rounds"].push(DataNode::object({{"round_number", round + 1}}));
            for (const Item& item : boards[round].items) {
                DataNode& win =
                    entry["wins"].push(DataNode::object({{"id", item.id}, {"credits", std::llround(item.worth)}}));
                if (!item.group.empty())
                    win["group"] = item.group;
                if (item.endsGame)
                    win["game_over"] = true;
                if (item.advances)
                    win["end_round"] = true;
                if (item.addedPicks > 0)
                    win["add_wins"] = item.addedPicks;
            }
        }
        return table;
    }

    Deal deal(Dice& dice) const
    {
        Deal game;
        for (const Board& board : boards) {
            RoundDeal& round = game.rounds.emplace_back();
            for (const Item& item : board.items)
                round.order.push_back(&item);
            dice.shuffle(round.order);

            for (int picks = board.picks; round.picked < std::min(picks, round.order.count());) {
                const Item& item = *round.order[round.picked++];
                game.win += item.worth;
                if (item.endsGame)
                    return game;
                picks += item.addedPicks;
                if (item.advances)
                    break;
            }
            // A round whose picks run out moves on as an advance would.
        }
        return game;
    }

    void fill(Round& round, BonusResult& result) const override
    {
        const Deal game = deal(round.dice);
        for (const RoundDeal& played : game.rounds) {
            DataNode& entry = result.outcome["rounds"].push(
                DataNode::object({{"selected", DataNode::array()}, {"unselected", DataNode::array()}}));
            for (int i = 0; i < played.order.count(); ++i) {
                entry[i < played.picked ? "selected" : "unselected"].push(
                    DataNode::object({{"win_id", played.order[i]->id}}));
            }
        }
        result.credits = std::llround(game.win);
    }

    List<Board> boards;
    double meanWin = 0;
};

} // namespace

REGISTER_GENERATOR(PickRounds, "pick_rounds");

} // namespace standin
