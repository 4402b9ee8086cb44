/*
 * Pays credits for how many reels show one symbol, ignoring lines. Construction plans that symbol
 * onto the strips and turns the recipe's pays into a table of wins keyed by count. Play and
 * pricing both look counts up in that table through the same helper, so the expected return
 * follows the wins that a spin is given.
 */
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"
#include "standin/slots/Odds.h"

#include <cmath>

namespace standin {

namespace {

constexpr int usualPerReel = 2;

/// A symbol that pays by the number of reels that show it, wherever it lies.
class ScatterPay : public SpinFeature {
public:
    explicit ScatterPay(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
        , symbol(recipe["symbol"].asString("SC"))
    {
        for (int reel = 0; reel < mode.lineSet.shape.reelCount(); ++reel)
            setup.mode->stripPlan.scatter(symbol, reel, recipe["per_reel"].asInt(usualPerReel));
        // The keys are text, and std::stoi throws on one that does not start with a number. As
        // ints they sort by value, which the lookups by smallest and nearest count rely on.
        for (const auto& [count, bets] : recipe["pays"].members()) {
            const int64_t credits = std::llround(bets.asDouble() * static_cast<double>(machine.baseWager()));
            const DataNode entry = DataNode::object({{"symbols", DataNode::array({symbol})}, {"credits", credits}});
            winsByCount[std::stoi(count)] = {
                .kind = Win::Kind::Scatter, .id = setup.mode->addScatterWin(entry), .credits = credits};
        }
        // adjustStops reads the first entry unchecked, so the table must never be empty.
        if (winsByCount.empty())
            throw Fault(name + " has no \"pays\"");
    }

    void adjustStops(Spin& spin) const override
    {
        if (!spin.round.isForced(*this))
            return;
        // The map's first key is the smallest paying count: with pays for 3, 4 and 5, reels 0 to 2
        // are stopped on the symbol.
        for (int reel = 0; reel < winsByCount.begin()->first; ++reel)
            spin.reelSet->stopOn(spin.stops, reel, symbol, spin.round.dice);
    }

    void afterWins(Spin& spin) const override
    {
        int count = 0;
        for (int reel = 0; reel < spin.grid.reelCount(); ++reel)
            count += spin.grid.shows(reel, symbol);
        if (const Win* win = winFor(count)) {
            spin.wins.push_back(*win);
            spin.round.markPlayed(*this);
        }
    }

    void expect(Expectation& expectation, double turns) const override
    {
        List<double> byReel;
        for (int reel = 0; reel < mode.lineSet.shape.reelCount(); ++reel)
            byReel.push_back(mode.reelSet.chanceOfShowing(reel, symbol));
        const List<double> chances = chancesOfExactly(byReel);
        for (int count = 0; count < chances.count(); ++count) {
            const double credits = winFor(count) ? static_cast<double>(winFor(count)->credits) : 0;
            // Dividing by the wager gives the return in bets: 500 credits at a wager of 100 and a
            // chance of 0.01 add 0.05 per turn.
            expectation.otherReturn += turns * chances[count] * credits / static_cast<double>(machine.baseWager());
        }
    }

    std::string symbolRole(const std::string& shown) const override
    {
        if (shown != symbol)
            return {};
        List<std::string> pays;
        for (const auto& [count, win] : winsByCount)
            pays.push_back(formatText("{0} pay {1} times the bet", count, win.credits / machine.baseWager()));
        return "Pays wherever it lands: " + join(pays, ", ") + ".";
    }

private:
    const Win* winFor(int count) const
    {
        // Takes the largest listed count not above the given one. With 3 and 5 listed, 4 pays as
        // 3, 6 pays as 5, and 2 gives null.
        const auto beyond = winsByCount.upper_bound(count);
        return beyond == winsByCount.begin() ? nullptr : &std::prev(beyond)->second;
    }

    const ReelMode& mode;
    const std::string symbol;
    std::map<int, Win> winsByCount;
};

} // namespace

REGISTER_GENERATOR(ScatterPay, "scatter_pay");

} // namespace standin
