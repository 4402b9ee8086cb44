/*
 * Keeps the screen's settings in one shared state that the static methods read and write, and
 * takes pictures of the scene. An engine's ScreenSystem sets the size when it is built and puts
 * every setting back to its default when it is destroyed, so nothing carries over to the next
 * engine.
 */
#include "platform/render/Screen.h"

#include "platform/engine/Engine.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ScenePainter.h"

#include <algorithm>

#include <SDL.h>

namespace platform {

namespace {

constexpr float tabletHeightInInches = 4.5f;
constexpr int usualRefreshRate = 60;

struct ScreenState {
    PixelSize size = Screen::defaultSize;
    std::optional<float> dpi;
    int targetFrameRate = -1;
    bool isPaced = true;
    bool isCovered = false;
    bool isAtRest = false;
    std::string room;
};

ScreenState state;

/// Gives each engine a fresh screen of the size that it was asked for.
class ScreenSystem final : public System {
public:
    ScreenSystem() { Screen::setSize({Engine::current().options().width, Engine::current().options().height}); }
    ~ScreenSystem() override { state = {}; }
};

} // namespace

REGISTER_SYSTEM(ScreenSystem);

PixelSize Screen::size()
{
    return state.size;
}

void Screen::setSize(PixelSize size)
{
    // Neither side may fall below 1, so that code dividing by the size never divides by zero.
    state.size = {std::max(size.width, 1), std::max(size.height, 1)};
}

float Screen::dpi()
{
    // The fallback follows each resize until a density is set: 720 pixels over 4.5 inches gives
    // 160.
    return state.dpi.value_or(height() / tabletHeightInInches);
}

void Screen::setDpi(float dpi)
{
    state.dpi = dpi;
}

int Screen::refreshRate()
{
    SDL_DisplayMode mode{};
    // The display is asked only once SDL's video is running. SDL reports a rate of 0 when it does
    // not know it, which also leads to the usual rate.
    const bool isKnown =
        SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0;
    return isKnown ? mode.refresh_rate : usualRefreshRate;
}

int Screen::targetFrameRate()
{
    return state.targetFrameRate;
}

void Screen::setTargetFrameRate(int rate)
{
    state.targetFrameRate = rate;
}

bool Screen::isPaced()
{
    return state.isPaced;
}

void Screen::setPaced(bool isPaced)
{
    state.isPaced = isPaced;
}

bool Screen::isCovered()
{
    return state.isCovered;
}

void Screen::setCovered(bool isCovered)
{
    state.isCovered = isCovered;
}

bool Screen::isAtRest()
{
    return state.isAtRest;
}

void Screen::setAtRest(bool isAtRest)
{
    state.isAtRest = isAtRest;
}

const std::string& Screen::room()
{
    return state.room;
}

void Screen::setRoom(std::string room)
{
    state.room = std::move(room);
}

void Screen::setKeepAwake(bool keepAwake)
{
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// In a window that the canvas paints, the frame last shown is the screen; a canvas of its own paints it afresh.
Image Screen::capture()
{
    // The shown canvas serves only if it has the current size and has painted a frame; after a
    // resize it may still hold a picture of the old size.
    if (Canvas* shown = shownCanvas(); shown && shown->size() == size() && shown->framesPainted() > 0)
        return shown->readPixels();
    Canvas canvas(size());
    paintScene(canvas);
    return canvas.readPixels();
}

bool Screen::captureToFile(const std::string& pngPath)
{
    return capture().savePng(pngPath);
}

} // namespace platform
