/*
 * Reads one machine's record and fills in what it leaves out. The record is only pointed to, so
 * the content must outlive this view.
 */
#include "standin/slots/MachineRecord.h"

#include "platform/base/Strings.h"
#include "standin/core/Content.h"

namespace standin {

// `key` is moved from before `record` looks it up, so the lookup uses `machineKey`, which must
// stay declared first.
MachineRecord::MachineRecord(std::string key, const Content& content)
    : machineKey(std::move(key))
    , record(&content.machines()[machineKey])
{
}

std::string MachineRecord::group() const
{
    return (*this)["group"].asString(trimEnd(machineKey, "0123456789"));
}

std::optional<int> MachineRecord::vipLevel() const
{
    const DataNode& level = (*this)["lobby"]["vip_level"];
    return level.isNumber() ? std::optional(level.asInt()) : std::nullopt;
}

List<std::string> MachineRecord::paySymbols() const
{
    List<std::string> names;
    for (const DataNode& name : (*this)["pay_symbols"].items())
        names.push_back(name.asString());
    if (!names.empty())
        return names;

    // Without a list of its own, the theme's symbols serve in their members' order: M1 or F2 is
    // taken, WM1 is not.
    for (const auto& [name, glyph] : (*this)["theme"]["symbols"].members()) {
        const std::string family = trimEnd(name, "0123456789");
        if (family == "M" || family == "F")
            names.push_back(name);
    }
    return names;
}

DataNode MachineRecord::inherited(std::string_view member, const DataNode& recipe) const
{
    DataNode merged = (*this)[member];
    if (recipe.has(member))
        merged.merge(recipe[member]);
    return merged;
}

List<GridShape> MachineRecord::allGridShapes() const
{
    List<GridShape> shapes{GridShape((*this)["grid"])};
    collectGridShapes((*this)["features"], shapes);
    collectGridShapes((*this)["bonuses"], shapes);
    return shapes;
}

void MachineRecord::collectGridShapes(const DataNode& node, List<GridShape>& shapes) const
{
    // A nested grid is laid over the machine's own, not over that of a recipe around it. Equal
    // shapes are all kept.
    if (node["grid"].isObject())
        shapes.emplace_back(inherited("grid", node));
    for (const DataNode& item : node.items())
        collectGridShapes(item, shapes);
    for (const auto& [key, value] : node.members())
        collectGridShapes(value, shapes);
}

} // namespace standin
