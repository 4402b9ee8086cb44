#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The table of deals.
class BRAQAction {
public:
    // TODO(sales): not built yet; these members answer as an inactive feature would.
    static void populateAll(const Shared<JSON>& data) {}
};

} // namespace casino
