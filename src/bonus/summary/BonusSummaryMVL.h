#pragma once

#include "bonus/summary/BonusSummary.h"

namespace platform {
class RichText;
class Sprite;
} // namespace platform

namespace casino {

/// The summary that also names the machine and the bonus.
class BonusSummaryMVL : public BonusSummary {
public:
    static void describe(Description<BonusSummaryMVL>& type);

    void init() override;

    Ref<RichText> subHeadLabel;
    Ref<RichText> gameName;
    Ref<Sprite> glow;
    Ref<SceneObject> giftedVipMultiplierBadgeAnchor;
    /// The glow pulses from the end of the reveal until the dialog goes.
    bool shouldPulse = false;

protected:
    Routine showResults() override;
    void onDestroy() override { shouldPulse = false; }
};

} // namespace casino
