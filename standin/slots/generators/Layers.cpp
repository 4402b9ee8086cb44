#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// Lays reels of their own in front of some of the mode's columns, as its grid's "layers" say. They stop on their own
/// strips, and what they show takes the place of the columns behind before anything is paid.
class Layers : public SpinFeature {
public:
    explicit Layers(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
    {
        const DataNode& shapes = mode.grid["layers"];
        for (int index = 0; index < shapes.items().count(); ++index)
            layers.push_back(buildLayer(shapes[index], index + 1));
        if (layers.empty())
            throw Fault(name + " needs a grid with layers");
    }

    void describeStart(const DataNode&, DataNode& event) const override
    {
        // The free spins' entries ride on the base game's, and the client tells them apart by their type.
        const std::string prefix = parent ? "freespin_" : "";
        DataNode& initial = event[parent ? "freespin_initial_reel_sets" : "initial_reel_sets"];
        initial["0"] = mode.reelSet.key;
        event["reel_info"].push(
            DataNode::object({{"type", prefix + "background"}, {"reel_set", mode.reelSet.key}, {"z_index", 0}}));
        for (const Layer& layer : layers) {
            initial[std::to_string(layer.number)] = layer.reelSet.key;
            event["reel_info"].push(DataNode::object({{"type", prefix + "foreground"}, {"reel_set", layer.reelSet.key},
                {"z_index", layer.number}, {"starting_reel", layer.startingReel}}));
        }
    }

    void mutate(Spin& spin) const override
    {
        spin.round.markPlayed(*this);
        DataNode stops = DataNode::object();
        for (const Layer& layer : layers) {
            const List<int> layerStops = stopsOf(spin, layer);
            const Grid front = layer.reelSet.show(layerStops);
            for (int reel = 0; reel < front.reelCount(); ++reel) {
                spin.grid.reels[layer.startingReel + reel] = front.reels[reel];
                stops[std::to_string(layer.startingReel + reel)] = layerStops[reel];
            }
        }
        spin.addMutation(DataNode::object({{"type", "layered_reel_stops"}, {"foreground_reel_stops", stops}}));

        // A bonus is won by what the player sees.
        spin.triggered.clear();
        for (const Trigger& trigger : spin.mode.triggers) {
            if (trigger.isHit(spin.grid))
                spin.triggered.push_back(&trigger);
        }
    }

private:
    struct Layer {
        int number = 0;
        int startingReel = 0;
        ReelSet reelSet;
    };

    Layer buildLayer(const DataNode& shape, int number) const
    {
        DataNode gridOfLayer = mode.grid;
        gridOfLayer["reels"] = shape["reels"].asInt(1);
        gridOfLayer["rows"] = shape["rows"].asInt(mode.lineSet.shape.tallestReel());
        gridOfLayer.remove("layers");
        Layer layer{number, shape["starting_reel"].asInt(0),
            ReelSet{mode.key + "_layer" + std::to_string(number), GridShape(gridOfLayer)}};
        const GridShape& own = layer.reelSet.shape;
        if (layer.startingReel < 0 || layer.startingReel + own.reelCount() > mode.lineSet.shape.reelCount())
            throw Fault(name + ": a layer reaches beyond the reels behind it");
        for (int reel = 0; reel < own.reelCount(); ++reel) {
            if (own.rows[reel] != mode.lineSet.shape.rows[layer.startingReel + reel])
                throw Fault(name + ": a layer's reels must be as tall as those behind them");
        }

        // Made like the strips of the columns that it covers, so that the pays that suit those suit it.
        StripPlan plan(machine.stripRecipe(shape), machine.symbols);
        Dice dice = Dice::seededBy(layer.reelSet.key);
        for (int reel = 0; reel < own.reelCount(); ++reel)
            layer.reelSet.strips.push_back(plan.build(layer.startingReel + reel, dice));
        layer.reelSet.publish(machine.gameData);
        // The layer pays along the lines of the whole machine.
        machine.gameData["reel_sets"].items().back()["pay_line_set"] = mode.lineSet.shape.lineSetKey();
        return layer;
    }

    /// A forced bonus shows where the reels behind were made to show it, and a quiet spin shows none that it did not
    /// ask for.
    static List<int> stopsOf(Spin& spin, const Layer& layer)
    {
        List<int> stops = layer.reelSet.randomStops(spin.round.dice);
        for (const Trigger& trigger : spin.mode.triggers) {
            const bool isForced = trigger.isForced(spin);
            for (int reel = 0; reel < layer.reelSet.shape.reelCount(); ++reel) {
                const int column = layer.startingReel + reel;
                if (isForced && spin.landed.shows(column, trigger.symbol)
                    && layer.reelSet.chanceOfShowing(reel, trigger.symbol) > 0)
                    layer.reelSet.stopOn(stops, reel, trigger.symbol, spin.round.dice);
                else if (!isForced && (spin.isQuiet || !spin.landed.shows(column, trigger.symbol)))
                    layer.reelSet.stopOff(stops, reel, trigger.symbol, spin.round.dice);
            }
        }
        return stops;
    }

    const ReelMode& mode;
    List<Layer> layers;
};

} // namespace

REGISTER_GENERATOR(Layers, "layers");

} // namespace standin
