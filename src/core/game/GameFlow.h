#pragma once

#include <string>

namespace casino {

/// What the floors below the game ask of its course: starting again from the beginning, or going back to the lobby. The
/// game's Glb answers through these pointers, which it sets as the program starts.
struct GameFlow {
    static inline void (*resetGameOf)(const std::string& reason) = nullptr;
    static inline void (*loadLobbyOf)() = nullptr;
    static inline void (*failLoadingOf)(const std::string& error, const std::string& resetReason) = nullptr;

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
    /// StartupPrompts::failLoading(): logs the error, ends the loading as failed and tells the player, whose answer
    /// resets the game.
    static void failLoading(const std::string& error, const std::string& resetReason)
    {
        if (failLoadingOf)
            failLoadingOf(error, resetReason);
    }
    /// Lets go of the textures that nothing draws and of the memory that the device keeps spare.
    static void memoryCleanup();
    /// The same once this frame's destruction is over: for a caller whose objects are only destroyed then, so that
    /// what they held is among what is let go of.
    static void memoryCleanupOnceFrameEnds();
};

} // namespace casino
