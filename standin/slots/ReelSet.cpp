/*
 * Turns stops into the symbols of a grid, picks stops that show or hide a symbol, and counts over
 * the strips how likely a sight is. Stops travel as one flat list, reel after reel, with one entry
 * for each separate stop of a reel. A stop is the strip's place at row 0 of its window, and higher
 * rows read backwards along the strip, round its start. Methods that change stops expect a list of
 * full length, and the chances take every place of a strip as equally likely.
 */
#include "standin/slots/ReelSet.h"

#include "standin/core/Dice.h"
#include "standin/core/Refusal.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace standin {

// Sums the stops of the reels before this one. With one stop a reel, reel 2 starts at index 2;
// with three a reel, at index 6.
int ReelSet::firstStopOf(int reel) const
{
    int index = 0;
    for (int earlier = 0; earlier < reel; ++earlier)
        index += stopsOn(earlier);
    return index;
}

int ReelSet::stopCount() const
{
    // One past the last reel is a valid argument here, and its first index is the length of the
    // whole list.
    return firstStopOf(shape.reelCount());
}

const Symbol* ReelSet::above(int reel, int stop, int rows) const
{
    const Strip& strip = strips[reel];
    const int length = strip.count();
    // Every cell of every spin is found so, most within a strip's length of the stop: those need no division.
    if (stop >= 0 && stop < length && rows >= 0 && rows < length) {
        // On a strip of 30, stop 1 and 3 rows give place -2, which wraps to 28.
        const int place = stop - rows;
        return strip.data()[place < 0 ? place + length : place];
    }
    // Taking the remainder of `rows` first keeps the sum from falling below zero. On a strip of 5,
    // stop 2 and 7 rows give (2 + 5 - 2) % 5 = 0.
    return strip[(stop + length - rows % length) % length];
}

List<int> ReelSet::randomStops(Dice& dice) const
{
    List<int> stops;
    stops.reserve(stopCount());
    for (int reel = 0; reel < shape.reelCount(); ++reel) {
        for (int i = 0; i < stopsOn(reel); ++i)
            stops.push_back(dice.below(strips[reel].count()));
    }
    return stops;
}

void ReelSet::stopOn(List<int>& stops, int reel, const std::string& baseName, Dice& dice) const
{
    const Strip& strip = strips[reel];
    List<int> places;
    for (int place = 0; place < strip.count(); ++place) {
        if (strip[place]->is(baseName))
            places.push_back(place);
    }
    if (places.empty())
        throw Fault(key + " has no " + baseName + " on reel " + std::to_string(reel + 1));
    // The symbol shows at any row of the window, or a large one wherever its column is all in view, if it fits.
    const int place = dice.pick(places);
    const Span& span = strip[place]->span;
    const int rows = rowsPerStop(reel);
    // `lowest` moves the stop from the picked cell down to the symbol's bottom cell, and
    // `roomAround` is how far the symbol can then rise. For a symbol two high in three rows,
    // picked by its upper cell at place 10, the stop is 11 or 12. One taller than the window only
    // has the picked cell in view.
    const int roomAround = span.height <= rows ? rows - span.height : rows - 1;
    const int lowest = span.height <= rows ? span.height - span.row : 0;
    const int stop = (place + lowest + dice.below(roomAround + 1)) % strip.count();
    stops[firstStopOf(reel) + dice.below(stopsOn(reel))] = stop;

    // A symbol that spans reels lies at the same places on each of their strips, so they all stop alike to show it.
    if (!span.isWide() || shape.isIndependent)
        return;
    // `span.column` counts from 1: a symbol three wide, picked on reel 3 by its column 2, sets
    // reels 2, 3 and 4 alike. Columns beyond the grid are passed over.
    for (int column = 1; column <= span.width; ++column) {
        const int covered = reel - span.column + column;
        if (covered >= 0 && covered < shape.reelCount())
            stops[firstStopOf(covered)] = stop;
    }
}

bool ReelSet::stopFull(List<int>& stops, int reel, const std::string& baseName, Dice& dice) const
{
    // A false result leaves the stops as they were, here and when no place fills the window.
    if (shape.isIndependent)
        return false;
    const List<int>& places = fullStops(reel, baseName);
    if (places.empty())
        return false;
    stops[firstStopOf(reel)] = dice.pick(places);
    return true;
}

const List<int>& ReelSet::fullStops(int reel, const std::string& baseName) const
{
    FullStops& kept = fullStopsKept[{reel, baseName}];
    // The kept stops hold only for the strip they were gathered from, so strips that are laid
    // again make them be gathered afresh. Without this, stops could point at places that no longer
    // show the symbol.
    if (kept.strip != strips[reel]) {
        kept.strip = strips[reel];
        kept.stops.clear();
        for (int stop = 0; stop < strips[reel].count(); ++stop) {
            if (isFullAt(reel, stop, baseName))
                kept.stops.push_back(stop);
        }
    }
    return kept.stops;
}

void ReelSet::stopOff(List<int>& stops, int reel, const std::string& baseName, Dice& dice) const
{
    const auto shows = [&](int stop) {
        for (int row = 0; row < rowsPerStop(reel); ++row) {
            if (above(reel, stop, row)->baseName == baseName)
                return true;
        }
        return false;
    };
    // Most spins show no such symbol, and a strip is long, so the other stops are gathered only once one is needed.
    const auto inView = std::views::iota(firstStopOf(reel), firstStopOf(reel) + stopsOn(reel));
    if (std::ranges::none_of(inView, [&](int index) { return shows(stops[index]); }))
        return;
    List<int> places;
    for (int stop = 0; stop < strips[reel].count(); ++stop) {
        if (!shows(stop))
            places.push_back(stop);
    }
    // Only stops that show the symbol are drawn again, so the rest keep what they show. If every
    // place of the strip shows it, nothing changes.
    for (const int index : inView) {
        if (shows(stops[index]) && !places.empty())
            stops[index] = dice.pick(places);
    }
}

bool ReelSet::stopShowingOnly(
    List<int>& stops, int reel, const std::string& baseName, const List<std::string>& others, Dice& dice) const
{
    // What each place of the strip holds, told by its symbol's name once for each symbol, rather than for every row
    // of every stop over it.
    enum Kind : char { Plain, Wanted, Other };
    const Strip& strip = strips[reel];
    const int length = strip.count();
    List<std::pair<const Symbol*, Kind>> kinds;
    List<Kind> kindAt(length, Plain);
    for (int place = 0; place < length; ++place) {
        const Symbol* symbol = strip[place];
        auto found = std::ranges::find(kinds, symbol, &std::pair<const Symbol*, Kind>::first);
        if (found == kinds.end()) {
            const std::string& name = symbol->baseName;
            // The wanted name wins over `others`, so a symbol named in both still counts as
            // wanted. An empty `baseName` wants nothing and only keeps the others out.
            const Kind kind = !baseName.empty() && name == baseName ? Wanted
                : name != baseName && others.contains(name)         ? Other
                                                                    : Plain;
            found = kinds.insert(kinds.end(), {symbol, kind});
        }
        kindAt[place] = found->second;
    }
    const auto shows = [&](int stop, Kind kind) {
        for (int row = 0; row < rowsPerStop(reel); ++row) {
            // The remainder is taken of `row` alone, so the place is never lower than 1 - `length`
            // and one added length brings it back, even for a window longer than the strip.
            const int place = stop - row % length;
            if (kindAt[place < 0 ? place + length : place] == kind)
                return true;
        }
        return false;
    };
    List<int> wanted;
    List<int> plain;
    for (int stop = 0; stop < length; ++stop) {
        // One unwanted symbol in the window rules the stop out, even if the wanted one shows
        // beside it.
        if (shows(stop, Other))
            continue;
        (shows(stop, Wanted) ? wanted : plain).push_back(stop);
    }
    // Checked before anything is written, so a false result leaves the stops alone. A reel with
    // several stops needs plain places too, for those after its first.
    if ((!baseName.empty() && wanted.empty()) || (stopsOn(reel) > 1 && plain.empty())
        || (baseName.empty() && plain.empty()))
        return false;
    // On independent reels the wanted symbol takes the reel's first cell, and the others show none.
    for (int index = firstStopOf(reel); index < firstStopOf(reel) + stopsOn(reel); ++index)
        stops[index] = dice.pick(index == firstStopOf(reel) && !baseName.empty() ? wanted : plain);
    return true;
}

List<int> ReelSet::stopsOfCells(const DataNode& cells) const
{
    List<int> stops(stopCount());
    for (const DataNode& cell : cells.items()) {
        const int reel = cell["reel"].asInt() - 1;
        const int position = cell["position"].asInt();
        if (!strips.hasIndex(reel) || position < 0 || position >= stopsOn(reel))
            throw Refusal("The forced stops do not fit the reels.");
        // Positions run against the order of the list: with three stops on a reel, position 0 goes
        // to its third entry and position 2 to its first. The stop's own range is checked later,
        // in `showInto`.
        stops[firstStopOf(reel) + stopsOn(reel) - 1 - position] = cell["stop"].asInt();
    }
    return stops;
}

Grid ReelSet::show(const List<int>& stops) const
{
    Grid grid;
    showInto(stops, grid);
    return grid;
}

void ReelSet::showInto(const List<int>& stops, Grid& grid) const
{
    // A wrong count is refused before the grid is touched, but a stop beyond its strip is found
    // midway, when earlier reels are already filled.
    if (stops.count() != stopCount())
        throw Refusal("The forced stops do not fit the reels.");
    grid.reels.resize(shape.reelCount());
    int next = 0;
    for (int reel = 0; reel < shape.reelCount(); ++reel) {
        List<const Symbol*>& column = grid.reels[reel];
        column.clear();
        column.reserve(shape.rows[reel]);
        for (int i = 0; i < stopsOn(reel); ++i) {
            const int stop = stops[next++];
            if (!strips[reel].hasIndex(stop))
                throw Refusal("A forced stop lies beyond its strip.");
            for (int row = 0; row < rowsPerStop(reel); ++row)
                column.push_back(above(reel, stop, row));
        }
    }
}

double ReelSet::chanceOfAny(int reel, const SymbolTest& test) const
{
    int misses = 0;
    for (int stop = 0; stop < strips[reel].count(); ++stop) {
        bool isShown = false;
        for (int row = 0; row < rowsPerStop(reel); ++row)
            isShown |= test(*above(reel, stop, row));
        misses += !isShown;
    }
    // A reel misses only if all its stops miss. With 30 of 40 places missing, one stop gives 1 -
    // 0.75 = 0.25, and two give 1 - 0.5625 = 0.4375. The strip must not be empty, as its length
    // divides.
    return 1 - std::pow(static_cast<double>(misses) / strips[reel].count(), stopsOn(reel));
}

double ReelSet::chanceOfShowing(int reel, const std::string& baseName) const
{
    int misses = 0;
    for (int stop = 0; stop < strips[reel].count(); ++stop) {
        // The window is judged as a whole by `showsIn`, not cell by cell as in `chanceOfAny`.
        List<const Symbol*> column;
        for (int row = 0; row < rowsPerStop(reel); ++row)
            column.push_back(above(reel, stop, row));
        misses += !showsIn(column, baseName);
    }
    return 1 - std::pow(static_cast<double>(misses) / strips[reel].count(), stopsOn(reel));
}

double ReelSet::chanceOfFull(int reel, const std::string& baseName) const
{
    int full = 0;
    for (int stop = 0; stop < strips[reel].count(); ++stop)
        full += isFullAt(reel, stop, baseName);
    // Independent cells each stop on their own.
    return std::pow(static_cast<double>(full) / strips[reel].count(), stopsOn(reel));
}

double ReelSet::chanceOfFull(const List<int>& reels, const std::string& baseName) const
{
    // The reels stop each on its own.
    double chance = 1;
    // Each reel should be listed once, since a repeated one would be multiplied in twice. An empty
    // list gives 1.
    for (const int reel : reels)
        chance *= chanceOfFull(reel, baseName);
    return chance;
}

bool ReelSet::isFullAt(int reel, int stop, const std::string& baseName) const
{
    for (int row = 0; row < rowsPerStop(reel); ++row) {
        // Only the name itself counts, so a window with any other symbol in it is not full.
        if (above(reel, stop, row)->baseName != baseName)
            return false;
    }
    return true;
}

void ReelSet::republishStrips(DataNode& gameData) const
{
    for (DataNode& published : gameData["reel_strips"].items()) {
        for (int reel = 0; reel < shape.reelCount(); ++reel) {
            // Replaces the symbols of entries that `publish` added under the same key, and adds
            // none, so it must run after it. The reel set's own entry names strips by key and
            // stays valid.
            if (published["key_name"].asString() != key + "_" + std::to_string(reel + 1))
                continue;
            DataNode names;
            for (const Symbol* symbol : strips[reel])
                names.push(symbol->name);
            published["symbols"] = std::move(names);
        }
    }
}

// Appends to the game data, so a second call would list the same keys twice; changed strips go
// through `republishStrips`.
void ReelSet::publish(DataNode& gameData) const
{
    DataNode reels;
    for (int reel = 0; reel < shape.reelCount(); ++reel) {
        const std::string stripKey = key + "_" + std::to_string(reel + 1);
        DataNode names;
        for (const Symbol* symbol : strips[reel])
            names.push(symbol->name);
        gameData["reel_strips"].push(DataNode::object({{"key_name", stripKey}, {"symbols", names}}));
        for (int position = 0; position < stopsOn(reel); ++position) {
            reels.push(DataNode::object({
                {"reel_strip", stripKey},
                {"visible_symbols", rowsPerStop(reel)},
                {"reel_id", reel + 1},
                {"position", position},
            }));
        }
    }
    gameData["reel_sets"].push(DataNode::object({
        {"key_name", key},
        {"pay_line_set", lineSetKey.empty() ? shape.lineSetKey() : lineSetKey},
        {"is_independent_reels", shape.isIndependent},
        {"reels", reels},
    }));
}

} // namespace standin
