#pragma once

#include "store/sales/NeedCreditsBRAQDialog.h"

namespace casino {

/// The MVL layout of the out-of-credits offer, whose button plays the video where one is offered.
class NeedCreditsBRAQDialogMVL : public NeedCreditsBRAQDialog {
public:
    void init() override { NeedCreditsBRAQDialog::init(); }
    void logViewStats() override;
    void buyClicked(Ref<SceneObject> button) override;
};

} // namespace casino
