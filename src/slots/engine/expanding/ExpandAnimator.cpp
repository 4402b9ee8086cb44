/*
 * Shows an expanded symbol on the material of its skinned renderer, or of the static one if there
 * is no skinned renderer. The material is fetched only while none is held, but the texture is
 * applied on each activation.
 */
#include "slots/engine/expanding/ExpandAnimator.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "slots/engine/symbols/SymbolInfo.h"

namespace casino {

REGISTER_COMPONENT(ExpandAnimator, SymbolAnimator);

void ExpandAnimator::activate(bool)
{
    if (!material && skinnedRenderer) {
        material = skinnedRenderer->material();
        staticRenderer->setMaterial(material);
    } else if (!material) {
        material = staticRenderer->material();
    }

    info->applyTextureToMaterial(material);
    isSymbolActive = true;
    sceneObject()->setActive(true);
}

} // namespace casino
