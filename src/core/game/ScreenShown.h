#pragma once

#include <optional>
#include <string>

namespace casino {

/// Which of the game's screens shows, for the reports and statistics of the floors below the game: the reels, a bonus
/// game, the lobby or the VIP room. Each screen of the game defines its own answer (SlotBaseGame, BonusGameManager,
/// MainLobby and VIPLobby), so a program without them does not link.
struct ScreenShown {
    /// Whether a machine's reels are up, SlotBaseGame::instance().
    static bool isBaseGame();
    /// The bonus game that is being played, as "key-type", or nothing.
    static std::optional<std::string> bonusGame();
    /// The main lobby's scroll position as it is tracked, or nothing when the lobby is not up.
    static std::optional<int> lobbyScroll();
    /// The VIP room's, in the same way.
    static std::optional<int> vipLobbyScroll();
};

} // namespace casino
