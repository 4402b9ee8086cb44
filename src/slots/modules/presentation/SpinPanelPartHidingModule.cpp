/*
 * Repeats the subclass's hide step before a big win and after a bonus.
 */
#include "slots/modules/presentation/SpinPanelPartHidingModule.h"

namespace casino {

Routine SpinPanelPartHidingModule::executeOnPreBigWin()
{
    hide();
    return {};
}

Routine SpinPanelPartHidingModule::executeOnBonusGameEnded()
{
    hide();
    return {};
}

} // namespace casino
