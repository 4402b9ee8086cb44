#pragma once

#include "platform/render/Image.h"

#include <memory>

struct SDL_Window;
union SDL_Event;

namespace platform {

class Canvas;

/// The game's resizable window, drawn by the GPU where there is one. It feeds Screen and RawInput.
class Window {
public:
    enum class State { Shown, Minimized, Closed };

    static constexpr PixelSize smallestSize{320, 240};

    /// Throws a Fault with one line for the user when there is no display.
    Window(const std::string& title, PixelSize size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes in all that the user has done since the last call.
    State pollEvents();
    /// Draws the scene and waits until the next frame is due.
    void showFrame();

private:
    void handleWindowEvent(const SDL_Event& event);
    void waitForNextFrame();

    SDL_Window* m_window = nullptr;
    std::unique_ptr<Canvas> m_canvas;
    State m_state = State::Shown;
    double m_frameStart = 0;
};

} // namespace platform
