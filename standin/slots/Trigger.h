#pragma once

#include "standin/slots/ReelSet.h"

namespace standin {

class Bonus;
class Generator;
struct Expectation;
struct Spin;

/// A symbol that wins a bonus, or more free spins, by showing on enough of its reels.
class Trigger {
public:
    /// One of the things that the symbol may bring.
    struct Prize {
        /// The scatter win that announces it.
        int winId = 0;
        /// Wins for each spin, as the recipe wishes. The strips come as close as whole symbols allow.
        double rate = 0;
        /// What is forced to bring it.
        const Generator* source = nullptr;
        /// The bonus to play or, without one, the spins to add.
        const Bonus* bonus = nullptr;
        int spins = 0;
        /// What the win that brings the bonus pays itself, for a bet multiplier of 1, and that in bets.
        int64_t credits = 0;
        double bets = 0;
    };

    /// Reads a recipe's "symbol", "reels" and "count".
    Trigger(const DataNode& recipe, const GridShape& shape);

    static std::string symbolOf(const DataNode& recipe) { return recipe["symbol"].asString("BN"); }

    void planStrips(StripPlan& plan, const GridShape& shape) const;
    /// Has the strips bring only this share of its wished rate, where the rest comes by other means than the stops.
    void aimStopsAt(double share) { stopsShareOfRate = share; }
    double stopsShare() const { return stopsShareOfRate; }
    /// How often its prizes are wished for, all told.
    double rate() const { return totalRate(); }
    /// Whether its symbol spans reels, whose strips are laid once.
    bool isWide() const;

    bool isHit(const Grid& grid) const;
    /// Whether one of its prizes is forced.
    bool isForced(const Spin& spin) const;
    /// Whether one of its prizes is a bonus to play.
    bool bringsABonus() const;
    /// Whether it, or another that brings a bonus, stands hit among the spin's triggers.
    static bool isABonusHit(const Spin& spin);
    /// Moves the spin's stops so that they hit.
    void land(Spin& spin) const;
    void pay(Spin& spin) const;
    /// Marks the reels that keep hope alive, and has a reel linger when it can complete the set.
    void addAnticipation(const Grid& grid, DataNode& outcome) const;

    void expect(Expectation& expectation, const ReelSet& reelSet, double spins) const;
    /// Adds what its prizes bring when it is hit so many times by other means than the stops, as when a tumble's
    /// refill completes it.
    void expectHits(Expectation& expectation, double hits) const;
    /// The free spins that an average spin adds.
    double expectedSpins(const ReelSet& reelSet) const;
    /// The free spins that a hit adds, its prize drawn as its pay draws it: none for a bonus.
    int spinsOfAHit(Dice& dice) const;
    /// Where it must land and what it brings, in a sentence for a pay table: for its symbol's own entry without a
    /// noun, or else naming the symbol by the noun, such as "bonus symbol". A place, such as "the left game", says
    /// whose reels they are.
    std::string describe(const std::string& noun = {}, const std::string& place = {}) const;
    /// The sentence's first half, where it must land: "Land 3 anywhere in the left game".
    std::string landing(const std::string& noun = {}, const std::string& place = {}) const;
    /// Its second half, what it brings: "start Owl or Fox Free Spins or win 5 more free spins".
    std::string brings() const;

    /// A base name, or one part of a large symbol (such as "BN-4A-3A", whose top left corner must then be in view).
    const std::string symbol;
    List<Prize> prizes;

    /// The chance that the stops of those reels hit it.
    double chance(const ReelSet& reelSet) const;

private:
    double totalRate() const;

    List<int> reels;
    int needed = 0;
    bool isOnEveryReel = false;
    /// The share of its rate that the stops must bring.
    double stopsShareOfRate = 1;
};

} // namespace standin
