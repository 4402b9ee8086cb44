#pragma once

#include "core/Prelude.h"
#include "platform/base/DataNode.h"

namespace casino {

/// Every machine's theme and the level that opens it, as its record gives them. The looks that tell the machines apart
/// (`CabinetLook`, `SymbolArt`) are worked out over all of them at once, when the first machine is made: the records,
/// some two megabytes, are read for it once, by the pass that lists the machines at the start where it reads them
/// anyway, so that opening the first machine parses none of them again.
class MachineThemes {
public:
    struct Machine {
        int level = 1;
        std::string key;
        DataNode theme;
    };

    /// In the order of the machines' folders. A machine whose theme was not kept is read from its record here.
    static const List<Machine>& all();

    /// Keeps what the record says for all(), from a pass that has the record in hand already.
    static void keep(const std::string& key, const DataNode& record);
};

} // namespace casino
