#pragma once

#include "bonus/portals/PickPortal.h"

namespace casino {

/// The dragon keep's choose-your-bonus screen: behind an egg lies the hoard's pick, a credit prize or the free spins
/// of whichever of the four dragons the spin has won.
class Dravik01Portal : public PickPortal {
public:
    static void describe(Description<Dravik01Portal>& type);

protected:
    void setCreditText(Ref<PickGameButton> button, bool isPick) override;
    Shared<SlotOutcome> getFreeSpinOutcome() override;
};

} // namespace casino
