#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The server's table of runtime settings.
class QRuntime {
public:
    // TODO(startup): read the table. Until then these members answer as an inactive feature would.
    explicit QRuntime(Shared<JSON> data) {}
};

} // namespace casino
