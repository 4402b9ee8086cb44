#pragma once

#include "platform/render/Window.h"

#include <optional>
#include <string>

namespace casino::measure {

/// Starts the game as the program does, in a window or on a software canvas in place of one, and prints the steady
/// clock's time in nanoseconds at its first frame and once its lobby takes taps. Plays as a guest if it is asked.
int runStartup(const std::string& dataFolder, std::optional<platform::Window::Renderer> windowRenderer);

/// Runs this program again with runStartup(), in a window drawn by the renderer of that name if one is given, and
/// gives the milliseconds from the moment before it was started to each of the two moments.
struct StartupTimes {
    double firstFrame = 0;
    double lobby = 0;
    /// Frames drawn on the way to the lobby.
    int frames = 0;
    /// What painted the window, if there was one.
    std::string renderer;
};
StartupTimes measureStartup(const std::string& dataFolder, std::optional<std::string> windowRenderer = {});

} // namespace casino::measure
