/*
 * Holds the fixed table of shaders and looks them up by name. Materials can keep plain pointers
 * into it, because the table is built once, on first use, and never changes afterwards.
 */
#include "platform/render/Shader.h"

namespace platform {

namespace {

const List<Shader>& allShaders()
{
    // The first entry must stay "alpha", since standard() returns whatever stands at the front.
    // Entries leave out what matches the defaults: ordinary alpha blending and queue 3000, against
    // 3100 for the one marked +100.
    static const List<Shader> shaders{
        {.name = "alpha", .properties = {"_Color"}},
        {.name = "additive", .properties = {"_Color"}, .blending = Blending::Additive},
        {.name = "tint", .properties = {"_TintColor"}},
        {.name = "additive tint", .properties = {"_TintColor"}, .blending = Blending::Additive},
        {.name = "monochrome", .properties = {"_Color", "_MonoColor"}, .isMonochrome = true},
        {.name = "saturation", .properties = {"_Color", "_Saturation"}},
        {.name = "hue", .properties = {"_Color", "_Hue"}},
        {.name = "glow", .properties = {"_Color", "_EmisColor"}},
        {.name = "cross-fade", .properties = {"_Color", "_StartTex", "_EndTex", "_Fade"}},
        {.name = "opacity", .properties = {"_Color", "_Alpha"}},
        {.name = "solid", .properties = {"_Color"}, .hidesBackFaces = true},
        {.name = "motion blur", .properties = {"_BlurAmount"}},
        // The names by which the game asks for them.
        {.name = "Unlit/GUI Texture", .properties = {"_Color"}},
        {.name = "Unlit/GUI Texture No Cull", .properties = {"_Color"}},
        {.name = "Unlit/GUI Texture (+100)", .properties = {"_Color"}, .renderQueue = Shader::transparentQueue + 100},
        {.name = "Unlit/GUI Texture Monochrome", .properties = {"_Color", "_MonoColor"}, .isMonochrome = true},
        {.name = "Unlit/Transparent Colored", .properties = {"_Color"}},
    };
    return shaders;
}

} // namespace

const Shader* Shader::find(std::string_view name)
{
    for (const Shader& shader : allShaders()) {
        // Names must match exactly, including case and spaces, and if two were the same the
        // earlier would win.
        if (shader.name == name)
            return &shader;
    }
    return nullptr;
}

const Shader* Shader::standard()
{
    return &allShaders().front();
}

} // namespace platform
