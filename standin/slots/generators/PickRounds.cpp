#include "platform/base/Format.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace standin {

namespace {

constexpr int usualItems = 12;
constexpr double usualPrizes[] = {2, 3, 4, 2, 5, 3, 6, 2, 4};

/// What a pick does in a round, by the name that the client's round record gives it. A round without a "stage" is
/// a classic one: credits, with items that advance or end.
enum class Stage {
    Classic,
    SinglePickCreditsOrMultiplier,
    CreditsOrFight,
    SinglePickAdvance,
    CreditsOrAdvanceOrJackpotEnd,
    RetreatOrEnd,
    MultiplierLadder,
    FindToAdvance,
    PickNumPicks,
    CreditsAndMultipliers,
    CreditsThenMultiplierThenTotal,
    FindJackpot,
    CollectAll,
    JackpotLadder,
    /// The modular boards' own: groups found to their number of hits pay, then multiply the payout by the running
    /// multiplier, which multiplier picks raise; a ladder pays the end's credits times the cell it reached.
    MatchGroups,
    LadderPool,
    /// A multiplier pick makes the payout m times what it was; in the round after, m + 1 times.
    UniqueMultipliers,
    UniqueMultipliersFromRound,
};

const std::map<std::string, Stage, std::less<>> stageNames = {
    {"CreditsWithJackpotAdvanceAndBadEnd", Stage::Classic},
    {"CreditsWithAdvanceAndBadEnd", Stage::Classic},
    {"SinglePickCreditsOrMultiplier", Stage::SinglePickCreditsOrMultiplier},
    {"CreditsOrFightWithLoseOrMultiplier", Stage::CreditsOrFight},
    {"SinglePickAdvance", Stage::SinglePickAdvance},
    {"CreditsOrAdvanceOrJackpotEnd", Stage::CreditsOrAdvanceOrJackpotEnd},
    {"RetreatOrEnd", Stage::RetreatOrEnd},
    {"MultiplierAdvanceOrIncreaseWithCreditsOnEnd", Stage::MultiplierLadder},
    {"FindToAdvanceWithCreditsAndBadEnd", Stage::FindToAdvance},
    {"PickNumPicks", Stage::PickNumPicks},
    {"CreditsAndMultipliers", Stage::CreditsAndMultipliers},
    {"CreditsThenMultiplierThenTotal", Stage::CreditsThenMultiplierThenTotal},
    {"FindJackpotWithCreditsAndBadEnd", Stage::FindJackpot},
    {"SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd", Stage::CollectAll},
    {"JackpotLadder", Stage::JackpotLadder},
    {"MatchGroups", Stage::MatchGroups},
    {"MultiplierLadderPool", Stage::LadderPool},
    {"UniqueMultipliers", Stage::UniqueMultipliers},
    {"UniqueMultipliersFromRound", Stage::UniqueMultipliersFromRound},
};

/// The kind of outcome that a round is read from: the bonus's own rounds, or a pick'em or wheel outcome of the
/// round's own within it.
enum class Kind { Rounds, Pickem, Wheel };

Kind kindOf(Stage stage)
{
    switch (stage) {
    case Stage::Classic:
    case Stage::SinglePickCreditsOrMultiplier:
    case Stage::SinglePickAdvance:
    case Stage::MultiplierLadder:
    case Stage::CreditsAndMultipliers:
    case Stage::MatchGroups:
    case Stage::LadderPool:
    case Stage::UniqueMultipliers:
    case Stage::UniqueMultipliersFromRound:
        return Kind::Rounds;
    case Stage::CollectAll:
        return Kind::Wheel;
    default:
        return Kind::Pickem;
    }
}

/// One thing that lies under a button of a round.
struct Item {
    int id = 0;
    std::string group;
    /// Relative to the other items until the rounds are priced, and then in credits.
    double worth = 0;
    bool endsGame = false;
    bool advances = false;
    int addedPicks = 0;
    int multiplier = 0;
    /// A fight that is lost.
    bool loses = false;
    /// Of the multiplier ladder: "vertical" moves the lit cell up, "horizontal" the column on.
    std::string shift;
    /// Of a choice of picks: how many the next round gets.
    int choice = 0;
    /// Worth all the round's other items together.
    bool collectsAll = false;
    /// Of a classic round: the pick multiplies the whole win so far by its multiplier.
    bool multipliesWin = false;
    /// Of a classic round: the pick ends the game, though it is no game over.
    bool finishes = false;
};

struct Board {
    Stage stage = Stage::Classic;
    List<Item> items;
    int picks = 0;
    /// How many advancing items it takes to leave the round: more than one fills a meter of finds on the way.
    int advancesToLeave = 1;
    /// Its advancing items are worth the most, and its blanks end the game.
    bool isJackpot = false;
    /// The group to find, and how many of it.
    std::string findGroup;
    std::string endGroup;
    int toFind = 0;
    /// The round's jackpot, or the found group's prize: relative, then in credits.
    double jackpot = 0;
    /// Of the multiplier ladder: the pool's name and, by column from 1, each cell's value from the lowest.
    std::string pool;
    List<List<int>> columns;
    /// Of a match board: what each group pays once found, relative and then in credits, and how many finds that
    /// takes (none: the first).
    std::map<std::string, double, std::less<>> groupCredits;
    std::map<std::string, int, std::less<>> hitsNeeded;
};

/// How one round went: the order of its items, of which the first `picked` are the player's.
struct RoundDeal {
    List<const Item*> order;
    int picked = 0;
    /// For a round read from an outcome of its own: that outcome's name.
    std::string outcomeName;
    /// Of a round of a retreat or the end: whether the player retreats.
    bool retreats = false;
};

struct Deal {
    List<RoundDeal> rounds;
    double win = 0;
};

/// The game as it stands between picks.
struct Play {
    Deal game;
    /// The running multiplier of the rounds that multiply credits.
    double multiplier = 1;
    bool hasEnded = false;
    /// The number of picks that a choice gave the next round, if any.
    int chosenPicks = 0;
    /// The worth of the save that led into a round of a retreat or the end.
    double savedWorth = 0;
    /// The game overs found so far, in every round, where it takes more than one to end the game.
    int gameOvers = 0;
};

/// Rounds of hidden items, one board after another. In each round the player picks until an item ends the game, an
/// item advances to the next round, or the round's picks run out, which also moves on while there is a next round.
/// A round's "stage" says what a pick does there, and so what the round pays; the client adds each round up by the
/// same rule.
class PickRounds : public Bonus {
public:
    explicit PickRounds(const GeneratorSetup& setup)
        : Bonus(setup)
        , gameOverLimit(recipe["game_overs"].asInt(1))
    {
        if (gameOverLimit < 1)
            throw Fault(name + " needs at least one game over to end on");
        for (const DataNode& round : recipe["rounds"].items())
            boards.push_back(readBoard(round));
        if (boards.empty())
            throw Fault(name + " needs \"rounds\"");
        check();
        price();
        publish("base_bonus", payTable());
        publishRoundTables();
    }

    void expect(Expectation& expectation, double turns) const override
    {
        expectation.otherReturn += turns * meanWin / static_cast<double>(machine.baseWager());
    }

    /// The name of the outcome that a round reads on its own.
    std::string roundOutcomeName(int round) const { return name + "_r" + std::to_string(round + 1); }

    int64_t topPrize() const override
    {
        double most = 0;
        for (const Board& board : boards) {
            for (const Item& item : board.items)
                most = std::max(most, item.worth);
        }
        return std::llround(most);
    }

private:
    std::string usualTitle() const override { return "Pick Bonus"; }
    std::string usualDescription() const override
    {
        if (boards.count() == 1)
            return "Pick your way through a board of hidden prizes.";
        return formatText("Pick your way through {0} rounds of hidden prizes.", boards.count());
    }

    Board readBoard(const DataNode& round)
    {
        Board board{.isJackpot = round["jackpot"].asBool()};
        if (round.has("stage")) {
            const auto stage = stageNames.find(round["stage"].asString());
            if (stage == stageNames.end())
                throw Fault(name + " has a round of the unknown stage " + round["stage"].asString());
            board.stage = stage->second;
        }
        board.findGroup = round["find_group"].asString();
        board.endGroup = round["end_group"].asString();
        board.toFind = round["find"].asInt();
        board.jackpot = round["jackpot_worth"].asDouble();
        board.pool = round["pool"].asString("multipliers");
        for (const DataNode& column : round["multipliers"].items()) {
            List<int>& values = board.columns.emplace_back();
            for (const DataNode& value : column.items())
                values.push_back(value.asInt());
            std::ranges::sort(values);
        }
        const int itemCount = round["items"].asInt(usualItems);
        for (const DataNode& group : round["groups"].items()) {
            const std::string code = group["code"].asString();
            // A match group's worth is paid once for the group, not for each of its items.
            if (board.stage == Stage::MatchGroups && group.has("hits")) {
                board.groupCredits[code] = group["worth"].asDouble();
                board.hitsNeeded[code] = group["hits"].asInt();
            }
            const Item item{.group = code,
                .worth = board.groupCredits.contains(code) ? 0 : group["worth"].asDouble(),
                .endsGame = group["ends"].asBool(code == "BAD"),
                .advances = group["advances"].asBool(),
                .addedPicks = group["adds_picks"].asInt(),
                .multiplier = group["multiplier"].asInt(),
                .loses = group["loses"].asBool(),
                .shift = group["shift"].asString(),
                .choice = group["choice"].asInt(),
                .collectsAll = group["collects_all"].asBool(),
                .multipliesWin = group["multiplies"].asString() == "win",
                .finishes = group["finishes"].asBool()};
            board.items.insert(board.items.end(), group["count"].asInt(1), item);
        }
        if (board.items.count() > itemCount)
            throw Fault(name + " has a round with more items in its groups than on its board");
        List<double> prizes;
        for (const DataNode& prize : round["prizes"].items())
            prizes.push_back(prize.asDouble());
        if (prizes.empty())
            prizes.assign(std::begin(usualPrizes), std::end(usualPrizes));
        // Where every good pick also raises a multiplier, the plain prizes carry one too.
        const int prizeMultiplier = round["prize_multiplier"].asInt();
        for (int i = 0; board.items.count() < itemCount; ++i)
            board.items.push_back({.worth = prizes[i % prizes.count()], .multiplier = prizeMultiplier});
        board.picks = round["picks"].asInt(itemCount);
        board.advancesToLeave = round["advances_to_leave"].asInt(1);
        if (board.advancesToLeave < 1)
            throw Fault(name + " has a round that no advance can leave");
        settleCollectAll(board);
        return board;
    }

    /// What the client can play: each check stands for a round that it would stall in or misread.
    void check() const
    {
        bool hasOwnOutcome = false;
        for (int round = 0; round < boards.count(); ++round) {
            const Board& board = boards[round];
            const bool isLast = round == boards.count() - 1;
            const Kind kind = kindOf(board.stage);
            // The client reads the bonus's own rounds by their number until a round has read an outcome of its own.
            if (kind == Kind::Rounds && hasOwnOutcome)
                throw Fault(name + " has a round of its own rounds after one read from an outcome of its own");
            hasOwnOutcome |= kind != Kind::Rounds;
            const auto count = [&board](auto&& test) { return std::ranges::count_if(board.items, test); };
            if (board.advancesToLeave > 1 && board.stage != Stage::Classic)
                throw Fault(name + " counts advances in a round whose stage does not leave on one");
            switch (board.stage) {
            case Stage::MultiplierLadder:
            case Stage::LadderPool:
                if (board.stage == Stage::LadderPool
                    && count([](const Item& item) { return item.shift.empty() && !item.endsGame; }) > 0)
                    throw Fault(name + " has a ladder pool with an item that neither moves the ladder nor ends it");
                if (!isLast)
                    throw Fault(name + " multiplies the payout at the end of a round that is not the last");
                if (board.columns.empty()
                    || count([](const Item& item) { return item.shift == "vertical"; }) >= board.columns[0].count()
                    || count([](const Item& item) { return item.shift == "horizontal"; }) >= board.columns.count())
                    throw Fault(name + " has a multiplier ladder that its advances or increases can run past");
                break;
            case Stage::CollectAll:
                if (!isLast)
                    throw Fault(name + " has a collect-all round that is not the last, which a blank cannot end");
                if (count([](const Item& item) { return item.collectsAll; }) != 1)
                    throw Fault(name + " has a collect-all round without exactly one item that collects all");
                break;
            case Stage::RetreatOrEnd:
                if (round == 0 || boards[round - 1].stage != Stage::CreditsOrAdvanceOrJackpotEnd)
                    throw Fault(name + " has a round of a retreat or the end that no save leads into");
                // The round after it reads on in the save's outcome, which has no cards, groups or jackpot for it.
                if (!isLast
                    && (kindOf(boards[round + 1].stage) != Kind::Pickem || boards[round + 1].stage == Stage::FindJackpot
                        || boards[round + 1].stage == Stage::PickNumPicks
                        || boards[round + 1].stage == Stage::CreditsOrAdvanceOrJackpotEnd))
                    throw Fault(name + " has a retreat that leads to a round that needs an outcome of its own");
                break;
            case Stage::PickNumPicks:
                if (isLast || kindOf(boards[round + 1].stage) != Kind::Pickem)
                    throw Fault(name + " has a choice of picks that leads to no round of picks");
                break;
            case Stage::FindToAdvance:
            case Stage::FindJackpot:
                if (board.toFind <= 0
                    || count([&board](const Item& item) { return item.group == board.findGroup; }) < board.toFind)
                    throw Fault(name + " has a find round with fewer items to find than it needs");
                break;
            default:
                break;
            }
        }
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
            board.jackpot = roundedPrize(board.jackpot * scale);
            for (auto& [group, credits] : board.groupCredits)
                credits = roundedPrize(credits * scale);
            for (Item& item : board.items) {
                item.id = id++;
                item.worth = roundedPrize(item.worth * scale);
                if (item.advances)
                    lowestJackpot = lowestJackpot == 0 ? item.worth : std::min(lowestJackpot, item.worth);
                else
                    highestPrize = std::max(highestPrize, item.worth);
            }
            settleCollectAll(board);
            // There the client tells the items apart by their worth alone: the most advances, nothing ends.
            if (board.isJackpot && lowestJackpot <= highestPrize)
                throw Fault(name + " has a jackpot round whose advancing items are not worth the most");
            for (const Item& item : board.items) {
                if (board.isJackpot && item.worth == 0 && !item.endsGame)
                    throw Fault(name + " has a jackpot round with an item that pays nothing and does not end it");
            }
            if (board.stage == Stage::JackpotLadder) {
                List<double> rungs = rungsOf(board);
                if (std::ranges::adjacent_find(rungs) != rungs.end())
                    throw Fault(name + " has a jackpot ladder whose prizes are not all different once priced");
            }
        }
        meanWin = measureMeanWin();
    }

    double measureMeanWin() const
    {
        return meanWinOverTrials([this](Dice& dice) { return deal(dice).win; });
    }

    /// The collect-all is worth the others together, to the credit, as the client checks it.
    static void settleCollectAll(Board& board)
    {
        for (Item& item : board.items) {
            if (!item.collectsAll)
                continue;
            item.worth = 0;
            for (const Item& other : board.items)
                item.worth += &other == &item ? 0 : other.worth;
        }
    }

    static bool isCredits(const Item& item)
    {
        return item.multiplier == 0 && item.group.empty() && item.shift.empty() && !item.endsGame;
    }

    /// The ladder's rungs, lowest first: its credit items, which are all worth something different.
    static List<double> rungsOf(const Board& board)
    {
        List<double> rungs;
        for (const Item& item : board.items) {
            if (isCredits(item) && item.worth > 0)
                rungs.push_back(item.worth);
        }
        std::ranges::sort(rungs);
        return rungs;
    }

    DataNode winOf(const Board& board, const Item& item) const
    {
        DataNode win = DataNode::object({{"id", item.id}, {"credits", std::llround(item.worth)}});
        if (!item.group.empty())
            win["group"] = item.group;
        if (item.endsGame)
            win["game_over"] = true;
        if (item.advances)
            win["end_round"] = true;
        if (item.addedPicks > 0)
            win["add_wins"] = item.addedPicks;
        if (item.multiplier != 0)
            win["multiplier"] = item.multiplier;
        if (!item.shift.empty())
            win["pools"].push(DataNode::object({{"key_name", board.pool}, {item.shift + "_shift", 1}}));
        return win;
    }

    DataNode payTable() const
    {
        DataNode table = DataNode::object({{"rounds", DataNode::array()}});
        for (int round = 0; round < boards.count(); ++round) {
            const Board& board = boards[round];
            if (kindOf(board.stage) != Kind::Rounds)
                continue;
            DataNode& entry = table["rounds"].push(DataNode::object({{"round_number", round + 1}}));
            for (const Item& item : board.items)
                entry["wins"].push(winOf(board, item));
            for (const auto& [group, credits] : board.groupCredits) {
                DataNode& entry =
                    table["groups"].push(DataNode::object({{"key_name", group}, {"credits", std::llround(credits)}}));
                if (board.hitsNeeded.at(group) > 0)
                    entry["hits_needed"] = board.hitsNeeded.at(group);
            }
            if (board.stage != Stage::MultiplierLadder && board.stage != Stage::LadderPool)
                continue;
            DataNode& pool = table["pools"].push(DataNode::object({{"key_name", board.pool}}));
            for (int column = 0; column < board.columns.count(); ++column) {
                for (const int value : board.columns[column])
                    pool["items"].push(
                        DataNode::object({{"horizontal_sort_index", column + 1}, {"multiplier", value}}));
            }
        }
        return table;
    }

    std::string roundTableKey(int round) const { return payTableKey() + "_r" + std::to_string(round + 1); }

    /// The pay table of each round that is read from an outcome of its own.
    void publishRoundTables()
    {
        for (int round = 0; round < boards.count(); ++round) {
            const Board& board = boards[round];
            const Kind kind = kindOf(board.stage);
            if (kind == Kind::Rounds || board.stage == Stage::RetreatOrEnd
                || (round > 0 && boards[round - 1].stage == Stage::RetreatOrEnd))
                continue;
            DataNode table = DataNode::object({{"key_name", roundTableKey(round)}});
            if (kind == Kind::Wheel) {
                DataNode& wins = table["rounds"].push(DataNode::object())["wins"];
                for (const Item& item : board.items) {
                    DataNode& win =
                        wins.push(DataNode::object({{"id", item.id}, {"credits", std::llround(item.worth)}}));
                    if (!item.endsGame)
                        win["continue"] = true;
                }
                publishPayTable("wheel", std::move(table));
                continue;
            }
            table["groups"] = DataNode::array();
            if (board.stage == Stage::CreditsOrAdvanceOrJackpotEnd) {
                table["jackpot_credits"] = std::llround(board.jackpot);
                table["groups"].push(DataNode::object({{"group_code", "JACKPOT"}}));
                table["groups"].push(DataNode::object({{"group_code", "SAVE"}}));
            } else if (board.stage == Stage::FindJackpot) {
                table["groups"].push(
                    DataNode::object({{"group_code", board.findGroup}, {"credits", std::llround(board.jackpot)}}));
                for (const Item& item : board.items)
                    table["cards"].push(cardOf(item));
            } else if (board.stage == Stage::PickNumPicks) {
                for (const Item& item : board.items) {
                    table["groups"].push(DataNode::object({{"group_code", item.group},
                        {"bonus_game", roundOutcomeName(round + 1) + "_" + std::to_string(item.choice)}}));
                }
            }
            publishPayTable("pickem", std::move(table));
        }
    }

    static DataNode cardOf(const Item& item)
    {
        DataNode card =
            DataNode::object({{"id", "card" + std::to_string(item.id)}, {"credits", std::llround(item.worth)}});
        if (!item.group.empty())
            card["group_code"] = item.group;
        return card;
    }

    /// One item as a pick'em outcome names it: by its card where the round has cards, else by what it holds.
    static DataNode pickOf(const Board& board, const Item& item)
    {
        if (board.stage == Stage::FindJackpot)
            return "card" + std::to_string(item.id);
        DataNode pick = DataNode::object();
        if (!item.group.empty())
            pick["group_code"] = item.group;
        else if (item.endsGame)
            pick["group_code"] = "BAD";
        if (item.worth > 0)
            pick["credits"] = std::llround(item.worth);
        if (item.multiplier != 0)
            pick["multiplier"] = item.multiplier;
        if (item.loses)
            pick["game_over"] = true;
        return pick;
    }

    // Each stage's picks, as the client plays them and adds them up.

    void playClassic(const Board& board, Play& play, RoundDeal& round) const
    {
        int advances = 0;
        for (int picks = board.picks; round.picked < std::min(picks, round.order.count());) {
            const Item& item = *round.order[round.picked++];
            play.game.win += item.worth;
            if (item.multipliesWin)
                play.game.win *= item.multiplier;
            // Game overs may be counted over the rounds, the last of them ending the game where it is found.
            if (item.endsGame && ++play.gameOvers >= gameOverLimit) {
                play.hasEnded = true;
                return;
            }
            if (item.finishes) {
                play.hasEnded = true;
                return;
            }
            picks += item.addedPicks;
            if (item.advances && ++advances == board.advancesToLeave)
                break;
        }
        // A round whose picks run out moves on as an advance would.
    }

    void playStage(const Board& board, int picks, Play& play, RoundDeal& round) const
    {
        const auto take = [&round]() -> const Item& { return *round.order[round.picked++]; };
        const int limit = std::min(picks, round.order.count());
        switch (board.stage) {
        case Stage::Classic:
            return playClassic(board, play, round);
        case Stage::SinglePickCreditsOrMultiplier: {
            // A multiplier doubles the payout so far, whatever its value.
            const Item& item = take();
            play.game.win += item.multiplier > 0 ? play.game.win : item.worth;
            return;
        }
        case Stage::SinglePickAdvance:
            take();
            return;
        case Stage::CreditsAndMultipliers:
            while (round.picked < limit) {
                const Item& item = take();
                play.multiplier += item.multiplier;
                play.game.win += item.worth * play.multiplier;
            }
            return;
        case Stage::CreditsOrFight:
            while (round.picked < limit) {
                const Item& item = take();
                if (item.group != "FIGHT") {
                    play.game.win += item.worth * play.multiplier;
                    continue;
                }
                // A won fight that takes the round's last pick ends the game too.
                play.hasEnded = item.loses || round.picked == limit;
                if (play.hasEnded)
                    return;
                play.multiplier += 1;
            }
            return;
        case Stage::CreditsOrAdvanceOrJackpotEnd:
            while (round.picked < limit) {
                const Item& item = take();
                if (item.group == "JACKPOT") {
                    play.game.win += board.jackpot;
                    play.hasEnded = true;
                    return;
                }
                play.game.win += item.worth;
                if (item.group == "SAVE") {
                    play.savedWorth = item.worth;
                    return;
                }
            }
            // Credits that take the last pick end the game.
            play.hasEnded = true;
            return;
        case Stage::RetreatOrEnd:
            round.picked = 1;
            round.retreats = play.savedWorth != 0;
            play.hasEnded = !round.retreats;
            return;
        case Stage::MultiplierLadder: {
            int rung = 0;
            int column = 0;
            while (round.picked < limit) {
                const Item& item = take();
                if (item.shift == "vertical")
                    ++rung;
                else if (item.shift == "horizontal")
                    ++column;
                if (item.shift.empty() && item.worth > 0) {
                    play.game.win += item.worth;
                    break;
                }
            }
            // The whole payout is multiplied by the lit cell when the leftovers have been shown.
            play.game.win *= board.columns[column][rung];
            play.hasEnded = true;
            return;
        }
        case Stage::MatchGroups: {
            std::map<std::string, int, std::less<>> hits;
            while (round.picked < limit) {
                const Item& item = take();
                if (item.multiplier > 0) {
                    // A multiplier of 1 stands for the whole running multiplier, a larger one for itself.
                    play.multiplier += item.multiplier;
                    play.game.win *= item.multiplier >= 2 ? item.multiplier : play.multiplier;
                } else if (board.groupCredits.contains(item.group)) {
                    if (++hits[item.group] >= board.hitsNeeded.at(item.group)) {
                        play.game.win += board.groupCredits.at(item.group);
                        play.game.win *= play.multiplier;
                    }
                } else {
                    play.game.win += item.worth;
                }
            }
            return;
        }
        case Stage::UniqueMultipliers:
        case Stage::UniqueMultipliersFromRound: {
            const int added = board.stage == Stage::UniqueMultipliers ? 0 : 1;
            while (round.picked < limit) {
                const Item& item = take();
                if (item.multiplier > 0)
                    play.game.win *= item.multiplier + added;
                else
                    play.game.win += item.worth;
            }
            return;
        }
        case Stage::LadderPool: {
            int rung = 0;
            int column = 0;
            while (round.picked < limit) {
                const Item& item = take();
                if (item.shift == "horizontal") {
                    ++column;
                } else if (item.shift == "vertical") {
                    ++rung;
                } else {
                    play.game.win += item.worth * board.columns[column][rung];
                    break;
                }
            }
            play.hasEnded = true;
            return;
        }
        case Stage::FindToAdvance: {
            int found = 0;
            while (round.picked < limit) {
                const Item& item = take();
                play.game.win += item.worth;
                if (!board.endGroup.empty() && item.group == board.endGroup) {
                    play.hasEnded = true;
                    return;
                }
                if (item.group == board.findGroup && ++found == board.toFind)
                    return;
            }
            return;
        }
        case Stage::PickNumPicks:
            play.chosenPicks = take().choice;
            return;
        case Stage::CreditsThenMultiplierThenTotal:
            play.multiplier = 1;
            while (round.picked < limit) {
                const Item& item = take();
                if (item.multiplier < 1) {
                    // A bad pick's credits are paid as they are.
                    play.game.win += item.worth;
                    play.hasEnded = true;
                    return;
                }
                play.game.win += item.worth * play.multiplier;
                play.multiplier += item.multiplier;
            }
            return;
        case Stage::FindJackpot: {
            int found = 0;
            while (round.picked < limit) {
                const Item& item = take();
                if (item.group != board.findGroup) {
                    play.game.win += item.worth;
                } else if (++found == board.toFind) {
                    play.game.win += board.jackpot;
                    return;
                }
            }
            return;
        }
        case Stage::CollectAll: {
            // Credits, the collect-all (worth the others together) or a blank; the round is the last.
            play.game.win += take().worth;
            play.hasEnded = true;
            return;
        }
        case Stage::JackpotLadder: {
            List<double> rungs = rungsOf(board);
            int won = 0;
            while (round.picked < limit) {
                const Item& item = take();
                if (item.multiplier > 0) {
                    for (int rung = won; rung < rungs.count(); ++rung)
                        rungs[rung] *= 2;
                } else if (isCredits(item) && item.worth > 0 && won < rungs.count()) {
                    play.game.win += rungs[won++];
                } else {
                    play.hasEnded = true;
                    return;
                }
            }
            return;
        }
        }
    }

    Deal deal(Dice& dice) const
    {
        Play play;
        for (int index = 0; index < boards.count() && !play.hasEnded; ++index) {
            const Board& board = boards[index];
            RoundDeal& round = play.game.rounds.emplace_back();
            round.outcomeName = roundOutcomeName(index);
            int picks = board.picks;
            if (play.chosenPicks > 0) {
                picks = play.chosenPicks;
                round.outcomeName += "_" + std::to_string(play.chosenPicks);
                play.chosenPicks = 0;
            }
            for (const Item& item : board.items)
                round.order.push_back(&item);
            dice.shuffle(round.order);
            playStage(board, picks, play, round);
        }
        return play.game;
    }

    void fill(Round& round, BonusResult& result) const override
    {
        const Deal game = deal(round.dice);
        result.outcome["rounds"] = DataNode::array();
        for (int index = 0; index < game.rounds.count(); ++index) {
            const RoundDeal& played = game.rounds[index];
            const Board& board = boards[index];
            const Kind kind = kindOf(board.stage);
            if (kind == Kind::Rounds) {
                DataNode& entry = result.outcome["rounds"].push(
                    DataNode::object({{"selected", DataNode::array()}, {"unselected", DataNode::array()}}));
                for (int i = 0; i < played.order.count(); ++i) {
                    entry[i < played.picked ? "selected" : "unselected"].push(
                        DataNode::object({{"win_id", played.order[i]->id}}));
                }
                continue;
            }
            if (board.stage == Stage::RetreatOrEnd) {
                addRetreatReveals(board, played, result.outcome, index + 1 == game.rounds.count());
                continue;
            }
            // A save leads on without showing its round's leftovers, and the round after the retreat goes on with
            // the save's outcome, so that its entries keep the game going.
            const bool endsOnSave = board.stage == Stage::CreditsOrAdvanceOrJackpotEnd && played.picked > 0
                && played.order[played.picked - 1]->group == "SAVE";
            const int shown = endsOnSave ? played.picked : played.order.count();
            if (index > 0 && boards[index - 1].stage == Stage::RetreatOrEnd) {
                DataNode& saved = result.outcome["outcomes"][result.outcome["outcomes"].size() - 1]["outcomes"][0];
                for (int i = 0; i < shown; ++i)
                    saved[i < played.picked ? "picks" : "reveals"].push(pickOf(board, *played.order[i]));
                continue;
            }
            DataNode own = DataNode::object({{"outcome_type", "bonus_game"}, {"bonus_game", played.outcomeName},
                {"bonus_game_pay_table", roundTableKey(index)}});
            if (kind == Kind::Wheel) {
                own["outcomes"].push(DataNode::object({{"outcome_type", "wheel"}, {"win_id", played.order[0]->id}}));
            } else {
                DataNode picks = DataNode::object(
                    {{"outcome_type", "pickem"}, {"picks", DataNode::array()}, {"reveals", DataNode::array()}});
                for (int i = 0; i < shown; ++i)
                    picks[i < played.picked ? "picks" : "reveals"].push(pickOf(board, *played.order[i]));
                own["outcomes"].push(std::move(picks));
            }
            result.outcome["outcomes"].push(std::move(own));
        }
        result.credits = std::llround(game.win);
    }

    /// A retreat round shows, behind the items that the player did not pick, the other ways it could have gone. They
    /// travel with the save that led into it.
    static void addRetreatReveals(const Board& board, const RoundDeal& played, DataNode& outcome, bool endsTheGame)
    {
        DataNode& picks = outcome["outcomes"][outcome["outcomes"].size() - 1]["outcomes"][0]["picks"];
        DataNode& save = picks[picks.size() - 1];
        save["reveals"] = DataNode::array();
        for (int i = 1; i < board.items.count(); ++i) {
            const bool looksLikeRetreat = (i % 2 == 1) != played.retreats;
            save["reveals"].push(DataNode::object({{"credits", looksLikeRetreat ? 1 : 0}}));
        }
        // The round's own pick reads no entry, and a round with no entries left is over before it is touched. Where no
        // round follows to hold entries, one stands for the pick, so that the player still chooses a way.
        if (endsTheGame)
            picks.push(DataNode::object());
    }

    List<Board> boards;
    int gameOverLimit = 1;
    double meanWin = 0;
};

} // namespace

REGISTER_GENERATOR(PickRounds, "pick_rounds");

} // namespace standin
