/*
 * Registers the component and exposes its settings, and those of its two nested structs, by field
 * name; no spin logic runs here.
 */
#include "slots/modules/triggerwild/RNXNudgingWildsModule.h"

#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(RNXNudgingWildsModule, SlotModule);

// A half turn about z, which turns a picture upside down within its own plane. One value is shared
// by all instances.
const Quat RNXNudgingWildsModule::FLIP_ROTATION = Quat::euler({0, 0, 180});

void RNXNudgingWildsModule::PresentationObject::describe(Description<PresentationObject>& type)
{
    type.field("sceneObject", &PresentationObject::sceneObject)
        .field("isAlignedToReel", &PresentationObject::isAlignedToReel)
        .field("isDirectional", &PresentationObject::isDirectional);
}

void RNXNudgingWildsModule::PresentationAnimator::describe(Description<PresentationAnimator>& type)
{
    type.field("animator", &PresentationAnimator::animator).field("STATE_NAME", &PresentationAnimator::STATE_NAME);
}

// Only the public settings are described; the two maps and the symbol count in the protected
// section stay out of the description.
void RNXNudgingWildsModule::describe(Description<RNXNudgingWildsModule>& type)
{
    using Module = RNXNudgingWildsModule;
    type.field("wildSymbolNames", &Module::wildSymbolNames)
        .field("wildNudgePresentationObjects", &Module::wildNudgePresentationObjects)
        .field("presentationAnimators", &Module::presentationAnimators)
        .field("presentationDuration", &Module::presentationDuration)
        .field("nudgePauseDuration", &Module::nudgePauseDuration);
}

} // namespace casino
