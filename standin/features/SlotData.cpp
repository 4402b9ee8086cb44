// The static side of the machines: the shared line and symbol tables, and each machine's data file.

#include "standin/core/Registry.h"
#include "standin/protocol/GameWire.h"
#include "standin/slots/Machine.h"

#include <set>

namespace standin {

namespace {

constexpr std::string_view dataFilePrefix = "/games/";
constexpr std::string_view dataFileSuffix = "_data.dat";

// Two sets of keys let each line set and each payline go out once, however many machines or grid
// shapes share it. A shape whose key is already known is skipped before its LineSet is built.
void addLineSets(World& world, DataNode& global)
{
    std::set<std::string> setKeys;
    std::set<std::string> lineKeys;
    for (const auto& [key, record] : world.content.machines().members()) {
        for (const GridShape& shape : MachineRecord(key, world.content).allGridShapes()) {
            if (!setKeys.insert(shape.lineSetKey()).second)
                continue;
            const LineSet lineSet(shape);
            global["pay_line_sets"].push(lineSet.describe());
            for (const Payline& line : lineSet.lines) {
                // Lines are checked apart from their sets because different sets can share a line:
                // one that occurs in two sets is pushed to "pay_lines" with the first and skipped
                // with the second.
                if (lineKeys.insert(line.key).second)
                    global["pay_lines"].push(DataNode::object({{"key_name", line.key}, {"positions", line.rows}}));
            }
        }
    }
}

// Symbols that the document already holds are noted first, so their entries stand; a name found
// only in a machine's theme gets an entry with nothing but its key.
void addPlainSymbols(World& world, DataNode& global)
{
    std::set<std::string> known;
    for (const DataNode& symbol : global["slots_symbols"].items())
        known.insert(symbol["key_name"].asString());
    for (const auto& [key, record] : world.content.machines().members()) {
        for (const auto& [name, glyph] : record["theme"]["symbols"].members()) {
            if (known.insert(name).second)
                global["slots_symbols"].push(DataNode::object({{"key_name", name}}));
        }
    }
}

Response gameDataFile(World& world, const Request& request)
{
    std::string key = request.path.substr(dataFilePrefix.size());
    if (!key.ends_with(dataFileSuffix))
        throw Refusal("There is no file " + request.path, Refusal::notFound);
    // The suffix check above keeps this subtraction from going below zero. "/games/abc_data.dat"
    // has become "abc_data.dat" and now becomes "abc".
    key.resize(key.size() - dataFileSuffix.size());
    return GameWire::reply(world.machine(key).gameData);
}

} // namespace

STANDIN_FEATURE(SlotData)
{
    registry.globalData.push_back(addLineSets);
    registry.globalData.push_back(addPlainSymbols);
    registry.get(std::string(dataFilePrefix) + "*", gameDataFile);
}

} // namespace standin
