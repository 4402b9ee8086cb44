#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// The lobby's button for the daily bonus.
class DailyBonusButton : public RuxoCoroutineBehaviour {
public:
    // TODO(daily bonus): show the button. Until then these members answer as an inactive feature would.
    static Held<DailyBonusButton> instance() { return nullptr; }
};

} // namespace casino
