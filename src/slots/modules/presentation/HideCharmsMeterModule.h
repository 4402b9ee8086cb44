#pragma once

#include "slots/modules/presentation/SpinPanelPartHidingModule.h"

namespace casino {

/// Keeps the spin panel's in-game charms meter hidden on a machine that has no room for it.
class HideCharmsMeterModule : public SpinPanelPartHidingModule {
protected:
    void hide() const override;
};

} // namespace casino
