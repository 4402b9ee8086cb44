/*
 * Puts a custom material on the object's widget at start, and changes nothing if either is absent.
 */
#include "ui/rendering/UIChangeMaterial.h"

#include "platform/render/Material.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widget.h"

namespace casino {

REGISTER_COMPONENT(UIChangeMaterial, RuxoCoroutineBehaviour);

void UIChangeMaterial::describe(Description<UIChangeMaterial>& type)
{
    type.field("customMaterial", &UIChangeMaterial::customMaterial);
}

void UIChangeMaterial::onStart()
{
    // The field is read only here, so a later assignment has no effect by itself.
    if (const auto widget = component<Widget>(); widget && customMaterial)
        widget->setMaterial(customMaterial);
}

} // namespace casino
