#pragma once

#include "platform/base/List.h"

#include <memory>

namespace economy {

class Item;

/// The items that the economy library sells.
// TODO(economy): the library keeps no catalog yet.
class Catalog {
public:
    platform::List<std::shared_ptr<Item>> Items;
};

} // namespace economy
