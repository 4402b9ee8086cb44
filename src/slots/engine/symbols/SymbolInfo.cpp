/*
 * Holds the look of a symbol as plain data and turns it into material settings. The picture comes
 * from one of two sources: a texture of its own, or a material whose texture is cut by scale and
 * offset. The texture wins when both are set, and applying and reading the picture follow the same
 * choice.
 */
#include "slots/engine/symbols/SymbolInfo.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "slots/engine/expanding/ExpandingReelSymbolBase.h"

namespace casino {

void SymbolInfo::describe(Description<SymbolInfo>& type)
{
    type.field("name", &SymbolInfo::name)
        .field("scaling", &SymbolInfo::scaling)
        .field("positioning", &SymbolInfo::positioning)
        .field("cellsHigh", &SymbolInfo::cellsHigh)
        .field("symbolLayer", &SymbolInfo::symbolLayer)
        .field("layerByDepthAdjust", &SymbolInfo::layerByDepthAdjust)
        .field("layerByReelAdjust", &SymbolInfo::layerByReelAdjust)
        .field("baseTexture", &SymbolInfo::baseTexture)
        .field("uvMappedMaterial", &SymbolInfo::uvMappedMaterial)
        .field("shaderName", &SymbolInfo::shaderName)
        .field("vfxTemplate", &SymbolInfo::vfxTemplate)
        .field("wildTexture", &SymbolInfo::wildTexture)
        .field("wildOverlaySceneObject", &SymbolInfo::wildOverlaySceneObject)
        .field("wildHidesSymbol", &SymbolInfo::wildHidesSymbol)
        .field("disableWildOverlaySceneObject", &SymbolInfo::disableWildOverlaySceneObject)
        .field("expandingSymbolOverlay", &SymbolInfo::expandingSymbolOverlay)
        .field("anticipationAnimation", &SymbolInfo::anticipationAnimation)
        .field("outcomeAnimation", &SymbolInfo::outcomeAnimation)
        .field("mutateFromAnimation", &SymbolInfo::mutateFromAnimation)
        .field("mutateToAnimation", &SymbolInfo::mutateToAnimation)
        .field("keepObjectLayeringOnMutateTo", &SymbolInfo::keepObjectLayeringOnMutateTo)
        .field("symbolTemplate", &SymbolInfo::symbolTemplate)
        .field("flattenedSymbolTemplate", &SymbolInfo::flattenedSymbolTemplate)
        .field("isSymbolSplitable", &SymbolInfo::isSymbolSplitable)
        .field("customAnimationDurationOverride", &SymbolInfo::customAnimationDurationOverride)
        .field("endAnimatorAtNormalizedTime1", &SymbolInfo::endAnimatorAtNormalizedTime1)
        .field("symbol3d", &SymbolInfo::symbol3d);
}

// Replacing the copy's base texture leaves this symbol as it was, but a change made inside the
// shared uvMappedMaterial shows in both.
Shared<SymbolInfo> SymbolInfo::createShallowCopy() const
{
    return makeShared<SymbolInfo>(*this);
}

void SymbolInfo::applyTextureToMaterial(const Shared<Material>& material) const
{
    // With no source the material keeps the texture it had, instead of getting a null one.
    if (!baseTexture && !uvMappedMaterial) {
        logError(name + " - No baseTexture or uvMappedMaterial, so nothing is being applied to the material!");
        return;
    }

    material->setTexture("_MainTex", getTexture());
    // The scale and offset pick this symbol's region out of the material's texture, so they belong
    // with that texture alone. With a scale of 0.25 by 0.5, for example, the square shows an
    // eighth of it.
    if (!baseTexture) {
        material->mainTextureScale = uvMappedMaterial->mainTextureScale;
        material->mainTextureOffset = uvMappedMaterial->mainTextureOffset;
    }
}

Shared<Texture> SymbolInfo::getTexture() const
{
    // With neither source this returns the null baseTexture, so callers have to be ready for null.
    return baseTexture || !uvMappedMaterial ? baseTexture : uvMappedMaterial->mainTexture();
}

} // namespace casino
