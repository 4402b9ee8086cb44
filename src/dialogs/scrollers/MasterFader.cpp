/*
 * Spreads one alpha over lists of labels, sprites and renderers. setAlpha pushes the value out and
 * remembers it, and update pushes again when the alpha field has since been changed directly.
 */
#include "dialogs/scrollers/MasterFader.h"

#include "core/scene/CommonRenderer.h"
#include "platform/math/Scalar.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(MasterFader, Component);

void MasterFader::describe(Description<MasterFader>& type)
{
    type.method("setAlpha", &MasterFader::setAlpha)
        .field("alpha", &MasterFader::alpha)
        .field("labels", &MasterFader::labels)
        .field("sprites", &MasterFader::sprites)
        .field("renderers", &MasterFader::renderers);
}

void MasterFader::setAlpha(float newAlpha)
{
    alpha = newAlpha;
    // Keeping both equal stops update from pushing the same value again on the next frame.
    lastAlpha = newAlpha;
    // Empty entries are skipped, and an alpha of 1.2 reaches labels and sprites as 1.
    for (const Ref<RichText>& label : labels) {
        if (label)
            label->setAlpha(clamp01(alpha));
    }
    for (const Ref<Sprite>& sprite : sprites) {
        if (sprite)
            sprite->setAlpha(clamp01(alpha));
    }
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer)
            CommonRenderer::alphaRenderer(renderer, alpha);
    }
}

void MasterFader::update()
{
    if (alpha != lastAlpha)
        setAlpha(alpha);
}

} // namespace casino
