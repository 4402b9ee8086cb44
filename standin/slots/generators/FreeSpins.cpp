#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"

#include <algorithm>

namespace standin {

namespace {

constexpr int usualSpins = 10;
constexpr int usualWilds = 8;
/// Beyond this many spins, nothing more comes up by chance.
constexpr int longRun = 50;

/// A run of spins on reels of their own, richer in wilds, with features and bonuses of their own.
class FreeSpins : public Bonus {
public:
    explicit FreeSpins(const GeneratorSetup& setup)
        : Bonus(withDefaults(setup))
        , spins(recipe["spins"].asInt())
        , startingBets(recipe["starting_bets"].asInt(0))
        , mode(machine.addMode(payTableKey(), recipe, this))
    {
        DataNode payTable = DataNode::object({
            {"free_spins", spins},
            {"free_spin_pay_table", mode.key},
            {"free_spin_reel_set", mode.reelSet.key},
        });
        mode.describeBonus(payTable);
        publish("free_spin", std::move(payTable));
    }

    void expect(Expectation& expectation, double turns) const override
    {
        expectation.otherReturn += turns * startingBets;
        // Each spin adds spins that may add more, without end.
        const double endlessRun = spins / std::max(1 - mode.expectedAddedSpins(), 0.0);
        mode.expect(expectation, turns * std::min<double>(endlessRun, std::max(spins, longRun)));
    }

private:
    std::string usualDescription() const override
    {
        List<std::string> sentences = {formatText("Play {0} free spins on richer reels.", spins)};
        if (startingBets > 0)
            sentences.push_back(formatText("They begin with {0} times the bet already won.", startingBets));
        for (const std::string& note : mode.notes())
            sentences.push_back(note);
        return join(sentences, " ");
    }

    static GeneratorSetup withDefaults(GeneratorSetup setup)
    {
        const int spins = setup.recipe.get("spins").asInt(usualSpins);
        DataNode recipe = DataNode::object({
            {"spins", spins},
            {"title", "Free Spins"},
            {"gift", true},
        });
        if (setup.machine.record["theme"]["symbols"].has("WD"))
            recipe["strips"]["counts"]["WD"] = DataNode::array({0, usualWilds});
        recipe.merge(setup.recipe);
        setup.recipe = recipe;
        return setup;
    }

    void fill(Round& round, BonusResult& result) const override
    {
        DataNode memory;
        FreeSpinRun run(spins);
        // Some free spins begin with bets already won, which the client shows before the first spin.
        result.credits = startingBets * machine.baseWager();
        while (!run.isOver()) {
            Spin spin(round, mode, memory, run);
            spin.isQuiet = run.count() >= longRun;
            mode.play(spin);
            run.moveOn(spin);
            if (run.isCut())
                throw Fault(name + " keeps adding spins");
            result.credits = result.credits * spin.runFactor + spin.credits();
            result.outcome["outcomes"].push(spin.toOutcome())["outcome_type"] = "free_spin";
        }
    }

    const int spins;
    const int startingBets;
    const ReelMode& mode;
};

} // namespace

REGISTER_GENERATOR(FreeSpins, "free_spins");

} // namespace standin
