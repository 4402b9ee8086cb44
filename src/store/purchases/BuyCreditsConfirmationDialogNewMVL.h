#pragma once

#include "store/purchases/BuyCreditsConfirmationDialog.h"

namespace casino {

/// The confirmation that breaks the bonus down by kind and counts the balance up to its new total.
class BuyCreditsConfirmationDialogNewMVL : public BuyCreditsConfirmationDialog {
public:
    static void describe(Description<BuyCreditsConfirmationDialogNewMVL>& type);

    static constexpr float ROLLUP_TIME = 1.0f;

    /// The bonus credits of each kind. The VIP bonus is taken on the base with the general bonus, and the sale bonus
    /// on all that comes before it.
    struct Breakdown {
        int64_t general = 0;
        int64_t vip = 0;
        int64_t sale = 0;
        int64_t total() const { return general + vip + sale; }
    };
    static Breakdown breakdown(int64_t baseCredits, int bonusPercent, int vipBonusPercent, int saleBonusPercent);

    void init() override;
    void onFadeInComplete() override;

    Ref<RichText> messageLabel;
    Ref<SceneObject> okButton;
    Ref<SceneObject> creditSweepstakesElements;
    Ref<Transform> generalBonusParent;
    Ref<Transform> vipBonusParent;
    Ref<Transform> saleBonusParent;
    Ref<RichText> bonusPercentageLabel;
    Ref<RichText> saleBonusPercentageLabel;
    Ref<RichText> vipBonusPercentageLabel;
    Ref<RichText> totalBonusPercentageLabel;
    Ref<SceneObject> linkedVipParent;
    Ref<SceneObject> vipParent;

private:
    /// Without a sale, the two other rows move down into the places of the VIP row and the sale row.
    void arrangeLabels();
    Routine rollupCredits();

    int64_t creditsBeforePurchase = 0;
};

} // namespace casino
