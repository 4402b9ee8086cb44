#pragma once

#include "dialogs/DialogBase.h"
#include "store/sales/BRAQAction.h"

namespace platform {
class Label;
class TextureWidget;
} // namespace platform

namespace casino {

/// Offers the single package of the deal aimed at this player, with the sale price beside the former one, until the
/// deal's window closes.
class TargetedSaleDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "targeted_sale";
    static constexpr const char* KINGDOM = "targeted_braq_sale";
    static constexpr const char* BACKGROUND_PATH = "{0}/DialogBG.png";

    static void describe(Description<TargetedSaleDialog>& type);
    /// Shows nothing while no targeted deal runs.
    static void showDialog(const std::string& motdKey = {});

    void init() override;
    void close() override;
    void onFadeInComplete() override;

    void acceptClicked();
    void rejectClicked();
    void closeWithoutPurchase();
    /// The offered row's package, empty when there is none.
    std::string packageName() const;

    Ref<Label> messageLabel;
    Ref<Label> creditsLabel;
    Ref<Label> originalPriceLabel;
    Ref<Label> newPriceLabel;
    Ref<Label> timeRemainingLabel;
    Ref<SceneObject> crossoutLine;
    Ref<Transform> creditsParent;
    Ref<TextureWidget> background;
    Ref<SceneObject> offerEndsSoonLabel;
    Ref<Label> vipBonusLabel;
    Shared<BRAQAction> action;
    Shared<BRAQAction::BRAQCreditPackage> creditPackageNew;

protected:
    void update() override;

private:
    bool canOffer() const;
    void showOffer();
    void backClicked();

    /// Once the window has ended the dialog is on its way out, and is counted as turned down only once.
    bool isRejected = false;
};

} // namespace casino
