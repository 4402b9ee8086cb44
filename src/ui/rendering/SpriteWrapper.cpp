/*
 * Offers one way to read and set colour and alpha, whether a sprite or a renderer's materials lie
 * behind it. The widget wins when both are set. Otherwise the getters read the first material and
 * the setters pass on the whole list.
 */
#include "ui/rendering/SpriteWrapper.h"

#include "core/scene/CommonMaterial.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

namespace casino {

void SpriteWrapper::describe(Description<SpriteWrapper>& type)
{
    type.field("widget", &SpriteWrapper::widget).field("renderer", &SpriteWrapper::renderer);
}

Ref<SceneObject> SpriteWrapper::sceneObject() const
{
    if (widget)
        return widget->sceneObject();
    return renderer ? renderer->sceneObject() : nullptr;
}

Color SpriteWrapper::color() const
{
    if (widget)
        return widget->color();
    return materials().empty() ? Color::black() : materials().front()->color();
}

void SpriteWrapper::setColor(Color color)
{
    if (widget)
        widget->setColor(color);
    else
        CommonMaterial::colorMaterials(materials(), color);
}

float SpriteWrapper::alpha() const
{
    if (widget)
        return widget->alpha();
    return materials().empty() ? 1 : CommonMaterial::getAlphaOnMaterial(materials().front());
}

void SpriteWrapper::setAlpha(float alpha)
{
    if (widget)
        widget->setAlpha(alpha);
    else
        CommonMaterial::setAlphaOnMaterials(materials(), alpha);
}

// Fills the list on first need and then keeps it. An empty list is asked for again on the next
// call, but a filled one is not refreshed when the renderer changes.
const List<Shared<Material>>& SpriteWrapper::materials() const
{
    if (m_materials.empty() && renderer)
        m_materials = renderer->materials();
    return m_materials;
}

} // namespace casino
