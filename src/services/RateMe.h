#pragma once

#include "core/Prelude.h"
#include "platform/base/DateTime.h"
#include "platform/base/EnumNames.h"

namespace casino {

class Dict;

/// Asks the player, at happy moments, to rate the app in the store: never after a yes, at most three times for a
/// client version, daily in the first two weeks after the install and weekly afterwards.
class RateMe {
public:
    enum class RateMeTrigger { MISC = 0, BIG_WIN = 1, PURCHASE = 2, WIN_CHALLENGE = 3 };

    static constexpr int DAILY_TO_WEEKLY_CUT_OFF = 14;
    static constexpr int MAX_PROMPTS = 3;

    static void checkAndPrompt(RateMeTrigger trigger, bool force = false);
    static void rateMeDialogCallback(const Shared<Dict>& args);

    static DateTime lastPromptDateTime();
    static void setLastPromptDateTime(DateTime value);
    static std::string lastCheckedVersion();
    static void setLastCheckedVersion(const std::string& value);
    static bool hasPromptBeenAccepted();
    static void setHasPromptBeenAccepted(bool value);
    static int versionViewCount();
    static void setVersionViewCount(int value);

    static bool hasBeenPromptedThisVersion();
    static bool hasBeenPromptedToday();
    static bool hasBeenPromptedThisWeek();
    static bool exceededMaxPrompts() { return versionViewCount() > MAX_PROMPTS - 1; }
    static bool shouldPromptDaily();
    static bool shouldPromptUser();

    static inline int MIN_PROMPT_LEVEL = 1;
    /// Set by a purchase made while the lobby was not showing, so that the lobby asks when it is back.
    static inline bool pendingPurchasePrompt = false;

private:
    static inline DateTime _lastPromptDateTime;
    static inline std::optional<std::string> _lastCheckedVersion;
    static inline int _versionViewCount = -1;
};

ENUM_NAMES(RateMe::RateMeTrigger, MISC, BIG_WIN, PURCHASE, WIN_CHALLENGE);

} // namespace casino
