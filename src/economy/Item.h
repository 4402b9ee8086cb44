#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

#include <string>

namespace economy {

/// What a catalog item costs.
struct Price {
    double Value = 0;
};

/// One item of the economy library's catalog.
// TODO(economy): the library does not make items yet.
class Item {
public:
    std::string Sku;
    economy::Price Price;
    std::string LocalizedPrice;
    /// The game's own extra data.
    platform::OrderedMap<std::string, platform::Value> XData;
};

} // namespace economy
