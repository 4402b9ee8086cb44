/*
 * Gives materials of different shaders one way to fade, tint and receive a texture, by asking
 * which known properties each has. A dedicated alpha property takes precedence, and otherwise the
 * alpha of the first colour property found is used. Texture loading runs as a routine: the
 * material travels in a `Dict` to the callback, which finishes the work.
 */
#include "core/scene/CommonMaterial.h"

#include "core/collections/Dict.h"
#include "core/scene/BundleTextures.h"
#include "core/text/CommonText.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"

namespace casino {

namespace {

constexpr std::string_view alphaProperty = "_Alpha";
constexpr std::string_view tintProperty = "_TintColor";
/// In the order in which an alpha is looked for.
constexpr std::string_view colorProperties[] = {tintProperty, "_MonoColor", "_ColorTint", "_Color"};

/// Empty when the material has none.
std::string_view leadingColorProperty(const Material& material)
{
    // The order matters for a material with several of these: reading and writing its alpha both
    // start from the first match.
    for (const std::string_view property : colorProperties) {
        if (material.hasProperty(property))
            return property;
    }
    return {};
}

/// Shaders double a tint, so it is opaque at one half.
float opaqueAlphaOf(std::string_view property)
{
    return property == tintProperty ? 0.5f : 1;
}

} // namespace

bool CommonMaterial::canAlphaMaterial(const Shared<Material>& material)
{
    // The other alpha methods rely on this test both for the null check and for the promise that a
    // colour property exists when `_Alpha` does not.
    return material && (material->hasProperty(alphaProperty) || !leadingColorProperty(*material).empty());
}

float CommonMaterial::getAlphaOnMaterial(const Shared<Material>& material)
{
    if (!canAlphaMaterial(material))
        return 0;
    if (material->hasProperty(alphaProperty))
        return material->getFloat(alphaProperty);
    const std::string_view property = leadingColorProperty(*material);
    // Undoes the scale used on writing, so a tint alpha of 0.25 reads as 0.5.
    return material->getColor(property).a / opaqueAlphaOf(property);
}

void CommonMaterial::setAlphaOnMaterial(const Shared<Material>& material, float alpha)
{
    if (!canAlphaMaterial(material))
        return;
    if (material->hasProperty(alphaProperty))
        return material->setFloat(alphaProperty, alpha);
    const std::string_view property = leadingColorProperty(*material);
    // The leading property supplies the red, green and blue, and `colorMaterial` then writes the
    // result to every colour property the material has. An alpha of 1 is stored as 0.5 when the
    // tint leads.
    colorMaterial(material, material->getColor(property).withAlpha(alpha * opaqueAlphaOf(property)));
}

void CommonMaterial::setAlphaOnMaterials(const List<Shared<Material>>& materials, float alpha)
{
    for (const Shared<Material>& material : materials)
        setAlphaOnMaterial(material, alpha);
}

bool CommonMaterial::colorMaterial(const Shared<Material>& material, Color color)
{
    if (!material)
        return false;
    for (const std::string_view property : colorProperties) {
        if (material->hasProperty(property))
            material->setColor(property, color);
    }
    // True means only that there was a material, even if none of the properties matched.
    return true;
}

void CommonMaterial::colorMaterials(const List<Shared<Material>>& materials, Color color)
{
    for (const Shared<Material>& material : materials)
        colorMaterial(material, color);
}

Shared<Material> CommonMaterial::findMaterial(const List<Shared<Material>>& materials, std::string_view materialName)
{
    for (const Shared<Material>& material : materials) {
        // Null entries in the list are skipped.
        if (material && CommonText::FastStartsWith(material->name, materialName))
            return material;
    }
    return nullptr;
}

Shared<Material> CommonMaterial::findMaterial(const Ref<Renderer>& renderer, std::string_view name)
{
    return renderer ? findMaterial(renderer->materials(), name) : nullptr;
}

void CommonMaterial::loadTextureToRendererMaterial(
    const Ref<Renderer>& renderer, std::string_view materialName, const std::string& url)
{
    const Shared<Material> material = findMaterial(renderer, materialName);
    if (!material)
        return;
    material->setColor(Color::black());
    // The callback reads the material back under `D::OPTION`, so both places must use the same
    // key.
    const Shared<Dict> texData = Dict::create(D::OPTION, material, D::IMAGE_TRANSFORM, renderer->transform());
    RoutineRunner::instance()->StartCoroutine(
        BundleTextures::load(url, loadTextureToRendererMaterialCallback, texData));
}

void CommonMaterial::loadTextureToRendererMaterialCallback(Shared<Texture> tex, Shared<Dict> texData)
{
    // Without a texture the material stays black.
    if (!tex)
        return;
    const auto material = texData->get<Shared<Material>>(D::OPTION);
    material->setMainTexture(tex);
    // White replaces the black set before loading, so the colour no longer darkens the image.
    material->setColor(Color::white());
}

} // namespace casino
