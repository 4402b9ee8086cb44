#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace standin {

namespace {

/// A prize wheel, whose slices pay credits or lead to other bonuses. With several pointers, some are lit by chance,
/// and each of those wins the slice under it. A wheel whose slices may give more turns (`continue`, `extra_rounds`)
/// starts with one turn and is spun while it has turns left, up to its `spins`. A wheel of `rounds` has slices of
/// its own in each round, one spin a round; with `"pays": "last"` only the last spin's slice is paid, the earlier
/// ones only leading on to it. A `collect_all` slice is worth the rest of its round, and with `"multiplies": "own_win"`
/// a multiplier slice multiplies the wheel's own win so far; with `"multiplies": "running"` it adds to a multiplier
/// from 1 at which every later credit slice is paid. A wheel of `parameters` is two wheels side by side, one a round:
/// the first `pointers` bits of the parameter light the first wheel's pins and the next as many the second's, each
/// wheel stops on its own, and the ids of the slices run on from one wheel to the next, so that no two share one. Its
/// lit pins never win two slices that lead to bonuses.
/// A wheel of `tables` has several wheels of its own, each with a pay table named after it: every spin draws one and
/// stops on one of its slices, and goes out one level deeper, named by that table, so that a game can show the spin
/// in the round that the name chooses. Such a wheel, or one with `turns`, starts with that many turns.
/// A `progressive_pool` slice wins that pool of the machine's game data, which it adds when the machine has none of
/// that name, worth the slice's bets; nothing feeds such a pool, so it pays its reset value at the bet, as the client
/// counts it.
class Wheel : public Bonus {
public:
    explicit Wheel(const GeneratorSetup& setup)
        : Bonus(setup)
        , spins(recipe.has("rounds") ? recipe["rounds"].size() : recipe["spins"].asInt(1))
        , pointers(recipe["pointers"].asInt(1))
        , paysLast(recipe["pays"].asString() == "last")
        , multipliesOwnWin(recipe["multiplies"].asString() == "own_win")
        , multipliesRunning(recipe["multiplies"].asString() == "running")
        , isDouble(recipe.has("parameters"))
    {
        for (const DataNode& table : recipe["tables"].items())
            tables.push_back(readTable(table));
        for (const DataNode& parameter : recipe["parameters"].items())
            parameters.push_back(parameter.asInt());
        for (const DataNode& round : recipe["rounds"].items())
            roundSlices.push_back(readSlices(round));
        slices = tables.empty() ? readSlices(recipe["slices"]) : tables.front().slices;
        if (!roundSlices.empty())
            slices = roundSlices.front();
        while (roundSlices.count() < spins)
            roundSlices.push_back(slices);
        for (const List<Slice>& round : roundSlices) {
            if (round.count() != slices.count() && (pointers > 1 || round.count() <= pointers))
                throw Fault(name + " has rounds of different numbers of slices");
        }
        if (pointers < 1 || slices.count() <= pointers || spins < 1)
            throw Fault(name + " needs a spin, a pointer, and more \"slices\" than pointers");
        if (pointers > 1 && spins > 1 && !isDouble)
            throw Fault(name + " cannot have both several pointers and several spins");
        if (isDouble && (spins != 2 || parameters.empty()))
            throw Fault(name + " needs two \"rounds\", one for each wheel, beside its \"parameters\"");
        for (const List<Slice>& round : roundSlices) {
            for (const Slice& slice : round)
                givesTurns = givesTurns || slice.canContinue || slice.extraRounds > 0;
        }
        for (const Table& table : tables) {
            tableWeights.push_back(table.weight);
            for (const Slice& slice : table.slices)
                givesTurns = givesTurns || slice.canContinue || slice.extraRounds > 0;
        }
        startingTurns = recipe["turns"].asInt(givesTurns ? 1 : spins);
        if (!tables.empty() && (pointers > 1 || isDouble || paysLast || recipe.has("rounds")))
            throw Fault(name + " cannot have \"tables\" beside several pointers, \"rounds\" or \"pays\"");

        // A stop is as rare as the rarest slice that it brings under a pointer.
        for (int stop = 0; stop < slices.count(); ++stop) {
            stopWeights.push_back(slices[stop].weight);
            for (int pointer = 1; pointer < pointers; ++pointer)
                stopWeights.back() = std::min(stopWeights.back(), slices[sliceUnder(pointer, stop)].weight);
        }
        for (const List<Slice>& round : roundSlices) {
            List<double>& weights = roundWeights.emplace_back();
            for (int stop = 0; stop < round.count(); ++stop) {
                weights.push_back(round[stop].weight);
                // A wheel of its own is as rare at a stop as the rarest slice that the stop brings under a pin.
                for (int pointer = 1; isDouble && pointer < pointers; ++pointer)
                    weights.back() = std::min(weights.back(), round[sliceUnder(pointer, stop)].weight);
            }
        }
        publish("wheel", payTable());
        for (const Table& table : tables) {
            DataNode own = DataNode::object({{"key_name", tableKey(table)}, {"rounds", DataNode::array()}});
            own["rounds"].push(roundTable(table.slices, 0));
            publishPayTable("wheel", std::move(own));
        }
        if (isPricedByPlay())
            playedMean = meanWinOverTrials([this](Dice& dice) { return static_cast<double>(playedWin(dice)); });
        if (multipliesLeadingWin())
            leadMultiplier = meanWinOverTrials([this](Dice& dice) { return playedMultiplier(dice); });
    }

    double expectedMultiplier() const override { return leadMultiplier; }

    void expect(Expectation& expectation, double turns) const override
    {
        if (isPricedByPlay()) {
            expectation.otherReturn += turns * inBets(std::llround(playedMean));
            return;
        }
        double totalWeight = 0;
        for (const double weight : stopWeights)
            totalWeight += weight;
        const double chanceOfBeingLit = (allPointers() + 1) / 2.0 / allPointers();

        if (isDouble) {
            for (const int parameter : parameters) {
                for (int wheel = 0; wheel < 2; ++wheel) {
                    const List<double>& weights = roundWeights[wheel];
                    double weight = 0;
                    for (const double each : weights)
                        weight += each;
                    for (int stop = 0; stop < weights.count(); ++stop) {
                        for (const int pin : litPinsOf(parameter, wheel)) {
                            const Slice& slice = roundSlices[wheel][sliceUnder(pin, stop)];
                            const double wins = turns / parameters.count() * weights[stop] / weight;
                            expectation.otherReturn += wins * inBets(slice.credits);
                            if (slice.bonus)
                                slice.bonus->expect(expectation, wins);
                        }
                    }
                }
            }
            return;
        }
        if (paysLast) {
            expectLastSpin(expectation, turns);
            return;
        }
        const double spinsPlayed = expectedSpins(totalWeight);
        for (int stop = 0; stop < slices.count(); ++stop) {
            const double wins = turns * spinsPlayed * chanceOfBeingLit * stopWeights[stop] / totalWeight;
            for (int pointer = 0; pointer < pointers; ++pointer) {
                const Slice& slice = slices[sliceUnder(pointer, stop)];
                expectation.otherReturn += wins * inBets(slice.credits);
                if (slice.bonus)
                    slice.bonus->expect(expectation, wins);
            }
        }
    }

private:
    std::string usualTitle() const override { return "Prize Wheel"; }
    std::string usualDescription() const override
    {
        double most = 0;
        List<std::string> leads;
        for (const Slice& slice : slices) {
            most = std::max(most, inBets(slice.credits));
            if (slice.bonus && !leads.contains(slice.bonus->title()))
                leads.push_back(slice.bonus->title());
        }
        std::string text;
        if (pointers > 1)
            text =
                formatText("Spin the wheel: every lit pointer wins the prize under it, up to {0} times the bet.", most);
        else if (spins > 1)
            text =
                formatText("Spin the wheel {0} times and keep every prize, up to {1} times the bet each.", spins, most);
        else
            text = formatText("Spin the wheel for a prize of up to {0} times the bet.", most);
        if (!leads.empty())
            text += " Some slices lead to " + join(leads, " or ") + ".";
        return text;
    }

    struct Slice {
        int64_t credits = 0;
        const Bonus* bonus = nullptr;
        double weight = 0;
        /// A progressive amount that the client shows for the slice, in credits, or a word that marks the slice.
        std::optional<std::string> extraData;
        bool canContinue = false;
        int extraRounds = 0;
        /// Multiplies the win of the bonus that led to the wheel, or the wheel's own; a slice that pays credits
        /// multiplies nothing.
        int multiplier = 0;
        /// Worth the sum of its round's other slices.
        bool collectsAll = false;
        /// The progressive pool that the slice wins, whose reset value it pays.
        std::string progressivePool;

        int turnsGiven() const { return (canContinue ? 1 : 0) + extraRounds; }
    };

    /// One of the wheels that a spin of a wheel of `tables` may draw.
    struct Table {
        std::string name;
        List<Slice> slices;
        List<double> weights;
        double weight = 1;
    };

    Table readTable(const DataNode& data)
    {
        Table table{.name = data["name"].asString(), .slices = readSlices(data["slices"])};
        table.weight = data["weight"].asDouble(1);
        for (const Slice& slice : table.slices) {
            if (slice.bonus)
                throw Fault(name + "'s tables cannot lead to other bonuses");
            table.weights.push_back(slice.weight);
        }
        if (table.name.empty() || table.slices.count() < 2)
            throw Fault(name + " has a table without a \"name\" or with fewer than two \"slices\"");
        return table;
    }

    /// The name that a table's pay table goes by, which holds the table's own name for the game to find.
    std::string tableKey(const Table& table) const { return payTableKey() + "_" + table.name; }

    /// Where a sum of slices cannot tell what the wheel pays, its price is that of many plays: a multiplier of its own
    /// win is worth what was won before it, and each round of a wheel of rounds pays from slices of its own.
    bool isPricedByPlay() const
    {
        const bool hasOwnRounds = recipe.has("rounds") && !paysLast && !isDouble;
        return multipliesRunning || multipliesOwnWin || hasOwnRounds || !tables.empty() || recipe.has("turns");
    }

    /// Only the last spin pays: the one after which no turn is left, which a wheel whose slices give turns may reach
    /// in any round, or else the last round's. Each pays from its own round's slices, as `fill` plays them.
    void expectLastSpin(Expectation& expectation, double turns) const
    {
        List<double> turnsLeft(spins + 1, 0.0);
        turnsLeft[std::min(startingTurns, spins)] = 1;
        for (int spin = 1; spin <= spins; ++spin) {
            const List<Slice>& round = roundSlices[spin - 1];
            const List<double>& weights = recipe.has("rounds") ? roundWeights[spin - 1] : stopWeights;
            double weight = 0;
            for (const double each : weights)
                weight += each;
            List<double> next(spins + 1, 0.0);
            for (int left = 1; left <= spins; ++left) {
                for (int stop = 0; stop < weights.count() && turnsLeft[left] > 0; ++stop) {
                    const double chance = turnsLeft[left] * weights[stop] / weight;
                    const Slice& slice = round[sliceUnder(0, stop)];
                    const int after = std::min(spins, left - 1 + slice.turnsGiven());
                    if (after > 0 && spin < spins) {
                        next[after] += chance;
                        continue;
                    }
                    expectation.otherReturn += turns * chance * inBets(slice.credits);
                    if (slice.bonus)
                        slice.bonus->expect(expectation, turns * chance);
                }
            }
            turnsLeft = next;
        }
    }

    /// How many of its spins the wheel is expected to play.
    double expectedSpins(double totalWeight) const
    {
        if (!givesTurns)
            return spins;
        // The chance of each count of turns left, spin by spin.
        List<double> turnsLeft(spins + 1, 0.0);
        turnsLeft[1] = 1;
        double played = 0;
        for (int spin = 0; spin < spins; ++spin) {
            List<double> next(spins + 1, 0.0);
            for (int left = 1; left <= spins; ++left) {
                played += turnsLeft[left];
                for (int stop = 0; stop < slices.count(); ++stop) {
                    const int after = std::min(spins, left - 1 + slices[stop].turnsGiven());
                    next[after] += turnsLeft[left] * stopWeights[stop] / totalWeight;
                }
            }
            next[0] = 0;
            turnsLeft = next;
        }
        return played;
    }

    /// The weights of a spin's slices, without those that give more turns than the spins after it can play: the game
    /// counts the turns down to the last spin, and a turn that is never played would be left standing on its counter.
    /// Only a wheel priced by play leaves them out, since its price comes from the same draws; `turns` counts this one.
    List<double> playable(const List<Slice>& round, const List<double>& weights, int spin, int turns) const
    {
        const int room = (spins - spin) - (turns - 1);
        if (!isPricedByPlay() || !givesTurns || round.count() != weights.count())
            return weights;
        List<double> kept = weights;
        bool any = false;
        for (int i = 0; i < round.count(); ++i) {
            if (round[i].turnsGiven() > room)
                kept[i] = 0;
            any = any || kept[i] > 0;
        }
        return any ? kept : weights;
    }

    static int idOf(int slice) { return slice + 1; }
    /// Unique across both wheels of a double wheel.
    int idOf(int wheel, int slice) const { return (isDouble ? wheel * slices.count() : 0) + slice + 1; }
    /// The pins of one wheel of a double wheel that the parameter lights, each counted on its own wheel.
    List<int> litPinsOf(int parameter, int wheel) const
    {
        List<int> lit;
        for (int pin = 0; pin < pointers; ++pin) {
            if (parameter & (1 << (wheel * pointers + pin)))
                lit.push_back(pin);
        }
        return lit;
    }
    int allPointers() const { return (1 << pointers) - 1; }
    int sliceUnder(int pointer, int stop) const { return (stop + pointer) % slices.count(); }
    double inBets(int64_t credits) const
    {
        return static_cast<double>(credits) / static_cast<double>(machine.baseWager());
    }

    Slice readSlice(const DataNode& data)
    {
        const double bets = (data.isNumber() ? data : data["bets"]).asDouble();
        Slice slice{.credits = data["credits"].asLong(std::llround(bets * static_cast<double>(machine.baseWager())))};
        if (data.has("bonus"))
            slice.bonus = &machine.add<Bonus>({machine, data["bonus"], this});
        // A number of bets, or the most that the slice's bonus pays.
        if (data["extra_data"].asString() == "top_prize")
            slice.extraData = std::to_string(slice.bonus ? slice.bonus->topPrize() : 0);
        else if (data["extra_data"].isString())
            slice.extraData = data["extra_data"].asString();
        else if (data.has("extra_data"))
            slice.extraData =
                std::to_string(std::llround(data["extra_data"].asDouble() * static_cast<double>(machine.baseWager())));
        slice.canContinue = data["continue"].asBool();
        slice.extraRounds = data["extra_rounds"].asInt(0);
        slice.multiplier = data.isNumber() ? 0 : data["multiplier"].asInt();
        slice.collectsAll = !data.isNumber() && data["collect_all"].asBool();
        if (!data.isNumber() && data.has("progressive_pool")) {
            slice.progressivePool = data["progressive_pool"].asString();
            slice.credits = poolResetValue(slice.progressivePool, slice.credits);
        }
        const double worth = inBets(slice.credits) + (slice.bonus ? slice.bonus->averageWin() : 0);
        slice.weight = data["weight"].asDouble(1 / std::max(worth, 1.0));
        return slice;
    }

    /// The reset value of the machine's pool of that name, which is added, worth `credits`, if there is none yet.
    int64_t poolResetValue(const std::string& key, int64_t credits)
    {
        DataNode& pools = machine.gameData["progressive_pools"];
        for (const DataNode& pool : pools.items()) {
            if (pool["key_name"].asString() == key)
                return pool["reset_value"].asLong();
        }
        if (credits <= 0)
            throw Fault(name + " has a slice of the pool " + key + " that is worth nothing");
        pools.push(DataNode::object(
            {{"key_name", key}, {"reset_value", credits}, {"is_personal", false}, {"contribute_percent", 0}}));
        return credits;
    }

    List<Slice> readSlices(const DataNode& data)
    {
        List<Slice> read;
        for (const DataNode& slice : data.items())
            read.push_back(readSlice(slice));
        int64_t others = 0;
        for (const Slice& slice : read)
            others += slice.collectsAll ? 0 : slice.credits;
        for (int i = 0; i < read.count(); ++i) {
            if (!read[i].collectsAll)
                continue;
            read[i].credits = others;
            if (!data[i].has("weight"))
                read[i].weight = 1 / std::max(inBets(others), 1.0);
        }
        return read;
    }

    DataNode payTable() const
    {
        DataNode table = DataNode::object({{"rounds", DataNode::array()}});
        for (int round = 0; round < roundSlices.count(); ++round)
            table["rounds"].push(roundTable(roundSlices[round], round));
        return table;
    }

    DataNode roundTable(const List<Slice>& slices, int wheel) const
    {
        List<int64_t> credits;
        for (const Slice& slice : slices)
            credits.push_back(slice.credits);
        DataNode round = wheelRound(credits, idOf(wheel, 0));
        for (int i = 0; i < slices.count(); ++i) {
            DataNode& win = round["wins"][i];
            if (slices[i].bonus)
                win["bonus_game"] = slices[i].bonus->name;
            if (slices[i].extraData)
                win["extra_data"] = *slices[i].extraData;
            if (slices[i].canContinue)
                win["continue"] = true;
            if (slices[i].extraRounds > 0)
                win["extra_rounds"] = slices[i].extraRounds;
            if (slices[i].multiplier > 0)
                win["multiplier"] = slices[i].multiplier;
            if (!slices[i].progressivePool.empty())
                win["progressive_pool"] = slices[i].progressivePool;
        }
        return round;
    }

    /// The slice that leads to a forced bonus, or -1.
    int forcedSlice(const Round& round, const List<Slice>& slices) const
    {
        for (int i = 0; i < slices.count(); ++i) {
            if (slices[i].bonus && round.isForced(*slices[i].bonus))
                return i;
        }
        return -1;
    }

    /// Whether a slice multiplies the win of the bonus that led to the wheel.
    bool multipliesLeadingWin() const
    {
        if (multipliesOwnWin || multipliesRunning)
            return false;
        const auto multiplies = [](const Slice& slice) { return slice.multiplier > 0 && slice.credits == 0; };
        for (const List<Slice>& round : roundSlices) {
            if (std::ranges::any_of(round, multiplies))
                return true;
        }
        return std::ranges::any_of(
            tables, [&](const Table& table) { return std::ranges::any_of(table.slices, multiplies); });
    }

    /// What one play multiplies the leading win by, spun as `playedWin` spins it.
    double playedMultiplier(Dice& dice) const
    {
        double multiplier = 1;
        int turns = startingTurns;
        for (int spin = 1; spin <= spins && turns > 0; ++spin, --turns) {
            const Table* table = tables.empty() ? nullptr : &tables[dice.weighted(tableWeights)];
            const List<Slice>& round = table ? table->slices : roundSlices[spin - 1];
            const Slice& slice =
                round[dice.weighted(playable(round, table ? table->weights : roundWeights[spin - 1], spin, turns))];
            if (slice.multiplier > 0 && slice.credits == 0)
                multiplier *= slice.multiplier;
            turns += slice.turnsGiven();
        }
        return multiplier;
    }

    /// What one play of the wheel pays, by the same rules as `fill`, for its price.
    int64_t playedWin(Dice& dice) const
    {
        int64_t running = 1;
        int64_t win = 0;
        int turns = startingTurns;
        for (int spin = 1; spin <= spins && turns > 0; ++spin, --turns) {
            const Table* table = tables.empty() ? nullptr : &tables[dice.weighted(tableWeights)];
            const List<Slice>& round = table ? table->slices : roundSlices[spin - 1];
            const Slice& slice =
                round[dice.weighted(playable(round, table ? table->weights : roundWeights[spin - 1], spin, turns))];
            if (slice.multiplier > 0 && slice.credits == 0 && multipliesRunning)
                running += slice.multiplier;
            else if (slice.multiplier > 0 && slice.credits == 0 && multipliesOwnWin)
                win *= slice.multiplier + 1;
            else
                win += slice.credits * running;
            turns += slice.turnsGiven();
        }
        return win;
    }

    void fill(Round& round, BonusResult& result) const override
    {
        if (isDouble) {
            fillDouble(round, result);
            return;
        }
        int64_t running = 1;
        int turns = startingTurns;
        for (int spin = 1; spin <= spins && turns > 0; ++spin, --turns) {
            if (!tables.empty()) {
                turns += spinATable(round, result, running, spin, turns);
                continue;
            }
            const List<Slice>& slices = roundSlices[spin - 1];
            const int forced = forcedSlice(round, slices);
            const List<double>& weights = recipe.has("rounds") ? roundWeights[spin - 1] : stopWeights;
            const int stop = forced >= 0 ? forced : round.dice.weighted(playable(slices, weights, spin, turns));
            const int lit = forced >= 0 ? 1 : round.dice.between(1, allPointers());
            result.outcome["round_" + std::to_string(spin) + "_stop_id"] = idOf(stop);
            result.outcome["parameter"] = lit;
            // The spins before the last one only lead on.
            if (paysLast)
                result.credits = 0;
            for (int pointer = 0; pointer < pointers; ++pointer) {
                if (lit & (1 << pointer))
                    award(sliceUnder(pointer, stop), slices, round, result, running);
            }
            if (givesTurns)
                turns += slices[stop].turnsGiven();
        }
    }

    /// One spin of a wheel of tables, which goes out one level deeper under the drawn table's own pay table; the
    /// turns that its slice gives.
    int spinATable(Round& round, BonusResult& result, int64_t& running, int spin, int turns) const
    {
        const Table& table = tables[round.dice.weighted(tableWeights)];
        const int stop = round.dice.weighted(playable(table.slices, table.weights, spin, turns));
        BonusResult spun{DataNode::object({{"outcome_type", "bonus_game"}, {"bonus_game_pay_table", tableKey(table)},
            {"round_1_stop_id", idOf(stop)}})};
        // What the slice multiplies is the wheel's whole win so far.
        spun.credits = result.credits;
        award(stop, table.slices, round, spun, running);
        result.credits = spun.credits;
        result.multiplier *= spun.multiplier;
        result.outcome["outcomes"].push(DataNode::object(
            {{"outcome_type", "bonus_game"}, {"outcomes", DataNode::array({std::move(spun.outcome)})}}));
        return table.slices[stop].turnsGiven();
    }

    /// Each wheel stops where it may; the lit pins of both win the slices under them. The game plays one bonus after
    /// the wheels, so a second wheel whose lit pins would bring a second bonus stops elsewhere.
    void fillDouble(Round& round, BonusResult& result) const
    {
        // A forced slice is won by the first pin of its wheel, so only the parameters that light that pin will do.
        List<int> forced;
        List<int> choices = parameters;
        for (int wheel = 0; wheel < 2; ++wheel) {
            forced.push_back(forcedSlice(round, roundSlices[wheel]));
            if (forced.back() >= 0)
                std::erase_if(choices, [&](int parameter) { return !litPinsOf(parameter, wheel).contains(0); });
        }
        if (choices.empty())
            choices = parameters;
        const int parameter = choices[round.dice.below(choices.count())];

        // A forced wheel stops first, so that the other keeps clear of its bonus.
        const int first = forced[1] >= 0 && forced[0] < 0 ? 1 : 0;
        List<int> stops(2, 0);
        for (const int wheel : {first, 1 - first}) {
            if (forced[wheel] >= 0) {
                stops[wheel] = forced[wheel];
                continue;
            }
            List<double> weights = roundWeights[wheel];
            if (wheel != first && leadsOn(parameter, first, stops[first])) {
                for (int stop = 0; stop < weights.count(); ++stop) {
                    if (leadsOn(parameter, wheel, stop))
                        weights[stop] = 0;
                }
                if (std::ranges::all_of(weights, [](double weight) { return weight == 0; }))
                    weights = roundWeights[wheel];
            }
            stops[wheel] = round.dice.weighted(weights);
        }

        int64_t running = 1;
        result.outcome["parameter"] = parameter;
        for (int wheel = 0; wheel < 2; ++wheel) {
            result.outcome["round_" + std::to_string(wheel + 1) + "_stop_id"] = idOf(wheel, stops[wheel]);
            for (const int pin : litPinsOf(parameter, wheel))
                award(sliceUnder(pin, stops[wheel]), roundSlices[wheel], round, result, running, wheel);
        }
    }

    /// Whether a lit pin of the wheel, stopped there, wins a slice that leads to a bonus.
    bool leadsOn(int parameter, int wheel, int stop) const
    {
        return std::ranges::any_of(litPinsOf(parameter, wheel),
            [&](int pin) { return roundSlices[wheel][sliceUnder(pin, stop)].bonus != nullptr; });
    }

    void award(
        int index, const List<Slice>& slices, Round& round, BonusResult& result, int64_t& running, int wheel = 0) const
    {
        const Slice& slice = slices[index];
        DataNode win = DataNode::object({{"outcome_type", "wheel"}, {"win_id", idOf(wheel, index)}});
        if (multipliesRunning && slice.multiplier > 0 && slice.credits == 0)
            running += slice.multiplier;
        result.credits += slice.credits * (multipliesRunning ? running : 1);
        // A multiplier of the wheel's own win pays that win multiplier + 1 times, as the game shows it.
        if (slice.multiplier > 0 && slice.credits == 0 && multipliesOwnWin)
            result.credits *= slice.multiplier + 1;
        else if (slice.multiplier > 0 && slice.credits == 0 && !multipliesRunning)
            result.multiplier *= slice.multiplier;
        if (slice.bonus) {
            BonusResult nested = slice.bonus->play(round);
            result.credits += nested.credits;
            win["outcomes"].push(std::move(nested.outcome));
        }
        result.outcome["outcomes"].push(std::move(win));
    }

    const int spins;
    const int pointers;
    /// Only the last spin's slice is paid.
    const bool paysLast;
    const bool multipliesOwnWin;
    const bool multipliesRunning;
    /// Two wheels, one a round, and the parameters that may light their pins.
    const bool isDouble;
    List<int> parameters;
    double playedMean = 0;
    double leadMultiplier = 1;
    bool givesTurns = false;
    int startingTurns = 1;
    List<Table> tables;
    List<double> tableWeights;
    List<Slice> slices;
    /// The slices of each spin, which are the wheel's own unless the recipe gives each round its own.
    List<List<Slice>> roundSlices;
    List<List<double>> roundWeights;
    List<double> stopWeights;
};

} // namespace

REGISTER_GENERATOR(Wheel, "wheel");

} // namespace standin
