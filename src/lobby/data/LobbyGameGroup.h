#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// A family of machines, which share a licence and a folder of images.
class LobbyGameGroup : public Counted {
public:
    static void populateAll(const List<Shared<JSON>>& groups);
    static void createGameGroup(const Shared<JSON>& data);

    static void resetStaticClassData() { blacklist.clear(); }

    static inline List<std::string> blacklist;

    std::string keyName;
    std::string license;
    bool isActive = false;
    std::string clickSound;
};

} // namespace casino
