#pragma once

#include "platform/base/List.h"

#include <string>

namespace economy {

/// The platform store that the library's real-money purchases go through.
class StoreFront {
public:
    virtual ~StoreFront() = default;
    virtual void Initialize() = 0;
    virtual void Startup() = 0;
    virtual void OnDispose() = 0;
    virtual void EnableLogging() = 0;
    /// Asks the platform store for the localized prices of these products; they are written into the catalog later.
    virtual void UpdateItemPrices(const platform::List<std::string>& itemSkus) = 0;
};

/// The store front of the configured purchase processing mode.
class StoreFrontFactory {
public:
    static StoreFront& GetInstance();
};

} // namespace economy
