#include "platform/base/Format.h"
#include "standin/slots/Machine.h"
#include "standin/slots/PaysBook.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace standin {

namespace {

/// Takes the winning symbols away, lets the strips slide into the gaps, and pays again until nothing wins.
///
/// With "marks" (`symbol` = TW, `fewest` = 1, `most` = 3), every drop that shows the symbol, the first and each refill,
/// marks other cells, told as a mutation of that drop; each marked cell that a win of the drop runs through doubles it.
/// The marks may ask for the symbol on one `reel` (from 1) only, be told with their rows counted `from_bottom`, and be
/// `lasting`: a mark then stays with its cell, doubling every later win through it in the spin, until the cell wins and
/// is refilled, and each drop names only the cells that it marks anew.
///
/// What it pays is priced by playing it: the wins of every refill, and those of the first drop that marks double, are
/// counted as hits of the pay table, and so are the bonuses that a refill brings in, which the stops alone never show.
class Tumble : public SpinFeature {
public:
    explicit Tumble(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
        , isInPlace(recipe["refill"].asString("fall") == "in_place")
    {
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void beforeStops(Spin& spin) const override
    {
        if (!spin.round.isForced(*this))
            return;
        spin.round.markPlayed(*this);
        // With a bonus forced too, the stops are those whose refills bring the bonus symbols in.
        const bool isBonusWanted = std::ranges::any_of(spin.mode.triggers,
            [&](const Trigger& trigger) { return isBonusTrigger(trigger) && trigger.isForced(spin); });
        for (int draw = 0; draw < (isBonusWanted ? mostBonusDraws : mostDraws); ++draw) {
            spin.stops = spin.reelSet->randomStops(spin.round.dice);
            const Grid grid = spin.reelSet->show(spin.stops);
            const List<Win> wins = spin.mode.winsOf(grid);
            if (wins.empty() || bonusTriggerOf(spin, grid))
                continue;
            if (!isBonusWanted || walk(spin, grid, wins, nullptr, {}))
                return;
        }
    }

    void afterWins(Spin& spin) const override
    {
        // The symbols that have won a bonus stay where the player saw them land.
        if (!spin.triggered.empty())
            return;
        List<Cell> standing;
        if (const std::optional<DataNode> marks = markDrop(spin, spin.grid, spin.wins, standing))
            spin.addMutation(*marks);
        walk(spin, spin.grid, spin.wins, &spin, standing);
    }

    bool bringsTriggersIn() const override { return true; }

    std::map<const Trigger*, double> triggerHitsBroughtIn() const override
    {
        std::map<const Trigger*, double> counted;
        playDrops(name + "/refills", refillSpins, [&](Spin& spin) {
            if (const Trigger* fallen = walk(spin, spin.grid, mode.winsOf(spin.grid), nullptr, {}))
                counted[fallen] += 1.0 / refillSpins;
        });
        return counted;
    }

    std::string note() const override
    {
        return isInPlace ? "Winning symbols vanish and new ones plop in where they stood."
                         : "Winning symbols tumble away and new ones fall in their place.";
    }

private:
    /// Strips that are all wild would tumble for ever.
    static constexpr int mostSteps = 50;
    static constexpr int mostDraws = 200;
    static constexpr int mostBonusDraws = 20'000;
    /// Each spin played for the price counts this much.
    static constexpr double each = 1.0 / pricingSpins;
    /// Enough to tell how often refills bring a bonus in within a few hundredths of it.
    static constexpr int refillSpins = 20'000;

    const ReelMode& mode;
    /// A plop machine refills each emptied cell where it stands, and takes away only grouped and scatter winners.
    const bool isInPlace;

    /// What an average spin of the mode adds: wins as hits, and the bonuses that fall in.
    PlayedPrice priceByPlay() const override
    {
        PlayedPrice price;
        playDrops(name, pricingSpins, [&](Spin& spin) {
            List<Win> wins = mode.winsOf(spin.grid);
            // The first drop's wins are the reels' own, counted with them; only what marks add to them is the tumble's.
            price.wins.addWins(wins, -each);
            List<Cell> standing;
            markDrop(spin, spin.grid, wins, standing);
            price.wins.addWins(wins, each);
            walk(spin, spin.grid, wins, &spin, standing, &price);
        });
        return price;
    }

    /// Plays so many first drops of the mode, on stops drawn from dice of that seed, and hands each to `drop` with
    /// its grid shown. As in play, a drop whose stops win a bonus is left as it landed, so it is skipped.
    void playDrops(const std::string& seed, int spins, const std::function<void(Spin&)>& drop) const
    {
        playDrawnSpins(mode, seed, spins, [&](Spin& spin) {
            if (std::ranges::none_of(mode.triggers, [&](const Trigger& trigger) { return trigger.isHit(spin.grid); }))
                drop(spin);
        });
    }

    static bool isBonusTrigger(const Trigger& trigger)
    {
        return std::ranges::any_of(trigger.prizes, [](const Trigger::Prize& prize) { return prize.bonus; });
    }

    static const Trigger* bonusTriggerOf(const Spin& spin, const Grid& grid)
    {
        for (const Trigger& trigger : spin.mode.triggers) {
            if (isBonusTrigger(trigger) && trigger.isHit(grid))
                return &trigger;
        }
        return nullptr;
    }

    /// Takes the winners away and refills the gaps until nothing wins. A refill that completes a bonus wins it at that
    /// step, and its symbols then go with the other winners. With `played`, the steps are added to it, or with `price`
    /// counted into that, without playing the bonus. Gives the trigger of the bonus that fell in, if one did.
    const Trigger* walk(const Spin& spin, Grid grid, List<Win> wins, Spin* played, List<Cell> standing,
        PlayedPrice* price = nullptr) const
    {
        List<int> taken;
        taken.resize(grid.reelCount());
        const Trigger* fallen = nullptr;
        for (int step = 1; hasRemovals(wins); ++step) {
            // A mark goes with the symbol that wins through it.
            std::erase_if(standing, [&](Cell cell) { return isWinner(wins, cell); });
            for (int reel = 0; reel < grid.reelCount(); ++reel)
                refill(spin, grid, reel, wins, taken[reel]);
            wins = step < mostSteps ? spin.mode.winsOf(grid, spin.winMultiplier) : List<Win>();
            const Trigger* bonus = fallen ? nullptr : bonusTriggerOf(spin, grid);
            fallen = fallen ? fallen : bonus;
            if (!played && bonus)
                return bonus;
            if (!played)
                continue;
            const std::optional<DataNode> marks = markDrop(*played, grid, wins, standing);
            if (price) {
                price->wins.addWins(wins, each);
                if (bonus) {
                    price->triggerHits[bonus] += each;
                    wins.push_back({.kind = Win::Kind::Scatter, .cells = cellsOf(*bonus, grid)});
                }
                continue;
            }
            if (bonus)
                wins.append(bonusWins(*played, *bonus, grid));
            addStep(*played, wins, marks);
            played->round.markPlayed(*this);
        }
        return fallen;
    }

    static List<Win> bonusWins(Spin& spin, const Trigger& trigger, const Grid& grid)
    {
        Spin won(spin.round, spin.mode, spin.memory);
        trigger.pay(won);
        spin.addedSpins += won.addedSpins;
        for (Win& win : won.wins)
            win.cells = cellsOf(trigger, grid);
        return won.wins;
    }

    /// The client takes every symbol of a scatter win away, as it does the winners of a line.
    static List<Cell> cellsOf(const Trigger& trigger, const Grid& grid)
    {
        List<Cell> cells;
        for (int reel = 0; reel < grid.reelCount(); ++reel) {
            for (int row = 0; row < grid.rowCount(reel); ++row) {
                if (grid.at({reel, row}).baseName == trigger.symbol)
                    cells.push_back({reel, row});
            }
        }
        return cells;
    }

    bool hasRemovals(const List<Win>& wins) const
    {
        return std::ranges::any_of(wins, [&](const Win& win) { return !isInPlace || win.kind != Win::Kind::Line; });
    }

    bool isWinner(const List<Win>& wins, Cell cell) const
    {
        for (const Win& win : wins) {
            if (isInPlace && win.kind == Win::Kind::Line)
                continue;
            if (win.cells.contains(cell))
                return true;
        }
        return false;
    }

    void refill(const Spin& spin, Grid& grid, int reel, const List<Win>& wins, int& taken) const
    {
        const int rows = grid.rowCount(reel);
        if (isInPlace) {
            // Top emptied row first, each from the strip above the window.
            for (int row = rows - 1; row >= 0; --row) {
                if (isWinner(wins, {reel, row}))
                    grid.reels[reel][row] = spin.reelSet->above(reel, spin.stops[reel], rows + taken++);
            }
            return;
        }
        List<const Symbol*> column;
        for (int row = 0; row < rows; ++row) {
            if (!isWinner(wins, {reel, row}))
                column.push_back(grid.reels[reel][row]);
        }
        while (column.count() < rows)
            column.push_back(spin.reelSet->above(reel, spin.stops[reel], rows + taken++));
        grid.reels[reel] = column;
    }

    /// Marks cells of a drop that shows the marking symbol, and doubles the drop's wins through them and through the
    /// marks still standing. The symbol itself is never marked, so that it shows under its own name at the next drop.
    /// Gives the mutation that tells the client.
    std::optional<DataNode> markDrop(Spin& spin, const Grid& grid, List<Win>& wins, List<Cell>& standing) const
    {
        const DataNode& marks = recipe["marks"];
        if (!marks.isObject())
            return std::nullopt;
        const bool isLasting = marks["lasting"].asBool();
        if (!isLasting)
            standing.clear();
        const std::string symbol = marks["symbol"].asString("TW");
        const int onlyReel = marks["reel"].asInt(0) - 1;
        List<Cell> cells;
        bool isShowing = false;
        for (int reel = 0; reel < grid.reelCount(); ++reel) {
            for (int row = 0; row < grid.rowCount(reel); ++row) {
                if (grid.at({reel, row}).name == symbol)
                    isShowing = isShowing || onlyReel < 0 || reel == onlyReel;
                else if (!standing.contains(Cell{reel, row}))
                    cells.push_back({reel, row});
            }
        }
        if (isShowing) {
            Dice& dice = spin.round.dice;
            dice.shuffle(cells);
            cells.resize(std::min(cells.count(), dice.between(marks["fewest"].asInt(1), marks["most"].asInt(3))));
        } else {
            cells.clear();
        }
        for (Win& win : wins) {
            for (const Cell cell : cells)
                win.multiplier *= win.cells.contains(cell) ? 2 : 1;
            for (const Cell cell : standing)
                win.multiplier *= win.cells.contains(cell) ? 2 : 1;
        }
        if (!isShowing)
            return std::nullopt;
        if (isLasting)
            standing.append(cells);
        const bool isFromBottom = marks["from_bottom"].asBool();
        DataNode mutation = DataNode::object({{"type", "trigger_replace_multi"}});
        for (const Cell cell : cells) {
            const int row = isFromBottom ? cell.row : grid.rowCount(cell.reel) - 1 - cell.row;
            mutation[formatText("reel_{0}_position_{1}", cell.reel, row)] = "2X";
        }
        return mutation;
    }

    static void addStep(Spin& spin, const List<Win>& wins, const std::optional<DataNode>& marks)
    {
        DataNode step = DataNode::object({
            {"reel_set", spin.reelSet->key},
            {"pay_table", spin.mode.key},
            {"reel_stops", spin.stops},
            {"outcomes", DataNode::array()},
        });
        if (marks)
            step["mutations"].push(*marks);
        for (const Win& win : wins) {
            step["outcomes"].push(win.toOutcome());
            spin.extraCredits += win.total();
        }
        spin.extras["tumble_outcomes"].push(std::move(step));
    }
};

} // namespace

REGISTER_GENERATOR(Tumble, "tumble");

} // namespace standin
