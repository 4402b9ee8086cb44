#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"
#include "lobby/data/LobbyGame.h"

namespace casino {

/// Builds the lobby when its scene starts.
class LobbyLoader : public RuxoCoroutineBehaviour {
public:
    // TODO(lobby): build the lobby. Until then these members answer as an inactive feature would.
    static inline LobbyGame::LaunchResult autoLaunchGameResult = LobbyGame::LaunchResult::NO_LAUNCH;

private:
    void onStart() override;
};

} // namespace casino
