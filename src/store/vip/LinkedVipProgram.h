#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The VIP program that is shared between the maker's games. A connected player's VIP points and level are the
/// network's; anyone else keeps those of this game's own account. The server tells which, and the client keeps it.
class LinkedVipProgram : public Counted {
public:
    static void init();
    static void registerEventDelegates();
    static void setLinkedProgramData(Shared<JSON> data);
    static void linkedVipIncentiveEvent(Shared<JSON> incentiveData);

    static bool isEligible();
    static bool shouldSurfaceBranding();
    static bool shouldPromptForConnect();
    static bool isHelpShiftActive() { return !helpShiftURL.empty(); }
    static void openHelpUrl();
    /// The music that the program's dialogs play while they are open.
    static void playFeatureMusic();
    static const Shared<LinkedVipProgram>& instance();
    static void resetStaticClassData();

    static inline int networkPoints = 0;
    /// The network level before the last status arrived, which a purchase compares the new level with.
    static inline int previousNetworkLevel = 0;
    static inline int networkLevel = 0;
    static inline int skuPoints = 0;
    static inline int skuLevel = 0;
    static inline int accountPoints = 0;
    static inline int accountLevel = 0;
    static inline int accountGameLevel = 0;
    static inline std::string errorCode;
    static inline bool isConnected = false;
    static inline bool isPending = false;
    /// 0 or less is no incentive.
    static inline int64_t incentiveCredits = 0;
    static inline std::string helpShiftURL;
};

} // namespace casino
