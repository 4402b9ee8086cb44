#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
}

namespace casino {

/// Tells the player that a mystery gift comes more often for a while, and counts the window down until it ends.
/// Each edition's variant places its own art.
class IncreaseMysteryGiftChanceMOTD : public DialogBase {
public:
    static void describe(Description<IncreaseMysteryGiftChanceMOTD>& type);

    static constexpr const char* DIALOG_KEY = "increase_mystery_gift_chance_motd";
    static constexpr const char* KINGDOM = "increased_mystery_gift_chance";

    static void showDialog(const std::string& motdKey = {});

    void init() override;
    void close() override {}
    void clickClose();
    void updateTimer();
    bool isValidPlayer();

    Ref<RichText> timeLabel;
    bool shouldCloseOnExpiration = false;

protected:
    void update() override;
};

} // namespace casino
