#pragma once

#include "core/Prelude.h"

namespace casino {

/// A package of credits that the store sells.
class PurchasablePackage {
public:
    // TODO(purchases): the table of packages.
    static Shared<PurchasablePackage> find(const std::string& keyName) { return nullptr; }
};

} // namespace casino
