#pragma once

#include "platform/base/List.h"

#include <string>
#include <string_view>

namespace platform {

class FieldSource;

enum class Blending { Alpha, Additive };

/// A named way of painting a material: how it blends, when it is drawn and which properties it reads.
struct Shader {
    static constexpr int transparentQueue = 3000;

    /// Null when there is none of that name. Shaders live as long as the program.
    static const Shader* find(std::string_view name);
    /// "alpha": the texture times "_Color", blended by its opacity.
    static const Shader* standard();

    std::string name;
    /// Those beside "_MainTex".
    List<std::string> properties;
    Blending blending = Blending::Alpha;
    int renderQueue = transparentQueue;
    bool isMonochrome = false;
    /// Leaves out triangles whose corners run anticlockwise on screen, as closed shapes need without a depth buffer.
    bool hidesBackFaces = false;
};

/// In a template, a shader is given by its name.
void readField(const Shader*& shader, const FieldSource& source);

} // namespace platform
