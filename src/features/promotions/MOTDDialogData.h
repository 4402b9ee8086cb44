#pragma once

#include "core/Prelude.h"

namespace casino {

class LobbyGame;
class JSON;

/// The static data of the messages of the day.
class MOTDDialogData {
public:
    // TODO(promotions): fill the registry. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}

    std::string keyName;
    std::string appearance;
    std::string locTitle;
    std::string locBodyText;
    std::string imageBackground;
    std::string locAction1;
    std::string commandAction1;
    std::string locAction2;
    std::string commandAction2;
    std::string statName;
    int sortIndex = 0;
    int maxViews = 0;
    int cooldown = 0;
    bool shouldShowAppEntry = false;
    bool shouldShowVip = false;
    bool shouldShowRTL = false;
    static void checkForDynamicMotd() {}
    static inline List<std::string> recentlySeenNewGames;
    static inline Shared<MOTDDialogData> newGameMotdData;
    static void setNewGameMOTD(const std::string& gameKey) {}
    Shared<LobbyGame> action1Game() const { return nullptr; }
};

} // namespace casino
