/*
 * Passes a renderer's materials on to CommonMaterial for a new alpha or colour, and in the two
 * colour calls first tests the layer of the renderer's object against a mask, which the alpha call
 * does not do.
 */
#include "core/scene/CommonRenderer.h"

#include "core/scene/CommonMaterial.h"
#include "platform/render/LayerMask.h"
#include "platform/render/Renderer.h"

namespace casino {

void CommonRenderer::alphaRenderer(const Ref<Renderer>& renderer, float alpha)
{
    CommonMaterial::setAlphaOnMaterials(renderer->materials(), alpha);
}

void CommonRenderer::colorRenderer(const Ref<Renderer>& renderer, Color color, int ignoreMask)
{
    if (!LayerMask(ignoreMask).contains(renderer->sceneObject()->layer()))
        CommonMaterial::colorMaterials(renderer->materials(), color);
}

// `slot` must be an index that the renderer's material list has; 0 is the first material.
void CommonRenderer::colorRendererBySlot(const Ref<Renderer>& renderer, Color color, int slot, int ignoreMask)
{
    if (!LayerMask(ignoreMask).contains(renderer->sceneObject()->layer()))
        CommonMaterial::colorMaterial(renderer->materials()[slot], color);
}

} // namespace casino
