#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The levels of the VIP program.
class VIPLevel {
public:
    // TODO(vip): fill the registry. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
    static Shared<VIPLevel> find(int level) { return nullptr; }
    static void setMaxLevel() {}
    static void defineAvailableGames() {}
    std::string trackingName;
    int creditsGiftLimit = 0;
    int freeSpinLimit = 0;
    std::string name;
    int levelNumber = 0;
    // TODO(vip): the extra percent of credits that this level adds to a purchase, never read yet.
    int purchaseBonusPct = 0;
};

} // namespace casino
