#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Tells a player that their purchase won the buy-credits jackpot, and pays it as they collect.
class BuyCreditsProgressiveWinDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "buy_credits_progressive_win";
    static constexpr const char* KINGDOM = "buy_page_progressive_win";
    static constexpr const char* BACKGROUND_PATH = "progressive_jackpot/Progressive_Jackpot_Win.jpg";

    static void describe(Description<BuyCreditsProgressiveWinDialog>& type);
    static void showDialog(int64_t credits);

    void init() override;
    void close() override {}
    void onFadeInComplete() override;

    void closeClicked();

    Ref<RichText> poolAmountLabel;
    Ref<Renderer> backgroundRenderer;
    int64_t credits = 0;

private:
    /// A win that cannot be paid leaves right after its slide-in, once.
    bool shouldClose = false;
};

} // namespace casino
