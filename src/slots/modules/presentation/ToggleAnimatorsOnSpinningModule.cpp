/*
 * Switches the listed animators on when the reels start and off when they have all stopped.
 * Enabling the module also switches them off, so they are still before the first spin.
 */
#include "slots/modules/presentation/ToggleAnimatorsOnSpinningModule.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ToggleAnimatorsOnSpinningModule, SlotModule);

void ToggleAnimatorsOnSpinningModule::describe(Description<ToggleAnimatorsOnSpinningModule>& type)
{
    type.field("animators", &ToggleAnimatorsOnSpinningModule::animators);
}

void ToggleAnimatorsOnSpinningModule::onEnable()
{
    SlotModule::onEnable();
    stopAnimators();
}

Routine ToggleAnimatorsOnSpinningModule::executeOnReelsSpinning()
{
    playAnimators();
    return {};
}

Routine ToggleAnimatorsOnSpinningModule::executeOnReelsStoppedCallback()
{
    stopAnimators();
    return {};
}

void ToggleAnimatorsOnSpinningModule::playAnimators()
{
    for (const Ref<Animator>& animator : animators) {
        // An empty entry in the template's list is passed over.
        if (animator)
            animator->setEnabled(true);
    }
}

void ToggleAnimatorsOnSpinningModule::stopAnimators()
{
    for (const Ref<Animator>& animator : animators) {
        // Disabling an animator leaves it at its current pose, and enabling it later carries on
        // from there.
        if (animator)
            animator->setEnabled(false);
    }
}

} // namespace casino
