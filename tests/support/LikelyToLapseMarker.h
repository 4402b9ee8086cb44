#pragma once

#include "core/scene/CommonSceneObject.h"
#include "features/campaigns/LTLLobbyMachineSelect.h"
#include "features/campaigns/LikelyToLapse.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButton.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace casino {

/// The stand-in's tables for a likely-to-lapse event of three spins, untimed unless the minutes say otherwise.
inline std::string likelyToLapseTables(int minutes = 0)
{
    return R"({"settings": {"likely_to_lapse": {"enabled": true, "total_spins": 3, "event_minutes": )"
        + std::to_string(minutes) + R"(}},
        "login": {"irka": {"ltl_reengagement": {"enabled": "true", "event_length": )"
        + std::to_string(minutes) + "}}}}";
}

/// The mark on a machine's tile in the main lobby by which the likely-to-lapse event's machine is chosen, if the tile
/// carries one.
inline Ref<LTLLobbyMachineSelect> likelyToLapseMarkerOf(const std::string& gameKey)
{
    const Shared<LobbyOption> option =
        LobbyOption::activeGameOptionInLobby(LobbyGame::find(gameKey), LobbyInfo::Type::MAIN);
    if (!option || !option->button)
        return nullptr;
    const Ref<SceneObject> marker =
        CommonSceneObject::findChild(option->button->sceneObject(), LikelyToLapse::LTL_LOBBY_GAME_SELECT_CLONE_NAME);
    return marker ? marker->component<LTLLobbyMachineSelect>() : nullptr;
}

} // namespace casino
