#pragma once

#include "core/Prelude.h"

namespace platform {
class DataNode;
} // namespace platform

namespace casino {

/// The scene that a machine's backdrop paints in its theme's colours behind the reels, one of those in `art/scenery/`:
/// hills, the sea, dunes, the mesas of the west, a city, peaks, a forest, the night sky, a temple or a fair.
class Scenery {
public:
    /// The theme with its `scenery` filled in: the one that it names, or else the scene whose words its title holds,
    /// or else one picked by the machine's key.
    static DataNode themed(const DataNode& theme, const std::string& key);

    /// Whether a word of the title, in lower case, begins with the word, so that "harbo" finds both "Harbor" and
    /// "Harbour".
    static bool titleHas(const std::string& title, const std::string& word);

    /// The scenes that the kit has, in order.
    static List<std::string> scenes();
};

} // namespace casino
