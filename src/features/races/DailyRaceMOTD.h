#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class TextureWidget;
class RichText;
} // namespace platform

namespace casino {

/// The daily race's message: today's prize and yesterday's winner.
class DailyRaceMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "daily_race_motd";
    static constexpr const char* BG_IMAGE_PATH = "daily_race/Daily_Race_MOTD_BG.png";
    static constexpr const char* HAS_SHOWN_KEY = "hasShownDailyRaceMOTDDialog";

    static void describe(Description<DailyRaceMOTD>& type);

    static void showDialog(const std::string& motdKey);

    void init() override;
    void closeClicked();

    Ref<TextureWidget> background;
    /// Shows how long today's race has left while one is up; the template's words otherwise.
    Ref<RichText> headline;

protected:
    void update() override;
};

} // namespace casino
