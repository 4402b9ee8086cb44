#pragma once

#include "core/Prelude.h"

namespace casino {

/// One menu of the developer panel.
class DevGUIMenu {
public:
    // TODO(devtools): nothing is sent.
    static void sendDebugEmail(const std::string& subject, const std::string& body) {}
    static void populateAll() {}
};

} // namespace casino
