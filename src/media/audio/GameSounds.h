#pragma once

#include "platform/base/OrderedMap.h"

#include <string>

namespace casino {

/// What the sounds know of the machines, whose data lives above this floor and sets these as the program starts.
struct GameSounds {
    /// The folder of a game's art and sounds (SlotResourceMap's gameKeyPath), or empty for a game it does not know.
    static inline std::string (*gameKeyPathOf)(const std::string& gameKey) = nullptr;
    /// A game's own sound map (SlotGameData's soundMap), or null for a game it does not know.
    static inline const OrderedMap<std::string, std::string>* (*soundMapOf)(const std::string& gameKey) = nullptr;

    static std::string gameKeyPath(const std::string& gameKey) { return gameKeyPathOf ? gameKeyPathOf(gameKey) : ""; }
    static const OrderedMap<std::string, std::string>* soundMap(const std::string& gameKey)
    {
        return soundMapOf ? soundMapOf(gameKey) : nullptr;
    }
};

} // namespace casino
