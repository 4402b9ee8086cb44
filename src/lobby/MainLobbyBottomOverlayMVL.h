#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The bottom bar of the MVL lobby.
class MainLobbyBottomOverlayMVL : public RuxoCoroutineBehaviour {
public:
    // TODO(lobby): not built yet; these members answer as an inactive feature would.
    void initializeFriendsPageScroller(int visiblePanels) {}
    void showDailyRaceTooltip(bool doForce) {}
    void hideMask() {}
    void refreshUserPanel() {}
    void update() override {}
    Ref<platform::RichText> fbConnectLabelHalf;
    static Held<MainLobbyBottomOverlayMVL> instance() { return nullptr; }
    void resolutionChangeHandler() {}
};

} // namespace casino
