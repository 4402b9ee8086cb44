#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The static data of the messages of the day.
class MOTDDialogData {
public:
    // TODO(promotions): fill the registry. Until then these members answer as an inactive feature would.
    static void populateAll(const List<Shared<JSON>>& data) {}
};

} // namespace casino
