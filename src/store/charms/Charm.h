#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimer;
class JSON;

/// A collectable that changes play for a while.
class Charm : public Counted {
public:
    // TODO(charms): keep the charms. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
    static void parsePayTableData(const Shared<JSON>& data) {}
    static List<Shared<Charm>> getList() { return {}; }
    static void updatePlayerHasCharm() {}
    void createInboxItem(bool shouldRefresh, int count, const std::string& eventId) {}
    void reactivate(const std::string& endTimestamp) {}
    void setRenewTime(int timestamp) {}
    static bool shouldShowTooltip() { return false; }
    static inline bool isClientEnabled = false;
    std::string keyName;
    static inline Shared<JSON> winData;
    static void update() {}
    static int activeCharmModifyBy(const std::string& effect, int fallback) { return fallback; }
    static Shared<Charm> activeCharm() { return nullptr; }
    std::string baseType;
    static bool isCharmWithBuyActive() { return false; }
    static bool isActiveCharmType(const std::string& type) { return false; }
    Shared<GameTimer> timer;
};

} // namespace casino
