#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace standin {

namespace {

constexpr double usualEvery = 30;
constexpr int usualRespins = 3;
/// Tries at a place for the trigger that brings no bonus beside it.
constexpr int mostPlacings = 10;

/// A trigger symbol starts respins that collect one major: the trigger turns into it and sticks, and whatever lands as
/// that major in a respin sticks too. When the respins are over, the reels go back to where the spin stopped, around
/// what has stuck, and the last respin pays that picture. The spin and the respins before the last pay nothing of
/// their own, since the client shows no wins until the end.
///
/// With "count_pays" (count to bets), no respin pays: each names a pay table of its own, whose line wins are keyed by
/// the number of the major in view, and the last count that it prices is paid as the spin's bonus, after the spin's
/// own wins.
class AmassingRespins : public SpinFeature {
public:
    explicit AmassingRespins(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , trigger(recipe["symbol"].asString("SC"))
    {
        for (const int reel : triggerReels(setup.mode->lineSet.shape.reelCount()))
            setup.mode->stripPlan.scatter(trigger, reel, 1);
        for (const DataNode& name : recipe["symbols"].items())
            majors.push_back(machine.symbols.named(name.asString()));
        if (majors.empty()) {
            for (const char* name : {"M1", "M2", "M3"})
                majors.push_back(machine.symbols.named(name));
        }
        if (recipe["count_pays"].isObject())
            publishCountPays();
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    /// The trigger shows only when the feature comes up, once in its "every" spins, and the respins then pay much.
    PlayedPrice priceByPlay() const override { return priceByPlayWhenUp(usualEvery); }

    void adjustStops(Spin& spin) const override
    {
        // The client starts the feature on any trigger symbol in view, so one shows only when the feature plays, and
        // never beside a bonus, which the respins would leave unplayed.
        clearTrigger(spin, spin.stops);
        if (!cameUp(spin, usualEvery) || bonusComes(spin))
            return;
        // A reel moved to the trigger may bring the bonus's symbol with it; such stops would be drawn again in play
        // but not where the respins are priced, which then counted a bonus that the player never met. So the trigger
        // goes where it brings none.
        const List<int> reels = triggerReels(spin.reelSet->shape.reelCount());
        const List<int> stopped = spin.stops;
        for (int attempt = 0; attempt < mostPlacings; ++attempt) {
            spin.reelSet->stopOn(spin.stops, spin.round.dice.pick(reels), trigger, spin.round.dice);
            if (!bonusComes(spin))
                return;
            spin.stops = stopped;
        }
    }

    /// A forced bonus lands after the stops are adjusted, and may bring a trigger into view beside it.
    bool acceptsStops(const Spin& spin) const override
    {
        return spin.triggered.empty() || spin.landed.cellsShowing(trigger).empty();
    }

    void afterWins(Spin& spin) const override
    {
        const List<Cell> triggers = spin.grid.cellsShowing(trigger);
        if (triggers.empty() || !spin.triggered.empty())
            return;
        spin.round.markPlayed(*this);
        const bool paysCounts = recipe["count_pays"].isObject();
        if (!paysCounts)
            spin.wins.clear();
        int64_t countWin = 0;

        const Symbol* major = spin.round.dice.pick(majors);
        Grid picture = spin.grid;
        for (const Cell cell : triggers)
            picture.set(cell, major);
        List<Cell> sticky = triggers;

        const int respins = std::max(1, recipe["respins"].asInt(usualRespins));
        for (int respin = 0; respin < respins; ++respin) {
            // A trigger landing in a respin would show as the major without being paid as one.
            List<int> stops = spin.reelSet->randomStops(spin.round.dice);
            clearTrigger(spin, stops);
            const Grid landed = spin.reelSet->show(stops);
            List<Cell> added;
            for (const Cell cell : landed.cellsShowing(major->baseName)) {
                if (!sticky.contains(cell))
                    added.push_back(cell);
            }
            for (const Cell cell : added)
                picture.set(cell, major);
            sticky.append(added);

            if (const int64_t credits = countCredits(sticky.count()); credits > 0)
                countWin = credits;

            DataNode entry = DataNode::object({
                {"reel_set", spin.reelSet->key},
                {"pay_table", paysCounts ? countPaysKey() : spin.mode.key},
                {"reevaluated_stops", stops},
                {"replace_symbols", DataNode::object({{"normal_symbols", DataNode::object({{trigger, major->name}})}})},
                {"new_stickies", describe(added, *major)},
                {"outcomes", DataNode::array()},
            });
            if (respin == 0)
                entry["scatter_stickies"] = describe(triggers, *major);
            if (respin == respins - 1 && !paysCounts) {
                const List<Win> wins = spin.mode.winsOf(picture, spin.winMultiplier);
                for (const Win& win : wins)
                    entry["outcomes"].push(win.toOutcome());
                spin.payBeside(wins);
            }
            spin.extras["reevaluations"].push(std::move(entry));
        }
        spin.extraCredits += countWin;
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        if (symbol != trigger)
            return {};
        List<std::string> names;
        for (const Symbol* major : majors)
            names.push_back(major->name);
        const int respins = std::max(1, recipe["respins"].asInt(usualRespins));
        if (!recipe["count_pays"].isObject())
            return formatText("Starts {0} respins: it turns into {1}, which sticks, and every one of that symbol that "
                              "lands in the respins sticks too.",
                respins, symbolsNamed(names, "or"));
        // Where the number stuck is paid and not the picture, the player is told what the fewest and the most pay.
        std::map<int, double> pays;
        for (const auto& [count, bets] : recipe["count_pays"].members())
            pays[std::stoi(count)] = bets.asDouble();
        return formatText("Starts {0} respins: it turns into {1}, and every one of that symbol that lands sticks. At "
                          "the end, {2} stuck pay {3} times the bet, and {5} pay {4} times the bet.",
            respins, symbolsNamed(names, "or"), pays.begin()->first, betsText(pays.begin()->second),
            betsText(pays.rbegin()->second), pays.rbegin()->first);
    }

private:
    std::string countPaysKey() const { return name + "_counts"; }

    /// A number of bets as a player reads it: 0.5, 3, 12.
    static std::string betsText(double bets)
    {
        std::string text = formatText("{0:F2}", bets);
        while (text.ends_with('0'))
            text.pop_back();
        if (text.ends_with('.'))
            text.pop_back();
        return text;
    }

    /// What the count pays, for the base wager; 0 when the table does not price it.
    int64_t countCredits(int count) const
    {
        const double bets = recipe["count_pays"][std::to_string(count)].asDouble();
        return std::llround(bets * static_cast<double>(machine.baseWager()));
    }

    void publishCountPays() const
    {
        DataNode wins = DataNode::array();
        for (const auto& [count, bets] : recipe["count_pays"].members()) {
            wins.push(DataNode::object({
                {"id", std::stoi(count)},
                {"symbol", trigger},
                {"symbol_match_count", std::stoi(count)},
                {"credits", countCredits(std::stoi(count))},
            }));
        }
        machine.gameData["pay_tables"].push(DataNode::object({{"key_name", countPaysKey()}, {"line_wins", wins}}));
    }

    List<int> triggerReels(int reelCount) const { return recipeReels(reelCount, {1, 2, 3}); }

    void clearTrigger(Spin& spin, List<int>& stops) const
    {
        for (const int reel : triggerReels(spin.reelSet->shape.reelCount()))
            spin.reelSet->stopOff(stops, reel, trigger, spin.round.dice);
    }

    static bool bonusComes(const Spin& spin)
    {
        const Grid grid = spin.reelSet->show(spin.stops);
        return std::ranges::any_of(
            spin.mode.triggers, [&](const Trigger& bonus) { return bonus.isForced(spin) || bonus.isHit(grid); });
    }

    static DataNode describe(const List<Cell>& cells, const Symbol& symbol)
    {
        DataNode list = DataNode::array();
        for (const Cell cell : cells)
            list.push(DataNode::object({{"reel", cell.reel}, {"position", cell.row}, {"to_symbol", symbol.name}}));
        return list;
    }

    const std::string trigger;
    List<const Symbol*> majors;
};

} // namespace

REGISTER_GENERATOR(AmassingRespins, "amassing_respins");

} // namespace standin
