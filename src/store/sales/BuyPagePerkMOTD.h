#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Announces the buy-page perk, or, when a perk has run out, invites the player to buy another.
class BuyPagePerkMOTD : public DialogBase {
public:
    static void describe(Description<BuyPagePerkMOTD>& type);

    static constexpr const char* DIALOG_TYPE = "buy_page_perk";
    static constexpr const char* KINGDOM = "buy_page_perk";

    static void showDialog(bool isEventExpiryDialog, const std::string& motdKey);

    void init() override;
    void close() override {}

    void clickBuyNow();
    void clickClose();
    bool isValidPlayer();
    void updateText();
    void updateTimer();

    Ref<RichText> timerLabel;
    Ref<RichText> titleTextLabel;
    Ref<RichText> motdInfoTextLabel;
    Ref<Renderer> backgroundRenderer;
    Ref<Renderer> logoRenderer;
    bool isEventExpiryDialog = false;
    bool shouldCloseOnExpiration = false;
    std::string statKey;

protected:
    void update() override;

private:
    bool isWorking = true;
};

} // namespace casino
