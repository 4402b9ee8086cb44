#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class MainLobbyMVL;

/// The main lobby screen.
class MainLobby : public RuxoCoroutineBehaviour {
public:
    // TODO(lobby): show the lobby. Until then these members answer as an inactive feature would.
    static Held<MainLobby> instance() { return nullptr; }
    static void playLobbyMusic() {}
    void cleanupBeforeDestroy() {}
    static inline bool isFirstTime = true;
    static inline bool didLaunchGameSinceLastLobby = false;
    void pauseHandler(bool isPaused) {}
    Routine resolutionChangeHandler() { return {}; }
    static Held<MainLobbyMVL> mvl() { return nullptr; }
    void updateFBConnectBonus() {}
    void refreshEarlyAccessTag() {}
    Ref<RichText> inboxCountLabel;
};

} // namespace casino
