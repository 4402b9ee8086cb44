#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Button;
} // namespace platform

namespace casino {

class LobbyGame;
class Mission;

/// Lists the goals of a machine of the themed lobby.
class DuvaVuVuAchievementListScript : public RuxoCoroutineBehaviour {
public:
    // TODO(campaigns): show the list. Until then these members answer as an inactive feature would.
    void init(const Shared<LobbyGame>& game, const Shared<Mission>& mission) {}
    void refresh(const Shared<Mission>& mission) {}
    Ref<Button> button;
};

} // namespace casino
