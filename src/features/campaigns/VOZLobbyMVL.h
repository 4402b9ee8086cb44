#pragma once

#include "features/campaigns/VOZLobby.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

class LobbyOption;
class LobbyOptionButtonVOZ;
class ListScroller;
class ListScrollerItem;

/// The themed lobby as its template has it: a row of games ending on the jackpot, a dimmed background, the intro
/// that scrolls back from the jackpot to the player's game, and the celebration of a won tier.
class VOZLobbyMVL : public VOZLobby {
public:
    static void describe(Description<VOZLobbyMVL>& type);

    static constexpr float BACKGROUND_TINT_TIME = 1.0f;
    static constexpr float BACKGROUND_TINT = 0.47f;
    static constexpr float SCROLL_TIME = 2.0f;
    static constexpr float JACKPOT_OPTION_ROLLUP_TIME = 3.5f;

    /// The entry: fade in, dim the background, celebrate a won tier and scroll to the player's game.
    Routine finishTransition();
    void updateBackgroundColor(float value);
    Routine configureOptionPanel(Shared<ListScrollerItem> item);

    void postAwake() override;
    void restorePreviousScrollPosition() override;
    void organizeOptions() override;
    Routine transitionToMainLobby() override;
    void cleanupBeforeDestroy() override;

    Ref<ListScroller> scroller;
    Ref<Renderer> backgroundRenderer;
    List<Shared<LobbyOption>> options;
    List<Shared<ListScrollerItem>> itemMap;
    Ref<LobbyOptionButtonVOZ> jackpotOptionButton;
};

} // namespace casino
