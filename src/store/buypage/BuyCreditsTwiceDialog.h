#pragma once

#include "dialogs/DialogBase.h"
#include "platform/base/StaticHeld.h"

namespace platform {
class RichText;
class TextureWidget;
} // namespace platform

namespace casino {

class PurchasablePackage;
class RuxoCoroutine;

/// Offers the package that was just bought once more, at the app's rebuy multiplier of its credits, in place of the
/// purchase's confirmation. The offer is primed before the purchase, and consumed when the dialog opens.
class BuyCreditsTwiceDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "buy_credits_twice";
    static constexpr const char* BACKGROUND_IMAGE = "misc_dialogs/Rebuy_Dialog_Background.jpg";
    static constexpr const char* KINGDOM = "rebuy_upsell";

    static void describe(Description<BuyCreditsTwiceDialog>& type);
    static void resetStaticClassData();

    /// Whether an offer waits to replace the next confirmation.
    static bool isPrimed() { return primed; }
    static void showDialog(const Shared<Dict>& args);
    /// Without a package this clears the offer.
    static void primeBuyTwice(const Shared<PurchasablePackage>& package, int bonusPercent);
    static void vipLevelChanged();

    void init() override;
    void close() override;

    void buyClicked();
    void closeClicked();
    void updateNextPurchase();
    void updateCoinTotal(int64_t newValue);

    Ref<RichText> messageLabel;
    Ref<RichText> creditsLabel;
    Ref<RichText> descriptionLabel;
    Ref<RichText> moreCreditsLabel;
    Ref<RichText> moreVIPLabel;
    Ref<RichText> costLabel;
    Ref<TextureWidget> background;

    static inline Shared<PurchasablePackage> creditPackage;
    static inline int bonusPercentage = 0;
    static inline StaticHeld<BuyCreditsTwiceDialog> instance;

    Shared<RuxoCoroutine> coinRollup;
    int64_t coinOldValue = 0;

protected:
    void update() override;

private:
    static inline bool primed = false;

    void finishCoinRollup();
    std::string packageKey() const;
};

} // namespace casino
