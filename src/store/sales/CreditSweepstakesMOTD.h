#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Announces a running credit sweepstakes: how many win, what each wins, and how long is left.
class CreditSweepstakesMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "credit_sweepstakes_motd";
    static constexpr const char* KINGDOM = "coin_sweepstakes";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/credit_sweepstakes/Sweepstakes MOTD BG.png";

    static void describe(Description<CreditSweepstakesMOTD>& type);
    static void showDialog(const std::string& motdKey = {});

    void init() override;
    void close() override {}

    void buyNowClicked();
    void closeClicked();

    Ref<Renderer> backgroundRenderer;
    Ref<RichText> timerLabel;
    Ref<RichText> winnerCountLabel;
    Ref<RichText> descriptionLabel;
    Ref<RichText> legalLabel;
    bool isClosing = false;

protected:
    void update() override;
};

} // namespace casino
