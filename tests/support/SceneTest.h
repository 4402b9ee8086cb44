#pragma once

#include "core/Prelude.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>

namespace casino {

/// A running engine without a window, on a virtual clock, with a fixed seed and a storage folder of its own.
///
/// Any logged error or caught fault that the test has not announced with expectError() fails it.
class SceneTest : public testing::Test {
public:
    static constexpr double unixStart = 1'780'000'000;

    SceneTest();
    ~SceneTest() override;

    /// The clock stands still while a request is in flight, unless `waitsForNetwork` is cleared.
    void frames(int count = 1);
    void seconds(double duration);

    /// Runs frames until the condition holds, and tells whether it did in time.
    [[nodiscard]] bool runUntil(const Delegate<bool()>& condition, double timeLimit = 30);

    /// Quits, and starts a new engine on the same storage folder, with `options` as they are now.
    void restartEngine();

    /// Errors that contain this text are let through from now on, and at least one must come.
    void expectError(std::string text);

    /// The same, but none need come.
    void allowError(std::string text);

    /// How many messages of any level have contained the text.
    int timesLogged(std::string_view text) const;
    /// Lets go of the messages that timesLogged() counts, so that a long run can measure the game's memory alone.
    void forgetLoggedMessages()
    {
        m_messages.clear();
        m_messages.shrink_to_fit();
    }

    /// A copy of a template written as JSON text.
    Ref<SceneObject> spawnJson(std::string_view json, const Ref<Transform>& parent = nullptr);

    /// A new object with that component.
    template <typename T>
    Ref<T> spawn()
    {
        return SceneObject::create()->addComponent<T>();
    }

    /// Presses and releases the object's touch area, or the first below it, as a finger would. It fails the test when
    /// the press would not reach the object: see canTap().
    void tap(const Ref<SceneObject>& object);

    /// False for an object that is inactive, off the screen, covered or behind a camera that takes no input.
    bool canTap(const Ref<SceneObject>& object);
    /// Why canTap() says no: inactive, shown by no camera, or what a press there reaches instead.
    static std::string whyCannotTap(const Ref<SceneObject>& object);

    /// Points are in pixels from the bottom left.
    Vec2 screenPointOf(const Ref<SceneObject>& object);
    void tapAt(Vec2 point);
    void drag(Vec2 from, Vec2 to, int frameCount = 10);
    void pressKey(KeyCode key);
    void typeText(std::string text);
    /// Presses and releases a key for each character, each with the text it types, as a window hands them over when
    /// they all come within one frame; no frame runs. Only characters that have a key of their own, without shift.
    static void typeOnKeyboard(const std::string& text);

    /// Draws the scene into a PNG file. A relative path starts in the folder named by CASINO_SCREENSHOTS; with that
    /// unset, nothing is drawn for it, so tests can name their key moments at no cost.
    void screenshot(const std::string& path);

    /// Lays the screen out at 16:9 (1280x720) and then at 4:3 (1024x768), and at each, once `settle` seconds have run,
    /// takes a screenshot named `shot` and the width (`shot_1024.png`) and runs `check`; the default size comes back
    /// after. A failure inside `check` names the shape.
    void atBothScreenShapes(const std::string& shot, double settle, const Delegate<void()>& check);

    Engine& engine() { return *m_engine; }

    VirtualClock clock{unixStart};
    EngineOptions options;
    double frameSeconds = 1.0 / 60;
    bool waitsForNetwork = true;
    /// Runs after each frame of frames(), for a test that paints the screen as a window would.
    Delegate<void()> afterEachFrame;

protected:
    /// For a fixture whose own members must outlive the engine.
    void stopEngine();

private:
    void noteLogged(LogLevel level, const std::string& message);
    void waitForNetwork();

    std::unique_ptr<Engine> m_engine;
    LogOutput::Listener m_listener;
    List<std::string> m_messages;
    List<std::string> m_allowedErrors;
    List<std::string> m_awaitedErrors;
    int m_unexpectedErrors = 0;
};

} // namespace casino
