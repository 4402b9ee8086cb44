#include "platform/render/Window.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/Screen.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
namespace {

TEST(WindowTest, TheCommandLineNamesEachRendererAndNothingElse)
{
    EXPECT_EQ(Window::rendererNamed("auto"), Window::Renderer::Automatic);
    EXPECT_EQ(Window::rendererNamed("gpu"), Window::Renderer::Gpu);
    EXPECT_EQ(Window::rendererNamed("canvas"), Window::Renderer::Canvas);
    for (const char* wrong : {"", "GPU", "opengl", "canvas "})
        EXPECT_FALSE(Window::rendererNamed(wrong)) << wrong;
}

// On a screen smaller than the window it would open, the default window opened at x = -128 on a 1024x768 screen, cut at
// both sides: it now opens as large as the screen holds, in the same shape.
TEST(WindowTest, AWindowThatTheScreenCannotHoldShrinksToItInItsShape)
{
    struct Case {
        PixelSize wanted, room, fitted;
    };
    for (const Case& c : {Case{{1280, 720}, {1024, 768}, {1024, 576}}, Case{{1280, 720}, {1920, 1080}, {1280, 720}},
             Case{{1280, 720}, {1280, 720}, {1280, 720}}, Case{{1280, 720}, {1366, 700}, {1244, 700}},
             Case{{1280, 720}, {300, 200}, {320, 240}}, Case{{1280, 720}, {0, 0}, {1280, 720}}}) {
        const PixelSize fitted = Window::fittedInto(c.wanted, c.room);
        EXPECT_EQ(fitted.width, c.fitted.width) << c.room.width << "x" << c.room.height;
        EXPECT_EQ(fitted.height, c.fitted.height) << c.room.width << "x" << c.room.height;
    }
}

// The render quality's vertical sync decides whether a GPU window waits for the display's refresh, and every window's
// pace: one frame in so many refreshes, or without it the screen's target frame rate, or the display's own rate.
TEST(WindowTest, TheVerticalSyncCountDecidesWhetherFramesWaitForTheDisplayAndHowOftenTheyCome)
{
    RenderQuality& quality = RenderQuality::current();
    const RenderQuality qualityWas = quality;
    const int targetWas = Screen::targetFrameRate();
    const bool pacedWas = Screen::isPaced();
    struct Case {
        int syncCount;
        int target;
        bool isPaced;
        bool waitsForDisplay;
        int frameRate;
    };
    for (const Case& each : {Case{0, 60, true, false, 60}, Case{0, 30, true, false, 30}, Case{0, -1, true, false, 75},
             Case{1, 30, true, true, 75}, Case{2, -1, true, true, 37}, Case{1, 60, false, false, 75}}) {
        quality.verticalSyncCount = each.syncCount;
        Screen::setTargetFrameRate(each.target);
        Screen::setPaced(each.isPaced);
        EXPECT_EQ(Window::waitsForDisplay(), each.waitsForDisplay) << each.syncCount << " " << each.isPaced;
        EXPECT_EQ(Window::pacedFrameRate(75), each.frameRate) << each.syncCount << " " << each.target;
    }
    quality = qualityWas;
    Screen::setTargetFrameRate(targetWas);
    Screen::setPaced(pacedWas);
}

// A window drawn by the canvas shows fewer frames while the screen is not paced or a loading screen covers the game,
// and once its player has been away a few seconds from a screen that the game says is at rest, as its lobby: never
// from a machine, whose reels and count-ups play on while the player watches.
TEST(WindowTest, AWindowShowsFewerFramesWhenUnpacedCoveredOrLeftAloneAtRest)
{
    const bool pacedWas = Screen::isPaced();
    const bool coveredWas = Screen::isCovered();
    const bool atRestWas = Screen::isAtRest();
    const double idle = Window::secondsBeforeIdle;
    struct Case {
        bool isPaced, isAtRest, isCovered;
        double sinceInput;
        bool showsEach;
    };
    const Case cases[] = {
        {true, false, false, 0, true},
        {true, false, false, idle, true},
        {true, false, false, 3600, true},
        {true, true, false, 0, true},
        {true, true, false, idle - 0.1, true},
        {true, true, false, idle, false},
        {true, true, false, 3600, false},
        {true, false, true, 0, false},
        {true, false, true, 3600, false},
        {true, true, true, 0, false},
        {true, true, true, 3600, false},
        {false, false, false, 0, false},
        {false, true, false, 0, false},
        {false, false, false, 3600, false},
    };
    for (const Case& c : cases) {
        Screen::setPaced(c.isPaced);
        Screen::setAtRest(c.isAtRest);
        Screen::setCovered(c.isCovered);
        EXPECT_EQ(Window::showsEachFrame(c.sinceInput), c.showsEach)
            << "paced " << c.isPaced << ", at rest " << c.isAtRest << ", covered " << c.isCovered << ", "
            << c.sinceInput << " s since input";
    }
    Screen::setPaced(pacedWas);
    Screen::setCovered(coveredWas);
    Screen::setAtRest(atRestWas);
}

// Only what the player does keeps a lobby at rest showing every frame: a window's own events, a clipboard, a dropped
// file, a device plugged in, a keyboard's new map or a controller's sensors reporting as it lies still do not.
TEST(WindowTest, OnlyWhatThePlayerDoesCountsAsTheirInput)
{
    struct Case {
        uint32_t type;
        const char* what;
        bool isInput;
    };
    const Case cases[] = {
        {SDL_KEYDOWN, "a key pressed", true},
        {SDL_KEYUP, "a key let go", true},
        {SDL_TEXTINPUT, "text typed", true},
        {SDL_TEXTEDITING, "text composed", true},
        {SDL_MOUSEMOTION, "the mouse moved", true},
        {SDL_MOUSEBUTTONDOWN, "a click", true},
        {SDL_MOUSEWHEEL, "the wheel turned", true},
        {SDL_JOYAXISMOTION, "a joystick moved", true},
        {SDL_JOYBUTTONDOWN, "a joystick's button", true},
        {SDL_CONTROLLERBUTTONDOWN, "a controller's button", true},
        {SDL_CONTROLLERAXISMOTION, "a controller's stick", true},
        {SDL_CONTROLLERTOUCHPADDOWN, "a controller's touchpad", true},
        {SDL_FINGERDOWN, "a finger down", true},
        {SDL_FINGERMOTION, "a finger moved", true},
        {SDL_MULTIGESTURE, "a pinch", true},
        {SDL_QUIT, "the window closed", false},
        {SDL_WINDOWEVENT, "the window's own event", false},
        {SDL_DISPLAYEVENT, "a display changed", false},
        {SDL_SYSWMEVENT, "the window manager", false},
        {SDL_KEYMAPCHANGED, "a keyboard's new map", false},
        {SDL_JOYDEVICEADDED, "a joystick plugged in", false},
        {SDL_JOYDEVICEREMOVED, "a joystick taken out", false},
        {SDL_JOYBATTERYUPDATED, "a joystick's battery", false},
        {SDL_CONTROLLERDEVICEADDED, "a controller plugged in", false},
        {SDL_CONTROLLERDEVICEREMAPPED, "a controller mapped anew", false},
        {SDL_CONTROLLERSENSORUPDATE, "a controller's sensors", false},
        {SDL_CLIPBOARDUPDATE, "the clipboard", false},
        {SDL_DROPFILE, "a dropped file", false},
        {SDL_AUDIODEVICEADDED, "a sound device", false},
        {SDL_SENSORUPDATE, "the device's sensors", false},
        {SDL_RENDER_TARGETS_RESET, "the renderer's targets", false},
        {SDL_USEREVENT, "an event of the program's", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Window::isPlayersInput(c.type), c.isInput) << c.what;
}

/// Restores a variable of the environment as it was.
class SetVariable {
public:
    SetVariable(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* was = std::getenv(name))
            m_was = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~SetVariable() { m_was ? setenv(m_name, m_was->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_was;
};

TEST(WindowTest, OpenGlIsTakenForSoftwareWhenTheDriverIsToldSoOrNoGraphicsDeviceIsThere)
{
    const SetVariable noForce("LIBGL_ALWAYS_SOFTWARE", nullptr);
    {
        const SetVariable driver("GALLIUM_DRIVER", "llvmpipe");
        EXPECT_TRUE(Window::hasOnlySoftwareOpenGl());
    }
    {
        const SetVariable driver("GALLIUM_DRIVER", "softpipe");
        EXPECT_TRUE(Window::hasOnlySoftwareOpenGl());
    }
    const SetVariable noDriver("GALLIUM_DRIVER", nullptr);
    {
        const SetVariable force("LIBGL_ALWAYS_SOFTWARE", "1");
        EXPECT_TRUE(Window::hasOnlySoftwareOpenGl());
    }
    {
        const SetVariable force("LIBGL_ALWAYS_SOFTWARE", "0");
        std::error_code error;
        const bool hasDevice = std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl");
        if (!hasDevice)
            EXPECT_TRUE(Window::hasOnlySoftwareOpenGl());
    }
}

} // namespace
} // namespace platform
