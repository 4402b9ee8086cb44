#pragma once

#include "core/Prelude.h"

namespace casino {

/// Hands the device's answers to the callbacks that wait for them.
class QorvexCallbackHelper {
public:
    // TODO(notifications): not built yet; these members answer as an inactive feature would.
    static void HandleCallbacks(const std::string& dataJson) {}
};

} // namespace casino
