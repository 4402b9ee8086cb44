#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The pay tables of bonus games.
class BonusGamePaytable {
public:
    // TODO(bonus): fill the registry. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
    static Shared<JSON> findPaytable(const std::string& type, const std::string& payTableName) { return nullptr; }
};

} // namespace casino
