#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The top bar's button for charms.
class CharmsOverlayButton : public RuxoCoroutineBehaviour {
public:
    // TODO(charms): not built yet; these members answer as an inactive feature would.
    void step() {}
    Routine setOpenCloseChestEffect(bool isOpen, float seconds) { return {}; }
};

} // namespace casino
