#pragma once

#include "platform/base/Handles.h"
#include "platform/render/Image.h"
#include "platform/render/Shader.h"

#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class PixelBands;
class Texture;

/// A corner of a triangle on the canvas. Both the position and the texture point count from the top left.
struct CanvasVertex {
    float x = 0;
    float y = 0;
    Pixel color;
    float u = 0;
    float v = 0;
};

CanvasVertex blend(const CanvasVertex& from, const CanvasVertex& to, float t);

/// A rectangle of canvas pixels, from the top left.
struct CanvasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const CanvasRect&) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    CanvasRect intersection(const CanvasRect& other) const;
};

/// What triangles are painted with. Triangles that follow one another with the same brush go out as one batch.
struct Brush {
    const Texture* texture = nullptr;
    bool isGrey = false;
    Blending blending = Blending::Alpha;
    CanvasRect clip;

    bool operator==(const Brush&) const = default;
};

/// Paints flat triangles into a window or into memory, and keeps the textures that this needs uploaded.
class Canvas {
public:
    /// Paints into memory with the software renderer. In bands, the canvas paints what it can itself, over several
    /// threads, to the same pixels; otherwise SDL paints it all.
    explicit Canvas(PixelSize size, bool paintsInBands = true);
    /// Takes over the renderer of a window.
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    PixelSize size() const;
    SDL_Renderer* renderer() const { return m_target; }

    void beginFrame();
    void fill(const CanvasRect& area, Pixel color);
    void setBrush(const Brush& next);
    void addTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
    void endFrame();
    /// Uploads a texture as painting with it would, for what is hidden this frame but may show in the next.
    void ready(const Texture& texture, bool isGrey) { uploaded(texture, isGrey); }

    /// How many batches the last frame took.
    int batchCount() const { return m_batches; }
    Image readPixels();

private:
    struct Upload {
        SDL_Texture* handle = nullptr;
        /// Tests false once the texture is gone, and then its upload is let go at the end of the frame.
        Ref<const Texture> source;
        /// The handle's own pixels, for painting in bands.
        uint32_t* texels = nullptr;
        int texelPitch = 0;
        int revision = 0;
        long lastFrame = 0;
    };

    void flush();
    Upload* uploaded(const Texture& texture, bool isGrey);
    void releaseIdleUploads();

    SDL_Surface* m_memory = nullptr;
    SDL_Renderer* m_target = nullptr;
    bool m_isSoftware = false;
    std::unique_ptr<PixelBands> m_bands;
    Brush m_brush;
    std::vector<CanvasVertex> m_batch;
    std::unordered_map<uint64_t, Upload> m_uploads;
    long m_frame = 0;
    int m_batches = 0;
};

} // namespace platform
