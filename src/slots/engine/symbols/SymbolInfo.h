#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "slots/engine/symbols/SymbolAnimationType.h"

namespace platform {
class Material;
class Texture;
} // namespace platform

namespace casino {

class ExpandingReelSymbolBase;

/// How one symbol of a machine looks and animates.
class SymbolInfo {
public:
    static void describe(Description<SymbolInfo>& type);

    bool isUVMappedMaterial() const { return static_cast<bool>(uvMappedMaterial); }
    /// The copy shares this one's textures, materials and templates.
    Shared<SymbolInfo> createShallowCopy() const;
    void setBaseTexture(Shared<Texture> texture) { baseTexture = std::move(texture); }
    void applyTextureToMaterial(const Shared<Material>& material) const;
    Shared<Texture> getTexture() const;

    /// A large symbol goes by the name of its top left part.
    std::string name;
    Vec3 scaling = Vec3::one();
    Vec3 positioning;
    int cellsHigh = 1;
    /// Raises the symbol above its neighbours in the order of drawing.
    int symbolLayer = 0;
    float layerByDepthAdjust = 0;
    float layerByReelAdjust = 0;

    Shared<Texture> baseTexture;
    Shared<Material> uvMappedMaterial;
    std::string shaderName = "Unlit/GUI Texture";
    Ref<SceneObject> vfxTemplate;

    Shared<Texture> wildTexture;
    Ref<SceneObject> wildOverlaySceneObject;
    bool wildHidesSymbol = false;
    bool disableWildOverlaySceneObject = false;
    Ref<ExpandingReelSymbolBase> expandingSymbolOverlay;

    SymbolAnimationType anticipationAnimation = SymbolAnimationType::NONE;
    SymbolAnimationType outcomeAnimation = SymbolAnimationType::NONE;
    SymbolAnimationType mutateFromAnimation = SymbolAnimationType::NONE;
    SymbolAnimationType mutateToAnimation = SymbolAnimationType::NONE;
    bool keepObjectLayeringOnMutateTo = false;

    /// Without one the symbol is a textured square.
    Ref<SceneObject> symbolTemplate;
    Ref<SceneObject> flattenedSymbolTemplate;
    bool isSymbolSplitable = true;
    /// Seconds; 0 leaves each animation its own length.
    float customAnimationDurationOverride = 0;
    bool endAnimatorAtNormalizedTime1 = false;
    /// Stands in for the basic symbol object, and so brings its own animator.
    Ref<SceneObject> symbol3d;
};

} // namespace casino
