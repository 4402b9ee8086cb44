#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Announces the rainy-day fund's event, with the time that it has left, and leads to the event's offer.
class RainyDayEventMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "rainy_day_event_motd";
    static constexpr const char* KINGDOM = "rainy_day_fund_event";
    static constexpr const char* PHYLUM = "percent_more_motd";
    static constexpr const char* BACKGROUND_IMAGE_PATH = "rainy_day_event/Rainy_Day_Event_MOTD_BG.png";

    static void describe(Description<RainyDayEventMOTD>& type);
    static void showDialog(const std::string& motdKey = {});

    void init() override;
    void close() override {}

    void buyClicked();
    void closeClicked();

    Ref<RichText> afterPurchaseMultiplierLabel;
    Ref<RichText> percentageMoreLabel;
    Ref<RichText> timerLabel;
    Ref<Renderer> backgroundRenderer;

protected:
    void update() override;
};

} // namespace casino
