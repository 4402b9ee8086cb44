#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The tournament's strip on the spin panel.
class SpinPanelTournaments : public RuxoCoroutineBehaviour {
public:
    // TODO(tournaments): not built yet; these members answer as an inactive feature would.
    void setButtons(bool isEnabled) {}
    bool needsRefresh = false;
    void refreshPlayers() {}
};

} // namespace casino
