#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"
#include "standin/slots/Odds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace standin {

namespace {

constexpr int fewestScatters = 3;
constexpr int mostScatters = 5;
constexpr int usualPerReel = 2;

/// The pick of a scatter bonus: one object for each scatter that landed, each hiding a named prize. The client reads
/// it as a one-round wheel, whose won slice is the prize picked and whose slices are all the prizes of the pick.
class ScatterPick : public Bonus {
public:
    explicit ScatterPick(const GeneratorSetup& setup)
        : Bonus(setup)
        , count(recipe["count"].asInt(fewestScatters))
    {
        const List<DataNode> given = recipe["prizes"].items();
        if (given.empty())
            throw Fault(name + " has no \"prizes\"");
        // More scatters hide bigger prizes, and one prize for each object, the list repeated as it needs.
        for (int i = 0; i < count; ++i) {
            const DataNode& prize = given[i % given.count()];
            const double bets = prize["bets"].asDouble() * (count - fewestScatters + 1);
            prizes.push_back({.name = prize["name"].asString(),
                .credits = std::llround(bets * static_cast<double>(machine.baseWager())),
                .weight = prize["weight"].asDouble(1 / std::max(bets, 1.0))});
        }
        publish("wheel", payTable());
    }

    void expect(Expectation& expectation, double turns) const override
    {
        double totalWeight = 0;
        for (const Prize& prize : prizes)
            totalWeight += prize.weight;
        for (const Prize& prize : prizes)
            expectation.otherReturn += turns * prize.weight / totalWeight * static_cast<double>(prize.credits)
                / static_cast<double>(machine.baseWager());
    }

    int64_t topPrize() const override
    {
        int64_t most = 0;
        for (const Prize& prize : prizes)
            most = std::max(most, prize.credits);
        return most;
    }

    const int count;

private:
    struct Prize {
        std::string name;
        int64_t credits = 0;
        double weight = 0;
    };

    std::string usualTitle() const override { return "Scatter Pick"; }
    std::string usualDescription() const override
    {
        return formatText(
            "{0} scatters: pick one of {0} prizes, up to {1} times the bet.", count, topPrize() / machine.baseWager());
    }

    static int idOf(int prize) { return prize + 1; }

    DataNode payTable() const
    {
        DataNode round;
        for (int i = 0; i < prizes.count(); ++i) {
            round["wins"].push(
                DataNode::object({{"id", idOf(i)}, {"credits", prizes[i].credits}, {"extra_data", prizes[i].name}}));
        }
        return DataNode::object({{"rounds", DataNode::array({round})}});
    }

    void fill(Round& round, BonusResult& result) const override
    {
        List<double> weights;
        for (const Prize& prize : prizes)
            weights.push_back(prize.weight);
        const int won = round.dice.weighted(weights);
        result.credits = prizes[won].credits;
        result.outcome["outcomes"].push(DataNode::object({{"outcome_type", "wheel"}, {"win_id", idOf(won)}}));
    }

    List<Prize> prizes;
};

/// Scatter symbols that land anywhere, three or more of them, start a pick with one object for each: a bonus for each
/// count, named so that the client can tell them apart, since its rule carries the count.
class Scatter : public SpinFeature {
public:
    explicit Scatter(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
        , symbol(recipe["symbol"].asString("SC"))
        , anticipation(anticipationOf(recipe, symbol, mode.lineSet.shape))
    {
        for (int reel = 0; reel < mode.lineSet.shape.reelCount(); ++reel)
            setup.mode->stripPlan.scatter(symbol, reel, recipe["per_reel"].asInt(usualPerReel));
        for (int count = fewestScatters; count <= std::min(mostScatters, mode.lineSet.shape.reelCount()); ++count) {
            const std::string pickName = formatText("{0}_scatter_{1}", machine.key(), count);
            DataNode pick = DataNode::object(
                {{"type", "scatter_pick"}, {"name", pickName}, {"count", count}, {"prizes", recipe["prizes"]},
                    {"rule", DataNode::object({{"kind", "scatter"}, {"outcome", "wheel"}, {"extra_info", count}})}});
            if (recipe.has("title"))
                pick["title"] = recipe["title"];
            const auto& bonus = dynamic_cast<const ScatterPick&>(machine.add<Bonus>({machine, pick, this}));
            const DataNode entry =
                DataNode::object({{"symbols", DataNode::array({symbol})}, {"bonus_game", bonus.name}});
            picks.push_back({.bonus = &bonus, .winId = setup.mode->addScatterWin(entry)});
        }
    }

    void beforeStops(Spin& spin) const override
    {
        // Forced as a whole, the feature takes each count in turn, so that a tester meets every pick.
        if (spin.round.isForced(*this) && !isPickForced(spin)) {
            DataNode& last = spin.memory[name]["forced_count"];
            last = (last.asInt(mostScatters) - fewestScatters + 1) % picks.count() + fewestScatters;
        }
    }

    void adjustStops(Spin& spin) const override
    {
        const int count = forcedCount(spin);
        if (count == 0)
            return;
        List<int> reels;
        for (int reel = 0; reel < spin.reelSet->shape.reelCount(); ++reel)
            reels.push_back(reel);
        spin.round.dice.shuffle(reels);
        for (int i = 0; i < count; ++i)
            spin.reelSet->stopOn(spin.stops, reels[i], symbol, spin.round.dice);
    }

    bool acceptsStops(const Spin& spin) const override
    {
        const int shown = spin.landed.cellsShowing(symbol).count();
        // Its pick is the spin's bonus, so a trigger of another bonus must not hit beside it.
        if (shown >= fewestScatters && Trigger::isABonusHit(spin))
            return false;
        if (const int count = forcedCount(spin); count != 0)
            return std::min(shown, mostScatters) == count;
        return !spin.isQuiet || shown < fewestScatters;
    }

    void afterWins(Spin& spin) const override
    {
        if (anticipation)
            spin.toldAnticipations.push_back(&*anticipation);
        const int shown = std::min(spin.grid.cellsShowing(symbol).count(), mostScatters);
        for (const Pick& pick : picks) {
            if (pick.bonus->count == shown) {
                spin.round.markPlayed(*this);
                spin.award(*pick.bonus, pick.winId);
            }
        }
    }

    void expect(Expectation& expectation, double turns) const override
    {
        List<double> byReel;
        for (int reel = 0; reel < mode.lineSet.shape.reelCount(); ++reel)
            byReel.push_back(mode.reelSet.chanceOfShowing(reel, symbol));
        const List<double> chances = chancesOfExactly(byReel);
        for (const Pick& pick : picks) {
            const bool isLast = &pick == &picks.back();
            double chance = 0;
            for (int shown = pick.bonus->count; shown < chances.count() && (isLast || shown == pick.bonus->count);
                ++shown)
                chance += chances[shown];
            pick.bonus->expect(expectation, turns * chance);
        }
    }

    /// The picks of every count share one page of the pay table, which names the top prize of each.
    std::string variantsDescription(const List<const Bonus*>& variants) const override
    {
        List<std::string> tops;
        for (const Pick& pick : picks)
            tops.push_back(formatText("{0} with {1}", pick.bonus->topPrize() / machine.baseWager(), pick.bonus->count));
        const std::string first = tops.front().substr(0, tops.front().find(' '));
        tops.front() = first + " times the bet" + tops.front().substr(first.size());
        const std::string last = tops.back();
        tops.pop_back();
        return formatText("{0} to {1} scatters: pick one of as many prizes, up to {2} and {3}.", fewestScatters,
            picks.back().bonus->count, join(tops, ", "), last);
    }

    std::string symbolRole(const std::string& shown) const override
    {
        if (shown != symbol)
            return {};
        return formatText("Land {0} or more anywhere to pick a prize among as many as landed.", fewestScatters);
    }

private:
    struct Pick {
        const ScatterPick* bonus = nullptr;
        int winId = 0;
    };

    /// With "anticipation", the outcome tells the reels on which the scatters land, and the reels that may bring the
    /// last that the fewest need, as it tells a bonus symbol's, for a client that sounds them.
    static std::optional<Trigger> anticipationOf(
        const DataNode& recipe, const std::string& symbol, const GridShape& shape)
    {
        if (!recipe["anticipation"].asBool())
            return std::nullopt;
        DataNode reels = DataNode::array();
        for (int reel = 1; reel <= shape.reelCount(); ++reel)
            reels.push(reel);
        return Trigger(DataNode::object({{"symbol", symbol}, {"reels", reels}, {"count", fewestScatters}}), shape);
    }

    /// The scatters that a forced spin must show: those of the bonus that is forced, or any count for the feature.
    int forcedCount(const Spin& spin) const
    {
        for (const Pick& pick : picks) {
            if (spin.round.isForced(*pick.bonus))
                return pick.bonus->count;
        }
        return spin.round.isForced(*this) ? std::as_const(spin.memory)[name]["forced_count"].asInt() : 0;
    }

    bool isPickForced(const Spin& spin) const
    {
        return std::ranges::any_of(picks, [&](const Pick& pick) { return spin.round.isForced(*pick.bonus); });
    }

    const ReelMode& mode;
    const std::string symbol;
    const std::optional<Trigger> anticipation;
    List<Pick> picks;
};

} // namespace

REGISTER_GENERATOR(ScatterPick, "scatter_pick");
REGISTER_GENERATOR(Scatter, "scatter");

} // namespace standin
