/*
 * Times the game from launch to its first frame and to a lobby that has finished loading.
 * measureStartup() notes the clock and runs this program again. In that second process
 * runStartup() drives the engine frame by frame, presses the guest button if it appears, and
 * prints lines of one word and one value. measureStartup() then reads those lines from startup.txt
 * in the data folder and subtracts its own start time, so the two functions must agree on the
 * words.
 */
#include "bench/measure/StartupRun.h"

#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "bench/measure/Figures.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/input/RawInput.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ScenePainter.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/UiCamera.h"
#include "standin/StandIn.h"
#include "tests/support/GameTest.h"

#include <chrono>
#include <cstdio>
#include <optional>

namespace casino::measure {

namespace {

constexpr double patienceSeconds = 60;

// measureStartup() subtracts a reading taken in one process from one printed by another, so both
// sides must use this same clock and unit.
long long nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// Presses the guest button, if the login screen shows it, as a finger would.
bool pressGuest(bool isDown)
{
    const Ref<SceneObject> button = GameTest::find("Login Panel/Guest");
    const Ref<TouchArea> area = button ? button->componentInChildren<TouchArea>() : nullptr;
    const Ref<Camera> camera = area ? UiCamera::cameraShowing(*area->sceneObject()) : nullptr;
    // A missing button, touch area or camera ends up here as null, so nothing is injected and the
    // caller learns that no press took place.
    if (!camera)
        return false;
    const Vec2 point = camera->worldToScreenPoint(area->bounds().center).xy();
    isDown ? RawInput::injectTouchDown(point) : RawInput::injectTouchUp(point);
    return true;
}

} // namespace

int runStartup(const std::string& dataFolder, std::optional<Window::Renderer> windowRenderer)
{
    // In a window, in the order in which the program makes them.
    const bool isInWindow = windowRenderer.has_value();
    std::optional<Window> window;
    if (isInWindow)
        window.emplace("Lucky Reels", Screen::defaultSize, *windowRenderer);
    // Made before the engine, which needs its URL, and therefore destroyed after it.
    standin::StandIn standIn(
        {.contentFolder = Resources::folder(), .dataFolder = Files::joinPath(dataFolder, "server")});
    Engine engine({.storageFolder = dataFolder,
        .headless = !isInWindow,
        .width = Screen::width(),
        .height = Screen::height(),
        .serverUrl = standIn.url()});
    std::optional<Canvas> canvas;
    if (!isInWindow)
        canvas.emplace(Screen::defaultSize);
    // As the program's own loop runs a frame.
    const auto frame = [&] {
        if (window)
            window->pollEvents();
        engine.frame();
        // The canvas exists exactly when the window does not, so one of the two can be drawn to.
        window ? window->showFrame() : paintScene(*canvas);
    };
    Scenes::load("startup");
    frame();
    std::printf("first_frame %lld\n", nowNanoseconds());
    if (window)
        std::printf("renderer %s\n", window->renderer() == Window::Renderer::Canvas ? "canvas" : "gpu");

    const long long deadline = nowNanoseconds() + static_cast<long long>(patienceSeconds * 1e9);
    bool isPressing = false;
    // The count leaves out the first frame drawn above: a lobby reached on the first pass prints
    // 1.
    for (int count = 1; nowNanoseconds() < deadline; ++count) {
        frame();
        if (Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading()) {
            std::printf("lobby %lld\nframes %d\n", nowNanoseconds(), count);
            return 0;
        }
        // Alternates down and up with a frame between them. From false, a successful down gives
        // true; the next pass sends up and gives false. If the button is not found the result is
        // false, so the next attempt begins with a down.
        isPressing = pressGuest(!isPressing) && !isPressing;
    }
    std::fprintf(stderr, "The lobby did not come within %g s\n", patienceSeconds);
    return 1;
}

StartupTimes measureStartup(const std::string& dataFolder, std::optional<std::string> windowRenderer)
{
    const std::string output = Files::joinPath(dataFolder, "startup.txt");
    const long long start = nowNanoseconds();
    if (windowRenderer)
        runAgain({"--startup-window", dataFolder, *windowRenderer}, output);
    else
        runAgain({"--startup", dataFolder}, output);
    StartupTimes times;
    // A missing file reads as empty text and leaves the figures at 0. The lobby figure also stays
    // 0 if the run gave up before printing it.
    for (const std::string& line : split(Files::read(output).value_or(""), '\n')) {
        const List<std::string> words = split(line, ' ');
        if (words.count() == 2 && words[0] == "frames")
            times.frames = std::stoi(words[1]);
        if (words.count() == 2 && words[0] == "renderer")
            times.renderer = words[1];
        if (words.count() != 2 || (words[0] != "first_frame" && words[0] != "lobby"))
            continue;
        // Nanoseconds to milliseconds: a start of 5,000,000,000 and a reading of 5,250,000,000
        // give 250.
        const double milliseconds = (std::stoll(words[1]) - start) / 1e6;
        (words[0] == "first_frame" ? times.firstFrame : times.lobby) = milliseconds;
    }
    return times;
}

} // namespace casino::measure
