#pragma once

#include <optional>
#include <string>

namespace casino {

/// Which of the game's screens shows, for the reports and statistics of the floors below the game: the reels, a bonus
/// game, the lobby or the VIP room. The game's screens answer through these pointers, which they set as the program
/// starts.
struct ScreenShown {
    static inline bool (*isBaseGameOf)() = nullptr;
    static inline std::optional<std::string> (*bonusGameOf)() = nullptr;
    static inline std::optional<int> (*lobbyScrollOf)() = nullptr;
    static inline std::optional<int> (*vipLobbyScrollOf)() = nullptr;

    /// Whether a machine's reels are up, SlotBaseGame::instance().
    static bool isBaseGame() { return isBaseGameOf && isBaseGameOf(); }
    /// The bonus game that is being played, as "key-type", or nothing.
    static std::optional<std::string> bonusGame() { return bonusGameOf ? bonusGameOf() : std::nullopt; }
    /// The main lobby's scroll position as it is tracked, or nothing when the lobby is not up.
    static std::optional<int> lobbyScroll() { return lobbyScrollOf ? lobbyScrollOf() : std::nullopt; }
    /// The VIP room's, in the same way.
    static std::optional<int> vipLobbyScroll() { return vipLobbyScrollOf ? vipLobbyScrollOf() : std::nullopt; }
};

} // namespace casino
