#pragma once

#include "store/purchases/BuyCreditsConfirmationDialog.h"

namespace casino {

/// The confirmation with the new balance and a line for the VIP bonus.
class BuyCreditsConfirmationDialogMVL : public BuyCreditsConfirmationDialog {
public:
    static void describe(Description<BuyCreditsConfirmationDialogMVL>& type);

    void init() override;

    Ref<RichText> messageLabel;
    Ref<SceneObject> creditsBonusName;
    Ref<RichText> creditsBonusLabel;
    Ref<SceneObject> okButton;
    Ref<SceneObject> creditSweepstakesElements;
};

} // namespace casino
