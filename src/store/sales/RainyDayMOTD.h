/*
 * Declares a message dialog with one downloaded picture and two click handlers, opened through the
 * static showDialog.
 */
#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
}

namespace casino {

/// Introduces the rainy-day fund, and leads to its offer.
class RainyDayMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "rainy_day_motd";
    static constexpr const char* KINGDOM = "rainy_day_fund_motd";
    static constexpr const char* BG_IMAGE_PATH = "rainy_day/Rainy_Day_MOTD_BG.jpg";

    static void describe(Description<RainyDayMOTD>& type);
    static void showDialog(const std::string& motdKey = {});

    void init() override;
    // Left empty: both click handlers send their count first and then end the dialog through
    // Dialog::close.
    void close() override {}

    void okClicked();
    void closeClicked();

    Ref<Renderer> background;

protected:
    void update() override;
};

} // namespace casino
