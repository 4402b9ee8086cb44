#pragma once

#include "standin/slots/Grid.h"
#include "standin/slots/LineSet.h"
#include "standin/slots/StripPlan.h"

#include <functional>
#include <map>

namespace standin {

/// The strips behind a grid. A spin has one stop for each reel or, on independent reels, for each cell, column by
/// column and bottom first. A stop names the bottom symbol shown.
struct ReelSet {
    using SymbolTest = std::function<bool(const Symbol&)>;

    int stopCount() const;
    List<int> randomStops(Dice& dice) const;
    /// Moves a reel to a random stop that shows the symbol, or the part of a large one so named, a large one with its
    /// whole column in view where it fits; the reels that a symbol spanning reels covers stop with it. Throws a Fault
    /// when its strip has none.
    void stopOn(List<int>& stops, int reel, const std::string& baseName, Dice& dice) const;
    /// Moves a reel to a random stop whose whole window shows the symbol. False, with the stops unchanged, when the
    /// strip has no such place.
    bool stopFull(List<int>& stops, int reel, const std::string& baseName, Dice& dice) const;
    /// Moves a reel, where it shows the symbol, to a random stop that does not. Leaves a strip of nothing else alone.
    void stopOff(List<int>& stops, int reel, const std::string& baseName, Dice& dice) const;
    /// Moves a reel to a random stop that shows `baseName`, or nothing when it is empty, and none of `others`. False,
    /// with the stops unchanged, when the strip has no such place.
    bool stopShowingOnly(
        List<int>& stops, int reel, const std::string& baseName, const List<std::string>& others, Dice& dice) const;
    /// Reads a list of "stop", "reel" (from 1) and "position" (from the top).
    List<int> stopsOfCells(const DataNode& cells) const;
    /// Refuses stops that do not fit.
    Grid show(const List<int>& stops) const;
    /// As show() does, into a grid whose columns are kept for their room, so that a spin drawn again allocates nothing.
    void showInto(const List<int>& stops, Grid& grid) const;
    /// The symbol that lies so many rows above a stop.
    const Symbol* above(int reel, int stop, int rows) const;

    /// The chance that a reel shows at least one such symbol.
    double chanceOfAny(int reel, const SymbolTest& test) const;
    /// The chance that a reel shows the symbol as Grid::shows() tells it.
    double chanceOfShowing(int reel, const std::string& baseName) const;
    /// The chance that a reel shows nothing but the symbol, as Grid::isFull() tells it.
    double chanceOfFull(int reel, const std::string& baseName) const;
    /// The chance that every one of these reels shows nothing but the symbol at once.
    double chanceOfFull(const List<int>& reels, const std::string& baseName) const;

    /// Adds the set and its strips to a game data file.
    void publish(DataNode& gameData) const;
    /// Puts its strips, laid again, in place of those that it published.
    void republishStrips(DataNode& gameData) const;

    std::string key;
    GridShape shape;
    /// The lines that the reels pay when they are not those of their shape, such as a window's.
    std::string lineSetKey;
    List<Strip> strips;

    /// The stops of a strip whose whole window shows one symbol, and the strip that they were found on.
    struct FullStops {
        Strip strip;
        List<int> stops;
    };
    /// A feature that fills reels asks for the same few on every spin that it plays, of a strip that is long, while
    /// the strips, laid again as a machine is made, stay as they are once it is. One set of reels serves one thread.
    /// Kept here rather than private, so that a set is still made as a list of its parts.
    mutable std::map<std::pair<int, std::string>, FullStops> fullStopsKept;

private:
    /// The stops of a reel whose window shows nothing but the symbol, found again only once its strip has changed.
    const List<int>& fullStops(int reel, const std::string& baseName) const;
    int firstStopOf(int reel) const;
    /// Whether the window of a reel at this stop shows nothing but the symbol.
    bool isFullAt(int reel, int stop, const std::string& baseName) const;
    int stopsOn(int reel) const { return shape.isIndependent ? shape.rows[reel] : 1; }
    int rowsPerStop(int reel) const { return shape.isIndependent ? 1 : shape.rows[reel]; }
};

} // namespace standin
