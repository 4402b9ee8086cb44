/*
 * Declares a package row that is set up by its dialog and calls back into it to buy.
 */
#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "store/sales/BRAQAction.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class NeedCreditsMultiDialog;

/// One package of the three-option out-of-credits offer.
class NeedCreditsOption : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<NeedCreditsOption>& type);

    void init(const Shared<BRAQAction::BRAQCreditPackage>& row, const Ref<NeedCreditsMultiDialog>& owner);
    void buyButtonClicked();

    Ref<RichText> creditsLabel;
    Ref<RichText> vipPointsLabel;
    Ref<RichText> priceLabel;
    // Null until init runs, and afterwards if the dialog passed no package.
    Shared<BRAQAction::BRAQCreditPackage> creditPackage;
    // Where a click goes; while it is null, clicks are ignored.
    Ref<NeedCreditsMultiDialog> dialog;
};

} // namespace casino
