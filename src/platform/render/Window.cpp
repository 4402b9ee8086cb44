#include "platform/render/Window.h"

#include "platform/base/Fault.h"
#include "platform/base/SystemClock.h"
#include "platform/input/WindowInput.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/Screen.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ChangedAreas.h"
#include "platform/render/backend/ScenePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace platform {

namespace {

/// With no display SDL falls back on a driver that shows nothing. That is only wanted when it was asked for.
bool hasDisplay()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// Trying a display system that is not there makes its library print complaints of its own.
void skipAbsentDisplaySystems()
{
    if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value && std::string_view(value) != "0";
}

/// Every OpenGL that a graphics card runs on this system reaches it through one of these devices.
bool hasGraphicsDevice()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card"))
            return true;
    }
    return std::filesystem::exists("/dev/nvidiactl", error);
}

SDL_Renderer* createRenderer(SDL_Window* window, bool waitsForDisplay)
{
    const uint32_t flags = SDL_RENDERER_ACCELERATED | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags))
        return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

std::optional<Window::Renderer> Window::rendererNamed(std::string_view name)
{
    if (name == "auto")
        return Renderer::Automatic;
    if (name == "gpu")
        return Renderer::Gpu;
    if (name == "canvas")
        return Renderer::Canvas;
    return std::nullopt;
}

bool Window::hasOnlySoftwareOpenGl()
{
    if (isSet("LIBGL_ALWAYS_SOFTWARE"))
        return true;
    const char* driver = std::getenv("GALLIUM_DRIVER");
    if (driver && (std::string_view(driver) == "llvmpipe" || std::string_view(driver) == "softpipe"))
        return true;
    return !hasGraphicsDevice();
}

PixelSize Window::fittedInto(PixelSize wanted, PixelSize room)
{
    if (room.width <= 0 || room.height <= 0 || (wanted.width <= room.width && wanted.height <= room.height))
        return wanted;
    const double scale =
        std::min(static_cast<double>(room.width) / wanted.width, static_cast<double>(room.height) / wanted.height);
    return {std::max(smallestSize.width, static_cast<int>(wanted.width * scale)),
        std::max(smallestSize.height, static_cast<int>(wanted.height * scale))};
}

Window::Window(const std::string& title, PixelSize size, Renderer renderer, bool shrinksToScreen)
    : m_lastInput(monotonicSeconds())
{
    skipAbsentDisplaySystems();
    if (!hasDisplay())
        throw Fault("Cannot open a window: there is no display.");
    // A window larger than its screen would open with both sides cut off.
    if (SDL_Rect usable{}; shrinksToScreen && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        size = fittedInto(size, {usable.w, usable.h});

    m_window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, SDL_WINDOW_RESIZABLE);
    if (!m_window)
        throw Fault(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(m_window, smallestSize.width, smallestSize.height);

    if (renderer == Renderer::Automatic)
        renderer = hasOnlySoftwareOpenGl() ? Renderer::Canvas : Renderer::Gpu;
    m_renderer = renderer;
    if (renderer == Renderer::Canvas) {
        // Otherwise SDL shows the window's pixels through a GPU renderer of its own, which is what is to be avoided.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        fitCanvasToWindow();
    } else {
        m_waitsForDisplay = waitsForDisplay();
        SDL_Renderer* gpu = createRenderer(m_window, m_waitsForDisplay);
        if (!gpu)
            throw Fault(std::string("Cannot open a window: ") + SDL_GetError());
        m_canvas = std::make_unique<Canvas>(gpu);
    }
    Screen::setSize(m_canvas->size());
}

// A capture of the screen reads the canvas that the window shows.
void Window::fitCanvasToWindow()
{
    fitCanvasToPixels();
    setShownCanvas(m_canvas.get());
}

// SDL makes the window's pixels anew when its size changes, and lets the old ones go as they are asked for next.
// Nothing paints between here and the end of the frame, so a canvas left with the old pixels is only let go. The new
// ones may be made where the old ones were, so the canvas is matched to the pixels themselves, not to what holds them.
void Window::fitCanvasToPixels()
{
    SDL_Surface* shown = SDL_GetWindowSurface(m_window);
    if (shown && Canvas::canPaintInto(*shown)) {
        const bool isSame = m_paintsInPlace && m_shownPixels == shown->pixels && m_shownPitch == shown->pitch
            && m_shownSize == PixelSize{shown->w, shown->h};
        if (!isSame) {
            m_canvas.reset();
            m_canvas = std::make_unique<Canvas>(*shown);
            m_canvas->setPaintsChangesOnly(true);
        }
        m_paintsInPlace = true;
        m_shownPixels = shown->pixels;
        m_shownPitch = shown->pitch;
        m_shownSize = {shown->w, shown->h};
        return;
    }
    PixelSize size;
    SDL_GetWindowSizeInPixels(m_window, &size.width, &size.height);
    size = {std::max(size.width, 1), std::max(size.height, 1)};
    if (m_paintsInPlace || !m_canvas || m_canvas->size() != size) {
        m_canvas = std::make_unique<Canvas>(size);
        m_canvas->setPaintsChangesOnly(true);
        m_showsWhole = true;
    }
    m_paintsInPlace = false;
}

Window::~Window()
{
    if (shownCanvas() == m_canvas.get())
        setShownCanvas(nullptr);
    m_canvas.reset();
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::State Window::pollEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event) && m_state != State::Closed;) {
        if (event.type == SDL_QUIT)
            m_state = State::Closed;
        else if (event.type == SDL_WINDOWEVENT)
            handleWindowEvent(event);
        else
            injectWindowEvent(event);
        if (isPlayersInput(event.type))
            m_lastInput = monotonicSeconds();
    }
    if (m_renderer == Renderer::Canvas)
        fitCanvasToWindow();
    Screen::setSize(m_canvas->size());
    return m_state;
}

void Window::handleWindowEvent(const SDL_Event& event)
{
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        m_state = State::Minimized;
    else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        m_state = State::Shown;
    // What the display showed of the window may be lost, though the canvas still has it.
    if (event.window.event != SDL_WINDOWEVENT_MOVED)
        m_showsWhole = true;
}

// Frames that come faster than the screen is paced, as while a loading screen's meter runs to its end counted in
// frames, those of a screen that covers the game while it is built, and those of a screen at rest while the player has
// left the game alone, are shown at most 30 times a second on the canvas: it paints only the frames shown, and readies
// and uploads the art of the others. So a loading screen, whose turning light changed most of the window in every
// frame, takes about half the processor that it would on a busy machine, and so does a lobby left open for hours,
// whose sparkles, shines and turning bursts still move. Only the game knows when nothing plays: a machine's reels,
// respins, count-ups and wheels keep every frame while the player watches them, and the first input shows every
// frame again.
void Window::showFrame()
{
    if (m_state == State::Shown) {
        const double now = monotonicSeconds();
        const bool isShown = m_renderer != Renderer::Canvas || showsEachFrame(now - m_lastInput)
            || now - m_lastShown >= 1.0 / fewerShowsPerSecond;
        if (isShown)
            m_lastShown = now;
        paintScene(*m_canvas, isShown);
        if (m_renderer == Renderer::Gpu) {
            if (waitsForDisplay() != m_waitsForDisplay) {
                m_waitsForDisplay = waitsForDisplay();
                SDL_RenderSetVSync(m_canvas->renderer(), m_waitsForDisplay ? 1 : 0);
            }
            SDL_RenderPresent(m_canvas->renderer());
        } else {
            showChanges();
        }
    }
    waitForNextFrame();
}

// The canvas paints only where a frame changed, and only that goes to the display.
void Window::showChanges()
{
    SDL_Surface* shown = m_paintsInPlace ? nullptr : SDL_GetWindowSurface(m_window);
    if (!m_paintsInPlace && !shown)
        return;
    const ChangedAreas* changed = m_canvas->changedAreas();
    if (std::exchange(m_showsWhole, false) || !changed) {
        if (shown)
            SDL_BlitSurface(m_canvas->surface(), nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(m_window);
        return;
    }
    if (changed->isEmpty())
        return;
    std::vector<SDL_Rect> rects;
    for (const CanvasRect& area : changed->areas()) {
        SDL_Rect rect{area.x, area.y, area.width, area.height};
        if (shown)
            SDL_BlitSurface(m_canvas->surface(), &rect, shown, &rect);
        rects.push_back({area.x, area.y, area.width, area.height});
    }
    SDL_UpdateWindowSurfaceRects(m_window, rects.data(), static_cast<int>(rects.size()));
}

bool Window::isPlayersInput(uint32_t eventType)
{
    switch (eventType) {
    // A keyboard's new map, a controller plugged in, out or mapped anew, its battery, and its motion sensors, which
    // report while it lies on the table: none of them is the player's doing.
    case SDL_KEYMAPCHANGED:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
    case SDL_JOYBATTERYUPDATED:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMAPPED:
    case SDL_CONTROLLERSENSORUPDATE:
        return false;
    default:
        // Keys, the mouse, controllers, fingers and gestures: SDL numbers their events between these two.
        return eventType >= SDL_KEYDOWN && eventType < SDL_CLIPBOARDUPDATE;
    }
}

bool Window::showsEachFrame(double secondsSinceInput)
{
    return Screen::isPaced() && !Screen::isCovered() && !(Screen::isAtRest() && secondsSinceInput >= secondsBeforeIdle);
}

bool Window::waitsForDisplay()
{
    return Screen::isPaced() && RenderQuality::current().verticalSyncCount > 0;
}

int Window::pacedFrameRate(int refreshRate)
{
    if (const int count = RenderQuality::current().verticalSyncCount; count > 0)
        return std::max(refreshRate / count, 1);
    return Screen::targetFrameRate() > 0 ? Screen::targetFrameRate() : refreshRate;
}

// Waiting for the display is not enough: not every driver does it, and none does for a hidden window. A minimized
// window keeps the pace even when the screen need not, since it draws nothing and the game waits.
void Window::waitForNextFrame()
{
    if (!Screen::isPaced() && m_state == State::Shown) {
        m_frameStart = monotonicSeconds();
        return;
    }
    const int rate = pacedFrameRate(Screen::refreshRate());
    const double secondsLeft = m_frameStart + 1.0 / rate - monotonicSeconds();
    if (secondsLeft > 0)
        SDL_Delay(static_cast<uint32_t>(secondsLeft * 1000));
    m_frameStart = monotonicSeconds();
}

} // namespace platform
