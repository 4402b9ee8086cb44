/*
 * Resolves a sprite's name to a picture, chooses how to cut it, and leaves the quads to
 * SpriteShapes. image() is the root of the rest: natural size, default border, tint and texture
 * are read through it. It looks the name up again once the name or the atlas differs from those of
 * the last lookup. During a draw, drawingMaterial() is asked first and fill() afterwards.
 */
#include "platform/widgets/Sprite.h"

#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/templates/Description.h"
#include "platform/text/Emoji.h"
#include "platform/text/GlyphSizer.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/SpriteShapes.h"

#include <bit>
#include <cmath>

namespace platform {

REGISTER_COMPONENT(Sprite, Widget);

void Sprite::describe(Description<Sprite>& type)
{
    type.field("image", &Sprite::m_spriteName)
        .field("atlas", &Sprite::atlas)
        .field("spriteType", &Sprite::m_type)
        .field("border", &Sprite::border)
        .field("fillAmount", &Sprite::m_fillAmount)
        .field("fillDirection", &Sprite::fillDirection)
        .field("invertFill", &Sprite::invertFill);
}

Sprite::Type Sprite::type()
{
    if (m_type)
        return *m_type;
    // A border of four zeros counts as none, whether it comes from the sprite or from the picture.
    return effectiveBorder() == Border{} ? Type::Simple : Type::Sliced;
}

void Sprite::setFillAmount(float amount)
{
    m_fillAmount = clamp01(amount);
}

const SpriteImage& Sprite::image()
{
    // Comparing with the last lookup catches a name or atlas that was assigned directly. The
    // texture belongs to the old picture and has to go with it.
    if (!m_image || m_imageName != m_spriteName || m_imageAtlas != atlas) {
        m_image = Atlas::imageNamed(m_spriteName, atlas);
        m_imageName = m_spriteName;
        m_imageAtlas = atlas;
        m_texture = nullptr;
    }
    return *m_image;
}

Shared<Texture> Sprite::texture()
{
    const SpriteImage& shown = image();
    if (!m_texture)
        m_texture = shown.texture();
    return m_texture;
}

/// An emoji is made near its size on screen: filtering alone would leave a small one ragged and a large one blocky.
Shared<Texture> Sprite::drawingTexture()
{
    if (!Emoji::isSymbol(image().image) || type() == Type::Tiled)
        return texture();
    constexpr float largestSide = 512;
    GlyphSizer sizer;
    sizer.measure(*sceneObject());
    // Rounding up to a power of two lets nearby sizes share a texture size: 100 pixels ask for
    // 128, and 300 or 5000 for 512.
    const auto pixels = static_cast<unsigned>(std::fmin(sizer.pixelSize(1), largestSide));
    return Emoji::texture(image().image, static_cast<int>(std::bit_ceil(pixels)));
}

Shared<Material> Sprite::drawingMaterial()
{
    return material() || !atlas ? material() : atlas->spriteMaterial;
}

Vec2 Sprite::naturalSize()
{
    return image().hasNaturalSize() ? image().naturalSize() : size();
}

void Sprite::makePixelPerfect()
{
    if (type() != Type::Sliced && type() != Type::Tiled && image().hasNaturalSize()) {
        // A mirrored sprite stays mirrored.
        const Vec2 natural = naturalSize();
        // A width of -80 with a natural width of 64 becomes -64.
        setSize({std::copysign(natural.x, size().x), std::copysign(natural.y, size().y)});
    }
    Widget::makePixelPerfect();
}

void Sprite::fill(WidgetGeometry& geometry)
{
    if (m_spriteName.empty())
        return;
    SpriteShapes shapes(geometry, localRect(), color() * image().color, drawingTexture());
    // A mirrored sprite has a negative size, but borders and tile counts need lengths. The
    // transform's scale still does the mirroring.
    const Vec2 extent{std::abs(size().x), std::abs(size().y)};
    switch (type()) {
    case Type::Simple:
        return shapes.addWhole();
    case Type::Sliced:
        return shapes.addSliced(extent, image().naturalSize(), effectiveBorder());
    case Type::Tiled:
        return shapes.addTiled(extent, image().naturalSize());
    case Type::Filled:
        // Clamped again because the described field names the member itself, past setFillAmount().
        return shapes.addFilled(fillDirection, clamp01(m_fillAmount), invertFill);
    }
}

} // namespace platform
