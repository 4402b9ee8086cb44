/*
 * Runs an engine one virtual frame at a time and turns logged errors into test failures. By
 * default a frame first waits in real time for pending requests, then moves the clock and lets the
 * engine work, so a slow answer costs the test no virtual time. Log messages reach the fixture
 * through a listener that outlives each engine, and are matched there against the texts that the
 * test announced.
 */
#include "tests/support/SceneTest.h"

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/base/SystemClock.h"
#include "platform/templates/Templates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace casino {

// A fault that repeats every frame would otherwise bury the first, which is the one that matters.
static constexpr int maxReportedErrors = 10;
// Real seconds, as the virtual clock does not move during the wait.
static constexpr double networkPatienceSeconds = 60;

SceneTest::SceneTest()
    : options{.clock = &clock, .seed = 1, .storageFolder = Files::makeTemporaryFolder().value(), .headless = true}
    , m_listener([this](LogLevel level, const std::string& message) { noteLogged(level, message); })
{
    LogOutput::addListener(m_listener);
    // CASINO_SCREEN_SIZE=1024x768 plays every test on another screen, to look at its pictures there.
    int width = 0;
    int height = 0;
    if (const char* size = std::getenv("CASINO_SCREEN_SIZE");
        size && std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
        options.width = width;
        options.height = height;
    }
    restartEngine();
}

SceneTest::~SceneTest()
{
    // The engine stops while the listener still hears it, and pending messages are delivered
    // before the awaited errors are judged. The folder goes only once the engine that used it is
    // gone.
    stopEngine();
    LogOutput::deliverPending();
    LogOutput::removeListener(m_listener);
    Files::removeFolder(options.storageFolder);
    for (const std::string& text : m_awaitedErrors)
        ADD_FAILURE() << "No error was logged that contains: " << text;
}

void SceneTest::stopEngine()
{
    m_engine.reset();
}

void SceneTest::restartEngine()
{
    // Assigning the new engine alone would build it while the old one still ran on the same
    // folder.
    stopEngine();
    m_engine = std::make_unique<Engine>(options);
}

void SceneTest::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        if (waitsForNetwork)
            waitForNetwork();
        clock.advance(frameSeconds);
        m_engine->frame();
        if (afterEachFrame)
            afterEachFrame();
    }
}

void SceneTest::seconds(double duration)
{
    // Rounds up, but forgives a rounding error: at 60 frames a second, 0.11 s comes to 6.6 and
    // runs 7 frames, while a quotient of 6.0000001 runs 6.
    frames(static_cast<int>(std::ceil(duration / frameSeconds - 1e-6)));
}

bool SceneTest::runUntil(const Delegate<bool()>& condition, double timeLimit)
{
    const double deadline = clock.elapsedSeconds() + timeLimit;
    while (!condition()) {
        if (clock.elapsedSeconds() >= deadline)
            return false;
        frames();
    }
    return true;
}

void SceneTest::waitForNetwork()
{
    const double deadline = monotonicSeconds() + networkPatienceSeconds;
    while (m_engine->isBusy()) {
        if (monotonicSeconds() > deadline)
            throw Fault("A request was never answered");
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

void SceneTest::expectError(std::string text)
{
    m_awaitedErrors.push_back(text);
    allowError(std::move(text));
}

void SceneTest::allowError(std::string text)
{
    m_allowedErrors.push_back(std::move(text));
}

int SceneTest::timesLogged(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(m_messages, [&](const std::string& message) { return containsText(message, text); }));
}

Ref<SceneObject> SceneTest::spawnJson(std::string_view json, const Ref<Transform>& parent)
{
    const Ref<SceneObject> original = Templates::build("Test", DataNode::parse(json));
    return original ? instantiate(original, parent) : nullptr;
}

void SceneTest::noteLogged(LogLevel level, const std::string& message)
{
    m_messages.push_back(message);
    if (level < LogLevel::Error)
        return;
    const auto matches = [&](const std::string& text) { return containsText(message, text); };
    std::erase_if(m_awaitedErrors, matches);
    // An expected text stays allowed after its first match, so repeats pass. The count rises only
    // for errors that are not allowed, and the eleventh and later go unreported in a test that has
    // already failed.
    if (std::ranges::none_of(m_allowedErrors, matches) && ++m_unexpectedErrors <= maxReportedErrors)
        ADD_FAILURE() << "Unexpected error: " << message;
}

} // namespace casino
