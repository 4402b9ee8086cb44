#pragma once

namespace casino {

/// How soon a server action must go out. A batch has the highest priority among its actions.
enum class ActionPriority { NONE, LOW, NORMAL, HIGH, IMMEDIATE };

} // namespace casino
