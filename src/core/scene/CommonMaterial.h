#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace platform {
class Material;
class Renderer;
class Texture;
} // namespace platform

namespace casino {

class Dict;

/// Reads and writes the alpha and colour of a material, whichever property its shader keeps them in.
class CommonMaterial {
public:
    static bool canAlphaMaterial(const Shared<Material>& material);
    static float getAlphaOnMaterial(const Shared<Material>& material);
    static void setAlphaOnMaterial(const Shared<Material>& material, float alpha);
    static void setAlphaOnMaterials(const List<Shared<Material>>& materials, float alpha);

    /// Writes every colour property that the material has.
    static bool colorMaterial(const Shared<Material>& material, Color color);
    static void colorMaterials(const List<Shared<Material>>& materials, Color color);

    /// The first whose name begins so.
    static Shared<Material> findMaterial(const List<Shared<Material>>& materials, std::string_view materialName);
    static Shared<Material> findMaterial(const Ref<Renderer>& renderer, std::string_view name);

    /// The material is black until the image arrives.
    static void loadTextureToRendererMaterial(
        const Ref<Renderer>& renderer, std::string_view materialName, const std::string& url);
    static void loadTextureToRendererMaterialCallback(Shared<Texture> tex, Shared<Dict> texData);
};

} // namespace casino
