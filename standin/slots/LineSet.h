#pragma once

#include "standin/core/Prelude.h"

namespace standin {

/// The window of a machine and how it pays, as a record's "grid" gives them.
struct GridShape {
    explicit GridShape(const DataNode& grid);

    int reelCount() const { return rows.count(); }
    int tallestReel() const;
    /// Equal for all shapes that have the same lines.
    std::string lineSetKey() const;

    /// The height of each reel.
    List<int> rows;
    /// 0 when the machine pays ways.
    int lineCount = 0;
    bool paysFromLeft = true;
    bool paysFromRight = false;
    /// Every cell is a reel of its own.
    bool isIndependent = false;
};

struct Payline {
    std::string key;
    /// From the bottom, except on independent reels, where the client counts from the top.
    List<int> rows;
};

/// The paylines of a grid: the plainest paths across it, plainest first.
struct LineSet {
    explicit LineSet(const GridShape& shape);

    DataNode describe() const;

    GridShape shape;
    List<Payline> lines;
};

} // namespace standin
