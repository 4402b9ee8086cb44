#pragma once

#include "platform/base/Handles.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Shader.h"

#include <variant>

namespace platform {

class FieldSource;
class Texture;

/// A shader and the values of its named properties. Materials have identity: all who share one see its changes.
class Material : public Counted {
public:
    explicit Material(const Shader* shader = Shader::standard());

    /// An unknown shader name is a Fault.
    static Shared<Material> create(std::string_view shaderName = "alpha", Shared<Texture> texture = nullptr);
    /// From a template, as described in docs/drawing.md.
    static Shared<Material> fromData(const FieldSource& source);
    Shared<Material> copy() const;

    const Shader* shader() const { return m_shader; }
    /// Keeps the values, and goes back to the shader's render queue. Null stands for the standard shader.
    void setShader(const Shader* shader);

    int renderQueue() const { return m_renderQueue < 0 ? m_shader->renderQueue : m_renderQueue; }
    /// A negative queue stands for the shader's.
    void setRenderQueue(int queue) { m_renderQueue = queue; }

    /// Whether the shader reads the property. Others can be set and read back, but change nothing.
    bool hasProperty(std::string_view property) const;

    float getFloat(std::string_view property) const;
    Color getColor(std::string_view property) const;
    Vec4 getVector(std::string_view property) const;
    Shared<Texture> getTexture(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    void setColor(std::string_view property, Color value);
    void setVector(std::string_view property, Vec4 value);
    void setTexture(std::string_view property, Shared<Texture> value);

    /// "_Color" and "_MainTex".
    Color color() const { return m_color; }
    void setColor(Color value) { m_color = value; }
    const Shared<Texture>& mainTexture() const { return m_mainTexture; }
    void setMainTexture(Shared<Texture> value) { m_mainTexture = std::move(value); }

    /// The colour that all the shader's colour properties together multiply the texture by.
    Color tint() const;

    std::string name;
    Vec2 mainTextureOffset;
    Vec2 mainTextureScale = Vec2::one();

private:
    friend class Renderer;

    using PropertyValue = std::variant<float, Color, Vec4, Shared<Texture>>;

    template <typename T>
    T valueOf(std::string_view property, T fallback) const;
    void store(std::string_view property, PropertyValue value);

    const Shader* m_shader;
    int m_renderQueue = -1;
    Color m_color;
    Shared<Texture> m_mainTexture;
    List<std::pair<std::string, PropertyValue>> m_values;
    /// The renderer whose own copy this is.
    Ref<Counted> m_owner;
};

} // namespace platform
