#pragma once

#include <string>

namespace casino {

/// What the player is playing, for the floors below the game: the server's logs, the statistics, the sounds and the
/// bundles ask it here, and the game's GameState defines the answers (app/GameState.cpp), so a program without it does
/// not link.
struct PlayingState {
    /// Whether a game is entered, GameState::game().
    static bool isInGame();
    /// GameState::gameKey(): the key of the game entered, or empty.
    static std::string gameKey();
    /// GameState::currentStateName(), for logs and telemetry.
    static std::string stateName();
    /// GameState::pop(): leaves the game entered last.
    static void leaveGame();
};

} // namespace casino
