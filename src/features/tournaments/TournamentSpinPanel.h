#pragma once

#include "core/Prelude.h"

namespace casino {

/// The tournament's part of the spin panel.
class TournamentSpinPanel {
public:
    // TODO(tournaments): not built yet; these members answer as an inactive feature would.
    void setButtons(bool isEnabled) {}
};

} // namespace casino
