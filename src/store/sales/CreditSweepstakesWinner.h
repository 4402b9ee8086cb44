#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class FacebookFriendInfo;

/// Tells a winner of the credit sweepstakes what they won, and collects it as it closes.
class CreditSweepstakesWinner : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "credit_sweepstakes_winner";
    static constexpr const char* KINGDOM = "coin_sweepstakes_collect";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/credit_sweepstakes/Sweepstakes Results BG.png";

    static void describe(Description<CreditSweepstakesWinner>& type);
    /// A negative version shows the win without collecting it.
    static void showDialog(int64_t winAmount, int version);

    void init() override;
    void close() override {}

    void closeClicked();

    Ref<Renderer> backgroundRenderer;
    Ref<RichText> winAmountLabel;
    Ref<FacebookFriendInfo> playerIcon;
    Ref<RichText> legalLabel;
    int64_t winAmount = 0;
    int version = 0;

protected:
    void update() override;
};

} // namespace casino
