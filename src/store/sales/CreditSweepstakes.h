#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;
class JSON;

/// A drawing that the server runs in a time window: it picks winners who each receive a fixed payout, and tells every
/// player the result. This holds the window, the legal text and the handlers of the results.
class CreditSweepstakes {
public:
    static constexpr const char* ACTION = "motd:coin_sweepstakes_motd";
    static constexpr const char* LINK_TAG = "<link=\"credits_sweepstakes\">";
    static constexpr const char* LINK_END_TAG = "</link>";

    static void init();
    static bool isActive();
    static void update();
    static std::string getLegalText();
    static std::string getSweepstakesLink();
    static void winEvent(Shared<JSON> data);
    static void loseEvent(Shared<JSON> data);
    static void resetStaticClassData();

    static inline Shared<GameTimerRange> timeRange;
    static inline int winnerCount = 0;
    static inline int64_t payout = 0;
    static inline std::string sweepstakesLink;
    static inline bool lastIsActive = false;
    static inline std::string legalText;

private:
    static void formatLink();
};

} // namespace casino
