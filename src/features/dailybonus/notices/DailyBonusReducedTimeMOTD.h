#pragma once

#include "features/dailybonus/notices/NoticeDialog.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// Announces that the daily bonus comes round sooner, and for how long that lasts.
class DailyBonusReducedTimeMOTD : public NoticeDialog {
public:
    static constexpr const char* DIALOG_TYPE = "daily_bonus_reduced_time";
    static constexpr const char* KINGDOM = "reduced_bonus_collection_event";

    static void describe(Description<DailyBonusReducedTimeMOTD>& type);
    static void showDialog(const std::string& motdKey = {});

    void init() override;
    void closeClicked() override;

    Ref<RichText> timerLabel;

protected:
    void update() override;
};

} // namespace casino
