#pragma once

#include "devtools/DevGUIMenu.h"

#include <array>

namespace casino {

/// The developer panel's page that applies a buff as the server would, with a log of its own.
class DevGUIMenuBuffs : public DevGUIMenu {
public:
    /// Hands the buff to the same entry as the server's buff event.
    static void triggerBuffApplied(const std::string& buffKey, const std::string& buffType,
        const std::string& appliesTo, int value, int endTimestamp);
    /// The log and the choice outlast a game reset.
    static void resetStaticClassData() {}

    static inline std::string trackingLog;
    static inline std::string trackingDisplayLog;
    static inline const std::array<std::string, 3> options{
        "xp_multiplier", "levelup_bonus_multiplier", "daily_bonus_reduced_timer"};
    /// The buff of each type in `options`, at the same place.
    static inline const std::array<std::string, 3> optionsKeyNames{
        "doublexp_for_8_hours", "even_levelupbonus_for_24_hours", "dailybonus_every_90_min_for_12_hours"};
    static inline int optionIndex = 0;

protected:
    void drawGuts() override;

private:
    size_t logBufferSize = 0;
};

} // namespace casino
