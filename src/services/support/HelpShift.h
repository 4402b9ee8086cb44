#pragma once

#include "core/Prelude.h"

namespace casino {

/// The customer-support desk.
class HelpShift {
public:
    // TODO(support): tell the desk. Until then these members answer as an inactive feature would.
    static void login() {}
    static void logout() {}
};

} // namespace casino
