/*
 * Declares a jackpot panel that overrides how its base class shows itself, sets its qualified
 * status and sets up its jackpot string, and that keeps a reference to one animation.
 */
#pragma once

#include "core/Prelude.h"
#include "lobby/overlay/OverlayJackpotMystery.h"

namespace casino {

class SweetSurpriseAnimation;

/// The JXT edition's jackpot panel, whose emblems are animated.
class OverlayJackpotMysteryJXT : public OverlayJackpotMystery {
public:
    static void describe(Description<OverlayJackpotMysteryJXT>& type);

    void show() override;
    void setQualifiedStatus() override;

protected:
    void setupJackpotString(bool qualified) override;

private:
    void prepareSecretWheelStormAnimation(bool qualified);

    Ref<SweetSurpriseAnimation> rushEnabledAnimation;
};

} // namespace casino
