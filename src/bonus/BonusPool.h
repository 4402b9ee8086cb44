#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class BonusPoolItem;
class JSON;

/// What a base game's pick-one-of-three feature can hand out: the pool's items by key, and the item that turns cells
/// wild, if it has one. The pools come with the global data and are found by key after a spin that names one.
class BonusPool : public Counted {
public:
    explicit BonusPool(const Shared<JSON>& data);

    static void populateAll(const List<Shared<JSON>>& data);
    static Shared<BonusPool> find(const std::string& keyName) { return _all.valueOr(keyName); }
    static void resetStaticClassData() { _all = {}; }

    Shared<BonusPoolItem> findItem(const std::string& itemKey) const { return items.valueOr(itemKey); }
    const Shared<BonusPoolItem>& reevaluationItem() const { return _reevaluationItem; }
    void setReevaluationItem(Shared<BonusPoolItem> item) { _reevaluationItem = std::move(item); }

    std::string keyName;
    // Kept as the server sends them; nothing on this side depends on them.
    bool isShowReveals = false;
    bool isTriggerGame = false;
    OrderedMap<std::string, Shared<BonusPoolItem>> items;

private:
    void readItems(const Shared<JSON>& itemsJson);
    void registerSelf();

    Shared<BonusPoolItem> _reevaluationItem;

    static inline OrderedMap<std::string, Shared<BonusPool>> _all;
};

} // namespace casino
