#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

/// One kind of buff, by the server's key. Any key the server names becomes a type on first lookup.
class BuffType : public Counted {
public:
    static constexpr const char* DAILY_BONUS_REDUCED_TIMER = "daily_bonus_reduced_timer";
    static constexpr const char* XP_MULTIPLIER = "xp_multiplier";
    static constexpr const char* LEVELUP_BONUS_MULTIPLIER = "levelup_bonus_multiplier";

    explicit BuffType(std::string keyName)
        : keyName(std::move(keyName))
    {
    }

    static Shared<BuffType> find(const std::string& keyName);
    static void resetStaticClassData();

    std::string keyName;
    static inline OrderedMap<std::string, Shared<BuffType>> all;
};

} // namespace casino
