#pragma once

#include "platform/render/FieldLook.h"
#include "platform/render/Shader.h"
#include "platform/render/backend/Canvas.h"

#include <memory>
#include <span>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

/// Draws triangles of a distance field with OpenGL's own shading, between the batches of SDL's OpenGL renderer, whose
/// state it leaves as it found it. SDL's renderer has no step per pixel of its own that could find a field's edge.
class GlFieldPass {
public:
    /// Null unless the renderer draws with OpenGL and the shader could be built.
    static std::unique_ptr<GlFieldPass> forRenderer(SDL_Renderer* renderer);
    ~GlFieldPass();

    /// Texture points are across the whole texture; SDL must have painted what it has queued.
    void draw(SDL_Texture* texture, std::span<const CanvasVertex> triangles, FieldLook look, Blending blending,
        const CanvasRect& clip);

private:
    struct Functions;

    GlFieldPass(SDL_Renderer* renderer, std::unique_ptr<Functions> functions);
    bool build();

    SDL_Renderer* m_renderer;
    std::unique_ptr<Functions> m_gl;
    unsigned m_program = 0;
    int m_texels = -1;
    int m_edge = -1;
    int m_softness = -1;
    int m_perTexel = -1;
    int m_field = -1;
};

} // namespace platform
