#pragma once

#include "core/Prelude.h"

namespace casino {

/// Asks the player to rate the app.
class RateMe {
public:
    // TODO(rating): show the prompt. Until then these members answer as an inactive feature would.
    static inline int MIN_PROMPT_LEVEL = 1;
    enum class RateMeTrigger { BIG_WIN, PURCHASE };
    static void checkAndPrompt(RateMeTrigger trigger, bool isForced = false) {}
    static inline bool pendingPurchasePrompt = false;
    static bool hasPromptBeenAccepted() { return false; }
};

} // namespace casino
