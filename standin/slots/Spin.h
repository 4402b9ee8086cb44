#pragma once

#include "standin/slots/LineSet.h"
#include "standin/slots/Round.h"
#include "standin/slots/Wins.h"

#include <memory>

namespace standin {

class Bonus;
class ReelMode;
class Trigger;
struct Spin;

/// Numbers the spins of a run of free spins, which its spins lengthen or end early, up to the longest run there may be.
/// Each spin of a run is made with it, and so knows its place in the run and how many spins the run holds.
class FreeSpinRun {
public:
    /// As many spins as a run may hold.
    static constexpr int longest = 500;

    explicit FreeSpinRun(int spins)
        : spins(spins)
    {
    }

    bool isOver() const { return index >= spins; }
    int place() const { return index; }
    int count() const { return spins; }
    /// Moves on past the spin just played at its place: the run ends with it where it ends the run, and then holds the
    /// spins that it added, as many as fit in the longest run. Returns those that it holds.
    int moveOn(const Spin& spin);
    /// Whether a spin added more than the longest run holds.
    bool isCut() const { return wasCut; }

private:
    int index = 0;
    int spins;
    bool wasCut = false;
};

/// One turn of the reels, paid or free, as it is being worked out. Amounts are for a bet multiplier of 1.
struct Spin {
    /// A spin outside a run of free spins.
    Spin(Round& round, const ReelMode& mode, DataNode& memory);
    /// The spin at the run's place.
    Spin(Round& round, const ReelMode& mode, DataNode& memory, const FreeSpinRun& run);

    /// Adds an entry to the outcome's "mutations". The caller makes the same change to `grid`.
    void addMutation(DataNode mutation) { extras["mutations"].push(std::move(mutation)); }
    /// Plays a bonus and adds it as a scatter win of the mode's pay table, which may pay credits of its own.
    void award(const Bonus& bonus, int scatterWinId, int64_t credits = 0);
    /// Pays wins of the mode's pay table beside the grid's own, so many times over: a respin's or a second deal's, or
    /// what a multiplier adds to the grid's wins. They go into `extraCredits`, and are kept as `besideWins`.
    void payBeside(const List<Win>& paid, int64_t times = 1);

    /// Whether a bonus has already been won on it. The game plays one bonus a spin, so nothing may win a second.
    bool holdsABonus() const;
    /// All that the spin pays for a bet multiplier of 1, its bonuses included, but for `creditsAtTheirBet`.
    int64_t credits() const;
    /// All that the spin pays at its round's bet.
    int64_t paid() const;
    DataNode toOutcome() const;

    Round& round;
    const ReelMode& mode;
    /// Lasts for the run of free spins or, in the base game, for good.
    DataNode& memory;
    /// The place in a run of free spins.
    const int index = 0;
    /// The spins that the run of free spins holds as this spin starts, those that the spins before it added included.
    const int runSpins = 0;
    /// While set, only forced features and bonuses come up.
    bool isQuiet = false;
    /// Played for a feature's price, which counts a bonus that a feature wins beside the mode's own triggers as a hit
    /// of its trigger, priced as the bonus is, rather than playing it: the luck of the bonuses played on one side of
    /// the price and not the other outweighed what the feature changed.
    bool isPriced = false;
    /// The features that have come up on this spin, which stay up when its stops are drawn again.
    List<const Generator*> comeUp;

    const ReelSet* reelSet;
    /// A reel set of the spin's own, for a feature that changes the shape of the reels for one spin.
    std::shared_ptr<const ReelSet> ownReelSet;
    List<int> stops;
    /// What the stops show, and what that has become through mutations.
    Grid landed;
    Grid grid;
    /// The triggers that the stops have hit.
    List<const Trigger*> triggered;
    /// Symbols whose landing the outcome tells, reel by reel, beside the bonus triggers': a feature's own, where its
    /// recipe asks for the client's anticipation of it.
    List<const Trigger*> toldAnticipations;

    /// The lines that the spin pays, when a feature pays other lines than the mode's: they run over so many reels from
    /// `paidFrom` on.
    const LineSet* paidLines = nullptr;
    int paidFrom = 0;
    /// Multiplies the line and way wins that are yet to be found.
    int64_t winMultiplier = 1;
    List<Win> wins;
    /// What features pay beside the wins: respins, tumbles, collected credits.
    int64_t extraCredits = 0;
    /// What is paid at a bet of its own rather than the spin's, and so already times that bet: a collected set's
    /// bonus, at the bets of the spins that collected it.
    int64_t creditsAtTheirBet = 0;
    /// The wins of the pay table in `extraCredits`, each as often as its multiplier says, so that a feature priced by
    /// playing it counts them as hits, which hold at any scale of the pays; the rest of `extraCredits` is credits.
    List<Win> besideWins;
    int addedSpins = 0;
    /// The run of free spins ends with this spin, however many it had left.
    bool endsRun = false;
    /// Multiplies all that the run of free spins has paid before this spin, as a multiplier that rises now does.
    int64_t runFactor = 1;
    /// Laid over the outcome.
    DataNode extras;
    /// Sent after the wins in the outcome's "outcomes": what a feature tells the client beside them, paying nothing.
    List<DataNode> subOutcomes;

    /// On a machine that plays several games at once, each game after the first: its reels, its stops and what they
    /// show, which mutations may change before the game's wins are found.
    struct Game {
        const ReelSet* reels = nullptr;
        List<int> stops;
        Grid grid;
    };
    List<Game> games;
    /// The first game's grid is the spin's own.
    Grid& gridOfGame(int game) { return game == 0 ? grid : games[game - 1].grid; }
    const Grid& gridOfGame(int game) const { return game == 0 ? grid : games[game - 1].grid; }
    /// The client numbers a game's reels on past the reels that start before its layer, and so does the server.
    int startingReelOf(int game) const;
    /// Where the cabinet stands the first reel of a layer of the grid's "layers"; the mode's own reels stand from 0.
    static int columnOf(const DataNode& layers, int layer);
    /// A layer that stands "in_front_of" another game plays no game of its own: its cells take the place of the
    /// cells of that game that it covers, from the column where it stands.
    bool isFrontLayer(int layer) const;
    /// The layer whose cell the player sees at a cell of a game, and that cell among the layer's own reels.
    std::pair<int, Cell> visibleCellOf(int game, Cell cell) const;
    /// Changes a cell of a layer's own reels, and for a layer in front of a game the cell of the game that it covers.
    void setCellOfLayer(int layer, Cell cell, const Symbol* symbol);
    /// Lays what a layer in front of a game shows over the cells of the game that it covers.
    void layFrontOver(int layer);
};

} // namespace standin
