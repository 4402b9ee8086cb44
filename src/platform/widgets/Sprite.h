#pragma once

#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Widget.h"

namespace platform {

class Atlas;

/// A widget that shows a picture by name: plain, with an unstretched rim, tiled, or partly filled.
class Sprite : public Widget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    /// Horizontal fills from the left, Vertical from the bottom, and Radial clockwise from the top.
    enum class FillDirection { Horizontal, Vertical, Radial };

    static void describe(Description<Sprite>& type);

    /// An emoji, a content file, or a name from content/sprites or the atlas. An empty name shows nothing.
    const std::string& spriteName() const { return m_spriteName; }
    void setSpriteName(std::string name) { m_spriteName = std::move(name); }

    /// Unless set, Sliced when there is a border and else Simple.
    Type type();
    void setType(Type type) { m_type = type; }

    float fillAmount() const { return m_fillAmount; }
    /// Kept within 0 and 1.
    void setFillAmount(float amount);

    const SpriteImage& image();
    /// The picture's own size in UI units; the sprite's present size for a picture that has none.
    Vec2 naturalSize();
    Shared<Texture> texture();
    /// The picture's area of its texture.
    Rect outerUv() const { return {0, 0, 1, 1}; }

    /// Sliced and tiled sprites keep their size.
    void makePixelPerfect() override;
    void markChanged() override { m_image.reset(); }
    void fill(WidgetGeometry& geometry) override;

    Shared<Atlas> atlas;
    /// Takes the place of the picture's own.
    std::optional<Border> border;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool invertFill = false;

protected:
    Shared<Material> drawingMaterial() override;

private:
    Shared<Texture> drawingTexture();
    Border effectiveBorder() { return border.value_or(image().border); }

    std::string m_spriteName;
    std::optional<Type> m_type;
    float m_fillAmount = 1;

    std::optional<SpriteImage> m_image;
    Shared<Texture> m_texture;
    std::string m_imageName;
    Ref<Atlas> m_imageAtlas;
};

ENUM_NAMES(Sprite::Type, Simple, Sliced, Tiled, Filled);
ENUM_NAMES(Sprite::FillDirection, Horizontal, Vertical, Radial);

} // namespace platform
