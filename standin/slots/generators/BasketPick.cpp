#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

/// In free spins, a trigger symbol opens a pick of baskets while one is left unpicked. Each basket hides a prize card
/// of the free-spin pay table's "bonus_cards", never the same one twice in a run: credits, more spins, or a step of a
/// multiplier on every win from then on. The spin names the won card as a sub-outcome of type "bonus_symbol".
///
/// The client prices a card as the pay table lists it, at the bet: credits paid, spins added, and the multiplier
/// (one plus every step won) laid over its own bet multiplier. A win's own multiplier stays as it is sent, so what the
/// steps add is paid beside the wins, from the spin that won the step on.
class BasketPick : public SpinFeature {
public:
    explicit BasketPick(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , cards(makeCards())
    {
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void describeBonus(DataNode& payTable) const override { payTable["bonus_cards"] = cards; }

    void adjustStops(Spin& spin) const override
    {
        if (picksMade(spin) >= baskets() || !comesUp(spin, 4))
            return;
        const List<int> reels = recipeReels(spin.reelSet->shape.reelCount(), {1, 2, 3, 4, 5});
        spin.reelSet->stopOn(spin.stops, reels[spin.round.dice.below(reels.count())], symbol(), spin.round.dice);
    }

    void mutate(Spin& spin) const override
    {
        DataNode& run = spin.memory[name];
        if (spin.landed.cellsShowing(symbol()).empty() || picksMade(spin) >= baskets())
            return;
        run["picks"] = picksMade(spin) + 1;
        spin.round.markPlayed(*this);

        List<int> unwon;
        for (int index = 0; index < cards.size(); ++index) {
            if (!wasWon(run, cards[index]["id"].asInt()))
                unwon.push_back(index);
        }
        // More baskets than cards: the basket opens on nothing.
        if (unwon.empty())
            return;
        const DataNode& card = cards[unwon[spin.round.dice.below(unwon.count())]];
        run["won"].push(card["id"]);
        spin.subOutcomes.push_back(DataNode::object({{"outcome_type", "bonus_symbol"}, {"win_id", card["id"]}}));

        if (const int64_t credits = card["credits"].asLong(); credits > 0) {
            spin.extraCredits += credits;
            return;
        }
        if (const int spins = card["free_spins"].asInt(); spins >= 1) {
            spin.addedSpins += spins;
            return;
        }
        if (const int step = card["multiplier"].asInt(); step >= 1)
            run["multiplier"] = multiplierOf(run) + step;
    }

    void afterWins(Spin& spin) const override
    {
        const int64_t multiplier = multiplierOf(spin.memory[name]);
        spin.payBeside(spin.wins, multiplier - 1);
    }

    std::string symbolRole(const std::string& shown) const override
    {
        return shown == symbol() ? "In the free spins it opens a pick of baskets, each hiding coins, more spins or "
                                   "a bigger multiplier."
                                 : std::string();
    }

    std::string note() const override
    {
        return "A trigger opens a pick of baskets: coins, more spins, or a multiplier on every win after.";
    }

    /// The multiplier that the run's steps have built, 1 before any.
    static int64_t multiplierOf(const DataNode& run) { return run.get("multiplier").asLong(1); }

private:
    std::string symbol() const { return recipe["symbol"].asString("TR"); }
    int baskets() const { return recipe["baskets"].asInt(cards.size()); }
    int picksMade(const Spin& spin) const { return spin.memory.get(name).get("picks").asInt(0); }

    static bool wasWon(const DataNode& run, int id)
    {
        const DataNode& won = run.get("won");
        return std::ranges::any_of(won.items(), [id](const DataNode& entry) { return entry.asInt() == id; });
    }

    /// The recipe's "cards", each with its worth in bets, made into the pay table's cards in credits.
    DataNode makeCards() const
    {
        DataNode made = DataNode::array();
        int id = 1;
        for (const DataNode& card : recipe["cards"].items()) {
            const double bets = card["bets"].asDouble(0);
            made.push(DataNode::object({
                {"id", card["id"].asInt(id)},
                {"credits", std::llround(bets * static_cast<double>(machine.baseWager()))},
                {"free_spins", card["free_spins"].asInt(0)},
                {"multiplier", card["multiplier"].asInt(0)},
            }));
            id = made.items().back()["id"].asInt() + 1;
        }
        return made;
    }

    const DataNode cards;
};

} // namespace

REGISTER_GENERATOR(BasketPick, "basket_pick");

} // namespace standin
