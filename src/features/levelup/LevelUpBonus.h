#pragma once

#include "core/Prelude.h"

namespace casino {

class GameTimerRange;

/// The timed event during which odd or even levels, from a minimum level on, pay more. The server pays the extra
/// credits; this only knows whether the event runs and how to describe it.
class LevelUpBonus {
public:
    enum class LevelPattern { ODD = 0, EVEN = 1, NONE = 2 };

    /// From the live data; the window has timers only while the live data switches the event on.
    static void init();
    /// Only the exact names of a pattern are taken; anything else leaves the event without one.
    static void setLevelPattern(const std::string& patternString);
    /// Judged on every read, so that the end of the window takes effect by itself.
    static bool isBonusActive();
    static bool meetsLevelReq();
    static bool doesLevelMatch(int level);
    /// The stem of the texts that name the pattern: "odd", "even" or "none".
    static std::string patternKey();
    /// The first `count` levels of the pattern, as text.
    static List<std::string> getPatternList(int count);
    static std::string getMultiplierString();
    static void resetStaticClassData();

    static inline Shared<GameTimerRange> timeRange;
    static inline int multiplier = 1;
    static inline int minLevel = 0;
    static inline LevelPattern pattern = LevelPattern::NONE;
};

} // namespace casino
