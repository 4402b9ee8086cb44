/*
 * Turns off the feature UI of the current spin panel, and leaves everything as it is when no panel
 * exists.
 */
#include "slots/modules/presentation/HideSpinPanelMetersUIModule.h"

#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"

namespace casino {

REGISTER_COMPONENT(HideSpinPanelMetersUIModule, SlotModule);

void HideSpinPanelMetersUIModule::hide() const
{
    if (const auto panel = SpinPanel::instance())
        panel->showFeatureUI(false);
}

} // namespace casino
