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
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ScenePainter.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/UiCamera.h"
#include "standin/StandIn.h"
#include "tests/support/GameTest.h"

#include <chrono>
#include <cstdio>

namespace casino::measure {

namespace {

constexpr double patienceSeconds = 60;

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
    if (!camera)
        return false;
    const Vec2 point = camera->worldToScreenPoint(area->bounds().center).xy();
    isDown ? RawInput::injectTouchDown(point) : RawInput::injectTouchUp(point);
    return true;
}

} // namespace

int runStartup(const std::string& dataFolder)
{
    standin::StandIn standIn(
        {.contentFolder = Resources::folder(), .dataFolder = Files::joinPath(dataFolder, "server")});
    Engine engine({.storageFolder = dataFolder, .headless = true, .serverUrl = standIn.url()});
    Canvas canvas(Screen::defaultSize);
    Scenes::load("startup");
    engine.frame();
    paintScene(canvas);
    std::printf("first_frame %lld\n", nowNanoseconds());

    const long long deadline = nowNanoseconds() + static_cast<long long>(patienceSeconds * 1e9);
    bool isPressing = false;
    for (int frame = 1; nowNanoseconds() < deadline; ++frame) {
        engine.frame();
        paintScene(canvas);
        if (Scenes::currentName() == Glb::LOBBY_SCENE && !Loading::isLoading()) {
            std::printf("lobby %lld\nframes %d\n", nowNanoseconds(), frame);
            return 0;
        }
        isPressing = pressGuest(!isPressing) && !isPressing;
    }
    std::fprintf(stderr, "The lobby did not come within %g s\n", patienceSeconds);
    return 1;
}

StartupTimes measureStartup(const std::string& dataFolder)
{
    const std::string output = Files::joinPath(dataFolder, "startup.txt");
    const long long start = nowNanoseconds();
    runAgain({"--startup", dataFolder}, output);
    StartupTimes times;
    for (const std::string& line : split(Files::read(output).value_or(""), '\n')) {
        const List<std::string> words = split(line, ' ');
        if (words.count() == 2 && words[0] == "frames")
            times.frames = std::stoi(words[1]);
        if (words.count() != 2 || (words[0] != "first_frame" && words[0] != "lobby"))
            continue;
        const double milliseconds = (std::stoll(words[1]) - start) / 1e6;
        (words[0] == "first_frame" ? times.firstFrame : times.lobby) = milliseconds;
    }
    return times;
}

} // namespace casino::measure
