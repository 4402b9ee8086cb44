#include "platform/render/backend/Canvas.h"

#include "platform/base/Fault.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/SoftwarePainter.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <SDL.h>

namespace platform {

namespace {

constexpr long framesBeforeRelease = 1800;
constexpr int mostPaintingThreads = 8;

static_assert(sizeof(CanvasVertex) == sizeof(SDL_Vertex));

SDL_BlendMode blendMode(Blending blending)
{
    return blending == Blending::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// A streaming texture of the software renderer lets its pixels be read in place, for painting in bands.
SDL_Texture* upload(SDL_Renderer* renderer, const Image& image, bool isStreaming)
{
    // The software renderer has fast blits for this format only.
    SDL_Texture* handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
        isStreaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!handle)
        return nullptr;

    const int pitch = image.width() * sizeof(Pixel);
    std::vector<uint32_t> converted(image.pixels().size());
    SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.pixels().data(), pitch,
        SDL_PIXELFORMAT_ARGB8888, converted.data(), pitch);
    SDL_UpdateTexture(handle, nullptr, converted.data(), pitch);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return handle;
}

} // namespace

CanvasVertex blend(const CanvasVertex& from, const CanvasVertex& to, float t)
{
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    const auto channel = [&](uint8_t Pixel::* part) {
        return static_cast<uint8_t>(std::lround(mix(from.color.*part, to.color.*part)));
    };
    const Pixel color{channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)};
    return {mix(from.x, to.x), mix(from.y, to.y), color, mix(from.u, to.u), mix(from.v, to.v)};
}

CanvasRect CanvasRect::intersection(const CanvasRect& other) const
{
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

Canvas::Canvas(PixelSize size, bool paintsInBands)
    : m_memory(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888))
    , m_target(m_memory ? SDL_CreateSoftwareRenderer(m_memory) : nullptr)
    , m_isSoftware(true)
{
    if (!m_target) {
        SDL_FreeSurface(m_memory);
        throw Fault(std::string("Cannot draw off screen: ") + SDL_GetError());
    }
    if (paintsInBands) {
        const PixelPlane plane{static_cast<uint32_t*>(m_memory->pixels), m_memory->w, m_memory->h,
            m_memory->pitch / static_cast<int>(sizeof(uint32_t))};
        const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, mostPaintingThreads);
        m_bands = std::make_unique<PixelBands>(plane, threads);
    }
}

Canvas::Canvas(SDL_Renderer* renderer)
    : m_target(renderer)
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    m_isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Canvas::~Canvas()
{
    m_bands.reset();
    SDL_DestroyRenderer(m_target);
    SDL_FreeSurface(m_memory);
}

PixelSize Canvas::size() const
{
    PixelSize size;
    SDL_GetRendererOutputSize(m_target, &size.width, &size.height);
    return size;
}

void Canvas::beginFrame()
{
    ++m_frame;
    m_batches = 0;
    m_batch.clear();
    SDL_RenderSetClipRect(m_target, nullptr);
    if (m_bands) {
        if (m_bands->takeBack())
            SDL_RenderFlush(m_target);
        m_bands->add(PixelFill{{0, 0, m_memory->w, m_memory->h}, {0, 0, 0, 255}, Blending::Alpha, true});
        return;
    }
    SDL_SetRenderDrawColor(m_target, 0, 0, 0, 255);
    SDL_RenderClear(m_target);
}

void Canvas::fill(const CanvasRect& area, Pixel color)
{
    flush();
    if (m_bands) {
        if (m_bands->takeBack())
            SDL_RenderFlush(m_target);
        m_bands->add(PixelFill{area, {color.r, color.g, color.b, 255}, Blending::Alpha, true});
        return;
    }
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(m_target, nullptr);
    SDL_SetRenderDrawBlendMode(m_target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_target, color.r, color.g, color.b, 255);
    SDL_RenderFillRect(m_target, &rect);
}

void Canvas::setBrush(const Brush& next)
{
    if (next == m_brush)
        return;
    flush();
    m_brush = next;
}

void Canvas::addTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c)
{
    m_batch.push_back(a);
    m_batch.push_back(b);
    m_batch.push_back(c);
}

void Canvas::endFrame()
{
    flush();
    if (m_bands)
        m_bands->finish();
    SDL_RenderFlush(m_target);
    releaseIdleUploads();
}

void Canvas::flush()
{
    if (m_batch.empty())
        return;

    const SDL_Rect clip{m_brush.clip.x, m_brush.clip.y, m_brush.clip.width, m_brush.clip.height};
    SDL_RenderSetClipRect(m_target, &clip);
    SDL_SetRenderDrawBlendMode(m_target, blendMode(m_brush.blending));
    const Upload* upload = m_brush.texture ? uploaded(*m_brush.texture, m_brush.isGrey) : nullptr;
    SDL_Texture* texture = upload ? upload->handle : nullptr;
    if (texture)
        SDL_SetTextureBlendMode(texture, blendMode(m_brush.blending));

    if (m_isSoftware) {
        PixelPlane texels;
        if (upload && upload->texels) {
            // The texture's own pixels may have been let go once uploaded, and one that could not be read is
            // drawn as the placeholder, whose size is not the one that it declared: the upload knows its size.
            int width = 0;
            int height = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
            texels = {upload->texels, width, height, upload->texelPitch};
        }
        SoftwarePainter(m_target, {texture, texels, m_brush.clip, m_brush.blending}, m_bands.get()).paint(m_batch);
    } else {
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(m_batch.data());
        SDL_RenderGeometry(m_target, texture, vertices, static_cast<int>(m_batch.size()), nullptr, 0);
    }
    m_batch.clear();
    ++m_batches;
}

bool Canvas::hasUploaded(const Texture& texture, bool isGrey) const
{
    return m_uploads.contains(texture.id() * 2 + (isGrey ? 1 : 0));
}

Canvas::Upload* Canvas::uploaded(const Texture& texture, bool isGrey)
{
    Upload& entry = m_uploads[texture.id() * 2 + (isGrey ? 1 : 0)];
    if (!entry.handle || entry.revision != texture.revision()) {
        // The old pixels may still be waiting to be painted from.
        if (m_bands)
            m_bands->finish();
        if (entry.handle)
            SDL_DestroyTexture(entry.handle);
        const bool isStreaming = m_bands != nullptr;
        entry.handle = isGrey ? upload(m_target, texture.image().greyscale(), isStreaming)
                              : upload(m_target, texture.image(), isStreaming);
        entry.texels = nullptr;
        void* pixels = nullptr;
        int pitch = 0;
        if (isStreaming && entry.handle && SDL_LockTexture(entry.handle, nullptr, &pixels, &pitch) == 0) {
            SDL_UnlockTexture(entry.handle);
            entry.texels = static_cast<uint32_t*>(pixels);
            entry.texelPitch = pitch / static_cast<int>(sizeof(uint32_t));
        }
        if (entry.handle)
            texture.releasePixels();
        entry.source = &texture;
        entry.revision = texture.revision();
    }
    entry.lastFrame = m_frame;
    return &entry;
}

// The uploads of textures that are gone are freed at once, and those of textures not drawn for a while age out, so
// that no texture has to know of any canvas.
void Canvas::releaseIdleUploads()
{
    std::erase_if(m_uploads, [this](const auto& entry) {
        const bool isIdle = !entry.second.source || m_frame - entry.second.lastFrame > framesBeforeRelease;
        if (isIdle)
            SDL_DestroyTexture(entry.second.handle);
        return isIdle;
    });
}

Image Canvas::readPixels()
{
    if (m_bands)
        m_bands->finish();
    const PixelSize extent = size();
    Image image(extent.width, extent.height);
    SDL_RenderReadPixels(
        m_target, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(), extent.width * sizeof(Pixel));
    for (Pixel& pixel : image.pixels())
        pixel.a = 255;
    return image;
}

} // namespace platform
