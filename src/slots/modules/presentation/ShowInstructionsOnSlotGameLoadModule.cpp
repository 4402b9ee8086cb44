/*
 * Switches on the inherited objects when the loading screen has gone, and returns without holding
 * up the load.
 */
#include "slots/modules/presentation/ShowInstructionsOnSlotGameLoadModule.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ShowInstructionsOnSlotGameLoadModule, HideSceneObjectsOnPrespinModule);

Routine ShowInstructionsOnSlotGameLoadModule::executeAfterLoadingScreenHidden()
{
    setObjectsActive(true);
    return {};
}

} // namespace casino
