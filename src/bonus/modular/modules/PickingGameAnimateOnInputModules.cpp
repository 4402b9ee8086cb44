// The two modules that play a state on the items left to pick as a round's input goes off and on.

#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/modular/modules/PickingGameAnimateOnInputDisabledModule.h"
#include "bonus/modular/modules/PickingGameAnimateOnInputEnabledModule.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGameAnimateOnInputDisabledModule, PickingGameModule);
REGISTER_COMPONENT(PickingGameAnimateOnInputEnabledModule, PickingGameModule);

namespace {

/// Started, not waited for: the items change their look as the input changes.
void playOnItemsLeft(const Ref<ModularPickingGameVariant>& round, const std::string& state)
{
    if (state.empty() || !round)
        return;
    for (const Ref<PickingGameBasePickItem>& item : round->pickmeItemList) {
        if (item && item->pickAnimator)
            item->pickAnimator->play(state);
    }
}

} // namespace

void PickingGameAnimateOnInputDisabledModule::describe(Description<PickingGameAnimateOnInputDisabledModule>& type)
{
    type.field("disablePickemAnimName", &PickingGameAnimateOnInputDisabledModule::disablePickemAnimName);
}

Routine PickingGameAnimateOnInputDisabledModule::executeOnInputDisabled()
{
    playOnItemsLeft(pickingVariantParent, disablePickemAnimName);
    co_return;
}

void PickingGameAnimateOnInputEnabledModule::describe(Description<PickingGameAnimateOnInputEnabledModule>& type)
{
    using M = PickingGameAnimateOnInputEnabledModule;
    type.field("shouldPlayPickemAnimsOnFirstEnable", &M::shouldPlayPickemAnimsOnFirstEnable)
        .field("enablePickemAnimName", &M::enablePickemAnimName)
        .field("isFirstEnable", &M::isFirstEnable);
}

Routine PickingGameAnimateOnInputEnabledModule::executeOnInputEnabled()
{
    if (!isFirstEnable || shouldPlayPickemAnimsOnFirstEnable)
        playOnItemsLeft(pickingVariantParent, enablePickemAnimName);
    isFirstEnable = false;
    co_return;
}

} // namespace casino
