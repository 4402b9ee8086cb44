#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
}

namespace casino {

/// Tells a player who had the rainy-day fund that it is winding down. It shows once for each time the fund was seen.
class RainyDayMaintenanceMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "rainy_day_maintanance_motd";
    static constexpr const char* KINGDOM = "rainy_day_maintanance_motd";
    static constexpr const char* BACKGROUND_IMAGE_PATH = "rainy_day/Rainy_Day_Maintenance_MOTD_BG.png";

    static void describe(Description<RainyDayMaintenanceMOTD>& type);
    static void showDialog(const std::string& motdKey);

    void init() override;
    void close() override {}

    void okClicked();

    Ref<Renderer> backgroundRenderer;
};

} // namespace casino
