#include "slots/modules/presentation/HideSpinPanelMetersUIModule.h"

#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"

namespace casino {

REGISTER_COMPONENT(HideSpinPanelMetersUIModule, SlotModule);

void HideSpinPanelMetersUIModule::hide()
{
    if (const auto panel = SpinPanel::instance())
        panel->showFeatureUI(false);
}

Routine HideSpinPanelMetersUIModule::executeOnPreBigWin()
{
    hide();
    return {};
}

Routine HideSpinPanelMetersUIModule::executeOnBonusGameEnded()
{
    hide();
    return {};
}

} // namespace casino
