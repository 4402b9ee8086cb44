#pragma once

#include "platform/math/Bounds.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Component.h"

namespace platform {

/// The base of the components that draw with a list of materials: meshes, lines and particles.
class Renderer : public Component, public Drawable {
public:
    static void describe(Description<Renderer>& type);

    /// The materials as they are, which other renderers may be using too. There is always at least one.
    const List<Shared<Material>>& sharedMaterials();
    Shared<Material> sharedMaterial();

    /// The renderer's own copies, made on first use, so that changing them changes nothing else.
    const List<Shared<Material>>& materials();
    Shared<Material> material();

    void setMaterials(List<Shared<Material>> materials);
    /// Replaces the first.
    void setMaterial(Shared<Material> material);

    /// In world space.
    virtual Bounds bounds() const = 0;
    /// Whether it is switched on and lies in the view of a camera that shows its layer.
    bool isVisible() const;

    int sortingOrder = 0;
    /// Kept for those who ask: nothing is lit.
    bool castsShadows = false;
    bool receivesShadows = false;

protected:
    virtual Shared<Material> defaultMaterial() const;
    /// Where and how the material is drawn; a subclass may fade or clip it.
    virtual DrawStyle styleFor(Shared<Material> material) const;

private:
    Shared<Material> materialFromTemplate() const;

    List<Shared<Material>> m_materials;

    // The short ways in which a template can give the one material.
    Shared<Material> m_givenMaterial;
    Shared<Texture> m_givenTexture;
    const Shader* m_givenShader = nullptr;
    std::optional<Color> m_givenColor;
    std::optional<int> m_givenRenderQueue;
};

} // namespace platform
