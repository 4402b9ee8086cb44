#pragma once

#include "bonus/portals/PortalWithLabelWrapperCredits.h"

namespace casino {

/// The lagoon's choice of lotus pads, opened by the last flower of the set: the transition's sounds play as the pads
/// rise, and the pad picked shows the bonus that completing the set has won; a purse of pearls shows its amount.
class Lis01Portal : public PortalWithLabelWrapperCredits {
public:
    static void describe(Description<Lis01Portal>& type);

    void init() override;

protected:
    AudioListController::AudioInformationList tranistionSounds;

private:
    void carryCreditPrizeToTheSpin();
};

} // namespace casino
