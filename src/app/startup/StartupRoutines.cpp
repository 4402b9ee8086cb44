/*
 * Starts each routine under one shared name, by which the reset stops it again.
 */
#include "app/startup/StartupRoutines.h"

#include "platform/base/Reset.h"
#include "platform/routines/RoutineRunner.h"

namespace casino {

namespace {

constexpr const char* routineName = "startup";

Ref<RoutineRunner> runner;

} // namespace

REGISTER_RESET(StartupRoutines);

Shared<RuxoCoroutine> StartupRoutines::start(Routine routine)
{
    runner = RoutineRunner::instance();
    return runner->StartCoroutine(routineName, std::move(routine));
}

void StartupRoutines::resetStaticClassData()
{
    // The runner is empty until the first start, so an earlier reset has nothing to stop.
    if (runner)
        runner->StopCoroutine(routineName);
}

} // namespace casino
