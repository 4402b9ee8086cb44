#pragma once

#include "bonus/portals/PickPortal.h"

namespace casino {

/// The time travellers' choice of phone booths: the booths land, hum one after the other, and the one picked shows
/// the bonus that the spin has won.
class Billted01PickPortal : public PickPortal {
public:
    static void describe(Description<Billted01PickPortal>& type);

    void init() override;

protected:
    Routine playBoothAmbients();

    Ref<Animator> portalAnimator;
    std::string PHONE_BOOTH_IN_ANIM;
    std::string LEFT_BOOTH_AMBIENT_ANIM;
    std::string RIGHT_BOOTH_AMBIENT_ANIM;
    std::string BACKGROUND_STARTING_ANIM;
};

} // namespace casino
