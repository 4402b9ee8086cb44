#pragma once

#include "features/dailybonus/notices/NoticeDialog.h"

namespace casino {

/// Introduces the super streak, the daily bonus that ends in a game of three wheels.
class SuperStreakMotd : public NoticeDialog {
public:
    static constexpr const char* DIALOG_TYPE = "super_streak_motd";
    static constexpr const char* IMAGE_PATH = "misc_dialogs/daily_bonus/Super_Streak_MOTD_BG.png";
    static constexpr const char* KINGDOM = "super_streak";

    static void describe(Description<SuperStreakMotd>& type);
    static void showDialog(const std::string& motdKey = {});

    void init() override;

    void okClicked();
};

} // namespace casino
