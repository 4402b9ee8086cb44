/*
 * Starts the game from the command line and runs it until the window closes or the engine asks to
 * quit. main fills a CommandLine, from which play builds the window, the built-in server if no
 * other was named, and the engine, in that order. The engine talks to either server through a URL,
 * so nothing after that depends on which one it is. Exceptions from play end in main as a message
 * and a failing exit code.
 */
#include "core/data/Data.h"
#include "platform/base/Files.h"
#include "platform/engine/Engine.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "standin/StandIn.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

using namespace platform;

namespace {

constexpr const char* title = "Lucky Reels";
constexpr const char* firstScene = "startup";

struct CommandLine {
    // Empty means the built-in server.
    std::string server;
    std::string dataFolder;
    std::string link;
    PixelSize size = Screen::defaultSize;
    // Kept apart from the size, because a size that was asked for may equal the default.
    bool isSizeGiven = false;
    bool debug = false;
    // In seconds, and used only by the built-in server.
    int64_t clockAhead = 0;
    Window::Renderer renderer = Window::Renderer::Automatic;
};

std::string defaultDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is ignored, as the XDG rules ask for an absolute path. With
    // HOME=/home/me the result is then /home/me/.local/share/casino, and without HOME it lies
    // under the current folder.
    if (dataHome && *dataHome == '/')
        return Files::joinPath(dataHome, "casino");
    const char* home = std::getenv("HOME");
    return Files::joinPath(home ? home : ".", ".local/share/casino");
}

PixelSize parseSize(const std::string& text)
{
    PixelSize size;
    char rest = 0;
    // Exactly two conversions must succeed: "800x600" gives 2, "800" gives 1, and "800x600px"
    // gives 3 because the last one catches what trails. Five digits at most keep the numbers
    // within an int.
    const bool isWellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) == 2;
    const bool isLargeEnough = size.width >= Window::smallestSize.width && size.height >= Window::smallestSize.height;
    if (!isWellFormed || !isLargeEnough || size.width > Image::largestSide || size.height > Image::largestSide)
        throw CLI::ValidationError("--size", "expected a size from 320x240 to 4096x4096");
    return size;
}

void describeOptions(CLI::App& app, CommandLine& given)
{
    app.add_option("--server", given.server, "Play on this server instead of the built-in one")->type_name("URL");
    app.add_option("--link", given.link, "Start as if opened from this link")->type_name("URL");
    // default_val also stores the folder in the variable, so dataFolder is filled when the option
    // is absent. The default_str of the options below changes only the help text, and their
    // defaults come from CommandLine.
    app.add_option("--data-dir", given.dataFolder, "Keep settings, caches and accounts here")
        ->type_name("DIR")
        ->default_val(defaultDataFolder());
    // A function rather than a plain variable, so that the option's presence is recorded too. A
    // ValidationError thrown inside it is reported by the parser like any other bad option.
    app.add_option_function<std::string>(
           "--size",
           [&given](const std::string& text) {
               given.size = parseSize(text);
               given.isSizeGiven = true;
           },
           "The size of the window; without it, 1280x720 or as much of that shape as the screen holds")
        ->type_name("WxH")
        ->default_str("1280x720");
    app.add_flag("--debug", given.debug,
        "Debug mode: F12 opens and closes the developer panel, as three fingers do on a touch screen");
    app.add_option_function<std::string>(
           "--renderer",
           [&given](const std::string& name) {
               const std::optional<Window::Renderer> renderer = Window::rendererNamed(name);
               if (!renderer)
                   throw CLI::ValidationError("--renderer", "expected auto, gpu or canvas");
               given.renderer = *renderer;
           },
           "What draws the window: gpu (OpenGL), canvas (the game's own, on the processor), or auto, which takes the "
           "canvas where OpenGL would only run on the processor too")
        ->type_name("auto|gpu|canvas")
        ->default_str("auto");
    // The exclusion looks --server up by name, so that option has to be added before this one.
    app.add_option_function<std::string>(
           "--clock-ahead",
           [&given](const std::string& text) {
               const std::optional<int64_t> seconds = standin::StandIn::secondsIn(text);
               if (!seconds)
                   throw CLI::ValidationError("--clock-ahead", "expected a length such as 8d, 36h, 90m or 600");
               given.clockAhead = *seconds;
           },
           "Moves the built-in server's clock ahead by this much (8d, 36h, 90m or seconds), for good: the next day's "
           "race, a tournament's end or a week away without waiting")
        ->type_name("TIME")
        ->excludes("--server");
}

void runFrames(Window& window, Engine& engine)
{
    while (!engine.isQuitRequested()) {
        const Window::State state = window.pollEvents();
        if (state == Window::State::Closed)
            return;
        // A minimized window skips the engine's frames but still has its events polled, which is
        // how the loop learns that it was restored or closed.
        engine.setPaused(state == Window::State::Minimized);
        if (!engine.isPaused())
            engine.frame();
        window.showFrame();
    }
}

void play(const CommandLine& given)
{
    Window window(title, given.size, given.renderer, !given.isSizeGiven);
    if (!Files::makeFolders(given.dataFolder))
        throw Fault("Cannot create the data folder " + given.dataFolder);

    // Declared before the engine, so that it is destroyed after it: the engine never outlives the
    // server it talks to.
    std::optional<standin::StandIn> standIn;
    if (given.server.empty()) {
        standIn.emplace(standin::Options{
            .contentFolder = Resources::folder(),
            .dataFolder = Files::joinPath(given.dataFolder, "server"),
            .clockAhead = given.clockAhead,
            // The built-in server is the player's own, so in debug mode the panel's keys and grants work on it.
            .testers = {.everyone = given.debug},
        });
        standIn->priceMachinesAhead();
    }

    Engine engine({
        .storageFolder = given.dataFolder,
        .width = Screen::width(),
        .height = Screen::height(),
        .serverUrl = standIn ? standIn->url() : given.server,
        .launchUrl = given.link,
    });
    // Loaded once the engine exists and before the first frame runs.
    Scenes::load(firstScene);
    runFrames(window, engine);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("A casino of slot machines, played for credits that are worth nothing.");
    CommandLine given;
    describeOptions(app, given);
    // Returns from main by itself on a bad option and after --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    // Set before play, so that the engine and the first scene start with the mode already decided.
    casino::Data::isDebugModeForced = given.debug;

    try {
        play(given);
        return EXIT_SUCCESS;
    } catch (const std::exception& problem) {
        // By now play's window, server and engine have been destroyed by the unwinding.
        std::fprintf(stderr, "%s\n", problem.what());
        return EXIT_FAILURE;
    }
}
