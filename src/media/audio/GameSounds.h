#pragma once

#include "platform/base/OrderedMap.h"

#include <string>

namespace casino {

/// What the sounds know of the machines, whose data lives above this floor and defines these
/// (slots/data/SlotResourceMap.cpp and SlotGameData.cpp), so a program without it does not link.
struct GameSounds {
    /// The folder of a game's art and sounds (SlotResourceMap's gameKeyPath), or empty for a game it does not know.
    static std::string gameKeyPath(const std::string& gameKey);
    /// A game's own sound map (SlotGameData's soundMap), or null for a game it does not know.
    static const OrderedMap<std::string, std::string>* soundMap(const std::string& gameKey);
};

} // namespace casino
