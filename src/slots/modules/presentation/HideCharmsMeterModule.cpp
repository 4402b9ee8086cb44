#include "slots/modules/presentation/HideCharmsMeterModule.h"

#include "platform/templates/Description.h"
#include "slots/display/SpinPanelMVL.h"

namespace casino {

REGISTER_COMPONENT(HideCharmsMeterModule, SlotModule);

void HideCharmsMeterModule::hide()
{
    if (const auto panel = SpinPanel::mvl())
        panel->showCharmsMeterInGame(false);
}

Routine HideCharmsMeterModule::executeOnPreBigWin()
{
    hide();
    return {};
}

Routine HideCharmsMeterModule::executeOnBonusGameEnded()
{
    hide();
    return {};
}

} // namespace casino
