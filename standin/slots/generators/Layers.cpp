/*
 * Builds extra reel sets from the mode's grid description and, on each spin, copies what they show
 * over the columns they cover. The constructor builds the layers once, and the other methods only
 * read them. At the start of a game the client is told which reel set lies at which depth. During
 * a spin, stops are chosen for each layer, its symbols overwrite the grid, and the stops go out as
 * a mutation.
 */
#include "standin/slots/LayerReels.h"
#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// Lays reels of their own in front of some of the mode's columns, as its grid's "layers" say. They stop on their own
/// strips, and what they show takes the place of the columns behind before anything is paid.
class Layers : public SpinFeature {
public:
    // Layers are numbered from 1 because 0 stands for the mode's own reels. A first shape with
    // "starting_reel" 1 and "reels" 3 covers columns 1, 2 and 3, and its key ends in "_layer1".
    explicit Layers(const GeneratorSetup& setup)
        : SpinFeature(setup)
        , mode(*setup.mode)
    {
        const DataNode& shapes = mode.grid["layers"];
        for (int index = 0; index < shapes.items().count(); ++index) {
            const DataNode& shape = shapes[index];
            const int startingReel = shape["starting_reel"].asInt(0);
            List<int> columns;
            for (int reel = 0; reel < shape["reels"].asInt(1); ++reel)
                columns.push_back(startingReel + reel);
            const std::string key = mode.key + "_layer" + std::to_string(index + 1);
            layers.push_back({index + 1, startingReel, LayerReels::build(machine, mode, shape, key, columns)});
        }
        if (layers.empty())
            throw Fault(name + " needs a grid with layers");
    }

    void expect(Expectation& expectation, double turns) const override { expectByPlay(expectation, turns); }

    void describeStart(const DataNode&, DataNode& event) const override
    {
        // The free spins' entries ride on the base game's, and the client tells them apart by their type.
        const std::string prefix = parent ? "freespin_" : "";
        DataNode& initial = event[parent ? "freespin_initial_reel_sets" : "initial_reel_sets"];
        initial["0"] = mode.reelSet.key;
        event["reel_info"].push(
            DataNode::object({{"type", prefix + "background"}, {"reel_set", mode.reelSet.key}, {"z_index", 0}}));
        for (const Layer& layer : layers) {
            initial[std::to_string(layer.number)] = layer.reels.key;
            event["reel_info"].push(DataNode::object({{"type", prefix + "foreground"}, {"reel_set", layer.reels.key},
                {"z_index", layer.number}, {"starting_reel", layer.startingReel}}));
        }
    }

    void mutate(Spin& spin) const override
    {
        spin.round.markPlayed(*this);
        DataNode stops = DataNode::object();
        for (const Layer& layer : layers) {
            List<int> layerStops;
            // `reel` counts within the layer, while adding `startingReel` gives the column of the
            // mode that it covers.
            for (int reel = 0; reel < layer.reels.shape.reelCount(); ++reel)
                layerStops.push_back(LayerReels::stopInFront(spin, layer.reels, reel, layer.startingReel + reel));
            const Grid front = layer.reels.show(layerStops);
            for (int reel = 0; reel < front.reelCount(); ++reel) {
                // Where two layers share a column, the later one replaces both symbols and stop,
                // which agrees with its higher "z_index".
                spin.grid.reels[layer.startingReel + reel] = front.reels[reel];
                stops[std::to_string(layer.startingReel + reel)] = layerStops[reel];
            }
        }
        spin.addMutation(DataNode::object({{"type", "layered_reel_stops"}, {"foreground_reel_stops", stops}}));
        // Called after every layer is in place, so that it works on the covered grid.
        LayerReels::triggerAgain(spin);
    }

    std::string note() const override
    {
        List<int> covered;
        // The defaults, one reel from column 0, must match the constructor's, or the text would
        // name other reels than those covered.
        for (const DataNode& shape : mode.grid["layers"].items()) {
            for (int reel = 0; reel < shape["reels"].asInt(1); ++reel)
                covered.push_back(shape["starting_reel"].asInt(0) + reel);
        }
        return "Extra reels stand in front of " + reelsNamed(covered)
            + ", stop on symbols of their own and pay where they cover the reels behind.";
    }

private:
    struct Layer {
        int number = 0;
        int startingReel = 0;
        ReelSet reels;
    };

    // Held by reference, so the mode must outlive this feature.
    const ReelMode& mode;
    List<Layer> layers;
};

} // namespace

REGISTER_GENERATOR(Layers, "layers");

} // namespace standin
