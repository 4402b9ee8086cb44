/*
 * Builds the lobbies of the layout file and picks out the three that other code uses directly. It
 * must run before the games and actions are read, because a display whose lobby can't be found is
 * dropped.
 */
#include "lobby/data/LoLaLobby.h"

#include "core/json/JSON.h"
#include "features/campaigns/VOZCampaign.h"
#include "lobby/data/LoLaLobbyDisplay.h"
#include "platform/base/Format.h"

namespace casino {

REGISTER_RESET(LoLaLobby);

void LoLaLobby::populateAll(const Shared<JSON>& data)
{
    for (const Shared<JSON>& entry : data->getJsonArray("lobbies")) {
        const auto lobby = makeShared<LoLaLobby>();
        lobby->keyName = entry->getString("lobby_key");
        if (all.contains(lobby->keyName)) {
            logError(formatText("Duplicate lobby_key in LoLaLobby data: '{0}', 2nd instance skipped", lobby->keyName));
            continue;
        }
        // A pin without an x is kept as -1, so the list stays as long as the file's.
        for (const Shared<JSON>& pin : entry->getJsonArray("pin_positions"))
            lobby->pinPositions.push_back(pin->getInt("x", -1));
        all.add(lobby->keyName, lobby);
    }
    main = find("mobile_main");
    vip = find("mobile_vip");
    // Without an active campaign voz stays null, and no display can then mark its machine as
    // isVOZGame.
    if (VOZCampaign::hasActiveInstance())
        voz = find("mobile_voz");
}

void LoLaLobby::resetStaticClassData()
{
    all.clear();
    main = nullptr;
    vip = nullptr;
    voz = nullptr;
}

} // namespace casino
