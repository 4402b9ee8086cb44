#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Holds the player's experiments.
class ExperimentManager {
public:
    // TODO(experiments): read them. Until then these members answer as an inactive feature would.
    static void populateAll(const Shared<JSON>& data) {}
    static void populateIrka(const Shared<JSON>& data) {}
};

} // namespace casino
