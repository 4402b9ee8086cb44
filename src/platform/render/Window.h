#pragma once

#include "platform/render/Image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

struct SDL_Window;
union SDL_Event;

namespace platform {

class Canvas;

/// The game's resizable window, drawn by the GPU where there is one. It feeds Screen and RawInput.
class Window {
public:
    enum class State { Shown, Minimized, Closed };

    /// What paints the window. An OpenGL that the processor runs is slower than the game's own canvas, and its driver
    /// takes more memory than the whole game, so without a GPU the canvas paints.
    enum class Renderer { Automatic, Gpu, Canvas };

    static constexpr PixelSize smallestSize{320, 240};

    /// Throws a Fault with one line for the user when there is no display. With `shrinksToScreen`, a size that the
    /// screen cannot hold opens as the largest of its shape that it can (fittedInto), centred on it.
    Window(const std::string& title, PixelSize size, Renderer renderer = Renderer::Automatic,
        bool shrinksToScreen = false);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The largest size of the shape of `wanted` that fits into `room`, and `wanted` itself where it fits already;
    /// never smaller than smallestSize. A room of no size leaves `wanted` as it is.
    static PixelSize fittedInto(PixelSize wanted, PixelSize room);

    /// The renderer of a name that the command line gives: "auto", "gpu" or "canvas".
    static std::optional<Renderer> rendererNamed(std::string_view name);
    /// Whether this machine's OpenGL can only be one that runs on the processor: no graphics device is there, or the
    /// driver is told to draw in software.
    static bool hasOnlySoftwareOpenGl();

    /// Which of the two paints, once the window is open.
    Renderer renderer() const { return m_renderer; }

    /// Takes in all that the user has done since the last call.
    State pollEvents();
    /// Draws the scene and waits until the next frame is due, unless the screen is not paced (Screen::isPaced).
    void showFrame();

    /// Whether a GPU window presents each frame at the display's refresh: when the screen is paced and the render
    /// quality asks for a vertical sync.
    static bool waitsForDisplay();
    /// The frames a second that the window keeps to: one in every `verticalSyncCount` refreshes, or without a vertical
    /// sync the screen's target, or the display's own rate.
    static int pacedFrameRate(int refreshRate);
    /// Whether a window drawn by the canvas shows every frame: when the screen is paced, nothing covers the game, and
    /// either the game's screen is not at rest or its player has used the mouse, a finger or a key within the last few
    /// seconds. Otherwise it shows at most 30 frames a second.
    static bool showsEachFrame(double secondsSinceInput = 0);
    /// How long a window at rest waits, after its player's last input, before it shows fewer frames.
    static constexpr double secondsBeforeIdle = 5;
    /// Whether an event of SDL's of this type is something that the player did: a key, the mouse, a controller's
    /// sticks and buttons, a finger or a gesture. What a device tells of itself, and the window's own events, are not.
    static bool isPlayersInput(uint32_t eventType);

private:
    void handleWindowEvent(const SDL_Event& event);
    void showChanges();
    void waitForNextFrame();
    /// The canvas follows the window's size; a new one uploads again what it draws.
    void fitCanvasToWindow();
    void fitCanvasToPixels();

    SDL_Window* m_window = nullptr;
    std::unique_ptr<Canvas> m_canvas;
    Renderer m_renderer = Renderer::Gpu;
    /// Whether the canvas paints straight into the window's own pixels, rather than into memory copied to them, and
    /// where those lie.
    bool m_paintsInPlace = false;
    void* m_shownPixels = nullptr;
    int m_shownPitch = 0;
    PixelSize m_shownSize;
    State m_state = State::Shown;
    double m_frameStart = 0;
    /// When the canvas last showed a frame, and how often at most it shows frames that are not paced, are covered or
    /// come while the player is away from a screen at rest.
    double m_lastShown = 0;
    /// When the player last used the mouse, a finger or a key.
    double m_lastInput = 0;
    static constexpr int fewerShowsPerSecond = 30;
    /// Whether the GPU renderer presents at the display's refresh.
    bool m_waitsForDisplay = false;
    /// Whether the next frame shows all of the canvas, not only where it changed.
    bool m_showsWhole = true;
};

} // namespace platform
