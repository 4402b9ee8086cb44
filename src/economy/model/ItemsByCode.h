#pragma once

#include "economy/model/Item.h"
#include "platform/base/OrderedMap.h"

namespace economy {

/// Catalog items keyed by code in the order they came, through which overrides replace, add and remove originals.
class ItemsByCode {
public:
    /// Replaces an item of the same code in its place, or adds the item at the end.
    void put(const std::shared_ptr<Item>& item) { items.set(item->Code, item); }
    /// A deleted override removes its code; any other one is put.
    void apply(const ItemList& overrides)
    {
        for (const std::shared_ptr<Item>& item : overrides) {
            if (item->IsDeleted)
                items.remove(item->Code);
            else
                put(item);
        }
    }
    ItemList values() const { return items.values(); }

private:
    platform::OrderedMap<std::string, std::shared_ptr<Item>> items;
};

} // namespace economy
