#pragma once

#include "core/Prelude.h"

namespace casino {

/// Asks a VIP for their phone number.
class VIPPhoneCollectDialog {
public:
    // TODO(vip): not built yet; these members answer as an inactive feature would.
    static void registerEventDelegates() {}
    static bool isActive() { return false; }
    static void showDialog(const std::string& motdKey) {}
};

} // namespace casino
