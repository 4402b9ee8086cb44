#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace standin {

namespace {

constexpr int usualItems = 15;
constexpr double usualPrizes[] = {2, 3, 4, 2, 5, 3, 6, 2, 4, 10};

/// One thing that lies under a button.
struct Item {
    /// Its entry in the pay table.
    DataNode card;
    /// What the record lays over the card, which pricing leaves as the record gives it.
    DataNode cardOverlay;
    /// Relative to the other items until the board is priced, and then in credits.
    double worth = 0;
    bool endsGame = false;
    int addedPicks = 0;
    /// Raises the running multiplier when the board multiplies its credits.
    int multiplier = 0;
    /// What the pick adds to the jackpot shown, relative until the board is priced; it is not paid.
    double raise = 0;
    /// Ends the picking and wins every credit left on the board, unless it is worth something itself.
    bool collectsAll = false;
    /// A jackpot that pays its worth once, when this many of its group have been found, and nothing before.
    int findAll = 0;
    /// The find of this many of its group ends the game.
    int endsAfter = 0;
    /// Puts every item picked so far back on the board with new contents, which are dealt in again.
    bool callsBack = false;
    /// The bonus that the find ending its group's collection leads to, played and paid as a wheel slice's is.
    const Bonus* leadsTo = nullptr;
    /// The picking goes on after the find that leads on, whose bonus is then played once the picks have run out.
    bool playsOn = false;
    /// Pays the board's jackpot as it stands, its start and every raise found before, and ends the game.
    bool paysJackpot = false;
    /// Opens a round of this many trays, of which the player picks one: the card's own credits and raise when it
    /// goes on, nothing when it ends. The trays left show the card's `reveals`.
    int trays = 0;
};

/// The order in which the items turn up, of which the first `picked` are the player's.
struct Deal {
    List<const Item*> order;
    int picked = 0;
    double win = 0;
    /// The bonus that the last pick leads to, if any.
    const Bonus* leadsTo = nullptr;
    /// For a board of modifiers, the one that each place of the order names.
    List<int> modifiers;
};

/// A named factor that a pick may carry, which pays its credits that many times over and once more.
struct Modifier {
    std::string name;
    int instantMultiplier = 0;
};

/// A board of hidden items, picked until one ends the game or the picks run out.
class Pickem : public Bonus {
public:
    explicit Pickem(const GeneratorSetup& setup)
        : Bonus(setup)
        , itemCount(recipe["items"].asInt(usualItems))
        , allowedPicks(recipe["picks"].asInt(itemCount))
        , multiplierStep(recipe["multiplier_step"].asInt())
        , multipliesCredits(recipe["multiply"].asString() == "credits")
        , maxCardsMultiplier(recipe["max_cards_multiplier"].asInt())
        , doublesOnOne(recipe["multiply"].asString() == "double")
        , ladderGroup(recipe["ladder"].asString())
        , naming(recipe["names"].asString())
        , paysFinalPick(recipe["pays"].asString() == "final")
        , runsMultiplier(recipe["multiply"].asString() == "running")
        , multipliesAtTheEnd(recipe["multiply"].asString() == "final")
        , endsAtTheTop(recipe["ends_at_top"].asBool(true))
        , sendsCards(recipe["sends"].asString() == "cards")
        , enderMayComeFirst(recipe["ender_first"].asBool(true))
        , endsOnlyAfterACoin(recipe["ends_after_a_coin"].asBool())
        , jackpotWorth(recipe["jackpot_worth"].asDouble())
    {
        for (const DataNode& factor : recipe["factors"].items())
            factors.push_back(factor.asInt());
        for (const auto& [modifierName, multiplier] : recipe["modifiers"].members())
            modifiers.push_back({modifierName, multiplier.asInt()});
        if (!modifiers.empty() && !sendsCards)
            throw Fault(name + " names modifiers on picks that it does not send as cards");
        addGroupItems();
        // A card that opens trays carries the trays left, so the cards go whole.
        sendsCards = sendsCards || std::ranges::any_of(items, [](const Item& item) { return item.trays > 0; });
        addPrizeItems();
        price();
        publish("pickem", payTable());
    }

    void expect(Expectation& expectation, double turns) const override
    {
        expectation.otherReturn += turns * meanWin / static_cast<double>(machine.baseWager());
        for (const auto& [bonus, chance] : leadChances)
            bonus->expect(expectation, turns * chance);
        // A bonus that multiplies the board's win adds that win over again as many times as it raises it.
        for (const auto& [bonus, win] : leadingWins) {
            expectation.otherReturn +=
                turns * win * (bonus->expectedMultiplier() - 1) / static_cast<double>(machine.baseWager());
        }
    }

    /// The richest item, which a wheel's slice may show as the jackpot that its board holds.
    int64_t topPrize() const override
    {
        double most = 0;
        for (const Item& item : items)
            most = std::max(most, item.worth);
        return std::llround(most);
    }

private:
    std::string usualTitle() const override { return "Pick Bonus"; }
    std::string usualDescription() const override
    {
        std::string text = allowedPicks < itemCount
            ? formatText("Pick {0} of {1} hidden prizes.", allowedPicks, itemCount)
            : formatText("Pick hidden prizes from a board of {0}.", itemCount);
        if (multiplierStep > 0)
            text += " Each pick raises the multiplier of the next.";
        return text;
    }

    void addGroupItems()
    {
        for (const DataNode& group : recipe["groups"].items()) {
            Item item{.card = DataNode::object({{"group_code", group["code"]}}),
                .worth = group["worth"].asDouble(),
                .endsGame = group["ends"].asBool(group["code"].asString() == "BAD"),
                .addedPicks = group["adds_picks"].asInt(),
                .multiplier = group["multiplier"].asInt(),
                .raise = group["raises"].asDouble(),
                .collectsAll = group["collects_all"].asBool(),
                .findAll = group["find_all"].asInt(),
                .endsAfter = group["ends_after"].asInt(),
                .callsBack = group["calls_back"].asBool(),
                .playsOn = group["plays_on"].asBool(),
                .paysJackpot = group["pays"].asString() == "jackpot",
                .trays = group["trays"].asInt()};
            if (item.collectsAll)
                item.card["collect_all"] = true;
            if (item.multiplier > 0)
                item.card["multiplier"] = item.multiplier;
            if (item.endsGame)
                item.card["game_over"] = true;
            if (item.addedPicks > 0)
                item.card["quantity"] = item.addedPicks;
            if (group.has("card")) {
                item.cardOverlay = group["card"];
                item.card.merge(item.cardOverlay);
            }
            if (group.has("leads_to")) {
                item.leadsTo = bonusOfLead(group["leads_to"]);
                item.endsAfter = std::max(item.endsAfter, 1);
            }
            // A group of `multipliers` has one item of each, such as the ending cards of a board that multiplies
            // its win by the one found.
            if (group.has("multipliers")) {
                for (const DataNode& multiplier : group["multipliers"].items()) {
                    item.multiplier = multiplier.asInt();
                    item.card["multiplier"] = item.multiplier;
                    items.push_back(item);
                }
                continue;
            }
            // A group of `worths` has one item of each, such as the rungs of a ladder.
            if (group.has("worths")) {
                for (const DataNode& worth : group["worths"].items()) {
                    item.worth = worth.asDouble();
                    items.push_back(item);
                }
                continue;
            }
            // The client deals a pick named "bonus" the group's card of the number of bonus picks made so far.
            const bool isNumbered = toUpper(group["code"].asString()) == "BONUS";
            for (int card = 1; card <= group["count"].asInt(1); ++card) {
                if (isNumbered)
                    item.card["card_number"] = card;
                items.push_back(item);
            }
        }
        if (items.count() > itemCount)
            throw Fault(name + " has more items in its groups than on its board");
    }

    void addPrizeItems()
    {
        List<double> prizes;
        for (const DataNode& prize : recipe["prizes"].items())
            prizes.push_back(prize.asDouble());
        if (prizes.empty())
            prizes.assign(std::begin(usualPrizes), std::end(usualPrizes));
        int next = 0;
        for (; items.count() < itemCount; ++next)
            items.push_back({.card = DataNode::object(), .worth = prizes[next % prizes.count()]});
        // What a call back deals onto the board in place of the items picked before it.
        if (std::ranges::any_of(items, &Item::callsBack)) {
            for (int i = 0; i < itemCount; ++i, ++next)
                spares.push_back({.card = DataNode::object(), .worth = prizes[next % prizes.count()]});
        }
    }

    void price()
    {
        const double unpriced = measureMeanWin();
        if (unpriced <= 0)
            throw Fault(name + " pays nothing");
        const double scale = averageWin() * static_cast<double>(machine.baseWager()) / unpriced;
        jackpotCredits = roundedPrize(jackpotWorth * scale);
        jackpotWorth = jackpotCredits;
        for (int i = 0; i < items.count(); ++i) {
            items[i].worth = roundedPrize(items[i].worth * scale);
            items[i].raise = roundedPrize(items[i].raise * scale);
            items[i].card["credits"] = std::llround(items[i].paysJackpot ? jackpotCredits : items[i].worth);
            items[i].card["id"] = cardName(items[i], i);
            if (items[i].raise > 0)
                items[i].card["jackpot_increase"] = std::llround(items[i].raise);
            // A jackpot card of no credits of its own, say, has the client pay the jackpot as the picks grew it.
            if (!items[i].cardOverlay.isNull())
                items[i].card.merge(items[i].cardOverlay);
        }
        for (int i = 0; i < spares.count(); ++i) {
            spares[i].worth = roundedPrize(spares[i].worth * scale);
            spares[i].card["credits"] = std::llround(spares[i].worth);
            spares[i].card["id"] = naming == "credits" ? cardName(spares[i], i) : "spare" + std::to_string(i + 1);
        }
        for (const Item& item : items) {
            if (item.findAll == 0)
                continue;
            for (const Item& other : items) {
                if (other.findAll == 0 && other.worth >= item.worth)
                    throw Fault(name + " has a find-all jackpot that is not worth more than every other item");
            }
        }
        if (!ladderGroup.empty()) {
            List<double> rungs;
            for (const Item& item : items) {
                if (item.card["group_code"].asString() == ladderGroup)
                    rungs.push_back(item.worth);
            }
            std::ranges::sort(rungs);
            if (rungs.empty() || std::ranges::adjacent_find(rungs) != rungs.end())
                throw Fault(name + " has a jackpot ladder whose rungs are not all different once priced");
        }
        meanWin = measureMeanWin();
        for (const Item& item : items) {
            if (!item.leadsTo || leadChances.contains(item.leadsTo))
                continue;
            leadChances[item.leadsTo] =
                meanWinOverTrials([this, &item](Dice& dice) { return deal(dice).leadsTo == item.leadsTo ? 1.0 : 0.0; });
            if (item.leadsTo->expectedMultiplier() != 1) {
                leadingWins[item.leadsTo] = meanWinOverTrials([this, &item](Dice& dice) {
                    const auto game = deal(dice);
                    return game.leadsTo == item.leadsTo ? game.win : 0.0;
                });
            }
        }
    }

    /// Cards go by number, unless the board's game reads what a pick is from its name: `credits` names a prize by
    /// its credits at the lowest bet, which the client reads as the pick's value, and every other card by its group.
    std::string cardName(const Item& item, int index) const
    {
        if (naming == "credits") {
            const std::string code = item.card["group_code"].asString();
            return code.empty() ? std::to_string(std::llround(item.worth)) : code;
        }
        return "card" + std::to_string(index + 1);
    }

    double measureMeanWin() const
    {
        return meanWinOverTrials([this](Dice& dice) { return deal(dice).win; });
    }

    DataNode payTable() const
    {
        DataNode table = DataNode::object({{"max_cards_picked", allowedPicks}, {"groups", DataNode::array()}});
        if (maxCardsMultiplier > 0)
            table["multiplier"] = maxCardsMultiplier;
        // The jackpot that the board shows from its start; its picks pay their own cards.
        if (jackpotCredits > 0)
            table["jackpot_credits"] = std::llround(jackpotCredits);
        for (const Item& item : items)
            table["cards"].push(item.card);
        for (const Item& spare : spares)
            table["cards"].push(spare.card);
        for (const DataNode& group : recipe["groups"].items()) {
            DataNode& entry = table["groups"].push(DataNode::object({{"group_code", group["code"]}}));
            if (group["jackpot"].asBool() || group["find_all"].asInt() > 0 || group["pays"].asString() == "jackpot")
                entry["win_jackpot"] = true;
            // The client finds the group by its credits, the most that the board can show, and counts its finds.
            if (const int needed = group["find_all"].asInt(); needed > 0) {
                entry["cards_required"] = needed;
                entry["credits"] = std::llround(findAllWorth(group["code"]));
            }
            // A collection shows its prize beside its row of finds.
            if (group["ends_after"].asInt() > 0)
                entry["credits"] = std::llround(groupWorth(group["code"]));
            // A progressive group's prize is shown before the picks, as what its find will pay at the bet.
            if (group["progressive"].asBool())
                entry["credits"] = std::llround(groupWorth(group["code"]));
            if (const Bonus* next = leadOf(group["code"]))
                entry["bonus_game"] = next->name;
            for (const Item& item : items) {
                if (item.card["group_code"] == group["code"])
                    entry["cards"].push(item.card);
            }
        }
        return table;
    }

    Deal deal(Dice& dice) const
    {
        Deal game;
        for (const Item& item : items)
            game.order.push_back(&item);
        dice.shuffle(game.order);
        climbInOrder(game.order);
        // A board whose first pick always pays, such as one whose multiplier is first shown after it, keeps its
        // enders off the first place, and the finds that lead on, so that a board never cheers before it has paid.
        const auto isPlain = [](const Item* item) { return !item->endsGame && !item->leadsTo; };
        if (!enderMayComeFirst && !isPlain(game.order.front())) {
            const auto plain = std::ranges::find_if(game.order, isPlain);
            if (plain != game.order.end())
                std::swap(game.order.front(), *plain);
        }

        if (endsOnlyAfterACoin) {
            const auto coin = std::ranges::find_if(
                game.order, [](const Item* item) { return item->worth > 0 && !item->endsGame && !item->leadsTo; });
            const auto ender = std::ranges::find_if(game.order, [](const Item* item) { return item->endsGame; });
            if (coin != game.order.end() && ender < coin)
                std::iter_swap(ender, coin);
        }

        // Each place of the order names a modifier, drawn before the picks so that reveals name one too.
        if (!modifiers.empty()) {
            for (int i = 0; i < game.order.count(); ++i)
                game.modifiers.push_back(dice.below(modifiers.count()));
        }
        int multiplier = 1;
        int goodPicks = 0;
        double jackpot = jackpotWorth;
        std::map<std::string, int, std::less<>> found;
        for (int picks = allowedPicks, board = itemCount; game.picked < std::min(picks, board);) {
            const Item& item = *game.order[game.picked++];
            if (item.paysJackpot) {
                game.win += jackpot;
                break;
            }
            // What a pick adds to the jackpot counts for a jackpot found after it.
            jackpot += item.raise;
            if (item.callsBack) {
                callBack(game, dice);
                board += game.picked;
                picks += game.picked;
                continue;
            }
            if (item.findAll > 0) {
                if (++found[item.card["group_code"].asString()] == item.findAll)
                    game.win += item.worth;
                continue;
            }
            if (item.endsAfter > 0) {
                // A collection pays as it ends: the whole board's credits, or the ending find's alone.
                const bool ends = ++found[item.card["group_code"].asString()] == item.endsAfter;
                if (!paysFinalPick)
                    game.win += item.worth;
                if (ends) {
                    if (paysFinalPick)
                        game.win = item.worth;
                    game.leadsTo = item.leadsTo;
                    if (!item.playsOn)
                        break;
                }
                continue;
            }
            if (item.endsGame) {
                // The ending card pays its own credits unmultiplied, then may multiply the whole win.
                game.win += item.worth;
                if (multipliesAtTheEnd && item.multiplier > 0)
                    game.win *= item.multiplier;
                break;
            }
            if (item.collectsAll) {
                double leftovers = 0;
                for (int i = game.picked; i < game.order.count(); ++i)
                    leftovers += game.order[i]->endsGame ? 0 : game.order[i]->worth;
                game.win += item.worth > 0 ? item.worth : leftovers;
                break;
            }
            if (!modifiers.empty()) {
                // A pick that carries a modifier pays its credits times the modifier's multiplier and once more.
                game.win += item.worth * (modifiers[game.modifiers[game.picked - 1]].instantMultiplier + 1);
            } else if (!factors.empty()) {
                // A ladder of factors: each good pick is paid at the next rung, and the top rung ends the climb.
                game.win += item.worth * factors[std::min(goodPicks++, factors.count() - 1)];
                if (goodPicks == factors.count() && endsAtTheTop)
                    break;
            } else if (runsMultiplier) {
                // A multiplier card raises the running multiplier first, so that its own credits are paid at it too.
                multiplier += item.multiplier;
                game.win += item.worth * multiplier;
            } else if (doublesOnOne && item.multiplier == 1) {
                game.win *= 2;
            } else if (multipliesCredits) {
                // As the client adds it up: a multiplier pick raises the running multiplier before the pick's own
                // credits are paid at it. The pick one short of the card limit adds the outcome's multiplier too,
                // and the pick at the limit raises nothing.
                if (item.multiplier > 0 && game.picked != allowedPicks)
                    multiplier += item.multiplier + (game.picked + 1 == allowedPicks ? maxCardsMultiplier : 0);
                game.win += item.worth * multiplier;
            } else {
                game.win += item.worth * multiplier;
                multiplier += multiplierStep;
            }
            picks += item.addedPicks;
        }
        return game;
    }

    /// The items picked so far come back with new contents, and the board is dealt again among those left.
    void callBack(Deal& game, Dice& dice) const
    {
        List<const Item*> left(game.order.begin() + game.picked, game.order.end());
        List<const Item*> fresh;
        for (const Item& spare : spares)
            fresh.push_back(&spare);
        dice.shuffle(fresh);
        for (int i = 0; i < game.picked && i < fresh.count(); ++i)
            left.push_back(fresh[i]);
        dice.shuffle(left);
        game.order.resize(game.picked);
        game.order.append(left);
    }

    /// The card of a picked item that opens trays, with what the trays not picked hold: the one that ends shows the
    /// tray that would have gone on, and the one that goes on shows trays that end.
    DataNode withTrays(const Item& item) const
    {
        DataNode card = item.card;
        const auto goesOn =
            std::ranges::find_if(items, [](const Item& other) { return other.trays > 0 && !other.endsGame; });
        for (int tray = 1; tray < item.trays; ++tray) {
            DataNode& other = card["reveals"].push(DataNode::object({{"group_code", item.card["group_code"]}}));
            if (!item.endsGame || goesOn == items.end()) {
                other["credits"] = 0;
                other["game_over"] = true;
                continue;
            }
            other["credits"] = std::llround(goesOn->worth);
            if (goesOn->raise > 0)
                other["jackpot_increase"] = std::llround(goesOn->raise);
        }
        return card;
    }

    /// The bonus of a `leads_to`: a recipe of its own, or the name of one that another board of the machine already
    /// leads to, so that boards of several sizes can share one bonus.
    const Bonus* bonusOfLead(const DataNode& leadsTo)
    {
        if (!leadsTo.isString())
            return &machine.add<Bonus>({machine, leadsTo, this});
        const Bonus* named = machine.bonusNamed(leadsTo.asString());
        if (!named)
            throw Fault(name + " leads to " + leadsTo.asString() + ", which no recipe before it makes");
        return named;
    }

    const Bonus* leadOf(const DataNode& code) const
    {
        for (const Item& item : items) {
            if (item.leadsTo && item.card["group_code"] == code)
                return item.leadsTo;
        }
        return nullptr;
    }

    /// A forced bonus that the board leads to, which the deal must then reach.
    const Bonus* forcedLead(const Round& round) const
    {
        for (const auto& [bonus, chance] : leadChances) {
            if (round.isForced(*bonus))
                return bonus;
        }
        return nullptr;
    }

    double groupWorth(const DataNode& code) const
    {
        for (const Item& item : items) {
            if (item.card["group_code"] == code)
                return item.worth;
        }
        return 0;
    }

    double findAllWorth(const DataNode& code) const
    {
        for (const Item& item : items) {
            if (item.findAll > 0 && item.card["group_code"] == code)
                return item.worth;
        }
        return 0;
    }

    /// On a ladder each of the group's items wins the next rung up, so they turn up lowest first wherever they lie.
    void climbInOrder(List<const Item*>& order) const
    {
        if (ladderGroup.empty())
            return;
        const auto onLadder = [this](const Item* item) { return item->card["group_code"].asString() == ladderGroup; };
        List<const Item*> rungs;
        for (const Item* item : order) {
            if (onLadder(item))
                rungs.push_back(item);
        }
        std::ranges::stable_sort(rungs, {}, &Item::worth);
        int next = 0;
        for (const Item*& item : order) {
            if (onLadder(item))
                item = rungs[next++];
        }
    }

    void fill(Round& round, BonusResult& result) const override
    {
        Deal game = deal(round.dice);
        // Forcing the bonus that the board leads to deals again until the picks reach it.
        if (const Bonus* forced = forcedLead(round)) {
            for (int deals = 1; game.leadsTo != forced; ++deals) {
                if (deals == mostDealsForALead)
                    throw Fault(name + " never led to " + forced->name + ", which was forced");
                game = deal(round.dice);
            }
        }
        DataNode outcome = DataNode::object(
            {{"outcome_type", "pickem"}, {"picks", DataNode::array()}, {"reveals", DataNode::array()}});
        // A board whose cards share a name, such as a good and a bad ingredient, sends each card whole.
        for (int i = 0; i < game.order.count(); ++i) {
            const Item& item = *game.order[i];
            const bool isPick = i < game.picked;
            DataNode& sent = outcome[isPick ? "picks" : "reveals"].push(!sendsCards ? item.card["id"]
                    : isPick && item.trays > 0                                      ? withTrays(item)
                                                                                    : item.card);
            if (!game.modifiers.empty() && !item.endsGame)
                sent["modifier"] = modifiers[game.modifiers[i]].name;
        }
        for (const Modifier& modifier : modifiers)
            outcome["modifiers"][modifier.name] =
                DataNode::object({{"instant_multiplier", modifier.instantMultiplier}});
        result.credits = std::llround(game.win);
        // The bonus led to lies within the board's outcome, where the client looks it up by the group's name for it.
        if (game.leadsTo) {
            BonusResult nested = game.leadsTo->play(round);
            result.credits = result.credits * nested.multiplier + nested.credits;
            outcome["outcomes"].push(std::move(nested.outcome));
        }
        result.outcome["outcomes"].push(std::move(outcome));
    }

    static constexpr int mostDealsForALead = 10000;

    const int itemCount;
    const int allowedPicks;
    const int multiplierStep;
    const bool multipliesCredits;
    const int maxCardsMultiplier;
    /// A pick of multiplier 1 doubles the payout so far.
    const bool doublesOnOne;
    /// The group whose items are the rungs of a jackpot ladder, if any.
    const std::string ladderGroup;
    /// How the cards are named on the wire.
    const std::string naming;
    /// The find that ends a collection pays its own credits alone.
    const bool paysFinalPick;
    /// Each card's `multiplier` adds to a running multiplier from 1, at which every credit card is paid.
    const bool runsMultiplier;
    /// The ending card's `multiplier` multiplies the whole win, its own credits included.
    const bool multipliesAtTheEnd;
    /// The factor of each good pick in turn, for a board that climbs a ladder; the last one ends the picking unless
    /// the board goes on to its ender, which a board with no more good items than factors then always deals.
    List<int> factors;
    const bool endsAtTheTop;
    /// The factors that a board's picks may carry, each named in the outcome's table of modifiers; the picks and
    /// reveals must then be sent as cards.
    List<Modifier> modifiers;
    /// The picks and reveals are the cards themselves rather than their names.
    bool sendsCards;
    const bool enderMayComeFirst;
    /// A board whose multipliers pay only through the coins after them keeps its ender behind its first coin, so that
    /// it never ends on multipliers alone, having paid nothing.
    const bool endsOnlyAfterACoin;
    /// The jackpot that the board starts with, relative until the board is priced and then in credits.
    double jackpotWorth;
    double jackpotCredits = 0;
    List<Item> items;
    List<Item> spares;
    double meanWin = 0;
    /// How often a game leads to each bonus that a group leads to.
    std::map<const Bonus*, double> leadChances;
    /// The mean win of the board in credits, counted only in the games that lead to a bonus that multiplies it.
    std::map<const Bonus*, double> leadingWins;
};

} // namespace

REGISTER_GENERATOR(Pickem, "pickem");

} // namespace standin
