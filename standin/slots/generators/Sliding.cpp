#include "platform/base/Format.h"
#include "standin/core/Dice.h"
#include "standin/slots/LayerReels.h"
#include "standin/slots/Machine.h"
#include "standin/slots/PaysBook.h"

#include <algorithm>
#include <map>

namespace standin {

namespace {

constexpr int mostDraws = 200;

/// Moves the reels of the grid's first layer, spin by spin, in front of columns of its choosing. Each covering reel
/// stops on the strip made for its column, whose key and stop the outcome names; the column behind stops nowhere.
///
/// Its reels have strips of their own, so what it changes is priced by playing it: the wins that the covered reels
/// would have paid give way to those that the player sees, counted as hits of the pay table, and so do the bonuses.
class Sliding : public SpinFeature {
public:
    explicit Sliding(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
        , shape(mode.grid["layers"][0])
        , count(shape["reels"].asInt(1))
        , reels(LayerReels::build(machine, mode, shape, mode.key + "_sliding", allColumns()))
    {
        if (count < 1 || count > mode.lineSet.shape.reelCount())
            throw Fault(name + " needs a grid whose first layer has fewer reels than the grid");
        // The reels start where the layer's starting reel puts them.
        DataNode starting;
        for (int reel = 0; reel < count; ++reel) {
            const int column = std::min(shape["starting_reel"].asInt(0) + reel, mode.lineSet.shape.reelCount() - 1);
            starting.push(DataNode::object({{"reel_strip", reels.key + "_" + std::to_string(column + 1)},
                {"visible_symbols", mode.lineSet.shape.rows[column]}, {"reel_id", reel + 1}, {"position", 0}}));
        }
        machine.gameData["reel_sets"].push(DataNode::object({{"key_name", startingKey()},
            {"pay_line_set", mode.lineSet.shape.lineSetKey()}, {"is_independent_reels", false}, {"reels", starting}}));
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void describeStart(const DataNode&, DataNode& event) const override
    {
        const std::string prefix = parent ? "freespin_" : "";
        DataNode& initial = event[parent ? "freespin_initial_reel_sets" : "initial_reel_sets"];
        initial["0"] = mode.reelSet.key;
        initial["1"] = startingKey();
        event["reel_info"].push(
            DataNode::object({{"type", prefix + "background"}, {"reel_set", mode.reelSet.key}, {"z_index", 0}}));
        event["reel_info"].push(
            DataNode::object({{"type", prefix + "foreground"}, {"reel_set", startingKey()}, {"z_index", 1}}));
    }

    void mutate(Spin& spin) const override
    {
        spin.round.markPlayed(*this);
        const List<int> columns = chooseColumns(spin);

        DataNode strips = DataNode::object();
        for (const int column : columns) {
            const int stop = LayerReels::stopInFront(spin, reels, column, column);
            List<int> stops = reels.randomStops(spin.round.dice);
            stops[column] = stop;
            spin.grid.reels[column] = reels.show(stops).reels[column];
            spin.stops[column] = stop;
            strips[std::to_string(column + 1)] = reels.key + "_" + std::to_string(column + 1);
        }
        spin.extras["foreground_reel_strips"] = strips;
        LayerReels::triggerAgain(spin);
    }

    std::string note() const override
    {
        return count == 1 ? "Each spin, an extra reel slides in front of one of the reels and pays where it stops."
                          : formatText("Each spin, {0} extra reels slide in front of some of the reels and pay where "
                                       "they stop.",
                                count);
    }

private:
    /// What the reels in front change in an average spin, as wins counted in hits, and how often each trigger is hit
    /// once they are in place, which is less often where they cover its symbols.
    PlayedPrice priceByPlay() const override
    {
        PlayedPrice price;
        const double each = 1.0 / pricingSpins;
        std::map<const Trigger*, double> played;
        playDrawnSpins(mode, name, pricingSpins, [&](Spin& spin) {
            spin.landed = spin.grid;
            price.wins.addWins(mode.winsOf(spin.grid), -each);
            mutate(spin);
            price.wins.addWins(mode.winsOf(spin.grid), each);
            for (const Trigger* trigger : spin.triggered)
                played[trigger] += each;
        });
        // The stops' own hits are counted with the reels; what the player sees is hit as often as played.
        for (const auto& [trigger, hits] : played)
            price.triggerHits[trigger] = hits - trigger->chance(mode.reelSet);
        return price;
    }

    /// With "always_slides", no reel stays in front of the column that it covered on the last spin of its mode, nor
    /// of the one that it starts the game before, so that a client which slides the reels across sees each one move.
    List<int> chooseColumns(Spin& spin) const
    {
        DataNode& last = spin.memory[name + " columns"];
        const DataNode& before = last;
        for (int draw = 0; draw < mostDraws; ++draw) {
            List<int> columns = allColumns();
            spin.round.dice.shuffle(columns);
            columns.resize(count);
            std::ranges::sort(columns);
            if (!recipe["always_slides"].asBool())
                return columns;
            bool staysPut = false;
            for (int reel = 0; reel < count; ++reel) {
                const int starting =
                    std::min(shape["starting_reel"].asInt(0) + reel, mode.lineSet.shape.reelCount() - 1);
                staysPut = staysPut || columns[reel] == starting || columns[reel] == before[reel].asInt(starting);
            }
            if (staysPut)
                continue;
            last = DataNode::array();
            for (const int column : columns)
                last.push(column);
            return columns;
        }
        throw Fault(name + " finds no columns to which every reel slides");
    }

    List<int> allColumns() const
    {
        List<int> columns;
        for (int column = 0; column < mode.lineSet.shape.reelCount(); ++column)
            columns.push_back(column);
        return columns;
    }

    std::string startingKey() const { return reels.key + "_front"; }

    const ReelMode& mode;
    const DataNode shape;
    const int count;
    const ReelSet reels;
};

} // namespace

REGISTER_GENERATOR(Sliding, "sliding");

} // namespace standin
