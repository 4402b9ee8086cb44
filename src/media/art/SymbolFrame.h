#pragma once

#include "core/Prelude.h"

namespace platform {
class DataNode;
} // namespace platform

namespace casino {

/// The frame that a machine's symbols sit in, one of the shapes in `art/frames/`, painted in its theme's colours.
class SymbolFrame {
public:
    /// The theme with its `symbol_frame` filled in: the one that it names, or else a shape picked by the machine's key,
    /// so that a machine whose theme names none still differs from its neighbours; and with its `scenery` (`Scenery`),
    /// rim and title face (`CabinetLook`), and with the looks of its symbols' pictures (`SymbolArt`).
    static DataNode themed(const DataNode& theme, const std::string& key);

    /// The theme with only its `symbol_frame` filled in.
    static DataNode framed(const DataNode& theme, const std::string& key);

    /// The texture of a symbol's frame: a major's on the accent colour, any other's on the background.
    static std::string textureOf(const DataNode& theme, bool isMajor);

    /// The shapes that the kit has, in order.
    static List<std::string> shapes();
};

} // namespace casino
