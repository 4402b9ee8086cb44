/*
 * Reads a grid's shape from its record and lays paylines across it. A LineSet collects the paths
 * that move at most so many rows between neighbouring reels, allowing wider steps until there are
 * enough, then ranks them and keeps the best. The shape's key names the set in the data that
 * describe() gives.
 */
#include "standin/slots/LineSet.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace standin {

namespace {

constexpr int usualReels = 5;
constexpr int usualRows = 3;
constexpr int usualLines = 20;

std::string digitsOf(const List<int>& numbers)
{
    std::string digits;
    for (const int number : numbers)
        digits += std::to_string(number);
    return digits;
}

/// In half rows above the middle, since reels of different heights are centred on one another.
int heightOf(const GridShape& shape, int reel, int row)
{
    // Three rows stand at -2, 0 and 2, four at -3, -1, 1 and 3, so whole numbers serve for both.
    return 2 * row - (shape.rows[reel] - 1);
}

// Goes reel by reel, depth first, with one path shared by all levels: each takes back the row it
// added. Rows are tried from the top, which decides the order of paths that rank alike.
void collectPaths(const GridShape& shape, int maxStep, List<int>& path, List<List<int>>& paths)
{
    const int reel = path.count();
    if (reel == shape.reelCount()) {
        paths.push_back(path);
        return;
    }
    for (int row = shape.rows[reel] - 1; row >= 0; --row) {
        if (reel > 0 && std::abs(heightOf(shape, reel, row) - heightOf(shape, reel - 1, path.back())) > 2 * maxStep)
            continue;
        path.push_back(row);
        collectPaths(shape, maxStep, path, paths);
        path.pop_back();
    }
}

/// Orders paths: symmetrical before lopsided, then by their bends, then from the middle outwards.
std::tuple<bool, int, int> awkwardness(const GridShape& shape, const List<int>& path)
{
    const auto height = [&](int reel) { return heightOf(shape, reel, path[reel]); };
    const int last = path.count() - 1;
    bool isMirrored = true;
    bool isRotated = true;
    int bends = 0;
    int sum = 0;
    for (int reel = 0; reel <= last; ++reel) {
        // Mirrored paths read the same from both ends, as 2, 0, 2 does; rotated ones look the same
        // after a half turn, as 2, 0, -2 does.
        isMirrored &= height(reel) == height(last - reel);
        isRotated &= height(reel) + height(last - reel) == height(0) + height(last);
        bends += reel >= 2 && height(reel) - height(reel - 1) != height(reel - 1) - height(reel - 2);
        sum += height(reel);
    }
    // False sorts before true, so symmetrical paths lead. Ends at different heights count as one
    // more bend, which puts a straight slope behind a level line.
    return {!isMirrored && !isRotated, bends + (height(0) != height(last)), std::abs(sum)};
}

} // namespace

// Ways take precedence over a number of lines. Without "pays_from" the grid pays from the left;
// any word but "left" and "right" makes it pay from both sides.
GridShape::GridShape(const DataNode& grid)
    : lineCount(grid["ways"].asBool() ? 0 : grid["lines"].asInt(usualLines))
    , paysFromLeft(grid["pays_from"].asString() != "right")
    , paysFromRight(grid["pays_from"].asString("left") != "left")
    , isIndependent(grid["independent"].asBool())
{
    for (const DataNode& height : grid["rows"].items())
        rows.push_back(height.asInt());
    if (rows.empty())
        rows.assign(grid["reels"].asInt(usualReels), grid["rows"].asInt(usualRows));
}

int GridShape::tallestReel() const
{
    return std::ranges::max(rows);
}

std::string GridShape::lineSetKey() const
{
    std::string key = std::to_string(tallestReel()) + "x" + std::to_string(reelCount()) + "_";
    key += lineCount > 0 ? std::to_string(lineCount) : "ways";
    // Five reels of three rows with 20 lines give "3x5_20"; ways on heights 3, 4, 5, 4, 3 give
    // "5x5_ways_34543".
    if (std::ranges::min(rows) != tallestReel())
        key += "_" + digitsOf(rows);
    if (paysFromRight)
        key += paysFromLeft ? "_both" : "_right";
    return key;
}

LineSet::LineSet(const GridShape& shape)
    : shape(shape)
{
    List<List<int>> paths;
    // Three reels of three rows have 17 paths at a step of 1 and 27 at 2, so 20 lines need the
    // second pass. Ways ask for 0 lines and skip the loop.
    for (int maxStep = 1; paths.count() < shape.lineCount; ++maxStep) {
        if (maxStep > shape.tallestReel())
            throw Fault("The grid has no room for the lines of " + shape.lineSetKey());
        List<int> path;
        // A wider step finds the earlier paths again, so keeping them would double them.
        paths.clear();
        collectPaths(shape, maxStep, path, paths);
    }

    List<std::pair<std::tuple<bool, int, int>, int>> ranking;
    for (int i = 0; i < paths.count(); ++i)
        ranking.emplace_back(awkwardness(shape, paths[i]), i);
    // The index settles ties, so the order of the lines is the same each time.
    std::ranges::sort(ranking);
    for (int i = 0; i < shape.lineCount; ++i) {
        const List<int>& rows = paths[ranking[i].second];
        lines.push_back({"line_" + digitsOf(rows), rows});
    }
}

DataNode LineSet::describe() const
{
    DataNode keys = DataNode::array();
    for (const Payline& line : lines)
        keys.push(line.key);
    return DataNode::object({
        {"key_name", shape.lineSetKey()},
        {"pay_lines", keys},
        {"pays_from_left", shape.paysFromLeft},
        {"pays_from_right", shape.paysFromRight},
        {"uses_clustering", shape.lineCount == 0},
    });
}

} // namespace standin
