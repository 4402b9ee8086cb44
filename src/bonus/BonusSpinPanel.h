#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The panel under the reels during free spins.
class BonusSpinPanel : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BonusSpinPanel>& type);

    static Held<BonusSpinPanel> instance();

    Ref<RichText> messageLabel;
    Ref<RichText> spinCountLabel;
    Ref<RichText> spinsRemainingLabel;
    Ref<RichText> winningsAmountLabel;

protected:
    void onCreate() override;
};

} // namespace casino
