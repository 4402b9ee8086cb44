/*
 * Keeps the account of one turn of the reels, from the wins and extras that features add to the
 * sum paid and the outcome told to the client. A free spin takes its place from the run, which
 * moves on afterwards by what the spin added or ended. Layers that stand in front of a game are
 * written together with the cells they cover, so that both grids agree.
 */
#include "standin/slots/Spin.h"

#include "standin/slots/ReelMode.h"

#include <algorithm>

namespace standin {

Spin::Spin(Round& round, const ReelMode& mode, DataNode& memory)
    : round(round)
    , mode(mode)
    , memory(memory)
    , reelSet(&mode.reelSet)
{
}

// The run's place and count are copied, so moving the run on later leaves this spin's numbers as
// they were.
Spin::Spin(Round& round, const ReelMode& mode, DataNode& memory, const FreeSpinRun& run)
    : round(round)
    , mode(mode)
    , memory(memory)
    , index(run.place())
    , runSpins(run.count())
    , reelSet(&mode.reelSet)
{
}

int FreeSpinRun::moveOn(const Spin& spin)
{
    // Spins that the last spin adds are still played.
    const int kept = spin.endsRun ? index + 1 : spins;
    // A run of 495 whose spin adds 10 holds 5 of them and is marked as cut. A spin at index 3 that
    // ends the run and adds 2 leaves 4 + 2 = 6 spins.
    const int held = std::min(spin.addedSpins, std::max(longest - kept, 0));
    wasCut = wasCut || held < spin.addedSpins;
    spins = kept + held;
    ++index;
    return held;
}

void Spin::award(const Bonus& bonus, int scatterWinId, int64_t credits)
{
    BonusResult result = bonus.play(round);
    wins.push_back({.kind = Win::Kind::Scatter,
        .id = scatterWinId,
        .credits = credits,
        .bonus = std::move(result.outcome),
        .bonusCredits = result.credits});
}

int Spin::startingReelOf(int game) const
{
    return game == 0 ? 0 : mode.grid["layers"][game - 1]["starting_reel"].asInt(0);
}

int Spin::columnOf(const DataNode& layers, int layer)
{
    if (layer == 0)
        return 0;
    const DataNode& shape = layers[layer - 1];
    return shape["column"].asInt(shape["starting_reel"].asInt(0));
}

bool Spin::isFrontLayer(int layer) const
{
    // The list leaves out the mode's own reels, so layer 1 is its item 0, and layer 0 must be
    // ruled out before the lookup.
    return layer > 0 && mode.grid["layers"][layer - 1].has("in_front_of");
}

std::pair<int, Cell> Spin::visibleCellOf(int game, Cell cell) const
{
    const DataNode& layers = mode.grid["layers"];
    for (int layer = 1; layer <= layers.items().count(); ++layer) {
        const DataNode& shape = layers[layer - 1];
        if (!shape.has("in_front_of") || shape["in_front_of"].asInt() != game)
            continue;
        // Goes from the game's reels to the layer's by way of the cabinet's columns: with the
        // layer at column 2 and the game at 0, reel 3 is the layer's reel 1. A layer that names no
        // rows covers every row, and the first layer that fits wins.
        const int reel = cell.reel - (columnOf(layers, layer) - columnOf(layers, game));
        if (reel >= 0 && reel < shape["reels"].asInt(1) && cell.row < shape["rows"].asInt(cell.row + 1))
            return {layer, {reel, cell.row}};
    }
    return {game, cell};
}

void Spin::setCellOfLayer(int layer, Cell cell, const Symbol* symbol)
{
    gridOfGame(layer).set(cell, symbol);
    if (!isFrontLayer(layer))
        return;
    const DataNode& layers = mode.grid["layers"];
    const int game = layers[layer - 1]["in_front_of"].asInt();
    // The reverse of the step in visibleCellOf(): the layer's reel 1 at column 2 covers reel 3 of
    // a game at column 0.
    const Cell covered{cell.reel + columnOf(layers, layer) - columnOf(layers, game), cell.row};
    // A cell of the layer that stands beside the game covers none of its cells.
    Grid& behind = gridOfGame(game);
    if (covered.reel >= 0 && covered.reel < behind.reelCount() && covered.row < behind.rowCount(covered.reel))
        behind.set(covered, symbol);
}

void Spin::layFrontOver(int layer)
{
    const Grid& front = games[layer - 1].grid;
    for (int reel = 0; reel < front.reelCount(); ++reel) {
        for (int row = 0; row < front.rowCount(reel); ++row)
            setCellOfLayer(layer, {reel, row}, &front.at({reel, row}));
    }
}

void Spin::payBeside(const List<Win>& paid, int64_t times)
{
    if (times == 0)
        return;
    for (Win win : paid) {
        // Works on a copy, so the caller's wins stay as they are. A win of multiplier 2 paid 3
        // times is kept at 6, and its bonus credits are cleared before the total so that they are
        // not paid again.
        win.multiplier *= times;
        win.bonusCredits = 0;
        extraCredits += win.total();
        besideWins.push_back(std::move(win));
    }
}

bool Spin::holdsABonus() const
{
    return std::ranges::any_of(wins, [](const Win& win) { return !win.bonus.isNull(); });
}

int64_t Spin::credits() const
{
    // The wins paid beside are already in `extraCredits`, so adding `besideWins` here would count
    // them twice.
    int64_t total = extraCredits;
    for (const Win& win : wins)
        total += win.total();
    return total;
}

int64_t Spin::paid() const
{
    // 40 credits at a multiplier of 5, with 30 at their own bet, pay 230.
    return credits() * round.betMultiplier + creditsAtTheirBet;
}

DataNode Spin::toOutcome() const
{
    // The client decides when a mutation shows, so only untouched reels can be checked at their stop. The empty list
    // keeps a free spin from inheriting the paid spin's.
    const bool isCheckable = grid == landed && !reelSet->shape.isIndependent;
    DataNode outcome = DataNode::object({{"reel_set", reelSet->key}, {"pay_table", mode.key}});
    // The larger members are moved in, since a listed member is copied.
    outcome["reel_stops"] = DataNode(stops);
    outcome["debug_symbols"] = isCheckable ? landed.describe() : DataNode::array();
    DataNode& outcomes = outcome["outcomes"] = DataNode::array();
    outcomes.items().reserve(wins.count() + subOutcomes.count());
    for (const Win& win : wins)
        outcomes.push(win.toOutcome());
    for (const DataNode& told : subOutcomes)
        outcomes.push(told);
    for (const Trigger& trigger : mode.triggers)
        trigger.addAnticipation(landed, outcome);
    for (const Trigger* told : toldAnticipations)
        told->addAnticipation(landed, outcome);
    // Merged last, so that what features have set lies over the members written above.
    if (extras.isObject())
        outcome.merge(extras);
    return outcome;
}

} // namespace standin
