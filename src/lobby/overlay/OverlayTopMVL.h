#pragma once

#include "core/Prelude.h"
#include "lobby/overlay/OverlayTop.h"

namespace casino {

/// The top bar of the MVL edition.
class OverlayTopMVL : public OverlayTop {
public:
    // TODO(lobby): build the overlay. Until then these members answer as an inactive feature would.
    void setButtonsVisibility() {}
    void setRainyDayVisibility() {}
};

} // namespace casino
