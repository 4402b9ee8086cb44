#pragma once

#include "dialogs/DialogBase.h"
#include "store/sales/BRAQAction.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class VIPIconHandler;

/// The offer for a player who has run out of credits: one package from the server's out-of-credits deal, or the
/// default package, over the picture of the game. Each edition's layout is a subclass, chosen by the template.
class NeedCreditsBRAQDialog : public DialogBase {
public:
    static void describe(Description<NeedCreditsBRAQDialog>& type);

    static constexpr const char* DIALOG_TYPE = "need_credits_braq";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/JXT/out_of_coins_bg.png";
    static constexpr const char* KINGDOM = "out_of_coins";

    /// Shows the three-option offer instead where the player's experiment and the deals ask for it.
    static void showDialog();

    void init() override;
    void close() override {}
    void onFadeInComplete() override;

    virtual void logViewStats();
    virtual void logPurchaseStats();
    virtual void buyClicked(Ref<SceneObject> button);
    virtual void closeClicked();

    Ref<Transform> creditsParent;
    Ref<RichText> creditsLabel;
    Ref<RichText> oldPriceLabel;
    Ref<RichText> newPriceLabel;
    Ref<SceneObject> crossedOutLine;
    Ref<RichText> vipCreditsBonus;
    Ref<RichText> vipPoints;
    Ref<VIPIconHandler> vipIconHandler;
    Ref<Renderer> gameTexture;
    Ref<SceneObject> vipOfferInfo;
    Ref<SceneObject> w2eOfferInfo;
    Ref<RichText> w2eRewardLabel;
    Ref<RichText> buttonLabel;
    Shared<BRAQAction> action;
    Shared<BRAQAction::BRAQCreditPackage> creditPackageNew;

protected:
    void update() override;
    /// The key of the running game, or "game_not_found".
    static std::string gameKeyOrDefault();
    std::string packageKeyOrDefault() const;

private:
    void buyClickedFromTemplate() { buyClicked(sceneObject()); }
};

} // namespace casino
