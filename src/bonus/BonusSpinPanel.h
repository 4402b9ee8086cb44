#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
}

namespace casino {

/// The panel under the reels during free spins.
class BonusSpinPanel : public RuxoCoroutineBehaviour {
public:
    // TODO(bonus): show the panel. Until then these members answer as an inactive feature would.
    static Held<BonusSpinPanel> instance() { return nullptr; }
    Ref<RichText> messageLabel;
    Ref<RichText> spinCountLabel;
    Ref<RichText> winningsAmountLabel;
};

} // namespace casino
