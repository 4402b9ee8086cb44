#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;

/// The levels at which machines unlock, for each variant of the locked lobby.
class GameUnlockData {
public:
    static void populateAll(const List<Shared<JSON>>& dataArray);
    static std::optional<List<std::string>> findUnlockedGamesForLevel(int level);
    static void resetStaticClassData();

    static inline int maxUnlockLevel = 0;

private:
    using Levels = OrderedMap<int, List<std::string>>;

    static void addLevel(int variant, int level, const std::string& keys);

    static inline OrderedMap<int, Levels> all;
};

} // namespace casino
