/*
 * Reuses one copy of an effect across enablings, resetting its local transform only when it is
 * made.
 */
#include "ui/effects/vfx/VfxTemplateInstancer.h"

#include "core/scene/CommonTransform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(VfxTemplateInstancer, Component);

void VfxTemplateInstancer::describe(Description<VfxTemplateInstancer>& type)
{
    type.field("template", &VfxTemplateInstancer::effectTemplate).field("parent", &VfxTemplateInstancer::parent);
}

void VfxTemplateInstancer::onEnable()
{
    if (instance) {
        // Switched off first, because switching on a copy that is already active would change
        // nothing.
        instance->setActive(false);
        instance->setActive(true);
        return;
    }
    // Without a parent set, the copy goes under this object.
    instance = instantiate(effectTemplate, (parent ? parent : sceneObject())->transform());
    CommonTransform::resetLocal(instance->transform());
}

} // namespace casino
