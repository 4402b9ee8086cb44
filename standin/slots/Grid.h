#pragma once

#include "standin/slots/Symbols.h"

namespace standin {

struct Cell {
    int reel = 0;
    int row = 0;

    bool operator==(const Cell&) const = default;
};

/// Whether a reel's cells, bottom first, show the symbol of the base name or, for the name of one part of a large
/// symbol, that part with all of its symbol's column in view.
bool showsIn(const List<const Symbol*>& column, const std::string& name);

/// What the reels show. Reels count from 0 at the left and rows from 0 at the bottom.
struct Grid {
    int reelCount() const { return reels.count(); }
    int rowCount(int reel) const { return reels[reel].count(); }
    const Symbol& at(Cell cell) const { return *reels[cell.reel][cell.row]; }
    void set(Cell cell, const Symbol* symbol) { reels[cell.reel][cell.row] = symbol; }

    /// As showsIn() says.
    bool shows(int reel, const std::string& baseName) const;
    /// Whether every cell of the reel shows the symbol.
    bool isFull(int reel, const std::string& baseName) const;
    List<Cell> cellsShowing(const std::string& baseName) const;
    /// So many reels from one of them on, as a grid of their own.
    Grid window(int firstReel, int count) const;
    /// The names, reel by reel and bottom first.
    DataNode describe() const;

    bool operator==(const Grid&) const = default;

    List<List<const Symbol*>> reels;
};

} // namespace standin
