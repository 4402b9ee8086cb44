#pragma once

#include "standin/slots/LineSet.h"

#include <optional>

namespace standin {

class Content;

/// A view of one machine.json that knows its defaults.
class MachineRecord {
public:
    MachineRecord(std::string key, const Content& content);

    const DataNode& operator[](std::string_view member) const { return (*record)[member]; }

    const std::string& key() const { return machineKey; }
    std::string title() const { return (*this)["theme"]["title"].asString(machineKey); }
    /// The key without its number, unless the record names one.
    std::string group() const;
    std::string wagerSet() const { return (*this)["wager_set"].asString("standard"); }
    int unlockLevel() const { return (*this)["lobby"]["unlock_level"].asInt(1); }
    /// Only machines of the VIP room have one.
    std::optional<int> vipLevel() const;

    /// The symbols that pay on lines or ways, best first.
    List<std::string> paySymbols() const;
    /// A recipe's "grid" or "strips", laid over the machine's own.
    DataNode inherited(std::string_view member, const DataNode& recipe) const;
    /// The base game's shape and that of every recipe with a "grid" of its own.
    List<GridShape> allGridShapes() const;

private:
    void collectGridShapes(const DataNode& node, List<GridShape>& shapes) const;

    std::string machineKey;
    const DataNode* record;
};

} // namespace standin
