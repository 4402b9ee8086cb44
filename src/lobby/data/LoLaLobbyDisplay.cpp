/*
 * Spreads one game's or action's entry over the lobbies named in its lobby_display list, with a
 * display object for each item. Each display finds its lobby by key and enters itself there, so
 * the lobbies have to exist first.
 */
#include "lobby/data/LoLaLobbyDisplay.h"

#include "core/json/JSON.h"
#include "lobby/data/LoLaAction.h"
#include "lobby/data/LoLaGame.h"
#include "lobby/data/LoLaLobby.h"
#include "lobby/data/LobbyGame.h"

namespace casino {

void LoLaLobbyDisplay::addAll(const JSON& entry, const Shared<LoLaGame>& game, const Shared<LoLaAction>& action)
{
    for (const Shared<JSON>& data : entry.getJsonArray("lobby_display")) {
        const auto display = makeShared<LoLaLobbyDisplay>();
        display->game = game;
        display->action = action;
        display->sortOrder = data->getInt("sort_order");
        display->pinColumn = data->getInt("pin_column");
        display->enter(data->getString("lobby_key"));
    }
}

int LoLaLobbyDisplay::sortByOrder(const Shared<LoLaLobbyDisplay>& a, const Shared<LoLaLobbyDisplay>& b)
{
    // Gives -1, 0 or 1, and can't overflow as a subtraction could: orders 3 and 7 give 0 - 1 = -1.
    return (a->sortOrder > b->sortOrder) - (a->sortOrder < b->sortOrder);
}

void LoLaLobbyDisplay::enter(const std::string& lobbyKey)
{
    const Shared<LoLaLobby> lobby = LoLaLobby::find(lobbyKey);
    if (!lobby) {
        // Only a game's display is reported; an action's is left out silently.
        if (game)
            logError("LobbyDisplay Lobby not found: " + lobbyKey + " for game " + game->game->keyName);
        return;
    }
    lobby->displays.push_back(this);
    // Columns count from 1, so 0 means not pinned. In the VIP lobby a display stays a normal
    // option whatever column the file gives.
    isPinnedOption = pinColumn >= 1 && lobby != LoLaLobby::vip;
    isNormalOption = !isPinnedOption;
    if (!game)
        return;
    lobby->gamesDict.set(game->game->keyName, this);
    if (lobby == LoLaLobby::voz)
        game->game->isVOZGame = true;
}

} // namespace casino
