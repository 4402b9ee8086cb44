#include "standin/slots/StripPlan.h"

#include "standin/core/Dice.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr int usualLength = 60;
/// How much more often the worst paying symbol shows than the best.
constexpr double commonestToRarest = 2.2;

int cellsIn(const List<Strip>& blocks)
{
    int count = 0;
    for (const Strip& block : blocks)
        count += block.count();
    return count;
}

/// A count is one number for all reels or a list whose last item serves any further reels.
int countFor(const DataNode& count, int reel)
{
    return (count.isArray() ? count[std::min(reel, count.size() - 1)] : count).asInt();
}

/// Lays the block at each of the places, counted in cells from the top, in order. A block that would reach across a
/// place follows what is laid there.
List<Strip> layAt(const List<Strip>& blocks, const Strip& laid, const List<int>& places)
{
    List<Strip> strip;
    int cells = 0;
    int next = 0;
    for (const int place : places) {
        List<Strip> reachingAcross;
        for (; cells < place && next < blocks.count(); ++next) {
            if (cells + blocks[next].count() > place) {
                reachingAcross.push_back(blocks[next]);
                continue;
            }
            strip.push_back(blocks[next]);
            cells += blocks[next].count();
        }
        if (cells != place)
            throw Fault("the stacks leave no room to lay " + laid.front()->name + " alike on each reel it spans");
        strip.push_back(laid);
        strip.append(reachingAcross);
        cells += laid.count() + cellsIn(reachingAcross);
    }
    for (; next < blocks.count(); ++next)
        strip.push_back(blocks[next]);
    return strip;
}

void spread(List<Strip>& blocks, const Symbol* symbol, int count, Dice& dice)
{
    const double spacing = static_cast<double>(cellsIn(blocks)) / count;
    double nextPlace = dice.fraction() * spacing / 2;
    int passed = 0;
    for (int i = 0; count > 0; ++i) {
        if (passed >= nextPlace || i == blocks.count()) {
            blocks.insertAt(i, {symbol});
            nextPlace += spacing;
            --count;
        } else {
            passed += blocks[i].count();
        }
    }
}

} // namespace

StripPlan::StripPlan(DataNode recipe, Symbols& symbols)
    : recipe(std::move(recipe))
    , symbols(symbols)
{
}

int StripPlan::length() const
{
    return recipe["length"].asInt(usualLength);
}

void StripPlan::scatter(const std::string& symbol, int reel, int count)
{
    if (count <= 0)
        return;
    if (const Span span = Span::of(symbol); span.isWide())
        spanning.push_back({.span = span, .firstReel = reel - span.column + 1, .count = count});
    else
        scatteredByReel[reel][symbol] = count;
}

Strip StripPlan::build(int reel, Dice& dice) const
{
    Strip strip;
    for (const DataNode& name : recipe["exact"][reel].items())
        strip.push_back(symbols.named(name.asString()));
    if (!strip.empty())
        return strip;

    const auto found = scatteredByReel.find(reel);
    const auto scattered = found != scatteredByReel.end() ? found->second : std::map<std::string, int>();
    int room = length();
    for (const auto& [symbol, count] : scattered)
        room -= count;
    for (const Spanning& symbol : spanning)
        room -= symbol.covers(reel) ? symbol.count * symbol.span.height : 0;

    List<Block> blocks;
    for (const auto& [symbol, count] : recipe["counts"].members())
        addBlocks(blocks, symbol, countFor(count, reel));
    addPayingSymbols(blocks, room - cellsIn(blocks));
    dice.shuffle(blocks);
    for (const auto& [symbol, count] : scattered)
        spread(blocks, symbols.named(symbol), count, dice);
    layAcross(blocks, reel);

    for (const Block& block : blocks)
        strip.append(block);
    return strip;
}

void StripPlan::addBlocks(List<Block>& blocks, const std::string& symbol, int cellCount) const
{
    const int height = recipe["tall"][symbol].asInt();
    Block block(height > 0 ? 0 : std::max(recipe["stacks"][symbol].asInt(), 1), symbols.named(symbol));
    for (int part = 0; part < height; ++part)
        block.push_back(symbols.named(symbol + "-" + std::to_string(height) + static_cast<char>('A' + part)));
    // A stacked symbol keeps at least its cells, grouped into whole stacks: reels "stacked with" a symbol never hold
    // fewer of it than reels where it stands alone.
    const int blockCount = height > 0 ? cellCount / block.count() : (cellCount + block.count() - 1) / block.count();
    if (cellCount > 0)
        blocks.insert(blocks.end(), std::max(blockCount, 1), block);
}

void StripPlan::layAcross(List<Block>& blocks, int reel) const
{
    for (const Spanning& symbol : spanning) {
        if (!symbol.covers(reel))
            continue;
        const int column = reel - symbol.firstReel + 1;
        Block parts;
        for (int row = 1; row <= symbol.span.height; ++row)
            parts.push_back(symbols.named(symbol.span.partName(row, column)));
        // Every reel's strip is as long, so the same places, spread evenly, suit each. None lies at the head of the
        // strip, which a client shows before its first spin.
        List<int> places;
        for (int i = 0; i < symbol.count; ++i)
            places.push_back((2 * i + 1) * length() / (2 * symbol.count));
        blocks = layAt(blocks, parts, places);
    }
}

void StripPlan::addPayingSymbols(List<Block>& blocks, int cellCount) const
{
    List<std::string> uncounted = symbols.paying;
    std::erase_if(uncounted, [&](const std::string& symbol) { return recipe["counts"].has(symbol); });

    const int kinds = uncounted.count();
    double weightLeft = kinds * (1 + commonestToRarest) / 2;
    for (int rank = 0; rank < kinds; ++rank) {
        const double weight = 1 + (commonestToRarest - 1) * (kinds > 1 ? rank / (kinds - 1.0) : 0.5);
        const int before = cellsIn(blocks);
        addBlocks(blocks, uncounted[rank], std::max<int>(std::lround(cellCount * weight / weightLeft), 1));
        cellCount -= cellsIn(blocks) - before;
        weightLeft -= weight;
    }
}

} // namespace standin
