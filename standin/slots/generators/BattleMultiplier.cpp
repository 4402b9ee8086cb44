#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr int usualStrikes = 3;
constexpr double usualJackpotBets = 10;
constexpr double usualRaiseBets = 2;
constexpr double usualBadEvery = 3;
constexpr double usualGoodEvery = 4;
constexpr int usualLongestBattle = 20;

/// Free spins played as a battle, endless until it is lost. Each spin is a bad hit (once in "bad_every"), a good one
/// (once in "good_every") or neither: a bad hit is a strike, a good one takes a strike back and raises the jackpot
/// by "raise" bets. The battle is lost on the "strikes"th strike, and the jackpot ("jackpot" bets to start) is then
/// paid. After "longest" spins every hit is bad, so that a battle ends. The client pays the last spin's jackpot at
/// its bet, as this does.
class BattleMultiplier : public SpinFeature {
public:
    using SpinFeature::SpinFeature;

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void mutate(Spin& spin) const override
    {
        DataNode& battle = spin.memory[name];
        if (!battle.has("jackpot"))
            battle["jackpot"] = bets("jackpot", usualJackpotBets);
        Dice& dice = spin.round.dice;
        const bool isBad = spin.index >= recipe["longest"].asInt(usualLongestBattle)
            || dice.oneIn(recipe["bad_every"].asDouble(usualBadEvery));
        const bool isGood = !isBad && dice.oneIn(recipe["good_every"].asDouble(usualGoodEvery));
        const int strikes = std::max(battle["strikes"].asInt() + (isBad ? 1 : 0) - (isGood ? 1 : 0), 0);
        battle["strikes"] = strikes;
        if (isGood)
            battle["jackpot"] = battle["jackpot"].asLong() + bets("raise", usualRaiseBets);
        const bool isLost = strikes >= recipe["strikes"].asInt(usualStrikes);

        DataNode mutation = DataNode::object({
            {"type", "free_spin_battle_multiplier"},
            {"hit",
                isBad        ? "bad"
                    : isGood ? "good"
                             : "neutral"},
            {"num_strikes", strikes},
            {"curr_jackpot", battle["jackpot"]},
        });
        if (isLost) {
            mutation["battle_result"] = "loss";
            spin.extraCredits += battle["jackpot"].asLong();
            spin.endsRun = true;
        } else {
            spin.addedSpins += 1;
        }
        spin.round.markPlayed(*this);
        spin.addMutation(mutation);
    }

    std::string note() const override
    {
        return "The spins go on until the battle is lost, and a lost battle pays the jackpot that it has raised.";
    }

protected:
    /// Each spin of its bonus is a whole battle.
    int spinsForPrice() const override { return battlePricingSpins; }

private:
    int64_t bets(const char* key, double usual) const
    {
        return std::max<int64_t>(
            std::llround(recipe[key].asDouble(usual) * static_cast<double>(machine.baseWager())), 1);
    }
};

} // namespace

REGISTER_GENERATOR(BattleMultiplier, "free_spin_battle_multiplier");

} // namespace standin
