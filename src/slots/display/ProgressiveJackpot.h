#pragma once

#include "core/Prelude.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class LobbyGame;
class JSON;

/// A progressive jackpot shown on machines.
class ProgressiveJackpot {
public:
    // TODO(jackpots): keep the jackpots. Until then these members answer as an inactive feature would.
    static inline List<std::string> blacklist;
    static void showWin(const Shared<JSON>& data) { winEvents.remove(data); }
    static inline List<Shared<JSON>> winEvents;
    static void update() {}
    static void populateAll(const List<Shared<JSON>>& data) {}
    static void removeUnknownGames() {}
    static void registerEventDelegates() {}
    void registerLabel(const Ref<RichText>& label) {}
    Shared<LobbyGame> game;
};

} // namespace casino
