#pragma once

#include "features/dailybonus/notices/DailyBonusReducedTimeMOTD.h"

namespace casino {

/// The JXT edition's announcement: one picture and the time left.
class DailyBonusReducedTimeMOTDJXT : public DailyBonusReducedTimeMOTD {
public:
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/JXT/Bonus_Streak_Spree_MOTD_BG.jpg";

    static void describe(Description<DailyBonusReducedTimeMOTDJXT>& type) {}
};

} // namespace casino
