#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

/// A path across the reels along which symbols pay.
class Payline {
public:
    explicit Payline(const Shared<JSON>& data);

    static void populateAll(const List<Shared<JSON>>& data);
    static Shared<Payline> find(const std::string& key);
    static void resetStaticClassData();

    std::string keyName;
    /// One row for each reel, counted from the bottom.
    List<int> positions;
};

} // namespace casino
