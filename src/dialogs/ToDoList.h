#pragma once

#include "core/Prelude.h"

namespace casino {

/// The queue that shows one dialog or task at a time.
class ToDoList {
public:
    // TODO(dialogs): keep the queue. Until then these members answer as an inactive feature would.
    static bool hasTask() { return false; }
    static void checkForNothingHappening() {}
};

} // namespace casino
