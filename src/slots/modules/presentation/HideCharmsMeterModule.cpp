/*
 * Switches off the in-game charms meter through the panel that SpinPanel::mvl() returns, and does
 * nothing without one.
 */
#include "slots/modules/presentation/HideCharmsMeterModule.h"

#include "platform/templates/Description.h"
#include "slots/display/SpinPanelMVL.h"

namespace casino {

REGISTER_COMPONENT(HideCharmsMeterModule, SlotModule);

void HideCharmsMeterModule::hide() const
{
    if (const auto panel = SpinPanel::mvl())
        panel->showCharmsMeterInGame(false);
}

} // namespace casino
