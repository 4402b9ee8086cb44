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
    if (count > 0)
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

    List<Block> blocks;
    for (const auto& [symbol, count] : recipe["counts"].members())
        addBlocks(blocks, symbol, countFor(count, reel));
    addPayingSymbols(blocks, room - cellsIn(blocks));
    dice.shuffle(blocks);
    for (const auto& [symbol, count] : scattered)
        spread(blocks, symbols.named(symbol), count, dice);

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
    if (cellCount > 0)
        blocks.insert(blocks.end(), std::max(cellCount / block.count(), 1), block);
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
