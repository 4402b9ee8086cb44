#pragma once

#include "dialogs/DialogBase.h"
#include "store/sales/BRAQAction.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class NeedCreditsOption;
class VIPNewIcon;

/// The out-of-credits offer with three packages of the server's three-option deal, one of which a rewarded video can
/// take the place of.
class NeedCreditsMultiDialog : public DialogBase {
public:
    static void describe(Description<NeedCreditsMultiDialog>& type);

    static constexpr const char* DIALOG_TYPE = "need_credits_three";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/JXT/out_of_coins_3_bg.png";
    static constexpr const char* WATCH_TO_EARN_PATH = "misc_dialogs/watch_to_earn/W2E_Coins_OOC.png";
    static constexpr const char* KINGDOM = "out_of_coins";

    /// Queues the offer when the server has a three-option deal.
    static void showDialog();

    void init() override;
    void close() override {}
    void onFadeInComplete() override;

    /// Counts the click and buys the row's package.
    void makePurchase(const Shared<BRAQAction::BRAQCreditPackage>& row);
    void moreOptionsClicked();
    void closeClicked();
    void watchToEarnClicked();

    List<Ref<NeedCreditsOption>> options;
    Ref<Renderer> backgroundRenderer;
    Ref<VIPNewIcon> vipIcon;
    Ref<SceneObject> vipBonus;
    Ref<SceneObject> watchToEarnUI;
    Ref<RichText> watchToEarnLabel;
    Ref<Renderer> watchToEarnBackgroundRenderer;
    bool shouldCloseImmediately = false;
    std::string coinPackagesStatsString;
    std::string gameKey;
    int32_t packageIndexOffset = 0;

protected:
    void update() override;

private:
    void logClick(const std::string& family) const;
};

} // namespace casino
