#pragma once

#include "platform/render/Image.h"

#include <string>

namespace platform {

/// The surface that the game is shown on: the window, or memory when there is none. Points on it are in pixels from
/// the bottom left.
class Screen {
public:
    static constexpr PixelSize defaultSize{1280, 720};

    static int width() { return size().width; }
    static int height() { return size().height; }
    static PixelSize size();
    /// The window calls this when it is resized; tests call it to try other screens.
    static void setSize(PixelSize size);

    /// Unless set, the density at which the screen would be as high as a small tablet's.
    static float dpi();
    static void setDpi(float dpi);
    static int refreshRate();

    /// Frames a second that the window keeps to, or -1 for the display's own rate.
    static int targetFrameRate();
    static void setTargetFrameRate(int rate);
    /// Whether the window waits for each frame's turn, at the target rate or the display's. A screen whose steps are
    /// counted in frames rather than in time, and that has nothing to wait for but them, is drawn as fast as its
    /// frames come.
    static bool isPaced();
    static void setPaced(bool isPaced);
    /// Whether a screen that waits on the game, such as a loading screen, covers it all. Its picture moves little
    /// while the game is built behind it, so a window drawn by the processor shows fewer of its frames.
    static bool isCovered();
    static void setCovered(bool isCovered);
    /// Whether the game says that its screen is at rest: nothing on it plays, and what still moves goes on by itself
    /// and is small, as a lobby's sparkles and shines. Once its player has been away a few seconds a window drawn by
    /// the processor shows fewer of its frames. A screen where the game plays, as a machine's, never says so.
    static bool isAtRest();
    static void setAtRest(bool isAtRest);
    /// Which of the rooms that one scene shows in turn is shown, as the main lobby, the VIP room and a themed lobby are
    /// rooms of the lobby's scene. A canvas counts a change of room as a change of scene: what the last room alone drew
    /// is let go once the next is drawn. Empty for a scene of one room.
    static const std::string& room();
    static void setRoom(std::string room);
    static void setKeepAwake(bool keepAwake);

    /// Draws the scene as it stands.
    static Image capture();
    static bool captureToFile(const std::string& pngPath);
};

} // namespace platform
