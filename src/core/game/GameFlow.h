#pragma once

#include <string>

namespace casino {

/// What the floors below the game ask of its course: starting again from the beginning, or going back to the lobby. The
/// game defines the first three (app/GlbScenes.cpp and app/startup/StartupPrompts.cpp), so a program without them does
/// not link.
struct GameFlow {
    /// Glb::resetGame(): leaves everything and starts the app again from the beginning.
    static void resetGame(const std::string& reason);
    /// Glb::loadLobby(): leaves the scene for the lobby.
    static void loadLobby();
    /// StartupPrompts::failLoading(): logs the error, ends the loading as failed and tells the player, whose answer
    /// resets the game.
    static void failLoading(const std::string& error, const std::string& resetReason);
    /// Lets go of the textures that nothing draws and of the memory that the device keeps spare.
    static void memoryCleanup();
    /// The same once this frame's destruction is over: for a caller whose objects are only destroyed then, so that
    /// what they held is among what is let go of.
    static void memoryCleanupOnceFrameEnds();
};

} // namespace casino
