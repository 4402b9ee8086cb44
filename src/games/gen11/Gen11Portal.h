#pragma once

#include "bonus/portals/PickPortal.h"

namespace casino {

/// The temple's choose-your-bonus screen: behind a key lies the wheel, a credit prize or the free spins of whichever
/// guardian the spin has won.
class Gen11Portal : public PickPortal {
public:
    static void describe(Description<Gen11Portal>& type);

protected:
    void setCreditText(Ref<PickGameButton> button, bool isPick) override;
    Shared<SlotOutcome> getFreeSpinOutcome() override;

private:
    bool pickemCreditsAreVerticle = true;
};

} // namespace casino
