#pragma once

#include <string>

namespace casino {

/// What the floors below the game ask of its course: starting again from the beginning, or going back to the lobby. The
/// game's Glb answers through these pointers, which it sets as the program starts.
struct GameFlow {
    static inline void (*resetGameOf)(const std::string& reason) = nullptr;
    static inline void (*loadLobbyOf)() = nullptr;

    /// Glb::resetGame(): leaves everything and starts the app again from the beginning.
    static void resetGame(const std::string& reason)
    {
        if (resetGameOf)
            resetGameOf(reason);
    }
    /// Glb::loadLobby(): leaves the scene for the lobby.
    static void loadLobby()
    {
        if (loadLobbyOf)
            loadLobbyOf();
    }
    /// Lets go of the textures that nothing draws and of the memory that the device keeps spare.
    static void memoryCleanup();
};

} // namespace casino
