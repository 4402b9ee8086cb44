/*
 * One shared runner is kept here, and onCreate() is what stores it, whether a scene or instance()
 * made the component.
 */
#include "platform/routines/RoutineRunner.h"

#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RoutineRunner, RuxoCoroutineBehaviour);

static Ref<RoutineRunner> runner;

Ref<RoutineRunner> RoutineRunner::instance()
{
    // The new component's handle is not kept here, since its onCreate() sets runner.
    if (!runner)
        SceneObject::create("RoutineRunner")->addComponent<RoutineRunner>();
    return runner;
}

void RoutineRunner::onCreate()
{
    runner = this;
    Scenes::keepAcrossLoads(sceneObject());
}

} // namespace casino
