#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

/// How a reel set pays: along numbered lines or by ways, and from which side.
class PaylineSet {
public:
    explicit PaylineSet(const Shared<JSON>& data);

    static void populateAll(const List<Shared<JSON>>& data);
    static Shared<PaylineSet> find(const std::string& key);
    static void resetStaticClassData();

    std::string keyName;
    /// Payline key to line number, counted from 1.
    OrderedMap<std::string, int> payLines;
    bool paysFromLeft = true;
    bool paysFromRight = false;
    bool usesClustering = false;
};

} // namespace casino
