#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

/// The ring of symbols that a reel turns through, from top to bottom.
class ReelStrip {
public:
    explicit ReelStrip(const Shared<JSON>& data);

    static void populateAll(const List<Shared<JSON>>& data);
    static Shared<ReelStrip> find(const std::string& key);
    static bool contains(const std::string& key);
    static void forget(const std::string& key);
    static void resetStaticClassData();

    int wrapIndex(int index) const;

    /// The symbol at any index, wrapped around the ring. An empty strip gives no name.
    const std::string& symbolAt(int index) const;

    std::string keyName;
    List<std::string> symbols;
    /// The id of the reel that this strip turns with, or -1.
    int reelSyncedTo = -1;
    /// The reel must roll on to its stop rather than jump close to it, as a jump would cut a tall symbol.
    bool avoidSplicing = false;
};

} // namespace casino
