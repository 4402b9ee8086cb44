#pragma once

#include "bonus/portals/PickPortal.h"

namespace casino {

/// A pick portal whose buttons write a credit prize, won or made up, on their own labels.
class PortalWithLabelWrapperCredits : public PickPortal {
public:
    static void describe(Description<PortalWithLabelWrapperCredits>& type);

protected:
    void setCreditText(Ref<PickGameButton> button, bool isPick) override;

private:
    bool pickemCreditsAreVertical = true;
};

} // namespace casino
