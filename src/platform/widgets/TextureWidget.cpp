/*
 * Draws one quad with the texture of the material or, failing that, of the widget. mainTexture()
 * makes that choice for both sizing and drawing, and without a texture neither takes place.
 * Changes to a material are made on a copy, so other users of it are unaffected.
 */
#include "platform/widgets/TextureWidget.h"

#include "platform/render/Material.h"
#include "platform/templates/Description.h"
#include "platform/widgets/WidgetGeometry.h"

namespace platform {

REGISTER_COMPONENT(TextureWidget, Widget);

void TextureWidget::describe(Description<TextureWidget>& type)
{
    type.field("image", &TextureWidget::m_texture).field("uvRect", &TextureWidget::uvRect);
}

Shared<Texture> TextureWidget::mainTexture()
{
    return material() && material()->mainTexture() ? material()->mainTexture() : m_texture;
}

void TextureWidget::setMainTexture(Shared<Texture> texture)
{
    if (material() && material()->mainTexture()) {
        // Others may share the material, and should keep their picture.
        setMaterial(material()->copy());
        material()->setMainTexture(texture);
    }
    // Stored in either case, so the picture remains if a material without a texture takes over.
    m_texture = std::move(texture);
}

Shared<Material> TextureWidget::drawingMaterial()
{
    // An untouched uvRect leaves the material's own offset and scale in force.
    if (!material() || uvRect == Rect{0, 0, 1, 1})
        return material();
    const Shared<Material> unshifted = material()->copy();
    unshifted->mainTextureOffset = {};
    unshifted->mainTextureScale = Vec2::one();
    return unshifted;
}

void TextureWidget::makePixelPerfect()
{
    // A texture 256 wide with a uvRect half as wide gives a width of 128.
    if (const Shared<Texture> texture = mainTexture())
        setSize({texture->width() * uvRect.width, texture->height() * uvRect.height});
    Widget::makePixelPerfect();
}

void TextureWidget::fill(WidgetGeometry& geometry)
{
    if (const Shared<Texture> texture = mainTexture())
        geometry.addQuad(WidgetGeometry::rectangle(localRect(), uvRect, color()), texture);
}

} // namespace platform
