#pragma once

#include "platform/widgets/Widget.h"

namespace platform {

class Texture;

/// A widget that shows a texture given to it at run time, or the one of its material. Without one it shows nothing.
class TextureWidget : public Widget {
public:
    static void describe(Description<TextureWidget>& type);

    /// The material's if that has one, else the widget's own.
    Shared<Texture> mainTexture();
    void setMainTexture(Shared<Texture> texture);

    void makePixelPerfect() override;
    void fill(WidgetGeometry& geometry) override;

    /// The part of the texture that is shown. Once it is set, the material's offset and scale play no part.
    Rect uvRect{0, 0, 1, 1};

protected:
    Shared<Material> drawingMaterial() override;

private:
    Shared<Texture> m_texture;
};

} // namespace platform
