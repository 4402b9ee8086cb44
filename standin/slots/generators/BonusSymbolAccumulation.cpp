#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

/// A set of numbered symbols that the player collects over many spins of the base game. Each one that lands and is not
/// yet held joins the set, and the spin that completes it wins the bonus. The account keeps the set between visits,
/// and the game's start tells the client what is held.
///
/// Every spin of the set's collecting brought it nearer, so the bonus is paid at the average bet of those spins, which
/// the reevaluation tells the client to pay it at: paid at the completing spin's bet, a set collected at the smallest
/// bet would be finished at the largest. A credit prize of the bonus is the reels' own, which the client pays at the
/// spin's bet.
class BonusSymbolAccumulation : public SpinFeature {
public:
    static constexpr const char* TYPE = "bonus_symbol_accumulation";

    explicit BonusSymbolAccumulation(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
        , bonus(machine.add<Bonus>({machine, recipe["bonus"], this}))
        , isInReevaluation(recipe["in_reevaluation"].asBool(false))
        , completion(recipe, setup.mode->lineSet.shape)
    {
        for (const DataNode& symbol : recipe["symbols"].items())
            symbols.push_back(symbol.asString());
        if (symbols.empty())
            throw Fault(name + " has no \"symbols\" to collect");
        reels = recipeReels(mode.lineSet.shape.reelCount(), {});
        if (reels.empty()) {
            for (int reel = 0; reel < mode.lineSet.shape.reelCount(); ++reel)
                reels.push_back(reel);
        }
        for (const std::string& symbol : symbols) {
            for (const int reel : reels)
                setup.mode->stripPlan.scatter(symbol, reel, recipe["per_reel"].asInt(1));
        }
        winId = setup.mode->addScatterWin(
            DataNode::object({{"symbols", DataNode::array({symbols.back()})}, {"bonus_game", bonus.name}}));
        completion.prizes.push_back({.winId = winId, .rate = 1, .source = &bonus, .bonus = &bonus});
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void describeStart(const DataNode& memory, DataNode& event) const override
    {
        event["bonus_symbols"] = DataNode::array();
        for (const DataNode& held : memory.get(name).items())
            event["bonus_symbols"].push(held);
    }

    /// Forced, or its bonus forced, every symbol still missing lands at once, so that the set is completed.
    void adjustStops(Spin& spin) const override
    {
        if (!spin.round.isForced(*this) && !spin.round.isForced(bonus))
            return;
        List<int> free = reels;
        spin.round.dice.shuffle(free);
        for (const std::string& symbol : symbols) {
            if (isHeld(spin.memory, symbol) || free.empty())
                continue;
            spin.reelSet->stopOn(spin.stops, free.back(), symbol, spin.round.dice);
            free.pop_back();
        }
    }

    void afterWins(Spin& spin) const override
    {
        countBet(spin);
        DataNode& held = spin.memory[name];
        if (!held.isArray())
            held = DataNode::array();
        // Each reel brings at most one new symbol, the highest that it shows, as the client looks for one a reel.
        DataNode landed = DataNode::object();
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel) {
            for (int row = spin.grid.rowCount(reel) - 1; row >= 0; --row) {
                const std::string& shown = spin.grid.at({reel, row}).name;
                if (symbols.contains(shown) && !isHeld(spin.memory, shown)) {
                    landed[std::to_string(reel + 1)] = shown;
                    held.push(shown);
                    break;
                }
            }
        }
        if (landed.members().empty())
            return;
        spin.round.markPlayed(*this);
        DataNode reevaluation =
            DataNode::object({{"type", TYPE}, {"anticipation_info", DataNode::object({{"symbols", landed}})}});
        if (held.items().count() >= symbols.count()) {
            const int64_t collectedAt = averageOf(spin.memory.get(betsKey()));
            reevaluation["bet_multiplier"] = spin.round.betMultiplier;
            held = DataNode::array();
            spin.memory.remove(betsKey());
            // Played for its price, a completed set counts as a hit that wins the bonus, priced as the bonus is,
            // where the few bonuses played would price it by their luck.
            if (spin.isPriced)
                spin.triggered.push_back(&completion);
            else
                awardBonus(spin, reevaluation, collectedAt);
        }
        spin.extras["reevaluations"].push(std::move(reevaluation));
    }

    std::string symbolRole(const std::string& shown) const override
    {
        if (!symbols.contains(shown))
            return {};
        // Told against the set's pictures, once for them all.
        return "Collect one of each, kept from visit to visit, to win the " + bonus.title() + ".";
    }

private:
    /// The set's bonus is a win of the spin or, for a client that looks for it there, a bonus of the reevaluation
    /// that completes the set, paid at the bets that collected it. A win of the spin, and a credit prize that the
    /// bonus leads to, are the reels' and paid at the spin's bet, as the client pays them.
    void awardBonus(Spin& spin, DataNode& reevaluation, int64_t collectedAt) const
    {
        if (!isInReevaluation) {
            spin.award(bonus, winId);
            return;
        }
        const int playedBefore = spin.round.played.count();
        BonusResult result = bonus.play(spin.round);
        reevaluation["bonus_games"].push(std::move(result.outcome));
        if (leadsToACreditPrize(spin.round, playedBefore)) {
            spin.extraCredits += result.credits;
            return;
        }
        reevaluation["bet_multiplier"] = collectedAt;
        spin.creditsAtTheirBet += result.credits * collectedAt;
    }

    bool leadsToACreditPrize(const Round& round, int playedBefore) const
    {
        for (int i = playedBefore; i < round.played.count(); ++i) {
            const Bonus* played = machine.bonusNamed(round.played[i]);
            if (played && played->recipe["played_as"].asString() == "credits")
                return true;
        }
        return false;
    }

    /// Where the memory keeps the bets of the spins since the last set was completed.
    std::string betsKey() const { return name + " bets"; }

    void countBet(Spin& spin) const
    {
        DataNode& bets = spin.memory[betsKey()];
        bets["wagered"] = bets.get("wagered").asLong() + spin.round.betMultiplier;
        bets["spins"] = bets.get("spins").asLong() + 1;
    }

    /// The bet multiplier of the spins that collected the set, on average, to the nearest whole one, as the client pays
    /// a bonus at a whole one. A set held from before its spins were counted counts from the first that was.
    static int64_t averageOf(const DataNode& bets)
    {
        const int64_t spins = std::max<int64_t>(1, bets.get("spins").asLong());
        return std::max<int64_t>(1, (bets.get("wagered").asLong() + spins / 2) / spins);
    }

    bool isHeld(const DataNode& memory, const std::string& symbol) const
    {
        for (const DataNode& held : memory.get(name).items()) {
            if (held.asString() == symbol)
                return true;
        }
        return false;
    }

    const ReelMode& mode;
    const Bonus& bonus;
    List<std::string> symbols;
    List<int> reels;
    int winId = 0;
    bool isInReevaluation;
    /// Never laid on the strips: the set that the spins complete, as it counts when the feature is played for its
    /// price.
    Trigger completion;
};

} // namespace

REGISTER_GENERATOR(BonusSymbolAccumulation, BonusSymbolAccumulation::TYPE);

} // namespace standin
