/*
 * Holds a shader with the values of its properties, and boils its colour properties down to one
 * tint. "_Color" and "_MainTex" have fields of their own; other names share a list that is
 * searched in order and holds one value for each name. Reading never fails: a name that was not
 * set, or was set with another type, gives a default. Those defaults are chosen to suit the
 * arithmetic in tint().
 */
#include "platform/render/Material.h"

#include "platform/math/Scalar.h"
#include "platform/render/Texture.h"

#include <cmath>

namespace platform {

namespace {

constexpr std::string_view mainColorProperty = "_Color";
constexpr std::string_view mainTextureProperty = "_MainTex";

/// The value at which a colour property leaves the texture as it is.
Color neutralColor(std::string_view property)
{
    // tint() doubles this property, so a half comes out as 1.
    if (property == "_TintColor")
        return {0.5f, 0.5f, 0.5f, 0.5f};
    // tint() adds grey to "_EmisColor", which makes grey the value that changes nothing.
    return property == "_EmisColor" ? Color::grey() : Color::white();
}

/// A light colour that goes once around the colour wheel as the hue goes from 0 to 1.
Color colorOfHue(float hue)
{
    // Each channel swings between 0.4 and 1. A hue of 0 gives full red with green and blue at
    // 0.55.
    const auto channel = [hue](float phase) { return 0.7f + 0.3f * std::cos(2 * pi * (hue - phase)); };
    return {channel(0), channel(1 / 3.0f), channel(2 / 3.0f), 1};
}

} // namespace

// Here and in setShader() null becomes the standard shader, because hasProperty() and
// renderQueue() follow the pointer without a check.
Material::Material(const Shader* shader)
    : m_shader(shader ? shader : Shader::standard())
{
}

Shared<Material> Material::create(std::string_view shaderName, Shared<Texture> texture)
{
    const Shader* shader = Shader::find(shaderName);
    if (!shader)
        throw Fault("There is no shader \"" + std::string(shaderName) + "\"");
    auto material = makeShared<Material>(shader);
    material->setMainTexture(std::move(texture));
    return material;
}

Shared<Material> Material::copy() const
{
    auto material = makeShared<Material>(*this);
    // The copy takes over every field, the owner included, yet it does not belong to the renderer
    // that owns the original. Textures stay shared, as only their handles are copied.
    material->m_owner.reset();
    return material;
}

void Material::setShader(const Shader* shader)
{
    m_shader = shader ? shader : Shader::standard();
    // Drops a queue that was set by hand, so setRenderQueue() has to come after setShader().
    m_renderQueue = -1;
}

bool Material::hasProperty(std::string_view property) const
{
    return property == mainTextureProperty || m_shader->properties.contains(property);
}

template <typename T>
T Material::valueOf(std::string_view property, T fallback) const
{
    for (const auto& [key, value] : m_values) {
        // The type must match as well: after setFloat(), getColor() on the same name gives the
        // fallback.
        if (key == property && std::holds_alternative<T>(value))
            return std::get<T>(value);
    }
    return fallback;
}

void Material::store(std::string_view property, PropertyValue value)
{
    // Overwrites in place, whatever type was there, so a name never has two entries for valueOf()
    // to choose from.
    for (auto& [key, stored] : m_values) {
        if (key == property) {
            stored = std::move(value);
            return;
        }
    }
    m_values.emplace_back(property, std::move(value));
}

float Material::getFloat(std::string_view property) const
{
    // An opacity that was never set must not hide the picture, hence 1 for "_Alpha".
    return valueOf(property, property == "_Alpha" ? 1.0f : 0.0f);
}

Color Material::getColor(std::string_view property) const
{
    return property == mainColorProperty ? m_color : valueOf(property, neutralColor(property));
}

Vec4 Material::getVector(std::string_view property) const
{
    return valueOf(property, Vec4{});
}

Shared<Texture> Material::getTexture(std::string_view property) const
{
    return property == mainTextureProperty ? m_mainTexture : valueOf(property, Shared<Texture>());
}

void Material::setFloat(std::string_view property, float value)
{
    store(property, value);
}

void Material::setColor(std::string_view property, Color value)
{
    // color() and tint() read the main colour from its field and not from the list.
    if (property == mainColorProperty)
        m_color = value;
    else
        store(property, value);
}

void Material::setVector(std::string_view property, Vec4 value)
{
    store(property, value);
}

void Material::setTexture(std::string_view property, Shared<Texture> value)
{
    if (property == mainTextureProperty)
        m_mainTexture = std::move(value);
    else
        store(property, std::move(value));
}

// The first property in this order that the shader has decides, and the rest are not looked at.
// "_TintColor" takes the place of the main colour, while "_EmisColor", "_Alpha" and "_Hue" modify
// it.
Color Material::tint() const
{
    if (hasProperty("_TintColor"))
        return getColor("_TintColor") * 2;
    if (hasProperty("_MonoColor")) {
        // The game writes a colour or an opacity to both properties at once, and it must count only once.
        const Color mono = getColor("_MonoColor");
        // White is also what an unset "_MonoColor" reads as, so then the main colour applies.
        return mono == Color::white() ? m_color : mono;
    }
    // The sum would change the alpha too. Setting it to 1 leaves the opacity to the main colour.
    if (hasProperty("_EmisColor"))
        return m_color * (getColor("_EmisColor") + Color::grey()).withAlpha(1);
    if (hasProperty("_Alpha"))
        return m_color.withAlpha(m_color.a * getFloat("_Alpha"));
    if (hasProperty("_Hue"))
        return m_color * colorOfHue(getFloat("_Hue"));
    return m_color;
}

} // namespace platform
