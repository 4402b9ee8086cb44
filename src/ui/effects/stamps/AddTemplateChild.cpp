/*
 * Copies the template once under this object with a reset local transform, then removes only this
 * component, so the copy stays.
 */
#include "ui/effects/stamps/AddTemplateChild.h"

#include "core/scene/CommonTransform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AddTemplateChild, RuxoCoroutineBehaviour);

void AddTemplateChild::describe(Description<AddTemplateChild>& type)
{
    type.field("childTemplate", &AddTemplateChild::childTemplate);
}

void AddTemplateChild::onStart()
{
    const Ref<SceneObject> child = instantiate(childTemplate, transform());
    // The copy carries exactly the template's name, whatever name instantiation gave it.
    child->setName(childTemplate->name());
    CommonTransform::resetLocal(child->transform());
    destroy(this);
}

} // namespace casino
