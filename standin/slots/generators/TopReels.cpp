#include "standin/slots/LayerReels.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

/// A line of short reels above the mode's, the grid's first layer, which pays by a pay table of its own: each of its
/// reels counts when it shows the recipe's "symbol" (= "SCW"), or when one of the reels below that the recipe's
/// "flights" pair with it ([from, to], counted from 1) shows it, and sends it up. "pays" prices each count in bets;
/// the most is the jackpot. Forced, the first and last flights and the middle top reel bring three.
///
/// The top reels stop on the first reevaluation's "reel_stops.1", which also carries the line's win as "outcomes.1"
/// and its pay table as "pay_table.1"; the flights follow as a "reel_to_reel_transfer".
class TopReels : public SpinFeature {
public:
    explicit TopReels(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
        , symbol(recipe["symbol"].asString("SCW"))
        , payTableKey(mode.key + "_top")
        , top(topReelsOf(machine, mode, payTableKey))
    {

        const DataNode& pairs = recipe["flights"];
        if (pairs.isArray()) {
            for (const DataNode& pair : pairs.items())
                flights.push_back({pair[0].asInt() - 1, pair[1].asInt() - 1});
        } else {
            flights = {{0, 0}, {2, 1}, {4, 2}};
        }
        for (const Flight& flight : flights) {
            if (flight.from < 0 || flight.from >= mode.lineSet.shape.reelCount() || flight.to < 0
                || flight.to >= top.shape.reelCount())
                throw Fault(name + ": a flight names a reel that the machine lacks");
        }

        DataNode lineWins = DataNode::array();
        for (const auto& [count, bets] : recipe["pays"].members()) {
            const int dollars = std::stoi(count);
            const int64_t credits = std::llround(bets.asDouble() * static_cast<double>(machine.baseWager()));
            pays.push_back({dollars, credits});
            lineWins.push(DataNode::object(
                {{"id", dollars}, {"symbol", symbol}, {"symbol_match_count", dollars}, {"credits", credits}}));
        }
        if (pays.empty())
            throw Fault(name + " needs the \"pays\" of its top line");
        machine.gameData["pay_tables"].push(DataNode::object({{"key_name", payTableKey}, {"line_wins", lineWins}}));
    }

    /// Exact: each top reel counts independently of the others.
    void expect(Expectation& expectation, double turns) const override
    {
        List<double> counts{1};
        for (int reel = 0; reel < top.shape.reelCount(); ++reel) {
            double missed = 1 - top.chanceOfShowing(reel, symbol);
            for (const Flight& flight : flights) {
                if (flight.to == reel)
                    missed *= 1 - mode.reelSet.chanceOfShowing(flight.from, symbol);
            }
            List<double> next(counts.count() + 1, 0.0);
            for (int held = 0; held < counts.count(); ++held) {
                next[held] += counts[held] * missed;
                next[held + 1] += counts[held] * (1 - missed);
            }
            counts = next;
        }
        double bets = 0;
        for (const Pay& pay : pays) {
            if (counts.hasIndex(pay.dollars))
                bets += counts[pay.dollars] * static_cast<double>(pay.credits);
        }
        expectation.otherReturn += turns * bets / static_cast<double>(machine.baseWager());
    }

    void describeStart(const DataNode&, DataNode& event) const override
    {
        event["initial_reel_sets"]["0"] = mode.reelSet.key;
        event["initial_reel_sets"]["1"] = top.key;
        // The top reels' pay table is taken from the entry of layer 1; a foreground entry would offer it twice.
        event["reel_info"].push(DataNode::object(
            {{"type", "background"}, {"reel_set", mode.reelSet.key}, {"z_index", 0}, {"pay_table", mode.key}}));
        event["reel_info"].push(DataNode::object({{"type", "background"}, {"reel_set", top.key}, {"z_index", 1},
            {"starting_reel", 0}, {"pay_table", payTableKey}}));
    }

    void adjustStops(Spin& spin) const override
    {
        const bool isForced = spin.round.isForced(*this);
        if (!isForced && !spin.isQuiet)
            return;
        for (int index = 0; index < flights.count(); ++index) {
            const int reel = flights[index].from;
            const bool brings = isForced && (index == 0 || index == flights.count() - 1);
            if (brings)
                spin.reelSet->stopOn(spin.stops, reel, symbol, spin.round.dice);
            else
                spin.reelSet->stopOff(spin.stops, reel, symbol, spin.round.dice);
        }
    }

    void afterWins(Spin& spin) const override
    {
        // Having its turn meets the order to force it, so the order is read first.
        const bool isForced = spin.round.isForced(*this);
        spin.round.markPlayed(*this);
        List<int> stops = top.randomStops(spin.round.dice);
        for (int reel = 0; reel < top.shape.reelCount(); ++reel) {
            if (isForced && reel == top.shape.reelCount() / 2)
                top.stopOn(stops, reel, symbol, spin.round.dice);
            else if (spin.isQuiet || isForced)
                top.stopOff(stops, reel, symbol, spin.round.dice);
        }
        const Grid shown = top.show(stops);

        List<bool> lit(top.shape.reelCount(), false);
        for (int reel = 0; reel < shown.reelCount(); ++reel)
            lit[reel] = shown.shows(reel, symbol);
        DataNode from = DataNode::array();
        DataNode to = DataNode::array();
        for (const Flight& flight : flights) {
            const List<const Symbol*>& cells = spin.grid.reels[flight.from];
            for (int row = 0; row < cells.count(); ++row) {
                if (cells[row]->baseName != symbol)
                    continue;
                from.push(DataNode::object({{"reel", flight.from}, {"position", row}, {"symbol", symbol}}));
                to.push(DataNode::object({{"reel", flight.to}, {"layer", 1}}));
                lit[flight.to] = true;
                break;
            }
        }

        const int dollars = static_cast<int>(std::count(lit.begin(), lit.end(), true));
        DataNode wins = DataNode::array();
        for (const Pay& pay : pays) {
            if (pay.dollars == dollars) {
                wins.push(DataNode::object({{"win_id", pay.dollars}, {"credits", pay.credits}}));
                spin.extraCredits += pay.credits;
            }
        }
        DataNode topLine = DataNode::object();
        topLine["reel_stops"]["1"] = stops;
        topLine["outcomes"]["1"] = wins;
        topLine["pay_table"]["1"] = payTableKey;
        spin.extras["reevaluations"].push(std::move(topLine));
        if (from.size() > 0) {
            spin.extras["reevaluations"].push(
                DataNode::object({{"type", "reel_to_reel_transfer"}, {"from", from}, {"to", to}}));
        }
    }

    std::string symbolRole(const std::string& shown) const override
    {
        if (shown != symbol)
            return {};
        return "Lights the top reel that it lands on, or flies up to the top reel above it. Three lit dollars win the "
               "top line's jackpot.";
    }

private:
    static ReelSet topReelsOf(Machine& machine, const ReelMode& mode, const std::string& key)
    {
        const DataNode& shape = mode.grid["layers"][0];
        if (!shape.isObject())
            throw Fault(key + " needs a grid with a layer of top reels");
        // Columns beyond the mode's take the layer's own height.
        List<int> columns;
        for (int reel = 0; reel < shape["reels"].asInt(3); ++reel)
            columns.push_back(mode.lineSet.shape.reelCount() + reel);
        return LayerReels::build(machine, mode, shape, key, columns);
    }

    struct Flight {
        int from = 0;
        int to = 0;
    };
    struct Pay {
        int dollars = 0;
        int64_t credits = 0;
    };

    const ReelMode& mode;
    const std::string symbol;
    const std::string payTableKey;
    ReelSet top;
    List<Flight> flights;
    List<Pay> pays;
};

} // namespace

REGISTER_GENERATOR(TopReels, "top_reels");

} // namespace standin
