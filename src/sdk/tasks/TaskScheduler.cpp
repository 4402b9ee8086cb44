/*
 * Holds the one signal for unobserved faults and raises it for its callers; teardown clears its
 * subscribers in the Globals stage.
 */
#include "sdk/tasks/TaskScheduler.h"

#include "sdk/util/Teardown.h"

namespace sdk {

namespace {

const Teardown teardown(Teardown::Stage::Globals, [] { TaskScheduler::UnobservedTaskException.clear(); });

} // namespace

Signal<const UnobservedTaskExceptionEventArgs&> TaskScheduler::UnobservedTaskException;

void TaskScheduler::RaiseUnobservedTaskException(const UnobservedTaskExceptionEventArgs& args)
{
    UnobservedTaskException.raise(args);
}

} // namespace sdk
