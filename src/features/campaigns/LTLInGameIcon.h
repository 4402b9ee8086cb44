#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The spin panel's icon for the likely-to-lapse event.
class LTLInGameIcon : public RuxoCoroutineBehaviour {
public:
    // TODO(campaigns): not built yet; these members answer as an inactive feature would.
    void setButtonEnabled(bool isEnabled) {}
};

} // namespace casino
