#pragma once

#include "bonus/portals/BonusGameChoicePortal.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The temple's choice of three gods' free spins: the gods' own voices and music, a hint that animates its god, and
/// a cloud that carries the player into the chosen spins.
class wow05Portal : public BonusGameChoicePortal {
public:
    static void describe(Description<wow05Portal>& type);

    void init() override;

protected:
    Routine pickMeCallback() override;
    Routine transitionToBonusGame(Shared<JSON> data) override;

    /// One for each of the hints, in their order.
    List<Ref<Animator>> pickmeAnimators;
};

} // namespace casino
