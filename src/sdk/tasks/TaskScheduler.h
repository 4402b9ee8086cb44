#pragma once

#include "sdk/util/ExceptionPtr.h"
#include "sdk/util/Signal.h"

namespace sdk {

struct UnobservedTaskExceptionEventArgs {
    ExceptionPtr Exception;
};

/// Announces the faults that nobody read. Tasks need no scheduling: their continuations run inline.
class TaskScheduler {
public:
    /// Raised on the thread that drops the last handle of such a task.
    static Signal<const UnobservedTaskExceptionEventArgs&> UnobservedTaskException;

    static void RaiseUnobservedTaskException(const UnobservedTaskExceptionEventArgs& args);
};

} // namespace sdk
