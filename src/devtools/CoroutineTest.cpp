/*
 * Runs a fixed sequence of waits at start and draws buttons for endless loops beside it. doTest is
 * the main line: it starts the other routines, waits on them and logs the frame number around the
 * early waits. Results travel upwards as a yielded Value, from doSubSubTest to doSubTest and from
 * doUpper to doTest. The two flags only decide which buttons can be pressed; the loops themselves
 * are stopped by name.
 */
#include "devtools/CoroutineTest.h"

#include "core/Prelude.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/gui/Gui.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Screen.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"

#include <stdexcept>

namespace casino {

namespace {

// The log texts below spell out these frame counts and the 5 seconds as plain words, so a change
// here needs the same change there.
constexpr unsigned subTestFrames = 10;
constexpr unsigned subSubTestFrames = 5;
constexpr float longWait = 5;
constexpr Vec3 tweenOffset{5000, 0, -10};
constexpr float tweenSeconds = 2;
constexpr int subSubResult = 255;

std::string frame()
{
    return std::to_string(Time::frameCount());
}

} // namespace

REGISTER_COMPONENT(CoroutineTest, RuxoCoroutineBehaviour);

void CoroutineTest::describe(Description<CoroutineTest>& type)
{
    type.field("requestUrl", &CoroutineTest::requestUrl);
}

void CoroutineTest::onStart()
{
    StartCoroutine(doTest());
    loop = false;
    loop2 = false;
}

Routine CoroutineTest::doTest()
{
    logInfo("Started ! " + frame());
    co_yield RuxoWaitForEndOfFrame();
    logInfo("Waited 1 Frame " + frame());
    // Yielding the started routine holds this one until doSubTest is through, including its 10
    // frames and the 5 of the routine nested in it.
    co_yield StartCoroutine(doSubTest());
    logInfo("Waiting 5 seconds! " + frame());
    co_yield RuxoWaitForSeconds(longWait);
    // An empty requestUrl falls back to the server address in the engine's options.
    const std::string url = requestUrl.empty() ? Engine::current().options().serverUrl : requestUrl;
    co_yield WebRequest::get(url);

    // The handle is kept because the result is read from it, and only after the yield, when
    // doUpper has delivered its value.
    const Shared<RuxoReturnCoroutine<std::string>> upper = StartCoroutine<std::string>(doUpper("Corvin Hask"));
    co_yield upper;
    logInfo("Getting return value from coroutine:" + upper->ReturnValue());
    logInfo("Parallel Yielding.");
    // At least 3 seconds against the fixed 1 second beside it, so the two parallel waits are never
    // of equal length.
    const auto seconds = static_cast<float>(Random::range(3, 5));
    co_yield RuxoParrallelYieldInstruction({makeShared<RuxoWaitForSeconds>(1.0f), StartCoroutine(doWait(seconds))});

    logInfo("Animation Yielding.");
    // The player is looked up on this component's own object, so the test scene has to put a
    // ClipPlayer there.
    co_yield RuxoAnimationYieldInstruction(sceneObject()->component<ClipPlayer>(), ANIMATION_NAME);
    logInfo("Tween Yielding.");
    co_yield RuxoTweenYieldInstruction(Tween::moveBy(sceneObject(), tweenOffset, {.time = tweenSeconds}));
    // Thrown last, because nothing after it in this routine could run.
    throw std::runtime_error("Test Exception");
}

Routine CoroutineTest::doSubTest()
{
    logInfo("Sub Started ! " + frame());
    co_yield RuxoWaitForEndOfFrame(subTestFrames);
    logInfo("Waited 10 Frame " + frame());
    const Shared<RuxoReturnCoroutine<int>> subSub = StartCoroutine<int>(doSubSubTest());
    co_yield subSub;
    logInfo("SubSubTest returned: " + std::to_string(subSub->ReturnValue()));
}

Routine CoroutineTest::doSubSubTest()
{
    logInfo("Sub Sub Started ! " + frame());
    co_yield RuxoWaitForEndOfFrame(subSubTestFrames);
    logInfo("Waited 5 Frame " + frame());
    // A routine with a result ends at its first result, so what follows never runs.
    co_yield Value(subSubResult);
    co_yield RuxoWaitForEndOfFrame(subTestFrames);
    logInfo("Waited 10 Frame " + frame());
}

Routine CoroutineTest::doUpper(std::string name)
{
    // The pause before the value makes the caller really wait for the result instead of finding it
    // ready.
    co_yield RuxoWaitForEndOfFrame(subSubTestFrames);
    co_yield Value(toUpper(name));
}

Routine CoroutineTest::doWait(float value)
{
    co_yield RuxoWaitForSeconds(value);
}

// The parameter is the pause in seconds and hides the member flag of the same name. The routine
// therefore never looks at the flag, and clearing that alone would not end it.
Routine CoroutineTest::doLoopTest(float loop)
{
    const std::string seconds = formatText("{0}", loop);
    logInfo("Starting Loop: " + seconds);
    while (true) {
        co_yield RuxoWaitForSeconds(loop);
        logInfo("doLoopTest(" + seconds + ") " + frame());
    }
}

void CoroutineTest::stopLoops()
{
    // Both loops run under one name, so either stop ends both, and both buttons to start are offered again.
    StopCoroutine(LOOP_NAME);
    loop = false;
    loop2 = false;
}

void CoroutineTest::onGui()
{
    // The screen is divided into thirds with whole numbers: a width of 1000 gives buttons 333 wide
    // and a right column at 666, leaving the middle third free.
    const float width = static_cast<float>(Screen::width() / 3);
    const float height = static_cast<float>(Screen::height() / 3);
    const float right = static_cast<float>(2 * Screen::width() / 3);
    {
        // The guard applies until its block closes, so each button needs a block of its own; the
        // last one runs to the end of the method.
        const Gui::Enabled enabled(!loop);
        if (Gui::button({0, 0, width, height}, "Start Loop 1")) {
            StartCoroutine(LOOP_NAME, doLoopTest(1));
            // The flag changes within the pass, so the stop button drawn next is already enabled.
            loop = !loop;
        }
    }
    {
        const Gui::Enabled enabled(loop);
        if (Gui::button({right, 0, width, height}, "Stop Loop 1"))
            stopLoops();
    }
    {
        const Gui::Enabled enabled(!loop2);
        if (Gui::button({0, height, width, height}, "Start Loop 2")) {
            StartCoroutine(LOOP_NAME, doLoopTest(2));
            loop2 = !loop2;
        }
    }
    const Gui::Enabled enabled(loop2);
    if (Gui::button({right, height, width, height}, "Stop Loop 2"))
        stopLoops();
}

} // namespace casino
