/*
 * Draws the same moving sprites two ways, as scene objects through the engine and as direct SDL
 * geometry calls, and reports how much longer the first takes. Both painters take their pictures
 * from the same two image functions and their places from `placeOf`, so a frame number stands for
 * the same layout in each. Each has a canvas of its own and a `draw(frame)` that `millisecondsFor`
 * times. A separate benchmark times the distance fields of a typeface's letters.
 */
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ScenePainter.h"
#include "platform/scene/Transform.h"
#include "platform/text/FieldGlyphs.h"
#include "platform/text/Font.h"
#include "platform/text/Typeface.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

using namespace platform;

namespace {

constexpr PixelSize screen = Screen::defaultSize;
constexpr int spriteCount = 300;
constexpr int spriteSide = 128;
// The scene may take up to 1.15 times as long as plain SDL; beyond that the result is labelled,
// but the run does not fail.
constexpr double allowedRatio = 1.15;

/// The top left corner of a sprite, from the top left of the screen.
Vec2 placeOf(int sprite, int frame)
{
    // The remainders wrap a sprite round while keeping all of it on the screen. Sprite 3 in frame
    // 10 lies at (321, 179), from 291 + 30 and 159 + 20, where the screen is large enough not to
    // wrap it.
    return Vec2((sprite * 97 + frame * 3) % (screen.width - spriteSide),
        (sprite * 53 + frame * 2) % (screen.height - spriteSide));
}

Image backgroundImage()
{
    return Image(screen.width, screen.height, {20, 40, 90, 255});
}

Image spriteImage()
{
    Image image(spriteSide, spriteSide);
    // Alpha climbs from 0 in one corner to 127 + 127 = 254 in the opposite one, so nearly every
    // pixel has to be blended. A side over 128 would wrap the sum past 255.
    for (int y = 0; y < spriteSide; ++y) {
        for (int x = 0; x < spriteSide; ++x)
            image.at(x, y) = {250, 200, 40, static_cast<uint8_t>(x + y)};
    }
    return image;
}

class ThroughTheScene {
public:
    ThroughTheScene()
    {
        // Half the screen's height, which makes one world unit one pixel, so sizes and places in
        // pixels serve as they are.
        SceneObject::create()->addComponent<Camera>()->orthographicSize = screen.height / 2.0f;
        addQuad(Material::create("alpha", Texture::fromImage(backgroundImage())));
        const Shared<Material> material = Material::create("alpha", Texture::fromImage(spriteImage()));
        for (int i = 0; i < spriteCount; ++i)
            m_sprites.push_back(addQuad(material));
    }

    void draw(int frame)
    {
        // The centre of a sprite in the screen's top left corner, in a world whose origin is
        // mid-screen and whose y points up; hence the (1, -1) that flips `placeOf`. At 1280 by 720
        // it is (-576, 296), and the place (321, 179) becomes (-255, 117).
        const Vec2 firstCenter = Vec2(spriteSide - screen.width, screen.height - spriteSide) / 2;
        for (int i = 0; i < spriteCount; ++i)
            m_sprites[i]->setLocalPosition(Vec3::from(firstCenter + placeOf(i, frame) * Vec2{1, -1}));
        // The sprites have moved by now, so this frame and the painting show their new places. The
        // engine's own update counts towards the scene's time.
        m_engine.frame();
        paintScene(m_canvas);
    }

private:
    static Ref<Transform> addQuad(const Shared<Material>& material)
    {
        const auto renderer = SceneObject::create()->addComponent<MeshRenderer>();
        renderer->setMaterial(material);
        renderer->transform()->setLocalScale(
            Vec3(material->mainTexture()->width(), material->mainTexture()->height(), 1));
        return renderer->transform();
    }

    // Declared first, so the engine is there before the constructor's body creates objects and is
    // destroyed after the other members.
    Engine m_engine{{.headless = true}};
    Canvas m_canvas{screen};
    List<Ref<Transform>> m_sprites;
};

class StraightToSdl {
public:
    void draw(int frame)
    {
        SDL_RenderClear(m_canvas.renderer());
        drawQuad(m_background, {}, Vec2(screen.width, screen.height));
        for (int i = 0; i < spriteCount; ++i)
            drawQuad(m_sprite, placeOf(i, frame), Vec2::one() * spriteSide);
        // SDL may queue draw calls; without the flush their work could fall after the clock is
        // read.
        SDL_RenderFlush(m_canvas.renderer());
    }

private:
    SDL_Texture* upload(const Image& image)
    {
        SDL_Texture* texture = SDL_CreateTexture(
            m_canvas.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
        // The last argument is the length of a row in bytes, not in pixels.
        SDL_UpdateTexture(texture, nullptr, image.pixels().data(), image.width() * sizeof(Pixel));
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }

    void drawQuad(SDL_Texture* texture, Vec2 place, Vec2 size)
    {
        // The same pair gives the corner's share of the size and its texture coordinate, so the
        // whole texture spans the quad. The white vertex colour leaves the texels unchanged.
        const auto corner = [&](float u, float v) {
            return SDL_Vertex{{place.x + u * size.x, place.y + v * size.y}, {255, 255, 255, 255}, {u, v}};
        };
        const SDL_Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        // Two triangles that share the diagonal from corner 0 to corner 2.
        constexpr int indices[] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_canvas.renderer(), texture, corners, 4, indices, 6);
    }

    // Only for its renderer, which is of the same kind as the scene's.
    Canvas m_canvas{screen};
    // These initialisers call `upload`, which uses the canvas's renderer, so both textures must
    // stay declared below `m_canvas`.
    SDL_Texture* m_background = upload(backgroundImage());
    SDL_Texture* m_sprite = upload(spriteImage());
};

template <typename Painter>
double millisecondsFor(Painter& painter, int frame)
{
    const auto start = std::chrono::steady_clock::now();
    painter.draw(frame);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The two take turns frame by frame, so that a busy machine slows both alike.
void movingSprites(benchmark::State& state)
{
    ThroughTheScene scene;
    StraightToSdl straight;
    // One untimed draw each, so that the costs of a first frame stay out of the sums.
    scene.draw(0);
    straight.draw(0);

    double sceneTime = 0;
    double straightTime = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        sceneTime += millisecondsFor(scene, frame);
        straightTime += millisecondsFor(straight, frame);
    }
    state.counters["scene_ms"] = sceneTime / frame;
    state.counters["sdl_ms"] = straightTime / frame;
    // A ratio of the sums, not a mean of each frame's ratio, so one very short frame cannot sway
    // it.
    state.counters["ratio"] = sceneTime / straightTime;
    if (sceneTime > allowedRatio * straightTime)
        state.SetLabel("SLOWER THAN ALLOWED");
}
/// What a face's letters cost the first time they are drawn: each is rasterised as a distance field once.
void fieldsOfAFace(benchmark::State& state)
{
    Typeface& face = Font::standard()->typeface();
    for (auto _ : state) {
        // The 94 printable ASCII characters after the space.
        for (char letter = '!'; letter <= '~'; ++letter) {
            const Glyph& glyph = face.glyph(std::string(1, letter));
            // Drawn larger by the oversampling factor, which `fieldOf` is then given as well.
            const GlyphBitmap picture = face.draw(glyph, FieldGlyphs::emTexels * FieldGlyphs::oversampling);
            benchmark::DoNotOptimize(FieldGlyphs::fieldOf(picture, FieldGlyphs::oversampling));
        }
    }
}
BENCHMARK(fieldsOfAFace)->Iterations(3)->Unit(benchmark::kMillisecond);

// A fixed count makes each run draw the same frames, 1 to 300.
BENCHMARK(movingSprites)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
