#pragma once

#include "features/dailybonus/notices/DailyBonusReducedTimeMOTD.h"

namespace casino {

/// The MVL edition's announcement: a turning picture, and a live copy of the lobby's daily bonus button laid over it.
class DailyBonusReducedTimeMOTDMVL : public DailyBonusReducedTimeMOTD {
public:
    static constexpr const char* BACKGROUND_PATH = "reduced_daily_bonus/Reduced_Daily_Bonus_MOTD_BG_Image.png";
    static constexpr const char* BACKGROUND_ANIM_PATH = "reduced_daily_bonus/Reduced_Daily_Bonus_MOTD_BG_Anim.png";

    static void describe(Description<DailyBonusReducedTimeMOTDMVL>& type);

    void init() override;

    Ref<Renderer> backgroundAnimRenderer;
    Ref<Transform> buttonParent;
    Ref<SceneObject> hyperCollectNowParent;
    Ref<SceneObject> hyperReadyInParent;
    Ref<RichText> buttonLabel;
    Ref<RichText> buttonTimerLabel;

protected:
    void update() override;

private:
    void placeButtonCopy();
    void showButtonState();
};

} // namespace casino
