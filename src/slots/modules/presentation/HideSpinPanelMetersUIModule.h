#pragma once

#include "slots/modules/presentation/SpinPanelPartHidingModule.h"

namespace casino {

/// Keeps the spin panel's feature meters hidden on a machine whose own display stands where they would.
class HideSpinPanelMetersUIModule : public SpinPanelPartHidingModule {
protected:
    void hide() const override;
};

} // namespace casino
