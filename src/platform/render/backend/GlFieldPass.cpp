/*
 * Paints distance field triangles with raw OpenGL calls inside the context that SDL's "opengl"
 * renderer owns, through a small shader program that turns field levels into coverage. Setup goes
 * from looking up the OpenGL functions to compiling and linking, and a failure at any step gives
 * null instead of a pass, so a pass that was handed out has a linked program. Drawing shares the
 * context with SDL, which goes on using it afterwards, so each draw reads the state it is about to
 * change, sets its own, and puts the state back in an order that matters at the end.
 */
#include "platform/render/backend/GlFieldPass.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Reads the built-in matrix and vertex attributes, so positions go through whatever projection
// SDL's renderer has loaded, and the corners can be supplied by the client arrays that `draw` sets
// up.
const char* const vertexShader = R"(
varying vec4 color;
varying vec2 point;
void main()
{
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
    color = gl_Color;
    point = gl_MultiTexCoord0.xy;
}
)";

// As the canvas paints a field: the level filtered between texels, an edge smoothed over the pixel's reach into the
// field and widened by the look's softness.
const char* const fragmentShader = R"(
uniform sampler2D field;
uniform vec2 texels;
uniform float edge;
uniform float softness;
uniform float perTexel;
varying vec4 color;
varying vec2 point;
void main()
{
    float level = texture2D(field, point).a * 255.0;
    vec2 texel = point * texels;
    float texelsPerPixel = sqrt(abs(dFdx(texel.x) * dFdy(texel.y) - dFdx(texel.y) * dFdy(texel.x)));
    float ramp = max(perTexel * texelsPerPixel + softness, 1.0);
    float coverage = clamp((level - edge) / ramp + 0.5, 0.0, 1.0);
    gl_FragColor = vec4(color.rgb, color.a * coverage);
}
)";

// The cast checks nothing, so the signature of the pointer passed in must match the named function
// exactly. The result lets `loadAll` chain the lookups and stop at the first that is missing.
template <typename Function>
bool load(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
    return function != nullptr;
}

} // namespace

// The OpenGL entry points used here, looked up while running instead of linked. `APIENTRY` gives
// each pointer the calling convention that the platform's OpenGL library expects. A function added
// here has to be added to `loadAll` too, or it stays null.
struct GlFieldPass::Functions {
    void(APIENTRY* getIntegerv)(GLenum, GLint*);
    GLboolean(APIENTRY* isEnabled)(GLenum);
    void(APIENTRY* enable)(GLenum);
    void(APIENTRY* disable)(GLenum);
    void(APIENTRY* scissor)(GLint, GLint, GLsizei, GLsizei);
    void(APIENTRY* enableClientState)(GLenum);
    void(APIENTRY* disableClientState)(GLenum);
    void(APIENTRY* vertexPointer)(GLint, GLenum, GLsizei, const void*);
    void(APIENTRY* colorPointer)(GLint, GLenum, GLsizei, const void*);
    void(APIENTRY* texCoordPointer)(GLint, GLenum, GLsizei, const void*);
    void(APIENTRY* drawArrays)(GLenum, GLint, GLsizei);
    void(APIENTRY* blendFuncSeparate)(GLenum, GLenum, GLenum, GLenum);
    void(APIENTRY* bindBuffer)(GLenum, GLuint);
    GLuint(APIENTRY* createShader)(GLenum);
    void(APIENTRY* shaderSource)(GLuint, GLsizei, const GLchar* const*, const GLint*);
    void(APIENTRY* compileShader)(GLuint);
    void(APIENTRY* getShaderiv)(GLuint, GLenum, GLint*);
    void(APIENTRY* deleteShader)(GLuint);
    GLuint(APIENTRY* createProgram)();
    void(APIENTRY* attachShader)(GLuint, GLuint);
    void(APIENTRY* linkProgram)(GLuint);
    void(APIENTRY* getProgramiv)(GLuint, GLenum, GLint*);
    void(APIENTRY* deleteProgram)(GLuint);
    void(APIENTRY* useProgram)(GLuint);
    GLint(APIENTRY* getUniformLocation)(GLuint, const GLchar*);
    void(APIENTRY* uniform1f)(GLint, GLfloat);
    void(APIENTRY* uniform2f)(GLint, GLfloat, GLfloat);
    void(APIENTRY* uniform1i)(GLint, GLint);

    bool loadAll()
    {
        return load(getIntegerv, "glGetIntegerv") && load(isEnabled, "glIsEnabled") && load(enable, "glEnable")
            && load(disable, "glDisable") && load(scissor, "glScissor")
            && load(enableClientState, "glEnableClientState") && load(disableClientState, "glDisableClientState")
            && load(vertexPointer, "glVertexPointer") && load(colorPointer, "glColorPointer")
            && load(texCoordPointer, "glTexCoordPointer") && load(drawArrays, "glDrawArrays")
            && load(blendFuncSeparate, "glBlendFuncSeparate") && load(bindBuffer, "glBindBuffer")
            && load(createShader, "glCreateShader") && load(shaderSource, "glShaderSource")
            && load(compileShader, "glCompileShader") && load(getShaderiv, "glGetShaderiv")
            && load(deleteShader, "glDeleteShader") && load(createProgram, "glCreateProgram")
            && load(attachShader, "glAttachShader") && load(linkProgram, "glLinkProgram")
            && load(getProgramiv, "glGetProgramiv") && load(deleteProgram, "glDeleteProgram")
            && load(useProgram, "glUseProgram") && load(getUniformLocation, "glGetUniformLocation")
            && load(uniform1f, "glUniform1f") && load(uniform2f, "glUniform2f") && load(uniform1i, "glUniform1i");
    }
};

// Gives null for a renderer of another kind, since there would be no OpenGL context of SDL's to
// share.
std::unique_ptr<GlFieldPass> GlFieldPass::forRenderer(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    auto functions = std::make_unique<Functions>();
    if (!functions->loadAll())
        return nullptr;
    std::unique_ptr<GlFieldPass> pass(new GlFieldPass(renderer, std::move(functions)));
    // When building fails, `pass` still owns the object and destroys it on return, along with a
    // program that was created but did not link.
    return pass->build() ? std::move(pass) : nullptr;
}

GlFieldPass::GlFieldPass(SDL_Renderer* renderer, std::unique_ptr<Functions> functions)
    : m_renderer(renderer)
    , m_gl(std::move(functions))
{
}

// The program lives in the renderer's context, so the pass has to go before the renderer does.
GlFieldPass::~GlFieldPass()
{
    if (m_program)
        m_gl->deleteProgram(m_program);
}

bool GlFieldPass::build()
{
    // The renderer's context is made current by a call that goes through it.
    SDL_RenderFlush(m_renderer);
    // Gives 0 on failure, which OpenGL never uses as the name of a shader. `compiled` starts at 0,
    // so a status query that writes nothing counts as failure too.
    const auto compile = [this](GLenum kind, const char* source) {
        const GLuint shader = m_gl->createShader(kind);
        m_gl->shaderSource(shader, 1, &source, nullptr);
        m_gl->compileShader(shader);
        GLint compiled = 0;
        m_gl->getShaderiv(shader, GL_COMPILE_STATUS, &compiled);
        if (!compiled) {
            m_gl->deleteShader(shader);
            return GLuint{0};
        }
        return shader;
    };
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexShader);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentShader);
    if (!vertex || !fragment) {
        logWarning("Text is drawn without its OpenGL shader, which did not compile");
        return false;
    }
    m_program = m_gl->createProgram();
    m_gl->attachShader(m_program, vertex);
    m_gl->attachShader(m_program, fragment);
    m_gl->linkProgram(m_program);
    // A shader attached to a program is only marked for deletion here, and goes when the program
    // does.
    m_gl->deleteShader(vertex);
    m_gl->deleteShader(fragment);
    GLint linked = 0;
    m_gl->getProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked)
        return false;
    // Locations stay fixed once a program is linked, so they are asked for once and not at every
    // draw.
    m_texels = m_gl->getUniformLocation(m_program, "texels");
    m_edge = m_gl->getUniformLocation(m_program, "edge");
    m_softness = m_gl->getUniformLocation(m_program, "softness");
    m_perTexel = m_gl->getUniformLocation(m_program, "perTexel");
    m_field = m_gl->getUniformLocation(m_program, "field");
    return true;
}

void GlFieldPass::draw(SDL_Texture* texture, std::span<const CanvasVertex> triangles, FieldLook look, Blending blending,
    const CanvasRect& clip)
{
    // An empty span must stop here, as the pointers below are taken from the first vertex.
    if (!texture || triangles.empty())
        return;
    float scaleU = 1;
    float scaleV = 1;
    // Leaving here is still harmless to SDL's drawing, as none of the state below has been changed
    // yet. On success the scales say how far across the OpenGL texture the picture reaches.
    if (SDL_GL_BindTexture(texture, &scaleU, &scaleV) != 0)
        return;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    int outputHeight = 0;
    SDL_GetRendererOutputSize(m_renderer, nullptr, &outputHeight);

    // What SDL's renderer keeps of the state, to be put back as it was.
    GLint program = 0;
    GLint buffer = 0;
    GLint scissorBox[4] = {};
    GLint blend[4] = {};
    m_gl->getIntegerv(GL_CURRENT_PROGRAM, &program);
    m_gl->getIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    m_gl->getIntegerv(GL_SCISSOR_BOX, scissorBox);
    m_gl->getIntegerv(GL_BLEND_SRC_RGB, &blend[0]);
    m_gl->getIntegerv(GL_BLEND_DST_RGB, &blend[1]);
    m_gl->getIntegerv(GL_BLEND_SRC_ALPHA, &blend[2]);
    m_gl->getIntegerv(GL_BLEND_DST_ALPHA, &blend[3]);
    const GLboolean wasScissored = m_gl->isEnabled(GL_SCISSOR_TEST);
    const GLboolean wasBlended = m_gl->isEnabled(GL_BLEND);
    // The texture point array stands last because the loop that restores these stops before it.
    const GLenum arrays[] = {GL_VERTEX_ARRAY, GL_COLOR_ARRAY, GL_TEXTURE_COORD_ARRAY};
    GLboolean wereEnabled[3] = {};
    for (int i = 0; i < 3; ++i)
        wereEnabled[i] = m_gl->isEnabled(arrays[i]);

    m_gl->useProgram(m_program);
    m_gl->uniform1i(m_field, 0);
    // Gives the size of the texture as OpenGL holds it, which may be larger than the picture. A
    // picture 100 wide in a texture of 128 has a scale of 0.78125, and 100 / 0.78125 is 128 again.
    m_gl->uniform2f(m_texels, static_cast<float>(width) / scaleU, static_cast<float>(height) / scaleV);
    // A level equal to the edge gives half coverage. With an edge of 128 and a ramp of 4 levels,
    // level 126 gives 0, 127 gives 0.25 and 130 gives 1.
    m_gl->uniform1f(m_edge, look.edge);
    m_gl->uniform1f(m_softness, look.softness);
    m_gl->uniform1f(m_perTexel, FieldLook::levelsPerTexel);
    m_gl->enable(GL_BLEND);
    // Additive leaves the target's alpha alone and adds to its colour: 0.8 at alpha 0.5 over 0.25
    // gives 0.65, where alpha blending gives 0.525.
    if (blending == Blending::Additive)
        m_gl->blendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        m_gl->blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_gl->enable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom and the clip from the top. In an output 720 high, a clip
    // at y 100 with height 50 starts at 720 - 100 - 50 = 570.
    m_gl->scissor(clip.x, outputHeight - clip.y - clip.height, clip.width, clip.height);
    // With a buffer bound, the pointers below would be taken as offsets into it instead of
    // addresses in memory.
    m_gl->bindBuffer(GL_ARRAY_BUFFER, 0);
    for (const GLenum array : arrays)
        m_gl->enableClientState(array);

    // The shader's texture points are across the texture as OpenGL holds it.
    std::vector<CanvasVertex> scaled(triangles.begin(), triangles.end());
    for (CanvasVertex& vertex : scaled) {
        vertex.u *= scaleU;
        vertex.v *= scaleV;
    }
    // The arrays are read interleaved, straight from the vertices. This relies on `y` following
    // `x`, `v` following `u`, and the colour being four bytes in the order red, green, blue,
    // alpha.
    constexpr GLsizei stride = sizeof(CanvasVertex);
    m_gl->vertexPointer(2, GL_FLOAT, stride, &scaled[0].x);
    m_gl->colorPointer(4, GL_UNSIGNED_BYTE, stride, &scaled[0].color);
    m_gl->texCoordPointer(2, GL_FLOAT, stride, &scaled[0].u);
    m_gl->drawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scaled.size()));

    // Covers positions and colours only; the texture point array has to wait until the texture is
    // unbound.
    for (int i = 0; i < 2; ++i) {
        if (!wereEnabled[i])
            m_gl->disableClientState(arrays[i]);
    }
    m_gl->bindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
    m_gl->scissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (!wasScissored)
        m_gl->disable(GL_SCISSOR_TEST);
    m_gl->blendFuncSeparate(blend[0], blend[1], blend[2], blend[3]);
    if (!wasBlended)
        m_gl->disable(GL_BLEND);
    m_gl->useProgram(static_cast<GLuint>(program));
    // Unbinding tells SDL's renderer that nothing is textured now, and so texture points are read no more.
    SDL_GL_UnbindTexture(texture);
    m_gl->disableClientState(GL_TEXTURE_COORD_ARRAY);
}

} // namespace platform
