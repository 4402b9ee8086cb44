#pragma once

#include "core/Prelude.h"

namespace casino {

/// Asks the game server whether it knows a qid, and logs the answer.
class CheckQid {
public:
    static constexpr const char* RESPONSE_KEY = "CheckQid";

    static Routine checkQid(std::string qid);
    /// Once known, this is kept through game resets.
    static std::string checkQidUrl();
    static void resetStaticClassData() { lastPlayerDataRequestTime = 0; }

    static inline float lastPlayerDataRequestTime = 0;
};

} // namespace casino
