#pragma once

#include "store/sales/NeedCreditsBRAQDialog.h"

namespace casino {

/// The JXT layout of the out-of-credits offer, over its own background, with the VIP badge where it adds a bonus.
class NeedCreditsBRAQDialogJXT : public NeedCreditsBRAQDialog {
public:
    static void describe(Description<NeedCreditsBRAQDialogJXT>& type);

    void init() override;
    void buyClicked(Ref<SceneObject> button) override { NeedCreditsBRAQDialog::buyClicked(button); }

    Ref<Renderer> backgroundRenderer;
    Ref<SceneObject> forOnlyLabel;
    Ref<SceneObject> vipBonus;
};

} // namespace casino
