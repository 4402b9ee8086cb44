#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The static data of a bonus game.
class BonusGame {
public:
    // TODO(bonus): fill the registry. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
    static Shared<BonusGame> find(const std::string& key) { return nullptr; }

    std::string name;
    bool gift = false;
    std::string description;
    std::string paytableImage;
};

} // namespace casino
