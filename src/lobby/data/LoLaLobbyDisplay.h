#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;
class LoLaAction;
class LoLaGame;

/// One appearance of a game or an action in one lobby.
class LoLaLobbyDisplay : public Counted {
public:
    /// Adds the entry's displays to their lobbies. Either the game or the action is given.
    static void addAll(const JSON& entry, const Shared<LoLaGame>& game, const Shared<LoLaAction>& action);
    static int sortByOrder(const Shared<LoLaLobbyDisplay>& a, const Shared<LoLaLobbyDisplay>& b);

    Shared<LoLaGame> game;
    Shared<LoLaAction> action;
    int sortOrder = 0;
    int pinColumn = 0;
    bool isNormalOption = true;
    bool isPinnedOption = false;
    int pinnedPage = -1;
    int pinnedX = -1;
    int pinnedY = -1;
    std::string pinnedShape;
    std::string pinnedLobbyImageFilename;

private:
    void enter(const std::string& lobbyKey);
};

} // namespace casino
