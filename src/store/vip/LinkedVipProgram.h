#pragma once

#include "core/Prelude.h"

namespace casino {

/// The VIP program that is shared between games.
class LinkedVipProgram {
public:
    // TODO(vip): run the program. Until then these members answer as an inactive feature would.
    static void init() {}
    static inline bool isConnected = false;
    static inline bool isPending = false;
    static inline int64_t incentiveCredits = 0;
    static void registerEventDelegates() {}
    static bool isEligible() { return false; }
    static bool shouldPromptForConnect() { return false; }
    // TODO(vip): the program's branding and the network level are not known yet.
    static bool shouldSurfaceBranding() { return false; }
    static inline int previousNetworkLevel = 0;
};

} // namespace casino
