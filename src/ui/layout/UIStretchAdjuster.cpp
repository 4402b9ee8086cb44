/*
 * Passes the texture's proportions to the Stretch on the same object, once at start. Without a
 * widget or a texture, only the style changes.
 */
#include "ui/layout/UIStretchAdjuster.h"

#include "platform/math/Vector.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/widgets/TextureWidget.h"
#include "platform/widgets/layout/Stretch.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(UIStretchAdjuster, Component);

void UIStretchAdjuster::onStart()
{
    const Ref<Stretch> stretch = component<Stretch>();
    stretch->style = Stretch::Style::FillKeepingRatio;
    const Ref<TextureWidget> widget = component<TextureWidget>();
    if (const Shared<Texture> texture = widget ? widget->mainTexture() : nullptr) {
        const Vec2 size{static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        // The shorter side becomes 1, so a texture of 512 by 256 gives 2 by 1.
        stretch->initialSize = size / std::min(size.x, size.y);
    }
    destroy(this);
}

} // namespace casino
