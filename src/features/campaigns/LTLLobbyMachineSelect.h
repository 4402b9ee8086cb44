#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The control on a lobby tile that picks the machine of a likely-to-lapse event.
class LTLLobbyMachineSelect : public RuxoCoroutineBehaviour {
public:
    // TODO(campaigns): not built yet; these members answer as an inactive feature would.
    void onSelectButtonPressed() {}
};

} // namespace casino
