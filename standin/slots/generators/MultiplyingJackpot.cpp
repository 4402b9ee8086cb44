#include "standin/slots/Machine.h"
#include "standin/slots/generators/WordGame.h"

#include <cmath>

namespace standin {

namespace {

constexpr double usualEvery = 6;
constexpr double usualMultipliersEvery = 3;
constexpr double usualJackpotBets = 5;

/// Free spins with one jackpot on a bar above the reels, which the server keeps: a double or triple word ("W2",
/// "W3") multiplies it, and the play symbol ("SC") pays it, after which it starts again from its first value
/// ("jackpot" bets). Each special then stands as a wild on its reel. The client shows every figure that the spin's
/// "jackpot_multiplier" mutation sends and pays what it awards, at its bet; so does this.
class MultiplyingJackpot : public SpinFeature {
public:
    explicit MultiplyingJackpot(const GeneratorSetup& setup)
        : SpinFeature(setup)
    {
        for (int reel = 0; reel < setup.mode->lineSet.shape.reelCount(); ++reel) {
            for (const char* special : {"W2", "W3", WordPrices::PLAY})
                setup.mode->stripPlan.scatter(special, reel, 1);
        }
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }
    bool growsOverTheRun() const override { return true; }

    void adjustStops(Spin& spin) const override
    {
        const bool isPlayLanding = comesUp(spin, usualEvery);
        landWordSymbols(spin, isPlayLanding, recipe["multipliers_every"].asDouble(usualMultipliersEvery), {"W2", "W3"});
    }

    void mutate(Spin& spin) const override
    {
        const int64_t initial =
            std::max<int64_t>(std::llround(recipe["jackpot"].asDouble(usualJackpotBets) * machine.baseWager()), 1);
        DataNode& run = spin.memory[name];
        DataNode mutation = DataNode::object({{"type", "jackpot_multiplier"}});
        if (!run.has("jackpot")) {
            run["jackpot"] = initial;
            mutation["jackpot_initialized"] = initial;
        }
        int64_t multiplier = 1;
        for (const LandedSpecial& special :
            takeWordSymbols(spin, machine.symbols.named(recipe["wild"].asString("WD")))) {
            if (special.symbol == WordPrices::PLAY) {
                const int64_t award = run["jackpot"].asLong();
                mutation["credits_awarded"] = award;
                spin.extraCredits += award;
                run["jackpot"] = initial;
                mutation["jackpot_reinitialized"] = initial;
            } else {
                multiplier *= WordPrices::multiplierOf(special.symbol);
                run["jackpot"] = run["jackpot"].asLong() * WordPrices::multiplierOf(special.symbol);
            }
        }
        if (multiplier > 1)
            mutation["jackpot_multiplier"] = multiplier;
        mutation["jackpot_value"] = run["jackpot"];
        spin.addMutation(mutation);
    }

    std::string symbolRole(const std::string& symbol) const override
    {
        if (symbol == WordPrices::PLAY)
            return "Pays the jackpot on the bar, which then starts again.";
        if (symbol == "W2" || symbol == "W3")
            return "Multiplies the jackpot, then stands as a wild.";
        return {};
    }

    std::string note() const override
    {
        return "A jackpot above the reels grows with every multiplier until it is paid.";
    }
};

} // namespace

REGISTER_GENERATOR(MultiplyingJackpot, "jackpot_multiplier");

} // namespace standin
