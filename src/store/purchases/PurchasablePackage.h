#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// A package of credits that the store sells.
class PurchasablePackage {
public:
    // TODO(purchases): the table of packages.
    static Shared<PurchasablePackage> find(const std::string& keyName) { return nullptr; }
    static void populateAll(const List<Shared<JSON>>& data) {}
};

} // namespace casino
