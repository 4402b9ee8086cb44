/*
 * Drives three independent ambient fireworks on top of the inherited base game. onCreate builds
 * one repeater per firework, update advances them, and each repeater calls back into a coroutine
 * that shows its object for a fixed time through showFirework.
 */
#include "games/gen18/Gen18.h"

#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(Gen18, IndependentReelBaseGame);

void Gen18::describe(Description<Gen18>& type)
{
    type.field("ambientFireWork1", &Gen18::ambientFireWork1)
        .field("ambientFireWork2", &Gen18::ambientFireWork2)
        .field("ambientFireWork3", &Gen18::ambientFireWork3)
        .field("MIN_TIME_AMBIENT_WAIT", &Gen18::MIN_TIME_AMBIENT_WAIT)
        .field("MAX_TIME_AMBIENT_WAIT", &Gen18::MAX_TIME_AMBIENT_WAIT)
        .field("FIREWORK_DURATION", &Gen18::FIREWORK_DURATION);
}

void Gen18::onCreate()
{
    // The repeaters hold a pointer to this object and are its own members, so the pointer lasts as
    // long as they do. All three share the same wait bounds but keep separate timers.
    ambientFireWork1Controller.emplace(MIN_TIME_AMBIENT_WAIT, MAX_TIME_AMBIENT_WAIT,
        CoroutineRepeater::CoroutineCallback{this, &Gen18::ambientFireWorkCallback1});
    ambientFireWork2Controller.emplace(MIN_TIME_AMBIENT_WAIT, MAX_TIME_AMBIENT_WAIT,
        CoroutineRepeater::CoroutineCallback{this, &Gen18::ambientFireWorkCallback2});
    ambientFireWork3Controller.emplace(MIN_TIME_AMBIENT_WAIT, MAX_TIME_AMBIENT_WAIT,
        CoroutineRepeater::CoroutineCallback{this, &Gen18::ambientFireWorkCallback3});
    IndependentReelBaseGame::onCreate();
}

void Gen18::update()
{
    IndependentReelBaseGame::update();
    for (std::optional<CoroutineRepeater>* controller :
        {&ambientFireWork1Controller, &ambientFireWork2Controller, &ambientFireWork3Controller}) {
        // A repeater is empty until onCreate has run, so an earlier update passes over it.
        if (*controller)
            (*controller)->update();
    }
}

Routine Gen18::ambientFireWorkCallback1()
{
    co_yield StartCoroutine(showFirework(ambientFireWork1));
}

Routine Gen18::ambientFireWorkCallback2()
{
    co_yield StartCoroutine(showFirework(ambientFireWork2));
}

Routine Gen18::ambientFireWorkCallback3()
{
    co_yield StartCoroutine(showFirework(ambientFireWork3));
}

Routine Gen18::showFirework(Ref<SceneObject> firework)
{
    if (!firework)
        co_return;
    // An unset firework has already returned above, without waiting.
    firework->setActive(true);
    co_yield RuxoWaitForSeconds(FIREWORK_DURATION);
    // The object may have gone during the wait, so the reference is tested again before use.
    if (firework)
        firework->setActive(false);
}

} // namespace casino
