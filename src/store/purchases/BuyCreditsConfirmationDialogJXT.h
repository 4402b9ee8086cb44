#pragma once

#include "store/purchases/BuyCreditsConfirmationDialog.h"

namespace casino {

class VIPNewIcon;

/// The confirmation with the VIP badge that the player had when the purchase started.
class BuyCreditsConfirmationDialogJXT : public BuyCreditsConfirmationDialog {
public:
    static void describe(Description<BuyCreditsConfirmationDialogJXT>& type);

    /// The background's width when it makes room for the linked VIP program's branding.
    static constexpr float VIP_BACKGROUND_UD = 1370.0f;

    void init() override;

    Ref<VIPNewIcon> vipNewIcon;
    Ref<SceneObject> coinsTextHolder;
    Ref<SceneObject> pointsHolder;
    Ref<Transform> vipBackground;
};

} // namespace casino
