// The figures of play: taps, frames, draw calls and memory, measured on the game's own virtual clock.
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "bench/measure/Figures.h"
#include "bench/measure/StartupRun.h"
#include "bench/measure/VirtualScreen.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ScenePainter.h"
#include "platform/scene/Scenes.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "standin/core/Player.h"
#include "tests/support/NetworkLogin.h"
#include "tests/support/WholeGameTest.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

namespace casino::measure {

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The time that this thread has run, which, unlike the wall clock, leaves out what other processes take of the
/// machine.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Far more than a machine takes to load on the virtual clock, which runs as fast as the frames do.
constexpr double tapToSpinLimit = 120;

/// Set in a process of its own, which plays the visit whose peak is measured and writes it to this file.
constexpr const char* peakOutputVariable = "CASINO_MEASURE_PEAK_FILE";
/// Set when that process plays in a window.
constexpr const char* inWindowVariable = "CASINO_MEASURE_IN_WINDOW";

class PlayFigures : public WholeGameTest {
public:
    /// The stand-in as the program runs it, which keeps no journal of what it hears for tests to read.
    PlayFigures()
    {
        server.keepJournal(0);
        server.priceMachinesAhead();
        // A visit in a window paints there alone, as the program does, with no canvas in memory beside it.
        if (!std::getenv(inWindowVariable))
            canvas.emplace(Screen::defaultSize);
    }

    /// One frame, as SceneTest runs it, with its parts timed and painted. The wait for the network is not part of a
    /// frame. An untimed frame is listed for drawing as the game's are, and keeps no samples, which would grow.
    void timedFrame(bool isTimed)
    {
        while (engine().isBusy())
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        clock.advance(frameSeconds);
        if (!isTimed) {
            engine().frame();
            collectScene(list);
            list.clear();
            return;
        }
        // The thread's clock is read outside the wall clock's spans, so as not to add to them.
        const double threadStart = threadMilliseconds();
        const Clock::time_point start = Clock::now();
        engine().frame();
        const double update = millisecondsSince(start);
        const double threadUpdate = threadMilliseconds() - threadStart;
        const double threadListed = threadMilliseconds();
        const Clock::time_point listed = Clock::now();
        collectScene(list);
        list.clear();
        updateAndList.push_back(update + millisecondsSince(listed));
        updateAndListRun.push_back(threadUpdate + threadMilliseconds() - threadListed);
        const Clock::time_point painted = Clock::now();
        if (window) {
            window->pollEvents();
            window->showFrame();
            return;
        }
        paintScene(*canvas);
        wholeFrame.push_back(update + millisecondsSince(painted));
        drawCalls.push_back(canvas->batchCount());
        countTitleDrawCalls();
    }

    /// The big win's title, the largest text of a celebration: each of its lots is a draw call of its own, since its
    /// shadow, outline and letters overlap.
    void countTitleDrawCalls()
    {
        for (const Ref<RichText>& text : Scenes::findComponents<RichText>()) {
            if (text->sceneObject()->name() != "Title" || text->fontSize() < bigTitleSize || text->text().empty())
                continue;
            DrawList title;
            text->draw(title);
            titleDrawCalls.push_back(title.items().count());
        }
    }

    /// Spins and waits for the machine, timing each frame if asked; dialogs on the way are closed untimed.
    void timedSpin(bool isTimed)
    {
        tap("Go/Spin");
        while (!isMachineIdle() || Dialog::isShowing()) {
            if (Dialog::isShowing())
                closeDialogs();
            else
                timedFrame(isTimed);
        }
    }

    /// What the game and the stand-in have taken from the heap: the messages that the harness keeps are let go first.
    double gameHeapMiB()
    {
        forgetLoggedMessages();
        return heapInUseMiB();
    }

    /// Into a machine as its tile in the lobby leads, so that what the tile starts on the way comes too, such as the
    /// standing of the machine's tournament.
    void openFromTheLobby(const std::string& key)
    {
        closeDialogs();
        seconds(1);
        const Shared<LobbyGame> game = LobbyGame::find(key);
        if (!game || game->askInitialBetOrTryLaunch(true) != LobbyGame::LaunchResult::LAUNCHED)
            throw Fault("The lobby does not open the machine " + key);
        waitFor(
            "the machine " + key, [] { return Scenes::currentName() == Glb::GAME_SCENE && !Loading::isLoading(); },
            tapToSpinLimit);
        waitUntilIdle();
    }

    /// Back to the lobby by the top bar's Home, as a player leaves a machine.
    void leaveByHome()
    {
        const Ref<ImageButton> home = Overlay::instance()->top->lobbyButton;
        waitFor("Home to take a tap", [&] { return home->isClickable(); });
        tapAt(drawnAt(home->sceneObject()).xy());
        waitFor("the lobby", [] { return GameState::isMainLobby(); }, tapToSpinLimit);
        reachLobby();
        closeDialogs();
        seconds(1);
    }

    void noLevelUps() { server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1}}})")); }

    /// A charm's dialog and what it shows are loaded the first time a charm is won, and kept. The live meter brings the
    /// first charm after spin 200, inside the span whose growth is measured; a meter filled in a hundred spins brings
    /// it before the first reading, and charms keep coming between the readings.
    void firstCharmBeforeSpin200()
    {
        server.overrideTables(DataNode::parse(R"({"settings": {"charms": {"meter_step": 1}}})"));
    }

    /// The pays that the stand-in works out for every machine are kept for good, and its thread takes half a minute
    /// and more of the release build to price them all, allocating as it plays: a figure of the game's own growth is
    /// taken once they are in. Tables that change start the thread again, so this comes after them.
    /// Gives the seconds waited.
    double waitForEveryMachinePriced()
    {
        const Clock::time_point start = Clock::now();
        while (!server.hasPricedEveryMachine())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return millisecondsSince(start) / 1000;
    }

    void richPlayer()
    {
        startToLobby();
        server.setCredits(1'000'000'000'000);
        restartEngine();
        startToLobby();
    }

    DrawList list;
    std::optional<Canvas> canvas;
    /// Where a visit in a window paints, in place of the canvas.
    std::optional<Window> window;
    List<double> updateAndList;
    List<double> updateAndListRun;
    List<double> wholeFrame;
    List<double> drawCalls;
    List<double> titleDrawCalls;
    /// Titles of celebrations are drawn at least this large.
    static constexpr float bigTitleSize = 200;
};

TEST(StartupFigures, FromProcessStartToFirstFrameAndLobby)
{
    const std::string folder = Files::makeTemporaryFolder().value();
    const StartupTimes newPlayer = measureStartup(folder);
    const StartupTimes returning = measureStartup(folder);
    Files::removeFolder(folder);
    record({"process start to first frame", returning.firstFrame, 200, "ms",
        formatText("new player {0:F0} ms; software canvas, no window", newPlayer.firstFrame)});
    record({"process start to a lobby that takes taps, returning player", returning.lobby, 2000, "ms",
        formatText("new player {0:F0} ms; {1} frames, {2:F1} ms each", newPlayer.lobby, returning.frames,
            (returning.lobby - returning.firstFrame) / std::max(1, returning.frames))});
    EXPECT_GT(returning.lobby, 0);
}

// The same start, in a window on a virtual screen, frames paced as the program paces them; beside it, the same
// returning player with the window drawn through OpenGL, which here runs on the processor.
TEST(StartupFigures, FromProcessStartToLobbyInAWindow)
{
    const VirtualScreen screen;
    if (!screen.isRunning())
        GTEST_SKIP() << screen.problem();
    const std::string folder = Files::makeTemporaryFolder().value();
    const StartupTimes newPlayer = measureStartup(folder, "auto");
    const StartupTimes returning = measureStartup(folder, "auto");
    const StartupTimes throughOpenGl = measureStartup(folder, "gpu");
    Files::removeFolder(folder);
    record({"process start to a lobby that takes taps, returning player, in a window", returning.lobby, 1000, "ms",
        formatText("new player {0:F0} ms; first frame {1:F0} ms; {2} frames, {3:F1} ms each; drawn by the {4}; "
                   "through OpenGL {5:F0} ms",
            newPlayer.lobby, returning.firstFrame, returning.frames,
            (returning.lobby - returning.firstFrame) / std::max(1, returning.frames), returning.renderer,
            throughOpenGl.lobby)});
    EXPECT_GT(returning.lobby, 0);
}

TEST_F(PlayFigures, TapOnATileToAMachineThatTakesASpin)
{
    startToLobby();
    closeDialogs();
    // The first tile on the screen that a player taps straight into play: an open machine that asks for no first
    // bet, since the time to choose one is the player's, not the game's.
    const auto opensStraightToPlay = [](const std::string& key) {
        const Shared<LobbyGame> game = LobbyGame::find(key);
        return game && game->isUnlocked && !game->isProgressive
            && game->mysteryGiftType == LobbyGame::MysteryGiftType::NONE;
    };
    Ref<SceneObject> tile;
    std::string tapped;
    waitFor("a tile on the screen", [&] {
        for (const std::string& key : server.machineKeys()) {
            const Shared<LobbyOption> option = LobbyOption::activeGameOption(key);
            if (opensStraightToPlay(key) && option && option->button && canTap(option->button->sceneObject())) {
                tile = option->button->sceneObject();
                tapped = key;
                return true;
            }
        }
        return false;
    });
    const double virtualStart = clock.elapsedSeconds();
    const Clock::time_point start = Clock::now();
    tap(tile);
    double beyond = 0;
    while (!isMachineIdle()) {
        if (clock.elapsedSeconds() - virtualStart > tapToSpinLimit) {
            FAIL() << formatText("The machine {0} does not take a spin {1:F0} s after its tile is tapped, in the "
                                 "scene {2}{3}",
                tapped, tapToSpinLimit, Scenes::currentName(),
                Dialog::isShowing() ? ", behind the dialog " + Dialog::currentTypeKey() : std::string());
        }
        const Clock::time_point frameStart = Clock::now();
        frames();
        beyond += std::max(0.0, millisecondsSince(frameStart) - frameSeconds * 1000);
    }
    record({"tap on a tile to a machine that takes a spin, beyond the waits", beyond, 150, "ms",
        formatText("{0}; {1:F2} s of described waits; {2:F0} ms in all", tapped, clock.elapsedSeconds() - virtualStart,
            millisecondsSince(start))});
}

TEST_F(PlayFigures, FramesDuringSpinsAndWins)
{
    noLevelUps();
    richPlayer();
    openMachine(machine);
    waitUntilIdle();
    for (int i = 0; i < 16; ++i) {
        server.force(machine, i % 4 == 3 ? "big_win" : "win");
        timedSpin(true);
    }
    record({"update and draw list of a frame in spins and wins, median", percentile(updateAndList, 0.5), 1, "ms",
        formatText("{0} frames; {1:F2} ms of the thread's own time", updateAndList.count(),
            percentile(updateAndListRun, 0.5))});
    record({"update and draw list of a frame in spins and wins, 99th pct", percentile(updateAndList, 0.99), 4, "ms",
        formatText("{0:F2} ms of the thread's own time", percentile(updateAndListRun, 0.99))});
    record({"draw calls in a spin, most in a frame", percentile(drawCalls, 1), 40, "",
        formatText("median {0:F0}", percentile(drawCalls, 0.5))});
    if (!titleDrawCalls.empty())
        record({"draw calls of a big win's title, most in a frame", percentile(titleDrawCalls, 1), 4, "",
            formatText("{0} frames", titleDrawCalls.count())});
    record({"a whole frame at 1280x720 on the software renderer, median", percentile(wholeFrame, 0.5), 16, "ms",
        formatText("99th percentile {0:F1} ms", percentile(wholeFrame, 0.99))});
}

/// The peaks of the two passes of a visit's route, in MiB, as its process writes them.
struct VisitPeaks {
    double firstPass = 0;
    double secondPass = 0;
};

VisitPeaks peaksOfAVisit(bool isInWindow)
{
    const std::string folder = Files::makeTemporaryFolder().value();
    const std::string output = Files::joinPath(folder, "peak.txt");
    setenv(peakOutputVariable, output.c_str(), 1);
    if (isInWindow)
        setenv(inWindowVariable, "1", 1);
    const int status =
        runAgain({"--gtest_filter=PlayFigures.AConnectedPlayersVisitPainted"}, Files::joinPath(folder, "log"));
    unsetenv(peakOutputVariable);
    unsetenv(inWindowVariable);
    const List<std::string> words = split(Files::read(output).value_or(""), ' ');
    VisitPeaks peaks;
    if (words.count() == 2)
        peaks = {std::atof(words[0].c_str()), std::atof(words[1].c_str())};
    Files::removeFolder(folder);
    EXPECT_EQ(status, 0);
    EXPECT_GT(peaks.firstPass, 0) << "The visit wrote no peaks";
    return peaks;
}

/// What the second pass of the route may reach over the first before the visit is said to grow. The first pass starts
/// with empty caches, and the passes after it peak 3 to 5 MiB higher, within 2 MiB of one another.
constexpr double secondPassMarginMiB = 6;

void recordPeaks(const VisitPeaks& peaks, const std::string& where, const std::string& note)
{
    record({"peak memory " + where + ", stand-in included", std::max(peaks.firstPass, peaks.secondPass), 120, "MiB",
        formatText("{0}; first pass {1:F1} MiB, second {2:F1} MiB", note, peaks.firstPass, peaks.secondPass)});
    record({"second pass of the route over the first, " + where, peaks.secondPass - peaks.firstPass,
        secondPassMarginMiB, "MiB", "the peak of each pass, the second's taken afresh"});
}

TEST(MemoryFigures, PeakOfAConnectedPlayersVisitInAProcessOfItsOwn)
{
    recordPeaks(peaksOfAVisit(false), "on the software renderer",
        "the visit of a connected player of level 50, in a process of its own, every frame painted");
}

TEST(MemoryFigures, PeakOfAConnectedPlayersVisitInAWindow)
{
    const VirtualScreen screen;
    if (!screen.isRunning())
        GTEST_SKIP() << screen.problem();
    recordPeaks(peaksOfAVisit(true), "in a window at 1280x720",
        formatText("the same visit on a virtual screen, drawn by the {0}",
            Window::hasOnlySoftwareOpenGl() ? "canvas" : "gpu"));
}

/// The player whose visit is measured: connected through the social network, of level 50, with every live feature
/// that the game serves.
constexpr int visitorLevel = 50;
/// What such a player holds: enough for the route's spins at the bet the game offers them.
constexpr int64_t visitorCredits = 5'000'000;
/// A machine of the first level, whose first bonus is played out on each pass, and one that opens far later.
constexpr const char* firstLevelMachine = "ani04";
constexpr const char* laterMachine = "clockwork01";

/// As a player would play: the game and the stand-in in one process, as the program runs them, and every frame
/// painted. Only the figures above run it.
TEST_F(PlayFigures, AConnectedPlayersVisitPainted)
{
    const char* output = std::getenv(peakOutputVariable);
    if (!output)
        GTEST_SKIP() << "This visit is measured in a process of its own";
    if (std::getenv(inWindowVariable))
        window.emplace("Lucky Reels", Screen::defaultSize);
    afterEachFrame = [this] {
        if (window) {
            window->pollEvents();
            window->showFrame();
        } else {
            paintScene(*canvas);
        }
    };
    logInThroughTheNetwork(*this);
    server.withPlayer([](standin::Player& player) { player.record["level"] = visitorLevel; });
    server.setCredits(visitorCredits);
    restart();
    screenshot("visit/lobby.png");
    // The route: the lobby, the first machine with a few spins and its bonus played out, the lobby again, the later
    // machine, and back.
    const auto playRoute = [this] {
        openFromTheLobby(firstLevelMachine);
        for (const std::string outcome : {"win", "big_win", "loss", "win"}) {
            server.force(firstLevelMachine, outcome);
            spin();
        }
        server.force(firstLevelMachine, firstBonusOf(firstLevelMachine));
        spin();
        screenshot("visit/after-the-bonus.png");
        leaveByHome();
        openFromTheLobby(laterMachine);
        for (const std::string outcome : {"win", "loss", "big_win", "win"}) {
            server.force(laterMachine, outcome);
            spin();
        }
        screenshot("visit/later-machine.png");
        leaveByHome();
    };
    playRoute();
    const double firstPass = peakResidentMiB();
    EXPECT_TRUE(restartPeak()) << "The peak of resident memory cannot be started again";
    playRoute();
    const double secondPass = peakResidentMiB();
    afterEachFrame = {};
    EXPECT_TRUE(Files::write(output, formatText("{0:F2} {1:F2}", firstPass, secondPass)));
}

/// The heap between spins swings by more than the goal allows between two readings, with what the last spin left
/// (the draw list's room for its busiest frame, the display of its win): each reading is the median of this many
/// spins around its mark.
constexpr int spinsPerHeapReading = 11;

TEST_F(PlayFigures, MemoryFromSpin200ToSpin2000)
{
    noLevelUps();
    firstCharmBeforeSpin200();
    const double waited = waitForEveryMachinePriced();
    richPlayer();
    openMachine(machine);
    waitUntilIdle();
    frameSeconds = 1.0 / 20;
    constexpr int reach = spinsPerHeapReading / 2;
    List<double> around200;
    List<double> around2000;
    double atSpin200 = 0;
    double smallAt200 = 0;
    double residentAt200 = 0;
    double atSpin2000 = 0;
    double smallAt2000 = 0;
    double residentAt2000 = 0;
    for (int spin = 1; spin <= 2000 + reach && !HasFailure(); ++spin) {
        timedSpin(false);
        if (std::abs(spin - 200) > reach && std::abs(spin - 2000) > reach)
            continue;
        const double heap = gameHeapMiB();
        (spin < 1000 ? around200 : around2000).push_back(heap);
        if (spin == 200)
            atSpin200 = heap, smallAt200 = smallBlocksInUseMiB(), residentAt200 = residentMiB();
        if (spin == 2000)
            atSpin2000 = heap, smallAt2000 = smallBlocksInUseMiB(), residentAt2000 = residentMiB();
    }
    const double before = percentile(around200, 0.5);
    const double after = percentile(around2000, 0.5);
    record({"growth of the heap from spin 200 to spin 2,000", (after / before - 1) * 100, 2, "%",
        formatText("medians of {0} spins around each, {1:F2} to {2:F2} MiB; the single spins {3:F2} to {4:F2} MiB, "
                   "{5:F2} %; small blocks {6:F1} to {7:F1} MiB; resident {8:F1} to {9:F1} MiB; after {10:F1} s for "
                   "the stand-in's prices",
            spinsPerHeapReading, before, after, atSpin200, atSpin2000, (atSpin2000 / atSpin200 - 1) * 100, smallAt200,
            smallAt2000, residentAt200, residentAt2000, waited)});
}

TEST_F(PlayFigures, MemoryOver100VisitsToMachines)
{
    noLevelUps();
    const double waited = waitForEveryMachinePriced();
    startToLobby();
    const auto visit = [this] {
        openMachine(machine);
        returnToLobby();
    };
    for (int i = 0; i < 5; ++i)
        visit();
    const double before = gameHeapMiB();
    const double smallBefore = smallBlocksInUseMiB();
    const double residentBefore = residentMiB();
    for (int i = 0; i < 100 && !HasFailure(); ++i)
        visit();
    const double after = gameHeapMiB();
    record({"growth of the heap over 100 visits to machines", (after / before - 1) * 100, 2, "%",
        formatText("{0:F1} to {1:F1} MiB, small blocks {2:F1} to {3:F1} MiB; resident {4:F1} to {5:F1} MiB; after "
                   "{6:F1} s for the stand-in's prices",
            before, after, smallBefore, smallBlocksInUseMiB(), residentBefore, residentMiB(), waited)});
}

} // namespace
} // namespace casino::measure
