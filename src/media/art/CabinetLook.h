#pragma once

#include "core/Prelude.h"

namespace platform {
class DataNode;
} // namespace platform

namespace casino {

/// How a machine's cabinet is dressed round its reels: the rim, one of those in `art/rims/`, and the face of its title,
/// each chosen among those that suit its scene (`Scenery`), and the sky behind its scene (`Backdrop`), so that two
/// machines of one scene still differ.
class CabinetLook {
public:
    /// The theme with its `rim`, `title_font` and `backdrop` filled in: those that it names, or else ones that its
    /// scene allows, picked by the machine's key; and its `emblem`, the symbol that its lobby poster wears, which no
    /// other machine's poster wears.
    static DataNode themed(const DataNode& theme, const std::string& key);

    /// The rims that the kit has, in order.
    static List<std::string> rims();
};

} // namespace casino
