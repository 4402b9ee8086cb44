#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;

/// The pools that the machines' bonus games pay from. The client keeps them, and every spin adds a share of its wager.
class ProgressivePools : public Counted {
public:
    struct Progressive {
        std::string keyName;
        int64_t resetValue = 0;
        bool isPersonal = false;
        int64_t poolCredits = 0;
    };

    explicit ProgressivePools(const List<Shared<JSON>>& items = {});

    /// Takes in a machine's definitions. Credits already gathered stay.
    void bindStaticData(const List<Shared<JSON>>& items);
    bool isValidProgressivePool(const std::string& keyName) const { return pools.contains(keyName); }

    /// Consuming empties a personal pool, but not a shared one.
    int64_t getPoolCredits(const std::string& keyName, int64_t wagerMultiplier, bool consume);
    int64_t getLargestProgressivePayout(const List<std::string>& progressivePools, int64_t wagerMultiplier);
    void updatePool(const std::string& keyName, int64_t amount);
    void updateProgressivePools(const List<Shared<JSON>>& gameProgressivePools, int64_t wager);

private:
    Progressive* findOrReport(const std::string& keyName);

    OrderedMap<std::string, Progressive> pools;
};

} // namespace casino
