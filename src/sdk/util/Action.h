#pragma once

#include <functional>
#include <string_view>

namespace sdk {

using Action = std::function<void()>;

/// Runs an action and logs what it throws, for loops that must go on to the next one. `what` names it in the log.
/// Returns whether it ran to its end.
bool runGuarded(std::string_view what, const Action& action);

} // namespace sdk
