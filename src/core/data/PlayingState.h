#pragma once

#include <string>

namespace casino {

/// What the player is playing, for the floors below the game: the server's logs, the statistics, the sounds and the
/// bundles ask it here, and the game's GameState answers through these pointers, which it sets as the program starts.
struct PlayingState {
    static inline bool (*isInGameOf)() = nullptr;
    static inline std::string (*gameKeyOf)() = nullptr;
    static inline std::string (*stateNameOf)() = nullptr;
    static inline void (*leaveGameOf)() = nullptr;

    /// Whether a game is entered, GameState::game().
    static bool isInGame() { return isInGameOf && isInGameOf(); }
    /// GameState::gameKey(): the key of the game entered, or empty.
    static std::string gameKey() { return gameKeyOf ? gameKeyOf() : ""; }
    /// GameState::currentStateName(), for logs and telemetry.
    static std::string stateName() { return stateNameOf ? stateNameOf() : "main lobby"; }
    /// GameState::pop(): leaves the game entered last.
    static void leaveGame()
    {
        if (leaveGameOf)
            leaveGameOf();
    }
};

} // namespace casino
