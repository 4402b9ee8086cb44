#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class GameTimer;
class PurchasablePackage;

/// The one-time offer of a credit package at a bonus, for players who have not paid on this device yet. An
/// experiment names the package, its bonus and the price shown crossed out; the login data starts its countdown.
class StarterDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "starter_pack";
    static constexpr const char* KINGDOM = "starter_pack";

    static void describe(Description<StarterDialog>& type);
    static void resetStaticClassData();

    static bool isActive();
    /// Every reason why the offer is not shown, a line each, for the developer tools.
    static std::string notActiveReason();
    /// This edition's: the JXT dialog's.
    static std::string phylumName();
    static std::string imagePath();
    static void preloadDialogTextures();
    static void showDialog(const std::string& motdKey = {});

    void init() override;
    void close() override {}

    virtual void setCreditPackageData();
    void clickOption1();
    void clickClose();

    static inline Shared<GameTimer> saleTimer;
    /// Set once the player has bought something this session.
    static inline bool didPurchase = false;

    Ref<RichText> priceOldLabel;
    Ref<RichText> priceNewLabel;
    Ref<RichText> packCreditsLabel;
    Ref<RichText> timerLabel;
    Ref<SceneObject> crossoutLine;
    Ref<Renderer> backgroundRenderer;
    Shared<PurchasablePackage> creditPackage;
    Shared<PurchasablePackage> oldPricePackage;

protected:
    void update() override;

private:
    void showTimeLeft();
    void countButton();
};

/// The MVL layout of the offer, whose countdown goes once it has run out.
class StarterDialogMVL : public StarterDialog {
public:
    static void describe(Description<StarterDialogMVL>& type);
    static void resetStaticClassData() {}

    static constexpr const char* IMAGE_PATH = "starter_pack/StarterPack_BG_{0}.png";
    static constexpr const char* PHYLUM_NAME = "escalate";

    void setCreditPackageData() override;

    Ref<RichText> expireWordLabel;

protected:
    void update() override;
};

/// The JXT layout of the offer, which names the VIP points that the package brings.
class StarterDialogJXT : public StarterDialog {
public:
    static void describe(Description<StarterDialogJXT>& type);
    static void resetStaticClassData() {}

    static constexpr const char* IMAGE_PATH = "misc_dialogs/starter_pack/special_offer_bg.png";
    static constexpr const char* PHYLUM_NAME = "";

    void setCreditPackageData() override;

    Ref<RichText> packVIPLabel;
    Ref<RichText> packLoyaltyLabel;
};

} // namespace casino
