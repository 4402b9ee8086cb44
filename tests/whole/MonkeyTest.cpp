#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/Files.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "standin/core/Player.h"
#include "tests/support/ChildRun.h"
#include "tests/support/WholeGameTest.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

namespace casino {

namespace {

constexpr int longRunFrames = 200'000;
constexpr int shortRunFrames = 6'000;
/// How often the monkey stops to check that it can still get out of wherever it has got to.
constexpr int framesBetweenEscapes = 20'000;

int framesAsked()
{
    if (const char* asked = std::getenv("CASINO_MONKEY_FRAMES"))
        return std::atoi(asked);
    return WholeGameTest::isLongRun() ? longRunFrames : shortRunFrames;
}

void collectTouchAreas(const Ref<SceneObject>& object, List<Ref<SceneObject>>& found)
{
    if (!object->isActive())
        return;
    if (object->component<TouchArea>())
        found.push_back(object);
    for (const Ref<SceneObject>& child : object->children())
        collectTouchAreas(child, found);
}

/// Taps, drags and back keys at random, as an impatient player who cannot read would, with a fixed seed.
class Monkey {
public:
    Monkey(WholeGameTest& test, unsigned seed)
        : test(test)
        , dice(seed)
    {
    }

    /// One action and the frames that it takes, written to the trace.
    void act()
    {
        const int roll = static_cast<int>(dice() % 100);
        if (roll < 55)
            tapSomething();
        else if (roll < 70)
            tapAnywhere();
        else if (roll < 80)
            dragAnywhere();
        else if (roll < 88)
            note("back"), test.pressKey(KeyCode::Escape);
        else
            waitAWhile();
    }

    /// Where it got to: the machines that it played and the dialogs that it opened.
    std::string summary() const
    {
        return formatText("{0} machines ({1}), {2} dialogs ({3})", machines.size(), join(machines, " "), dialogs.size(),
            join(dialogs, " "));
    }

    List<std::string> trace;

private:
    static std::string join(const std::set<std::string>& names, const char* separator)
    {
        std::string text;
        for (const std::string& name : names)
            text += (text.empty() ? "" : separator) + name;
        return text;
    }

    void tapSomething()
    {
        List<Ref<SceneObject>> areas;
        for (const Ref<SceneObject>& root : Scenes::roots())
            collectTouchAreas(root, areas);
        List<Ref<SceneObject>> tappable;
        for (const Ref<SceneObject>& area : areas) {
            if (test.canTap(area))
                tappable.push_back(area);
        }
        if (tappable.empty())
            return tapAnywhere();
        const Ref<SceneObject> chosen = tappable[static_cast<int>(dice() % tappable.count())];
        note("tap " + chosen->name());
        test.tap(chosen);
    }

    void tapAnywhere()
    {
        const Vec2 point = randomPoint();
        note(formatText("tap at {0},{1}", static_cast<int>(point.x), static_cast<int>(point.y)));
        test.tapAt(point);
    }

    void dragAnywhere()
    {
        const Vec2 from = randomPoint();
        const Vec2 to = randomPoint();
        const int steps = 2 + static_cast<int>(dice() % 20);
        note(formatText("drag {0},{1} to {2},{3}", static_cast<int>(from.x), static_cast<int>(from.y),
            static_cast<int>(to.x), static_cast<int>(to.y)));
        test.drag(from, to, steps);
    }

    void waitAWhile()
    {
        const int count = 1 + static_cast<int>(dice() % 180);
        note(formatText("wait {0}", count));
        test.frames(count);
    }

    Vec2 randomPoint()
    {
        return Vec2(static_cast<float>(dice() % Screen::width()), static_cast<float>(dice() % Screen::height()));
    }

    void note(const std::string& action)
    {
        const bool hasCredits = SlotsPlayer::instance() && SlotsPlayer::instance()->credits;
        const std::string dialog = Dialog::isShowing() ? Dialog::currentTypeKey() : "";
        const Shared<LobbyGame> game = GameState::game();
        const std::string machine = game && Scenes::currentName() == Glb::GAME_SCENE ? game->keyName : "";
        if (!dialog.empty())
            dialogs.insert(dialog);
        if (!machine.empty())
            machines.insert(machine);
        trace.push_back(formatText("{0} {1} | {2} {3} {4} {5}", Time::frameCount(), action, Scenes::currentName(),
            machine, dialog, hasCredits ? SlotsPlayer::instance()->credits->amount : -1));
    }

    WholeGameTest& test;
    std::mt19937 dice;
    std::set<std::string> machines;
    std::set<std::string> dialogs;
};

/// A player who has reached the last level and the top of the VIP levels, so that every machine of the lobby and
/// of the VIP room opens to a tap, with the live features on that the lobby and the machines show.
class WholeMonkeyTest : public WholeGameTest {
public:
    void startAsASeasonedPlayer()
    {
        DataNode tables = visitTables();
        tables["settings"]["levels"].remove("max_level");
        server.overrideTables(tables);
        startToLobby();
        server.withPlayer([](standin::Player& player) {
            player.record["level"] = 200;
            player.record["vip_points"] = 100'000;
        });
        restart();
    }
};

/// CASINO_MONKEY_FRAMES sets the length and CASINO_MONKEY_SEED the seed; CASINO_MONKEY_TRACE names a file that
/// receives what was done, one action to a line.
TEST_F(WholeMonkeyTest, WholeGameTakesRandomInputOnEveryScreenAndCanAlwaysBeLeft)
{
    const int budget = framesAsked();
    const char* seed = std::getenv("CASINO_MONKEY_SEED");
    Monkey monkey(*this, seed ? static_cast<unsigned>(std::atoi(seed)) : 1);
    startAsASeasonedPlayer();
    const int start = Time::frameCount();
    int nextEscape = start + framesBetweenEscapes;
    while (Time::frameCount() - start < budget && !HasFailure() && caughtFaults() == 0) {
        monkey.act();
        if (Time::frameCount() >= nextEscape) {
            getBackToLobby();
            std::printf("%d frames, back in the lobby\n", Time::frameCount() - start);
            std::fflush(stdout);
            nextEscape = Time::frameCount() + framesBetweenEscapes;
        }
    }
    getBackToLobby();
    std::printf("%d frames, %s\n", Time::frameCount() - start, monkey.summary().c_str());
    if (const char* path = std::getenv("CASINO_MONKEY_TRACE"))
        Files::write(path, join(monkey.trace, "\n"));
}

std::string runOnce(const std::string& tracePath)
{
    // The test runs this very program again, in a fresh process, with nothing carried over.
    const std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=WholeMonkeyTest.WholeGameTakesRandomInputOnEveryScreenAndCanAlwaysBeLeft";
    char* const arguments[] = {const_cast<char*>(program.c_str()), filter.data(), nullptr};
    List<std::string> variables =
        childRunEnvironment({"CASINO_MONKEY_FRAMES=1500", "CASINO_MONKEY_TRACE=" + tracePath});
    List<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()), 0);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the monkey's run failed";
    return Files::read(tracePath).value_or("");
}

TEST(WholeMonkeyRepeatTest, TheSameSeedAndTapsGiveTheSameRunTwice)
{
    const std::string folder = Files::makeTemporaryFolder().value();
    const std::string first = runOnce(Files::joinPath(folder, "first"));
    const std::string second = runOnce(Files::joinPath(folder, "second"));
    Files::removeFolder(folder);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace casino
