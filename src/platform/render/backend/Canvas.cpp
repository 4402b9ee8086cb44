#include "platform/render/backend/Canvas.h"

#include "platform/base/Fault.h"
#include "platform/base/SystemClock.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/GlFieldPass.h"
#include "platform/render/backend/PixelPainting.h"
#include "platform/render/backend/SoftwarePainter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr long framesBeforeRelease = 1800;
/// A picture from SVG kept at several sizes, as while a sprite of it grows or shrinks, keeps those that no draw has
/// wanted for half a second no longer than that.
constexpr long framesBeforeReleasingASize = 30;
/// Nor more of them than the texels of the sizes that its last frame drew, or of a square of 256 pixels where those
/// are fewer: a small sprite that pulses between a few sizes finds them painted, while one that grows keeps few of the
/// sizes it has passed.
constexpr int64_t leastTexelsOfSizesKept = 256 * 256;
/// A third of a frame at 60 a second. What a cover such as a loading screen hides is mostly a scene being built, which
/// stays hidden for many frames more: time enough to ready its pictures without holding up the frames that build it.
constexpr double readyingSecondsPerFrame = 0.0055;
constexpr int mostPaintingThreads = 8;

static_assert(sizeof(CanvasVertex) == sizeof(SDL_Vertex));

SDL_BlendMode blendMode(Blending blending)
{
    return blending == Blending::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

/// Small pictures share pages of this side, and middling ones, such as the pages of glyphs, larger pages.
constexpr int largestSmallSide = 256;
constexpr int largestMiddlingSide = 1024;
/// Each picture on a page has its edge repeated once all round, so that filtering at its edge takes nothing of its
/// neighbours.
constexpr int gutter = 1;
/// A machine's symbols, frame pieces and buttons fit on one small page, so that they go out together.
constexpr int smallPageSide = 8 * (largestSmallSide + 2 * gutter);
constexpr int largePageSide = 2 * (largestMiddlingSide + 2 * gutter);
/// A page whose pixels can be read back starts with this many rows and grows by as many as they fill.
constexpr int smallestPageHeight = 256;
/// What a page may cover above a quarter more than its pictures before a new screen packs them afresh: a few memory
/// pages' stretches of its rows, which repacking a page of little would not win back.
constexpr int64_t repackSlackBytes = 512 * 1024;

// A streaming texture of the software renderer lets its pixels be read in place, for painting in bands.
SDL_Texture* makeTexture(SDL_Renderer* renderer, PixelSize size, bool isStreaming, uint32_t*& texels, int& texelPitch)
{
    // The software renderer has fast blits for this format only.
    SDL_Texture* handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
        isStreaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    texels = nullptr;
    texelPitch = 0;
    if (!handle)
        return nullptr;
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    void* pixels = nullptr;
    int pitch = 0;
    if (isStreaming && SDL_LockTexture(handle, nullptr, &pixels, &pitch) == 0) {
        SDL_UnlockTexture(handle);
        texels = static_cast<uint32_t*>(pixels);
        texelPitch = pitch / static_cast<int>(sizeof(uint32_t));
    }
    return handle;
}

int64_t memoryPageSize()
{
    static const int64_t size = sysconf(_SC_PAGESIZE);
    return size;
}

/// The texels from one row of a page that the canvas keeps itself to the next: whole memory pages, so that each
/// memory page holds the same stretch of every row. A picture within one such stretch takes one memory page a row,
/// where across a row's edge between two it took two, and what pictures leave beside those that stay, a stretch at a
/// time, goes back to the system.
int pitchOfPage(int side)
{
    const int stretch = static_cast<int>(memoryPageSize() / static_cast<int64_t>(sizeof(uint32_t)));
    return (side + stretch - 1) / stretch * stretch;
}

/// Room for the texels of a whole page of this side, which take memory only as their rows are written; null if there
/// is no room.
uint32_t* reservePage(int side)
{
    void* room = mmap(nullptr, size_t{sizeof(uint32_t)} * pitchOfPage(side) * side, PROT_READ | PROT_WRITE,
        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return room == MAP_FAILED ? nullptr : static_cast<uint32_t*>(room);
}

/// A texture, and its pixels where they can be reached in place.
struct CanvasTarget {
    SDL_Texture* handle = nullptr;
    uint32_t* texels = nullptr;
    int texelPitch = 0;
};

uint32_t toTexel(Pixel pixel)
{
    return static_cast<uint32_t>(pixel.a) << 24 | static_cast<uint32_t>(pixel.r) << 16
        | static_cast<uint32_t>(pixel.g) << 8 | pixel.b;
}

/// Writes a picture into a texture at (x, y), with its edge repeated `margin` pixels beyond it. Pixels that can be
/// reached in place are written there, with no copy of the picture on the way.
void write(const CanvasTarget& target, const Image& image, int x, int y, int margin)
{
    if (target.texels) {
        const std::span<const Pixel> pixels = image.pixels();
        for (int row = -margin; row < image.height() + margin; ++row) {
            const Pixel* from =
                pixels.data() + static_cast<ptrdiff_t>(std::clamp(row, 0, image.height() - 1)) * image.width();
            uint32_t* to = target.texels + static_cast<ptrdiff_t>(y + row) * target.texelPitch + x;
            std::fill(to - margin, to, toTexel(from[0]));
            std::transform(from, from + image.width(), to, toTexel);
            std::fill(to + image.width(), to + image.width() + margin, toTexel(from[image.width() - 1]));
        }
        return;
    }
    // Otherwise the framed picture is laid out as texels first, the one copy on the way to the renderer.
    const int width = image.width() + 2 * margin;
    const int height = image.height() + 2 * margin;
    std::vector<uint32_t> framed(static_cast<size_t>(width) * height);
    write({nullptr, framed.data() + static_cast<ptrdiff_t>(margin) * width + margin, width}, image, 0, 0, margin);
    const SDL_Rect place{x - margin, y - margin, width, height};
    SDL_UpdateTexture(target.handle, &place, framed.data(), width * static_cast<int>(sizeof(uint32_t)));
}

/// The same for white pixels as opaque as their coverage says, into texels reached in place.
void writeCoverage(const CanvasTarget& target, const uint8_t* coverage, PixelSize size, int x, int y, int margin)
{
    const auto texel = [](uint8_t alpha) { return static_cast<uint32_t>(alpha) << 24 | 0xffffffu; };
    for (int row = -margin; row < size.height + margin; ++row) {
        const uint8_t* from = coverage + static_cast<ptrdiff_t>(std::clamp(row, 0, size.height - 1)) * size.width;
        uint32_t* to = target.texels + static_cast<ptrdiff_t>(y + row) * target.texelPitch + x;
        std::fill(to - margin, to, texel(from[0]));
        std::transform(from, from + size.width, to, texel);
        std::fill(to + size.width, to + size.width + margin, texel(from[size.width - 1]));
    }
}

int pageSideFor(PixelSize size)
{
    const int side = std::max(size.width, size.height);
    return side <= largestSmallSide ? smallPageSide : side <= largestMiddlingSide ? largePageSide : 0;
}

/// Pictures from SVG are painted at their own size times a power of this, so that a size that animates paints anew
/// only when it crosses a step, and a picture is at most 9 % larger on a side than it is shown.
constexpr float rasterStep = 1.0905077f; // the eighth root of 2
/// Shown sizes a little over a step, as rounding gives them, stay on that step.
constexpr float stepTolerance = 1e-3f;

/// How many times its own size a picture is shown by these triangles, on the side that is shown larger; 0 for none.
float shownScale(std::span<const CanvasVertex> triangles, PixelSize own)
{
    float scale = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const CanvasVertex& a = triangles[i];
        const CanvasVertex& b = triangles[i + 1];
        const CanvasVertex& c = triangles[i + 2];
        const float du1 = b.u - a.u;
        const float dv1 = b.v - a.v;
        const float du2 = c.u - a.u;
        const float dv2 = c.v - a.v;
        const float determinant = du1 * dv2 - du2 * dv1;
        if (!(std::abs(determinant) > 1e-9f))
            continue;
        // The canvas pixels that one whole width and one whole height of the picture span.
        const float acrossX = ((b.x - a.x) * dv2 - (c.x - a.x) * dv1) / determinant;
        const float acrossY = ((b.y - a.y) * dv2 - (c.y - a.y) * dv1) / determinant;
        const float downX = ((c.x - a.x) * du1 - (b.x - a.x) * du2) / determinant;
        const float downY = ((c.y - a.y) * du1 - (b.y - a.y) * du2) / determinant;
        const float here = std::max(std::hypot(acrossX, acrossY) / static_cast<float>(own.width),
            std::hypot(downX, downY) / static_cast<float>(own.height));
        if (std::isfinite(here))
            scale = std::max(scale, here);
    }
    return scale;
}

/// The pixels that triangles may change: their bounds, one pixel wider all round for rounding, cut to `within`.
CanvasRect pixelsTouched(std::span<const CanvasVertex> vertices, const CanvasRect& within)
{
    float left = INFINITY;
    float top = INFINITY;
    float right = -INFINITY;
    float bottom = -INFINITY;
    for (const CanvasVertex& vertex : vertices) {
        // A corner that is not a number could be anywhere.
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y))
            return within;
        left = std::min(left, vertex.x);
        top = std::min(top, vertex.y);
        right = std::max(right, vertex.x);
        bottom = std::max(bottom, vertex.y);
    }
    const auto pixel = [](float value, int low, int length) {
        return static_cast<int>(std::clamp<float>(value, low - 1.0f, static_cast<float>(low + length + 1)));
    };
    const int x = pixel(std::floor(left) - 1, within.x, within.width);
    const int y = pixel(std::floor(top) - 1, within.y, within.height);
    const int width = pixel(std::ceil(right) + 2, within.x, within.width) - x;
    const int height = pixel(std::ceil(bottom) + 2, within.y, within.height) - y;
    return {x, y, width, height};
}

/// A texture is uploaded once in colour and once in grey, each under a key of its own.
uint64_t uploadKey(const Texture& texture, bool isGrey)
{
    return texture.id() * 2 + (isGrey ? 1 : 0);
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

bool CanvasRect::contains(const CanvasRect& other) const
{
    return other.x >= x && other.y >= y && other.x + other.width <= x + width && other.y + other.height <= y + height;
}

CanvasRect CanvasRect::united(const CanvasRect& other) const
{
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    const int right = std::max(x + width, other.x + other.width);
    const int bottom = std::max(y + height, other.y + other.height);
    return {left, top, right - left, bottom - top};
}

Canvas::Canvas(PixelSize size, bool paintsInBands)
    : Canvas(
          SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888), true, paintsInBands)
{
}

Canvas::Canvas(SDL_Surface& pixels)
    : Canvas(&pixels, false, true)
{
    if (!canPaintInto(pixels))
        throw Fault("Cannot paint into pixels of this format");
}

Canvas::Canvas(SDL_Surface* memory, bool ownsMemory, bool paintsInBands)
    : m_memory(memory)
    , m_ownsMemory(ownsMemory)
    , m_target(m_memory ? SDL_CreateSoftwareRenderer(m_memory) : nullptr)
    , m_isSoftware(true)
{
    if (!m_target) {
        if (m_ownsMemory)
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
    if (!m_isSoftware)
        m_fieldPass = GlFieldPass::forRenderer(renderer);
}

Canvas::~Canvas()
{
    m_bands.reset();
    for (Page& page : m_pages)
        closePage(page);
    m_fieldPass.reset();
    SDL_DestroyRenderer(m_target);
    if (m_ownsMemory)
        SDL_FreeSurface(m_memory);
}

// The bands write whole texels of the canvas's own layout, and cannot wait on a lock.
bool Canvas::canPaintInto(const SDL_Surface& pixels)
{
    return pixels.format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(&pixels) && pixels.pixels
        && pixels.pitch % static_cast<int>(sizeof(uint32_t)) == 0;
}

void Canvas::setPaintsChangesOnly(bool paintsChangesOnly)
{
    if (m_bands)
        m_bands->setKeepsFrames(paintsChangesOnly);
}

const ChangedAreas* Canvas::changedAreas() const
{
    return m_bands ? &m_bands->changed() : nullptr;
}

int64_t Canvas::shapesPainted() const
{
    return m_bands ? m_bands->shapesPainted() : 0;
}

int64_t Canvas::keptBytes() const
{
    return m_bands ? m_bands->keptBytesResident() : 0;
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
    m_readyingSeconds = 0;
    if (const PixelSize now = Screen::size(); now != m_frameSize) {
        m_frameSize = now;
        // Pictures from SVG are painted again at what the new size needs.
        for (auto& [key, rasters] : m_uploads) {
            std::erase_if(rasters, [&](Upload& upload) {
                const bool isRepainted = upload.source && upload.source->isScalable();
                if (isRepainted)
                    letGo(upload);
                return isRepainted;
            });
        }
    }
    if (const bool isCovered = Screen::isCovered(); isCovered != m_isCovered) {
        m_isCovered = isCovered;
        (isCovered ? m_coverStart : m_coverEnd) = m_frame;
        if (isCovered)
            letGoOfEverything();
    }
    m_batches = 0;
    m_batch.clear();
    m_batchesWaiting = 0;
    SDL_RenderSetClipRect(m_target, nullptr);
    if (m_bands) {
        if (m_bands->takeBack())
            SDL_RenderFlush(m_target);
        m_bands->beginFrame();
        m_bands->add(PixelFill{{0, 0, m_memory->w, m_memory->h}, {0, 0, 0, 255}, Blending::Alpha, true});
        return;
    }
    SDL_SetRenderDrawColor(m_target, 0, 0, 0, 255);
    SDL_RenderClear(m_target);
}

void Canvas::enterScene(std::string_view name)
{
    if (name == m_scene)
        return;
    m_scene = name;
    m_sceneStart = m_frame + 1;
}

void Canvas::fill(const CanvasRect& area, Pixel color)
{
    closeBatch();
    paintBatches();
    if (m_bands) {
        if (m_bands->takeBack())
            SDL_RenderFlush(m_target);
        m_bands->setSource({});
        m_bands->add(PixelFill{area, {color.r, color.g, color.b, 255}, Blending::Alpha, true});
        return;
    }
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(m_target, nullptr);
    SDL_SetRenderDrawBlendMode(m_target, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_target, color.r, color.g, color.b, 255);
    SDL_RenderFillRect(m_target, &rect);
}

// Each draw of a picture from SVG is sized on its own: the triangles of two draws with the same brush would otherwise
// be one run, painted from the raster that the larger wants. The run still joins the batch of its page.
void Canvas::setBrush(const Brush& next)
{
    if (next == m_brush && !(next.texture && next.texture->isScalable()))
        return;
    closeBatch();
    m_brush = next;
}

void Canvas::addTriangle(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c)
{
    m_batch.push_back(a);
    m_batch.push_back(b);
    m_batch.push_back(c);
}

void Canvas::endFrame(bool isShown)
{
    closeBatch();
    paintBatches();
    const bool isNewScreen = this->isNewScreen();
    if (m_bands && isNewScreen)
        m_bands->setNewScreen();
    // The lists that gather a frame's triangles keep the room of the busiest frame so far, so that frames take no
    // memory of the allocator; a new screen gives back what its first frame did not need, and the lists grow again to
    // what its frames draw within a frame or two.
    if (isNewScreen) {
        if (m_batch.capacity() > 2 * m_batch.size())
            std::vector<CanvasVertex>().swap(m_batch);
        std::vector<Batch>().swap(m_waiting);
    }
    if (m_bands)
        m_bands->finishFrame(isShown);
    SDL_RenderFlush(m_target);
    releaseIdleUploads();
}

bool Canvas::isNewScreen() const
{
    return (m_frame == m_sceneStart && !m_isCovered) || m_frame == m_coverEnd;
}

bool Canvas::Batch::paintsLike(const Batch& other) const
{
    // Fields read where they lie have no handle, so their textures tell them apart. Each run of a field keeps its
    // own look, so that a text's shadow, outline and letters go out together.
    const bool isSameField = !brush.field.isField() || brush.texture == other.brush.texture;
    return placed.handle == other.placed.handle && placed.texels == other.placed.texels
        && brush.field.isField() == other.brush.field.isField() && isSameField && brush.blending == other.brush.blending
        && brush.clip == other.brush.clip;
}

bool Canvas::readsInPlace(const Texture* texture, FieldLook field) const
{
    return field.isField() && m_isSoftware && m_memory && texture && texture->coverage();
}

// A run of one brush may be painted earlier, together with the last waiting batch that paints like it, when none of
// the batches waiting after that one touches its pixels: then no pixel sees a change of order.
void Canvas::closeBatch()
{
    if (m_batch.empty())
        return;

    // Bounds a little beyond the clip tell whether it cuts anything off.
    const CanvasRect whole{0, 0, size().width, size().height};
    const CanvasRect drawn = pixelsTouched(m_batch, whole);
    Batch run{.brush = m_brush, .bounds = drawn.intersection(m_brush.clip)};
    if (run.bounds.isEmpty()) {
        m_batch.clear();
        return;
    }
    if (run.brush.field.isField() && !m_fieldPass && !readsInPlace(run.brush.texture, run.brush.field)) {
        run.brush.texture = bakedField(run.brush, m_batch);
        run.brush.field = {};
    }
    if (run.brush.texture && !readsInPlace(run.brush.texture, run.brush.field))
        run.placed = uploaded(*run.brush.texture, run.brush.isGrey, m_batch);
    // A clip that cuts nothing off can be that of the whole canvas, which most runs have.
    if (run.brush.clip.contains(drawn) && whole.contains(run.brush.clip))
        run.brush.clip = whole;

    const auto append = [&](Batch& batch) {
        batch.vertices.insert(batch.vertices.end(), m_batch.begin(), m_batch.end());
        if (!batch.runs.empty() && batch.runs.back().area == run.placed.area
            && batch.runs.back().look == run.brush.field)
            batch.runs.back().end = batch.vertices.size();
        else
            batch.runs.push_back({run.placed.area, batch.vertices.size(), run.brush.field});
        m_batch.clear();
    };
    for (size_t i = m_batchesWaiting; i-- > 0;) {
        Batch& earlier = m_waiting[i];
        if (earlier.paintsLike(run)) {
            earlier.bounds = earlier.bounds.united(run.bounds);
            return append(earlier);
        }
        if (earlier.bounds.overlaps(run.bounds))
            break;
    }

    if (m_batchesWaiting == m_waiting.size())
        m_waiting.emplace_back();
    Batch& batch = m_waiting[m_batchesWaiting++];
    batch.brush = run.brush;
    batch.placed = run.placed;
    batch.bounds = run.bounds;
    batch.vertices.clear();
    batch.runs.clear();
    append(batch);
}

void Canvas::paintBatches()
{
    for (size_t i = 0; i < m_batchesWaiting; ++i)
        paint(m_waiting[i]);
    m_batches += static_cast<int>(m_batchesWaiting);
    m_batchesWaiting = 0;
}

void Canvas::paint(const Batch& batch)
{
    const Brush& brush = batch.brush;
    if (m_bands)
        m_bands->setSource(brush.texture
                ? PixelSource{uploadKey(*brush.texture, brush.isGrey), brush.texture->revision()}
                : PixelSource{});
    if (readsInPlace(brush.texture, brush.field))
        return paintField(batch);
    const SDL_Rect clip{brush.clip.x, brush.clip.y, brush.clip.width, brush.clip.height};
    SDL_RenderSetClipRect(m_target, &clip);
    SDL_SetRenderDrawBlendMode(m_target, blendMode(brush.blending));
    SDL_Texture* texture = batch.placed.handle;
    if (texture)
        SDL_SetTextureBlendMode(texture, blendMode(brush.blending));

    if (m_isSoftware) {
        size_t start = 0;
        for (const Run& run : batch.runs) {
            // The band painter sees only the picture: its pixels start at its corner, a row of the page apart.
            PixelPlane texels;
            if (batch.placed.texels)
                texels = {
                    batch.placed.texels + static_cast<ptrdiff_t>(run.area.y) * batch.placed.texelPitch + run.area.x,
                    run.area.width, run.area.height, batch.placed.texelPitch};
            SoftwarePainter(m_target, {texture, texels, brush.clip, brush.blending, run.area}, m_bands.get())
                .paint(std::span(batch.vertices).subspan(start, run.end - start));
            start = run.end;
        }
        return;
    }

    // Texture points count across the picture, and the renderer wants them across the page.
    std::span<const CanvasVertex> vertices = batch.vertices;
    const bool isField = brush.field.isField() && m_fieldPass;
    if (batch.placed.isShared()) {
        m_onPages.assign(vertices.begin(), vertices.end());
        const auto [width, height] = batch.placed.handleSize;
        size_t start = 0;
        for (const Run& run : batch.runs) {
            for (size_t i = start; i < run.end; ++i) {
                m_onPages[i].u = (run.area.x + m_onPages[i].u * run.area.width) / width;
                m_onPages[i].v = (run.area.y + m_onPages[i].v * run.area.height) / height;
            }
            start = run.end;
        }
        vertices = m_onPages;
    }
    if (isField) {
        SDL_RenderFlush(m_target);
        size_t start = 0;
        for (const Run& run : batch.runs) {
            m_fieldPass->draw(texture, vertices.subspan(start, run.end - start), run.look, brush.blending, brush.clip);
            start = run.end;
        }
        return;
    }
    SDL_RenderGeometry(m_target, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
        static_cast<int>(vertices.size()), nullptr, 0);
}

// The pixel's reach into the field is taken from the first triangle and kept in steps of a quarter of a doubling, so
// that a text drawn at one size bakes its look once.
const Texture* Canvas::bakedField(const Brush& brush, std::span<const CanvasVertex> triangles)
{
    const Texture& field = *brush.texture;
    const uint8_t* levels = field.coverage();
    if (!levels || triangles.size() < 3)
        return &field;
    const CanvasVertex& a = triangles[0];
    const CanvasVertex& b = triangles[1];
    const CanvasVertex& c = triangles[2];
    const float uvArea =
        std::abs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v)) * field.width() * field.height();
    const float xyArea = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    const float reach = xyArea > 0 ? FieldLook::levelsPerTexel * std::sqrt(uvArea / xyArea) : FieldLook::levelsPerTexel;
    const int step = static_cast<int>(std::lround(4 * std::log2(std::max(reach + brush.field.softness, 1.0f))));

    for (BakedField& baked : m_bakedFields) {
        if (baked.source == field.id() && baked.revision == field.revision() && baked.look == brush.field
            && baked.step == step) {
            baked.lastFrame = m_frame;
            return baked.texture.get();
        }
    }
    const float ramp = std::exp2(step / 4.0f);
    auto coverage = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(field.width()) * field.height());
    std::transform(levels, levels + coverage->size(), coverage->begin(), [&](uint8_t level) {
        const float shown = std::clamp((level - brush.field.edge) / ramp + 0.5f, 0.0f, 1.0f);
        return static_cast<uint8_t>(std::lround(shown * 255));
    });
    BakedField& baked = m_bakedFields.emplace_back(BakedField{field.id(), field.revision(), brush.field, step,
        Texture::fromCoverage(field.size(), std::move(coverage)), m_frame});
    baked.texture->repeats = false;
    return baked.texture.get();
}

void Canvas::paintField(const Batch& batch)
{
    const Texture& texture = *batch.brush.texture;
    const LevelPlane levels{texture.coverage(), texture.width(), texture.height(), texture.width()};
    const PixelPlane target{static_cast<uint32_t*>(m_memory->pixels), m_memory->w, m_memory->h,
        m_memory->pitch / static_cast<int>(sizeof(uint32_t))};
    // What SDL has queued goes to the pixels first.
    if (!m_bands || m_bands->takeBack())
        SDL_RenderFlush(m_target);
    const std::span<const CanvasVertex> vertices = batch.vertices;
    size_t run = 0;
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        while (run + 1 < batch.runs.size() && i >= batch.runs[run].end)
            ++run;
        PixelField field{
            .source = levels, .clip = batch.brush.clip, .blending = batch.brush.blending, .look = batch.runs[run].look};
        for (size_t k = 0; k < 3; ++k) {
            const CanvasVertex& vertex = vertices[i + k];
            field.corners[k] = {vertex.x, vertex.y, vertex.color, vertex.u * levels.width, vertex.v * levels.height};
        }
        if (m_bands)
            m_bands->add(field);
        else
            paintPixels(target, field, {0, 0, target.width, target.height});
    }
}

bool Canvas::hasUploaded(const Texture& texture, bool isGrey) const
{
    const auto found = m_uploads.find(uploadKey(texture, isGrey));
    return found != m_uploads.end() && !found->second.empty();
}

bool Canvas::hasCurrentUpload(const Texture& texture, bool isGrey) const
{
    const auto found = m_uploads.find(uploadKey(texture, isGrey));
    return found != m_uploads.end() && std::ranges::any_of(found->second, [&](const Upload& upload) {
        return upload.placed.exists() && upload.revision == texture.revision();
    });
}

PixelSize Canvas::rasterSize(const Texture& texture, bool isGrey) const
{
    PixelSize largest;
    if (const auto found = m_uploads.find(uploadKey(texture, isGrey)); found != m_uploads.end()) {
        for (const Upload& upload : found->second) {
            if (upload.placed.exists() && upload.placed.area.width > largest.width)
                largest = {upload.placed.area.width, upload.placed.area.height};
        }
    }
    return largest;
}

// A picture from SVG is painted no larger than it is shown, and never over its own size times the window's scale
// against the screen that the art is made for, to which it is painted at its own size.
PixelSize Canvas::rasterFor(const Texture& texture, std::span<const CanvasVertex> triangles) const
{
    const PixelSize own = texture.size();
    const PixelSize screen = Screen::size();
    const float windowScale = std::max(static_cast<float>(screen.width) / Screen::defaultSize.width,
        static_cast<float>(screen.height) / Screen::defaultSize.height);
    const float shown = shownScale(triangles, own);
    if (shown <= 0)
        return {};
    const float steps = std::ceil(std::log(shown) / std::log(rasterStep) - stepTolerance);
    const float scale = std::min(std::pow(rasterStep, steps), windowScale);
    if (scale == 1)
        return own;
    const auto side = [scale](int length) {
        return std::clamp(static_cast<int>(std::lround(length * scale)), 1, Image::largestSide);
    };
    return {side(own.width), side(own.height)};
}

// A picture from a file is decoded whole and shrunk from there, so each size it is kept at costs a decoding: sizes go
// by halves, and a sprite that grows from nothing is painted afresh only a few times. What the largest draw wants is
// kept while the picture is, however small the others are drawn.
PixelSize Canvas::keptRasterFor(
    const Texture& texture, std::span<const CanvasVertex> triangles, const std::vector<Upload>& rasters) const
{
    const PixelSize own = texture.size();
    constexpr int64_t bytesPerPixel = 4;
    // A picture painted anew as it changes, as a page of glyphs is as it fills, is kept whole: shrinking it at every
    // change would cost more than it saves.
    if (texture.coverage() || texture.revision() > 0
        || int64_t{own.width} * own.height * bytesPerPixel < smallestBytesKeptAtShownSize)
        return own;
    const auto kept = std::ranges::find_if(rasters, [](const Upload& upload) { return upload.placed.exists(); });
    const PixelSize keptSize = kept != rasters.end() ? kept->raster : PixelSize{};
    const float shown = shownScale(triangles, own);
    if (shown <= 0)
        return keptSize.width > 0 ? keptSize : own;
    PixelSize wanted = own;
    while (wanted.width > 1 && wanted.height > 1) {
        const PixelSize half{(wanted.width + 1) / 2, (wanted.height + 1) / 2};
        if (half.width < own.width * shown - stepTolerance || half.height < own.height * shown - stepTolerance)
            break;
        wanted = half;
    }
    return keptSize.width >= wanted.width ? keptSize : wanted;
}

void Canvas::ready(const Texture& texture, bool isGrey, std::span<const CanvasVertex> triangles, FieldLook field)
{
    if (readsInPlace(&texture, field))
        return;
    if (m_readyingSeconds >= readyingSecondsPerFrame) {
        // What is uploaded already is still marked as in use, so that it is kept.
        if (m_uploads.contains(uploadKey(texture, isGrey)))
            uploaded(texture, isGrey, triangles, false);
        return;
    }
    const double start = monotonicSeconds();
    uploaded(texture, isGrey, triangles);
    m_readyingSeconds += monotonicSeconds() - start;
}

Canvas::Placed Canvas::uploaded(
    const Texture& texture, bool isGrey, std::span<const CanvasVertex> triangles, bool mayPaint)
{
    // A picture from SVG is painted at the size that these triangles want, in steps, and each draw is painted from
    // the raster of its own size, whatever size the picture's other draws want: a sprite's look never depends on
    // another's that shares its picture. A draw that wants no size in particular takes one that is kept.
    std::vector<Upload>& rasters = m_uploads[uploadKey(texture, isGrey)];
    PixelSize raster = texture.size();
    if (texture.isScalable()) {
        const PixelSize wanted = rasterFor(texture, triangles);
        raster = wanted.width > 0 ? wanted : !rasters.empty() ? rasters.front().raster : texture.size();
    } else {
        raster = keptRasterFor(texture, triangles, rasters);
    }
    auto kept = std::ranges::find_if(
        rasters, [&](const Upload& upload) { return !texture.isScalable() || upload.raster == raster; });
    if (kept == rasters.end()) {
        if (!mayPaint)
            return {};
        kept = rasters.insert(rasters.end(), Upload{});
    }
    Upload& entry = *kept;
    entry.lastFrame = m_frame;
    if (entry.placed.exists() && entry.revision == texture.revision() && entry.raster == raster)
        return entry.placed;
    if (!mayPaint)
        return {};

    // Batches still waiting may paint from the old pixels, or from the texture that is to go, and so may the bands. A
    // picture new to the canvas takes a place that nothing waiting paints from: the frame goes on to be painted, and
    // compared, as a whole, where painting the bands first would have it painted whole, as each frame that readies the
    // art of a scene being built behind a loading screen was.
    if (entry.placed.exists()) {
        paintBatches();
        if (m_bands)
            m_bands->finish();
    }
    // Coverage goes straight into texels that can be reached in place; anything else is made a picture first.
    const bool writesCoverage = texture.coverage() && !isGrey && m_bands;
    std::optional<Image> grey;
    std::optional<Image> painted;
    const Image* image = nullptr;
    if (!writesCoverage) {
        const Image& picture = raster == texture.size() ? texture.image()
            : texture.isScalable()                      ? painted.emplace(texture.imageAt(raster))
                                                        : painted.emplace(texture.image().resized(raster));
        image = isGrey ? &grey.emplace(picture.greyscale()) : &picture;
    }
    const PixelSize size = image ? image->size() : texture.size();
    if (entry.placed.exists()
        && (entry.page < 0 || entry.placed.area.width != size.width || entry.placed.area.height != size.height)) {
        if (entry.page < 0)
            SDL_DestroyTexture(entry.placed.handle);
        else
            leavePage(entry.page, entry.placed.area);
        entry.placed = {};
        entry.page = -1;
    }
    if (!entry.placed.exists()) {
        entry.placed = placeOnPage(size, entry.page);
        if (!entry.placed.exists()) {
            entry.placed.area = {0, 0, size.width, size.height};
            entry.placed.handleSize = size;
            entry.placed.handle =
                makeTexture(m_target, size, m_bands != nullptr, entry.placed.texels, entry.placed.texelPitch);
        }
    }
    const CanvasTarget target{entry.placed.handle, entry.placed.texels, entry.placed.texelPitch};
    const int margin = entry.page < 0 ? 0 : gutter;
    const bool isPlaced = entry.placed.exists();
    if (isPlaced && image)
        write(target, *image, entry.placed.area.x, entry.placed.area.y, margin);
    else if (isPlaced && target.texels)
        writeCoverage(target, texture.coverage(), size, entry.placed.area.x, entry.placed.area.y, margin);
    else if (isPlaced)
        write(target, texture.image(), entry.placed.area.x, entry.placed.area.y, margin);
    if (isPlaced)
        texture.releasePixels();
    entry.source = &texture;
    entry.revision = texture.revision();
    entry.raster = raster;
    return entry.placed;
}

// A picture takes the place on a page of its size that suits it best, and a new page only when none has room. A page is
// let go once none of its pictures is used.
Canvas::Placed Canvas::placeOnPage(PixelSize size, int& page)
{
    const int side = pageSideFor(size);
    if (side == 0)
        return {};
    const int width = size.width + 2 * gutter;
    const int height = size.height + 2 * gutter;

    Page* chosen = nullptr;
    std::optional<PagePlaces::Fit> fit;
    for (Page& each : m_pages) {
        if (!each.isOpen() || each.side != side)
            continue;
        const std::optional<PagePlaces::Fit> here = each.places.fit(width, height);
        if (here && (!fit || here->waste < fit->waste))
            chosen = &each, fit = here;
    }
    if (!chosen) {
        auto open = std::ranges::find_if(m_pages, [](const Page& each) { return !each.isOpen(); });
        if (open == m_pages.end())
            open = m_pages.insert(m_pages.end(), Page{});
        // Pages that the canvas reads itself take memory only for the rows in use.
        const int rows = m_bands ? std::min(side, std::max(smallestPageHeight, height)) : side;
        const int stretch = m_bands ? static_cast<int>(memoryPageSize() / static_cast<int64_t>(sizeof(uint32_t))) : 0;
        *open = {.side = side, .height = rows, .places = PagePlaces(side, stretch)};
        if (m_bands) {
            open->texels = reservePage(side);
            open->texelPitch = pitchOfPage(side);
        } else {
            open->handle = makeTexture(m_target, {side, side}, false, open->texels, open->texelPitch);
        }
        if (!open->isOpen())
            return {};
        chosen = &*open;
        fit = chosen->places.fit(width, height);
        if (!fit)
            return {};
    }
    const int index = static_cast<int>(chosen - m_pages.data());
    const PagePlaces::Corner corner = chosen->places.take(*fit, width, height);
    const int rows = chosen->places.rowsInUse();
    // A page grows a step of rows at a time: doubled, it held up to half its rows unused.
    const int grownRows = (rows + smallestPageHeight - 1) / smallestPageHeight * smallestPageHeight;
    if (rows > m_pages[index].height && !growPage(index, grownRows)) {
        m_pages[index].places.give(corner.x, corner.y, width);
        return {};
    }
    Page& onto = m_pages[index];
    ++onto.users;
    page = index;
    return {onto.handle, {corner.x + gutter, corner.y + gutter, size.width, size.height}, {side, side}, onto.texels,
        onto.texelPitch};
}

// Only a page that the canvas keeps itself grows, and in place: its room was set aside whole, so the pictures on it and
// the batches that paint from it stay as they are.
bool Canvas::growPage(int index, int height)
{
    Page& page = m_pages[index];
    if (page.handle || !page.texels)
        return false;
    page.height = std::min(height, page.side);
    return true;
}

int Canvas::pageCount() const
{
    return static_cast<int>(std::ranges::count_if(m_pages, [](const Page& page) { return page.isOpen(); }));
}

int64_t Canvas::pageBytes() const
{
    int64_t bytes = 0;
    for (const Page& page : m_pages) {
        if (!page.isOpen())
            continue;
        // On a page kept here, only the memory pages that pictures cover take memory: the others are given back, or
        // were never written.
        if (page.handle) {
            bytes += int64_t{page.side} * page.height * static_cast<int64_t>(sizeof(uint32_t));
            continue;
        }
        const std::vector<bool> covered = coveredMemoryPages(page);
        bytes += std::ranges::count(covered, true) * memoryPageSize();
    }
    return bytes;
}

int64_t Canvas::pageBytesResident() const
{
    int64_t bytes = 0;
    for (const Page& page : m_pages) {
        if (!page.isOpen())
            continue;
        if (page.handle) {
            bytes += int64_t{page.side} * page.side * static_cast<int64_t>(sizeof(uint32_t));
            continue;
        }
        const size_t length = size_t{sizeof(uint32_t)} * page.texelPitch * page.side;
        std::vector<unsigned char> resident((length + memoryPageSize() - 1) / memoryPageSize());
        if (mincore(page.texels, length, resident.data()) == 0)
            bytes += std::ranges::count_if(resident, [](unsigned char each) { return each & 1; }) * memoryPageSize();
    }
    return bytes;
}

void Canvas::leavePage(int index, const CanvasRect& area)
{
    Page& page = m_pages[index];
    --page.users;
    page.hasLeft = true;
    page.places.give(area.x - gutter, area.y - gutter, area.width + 2 * gutter);
}

// The uploads of textures that are gone are freed at once, those that the last scene drew and the new one does not in
// its first frame, those that a cover drew and the first frame after it does not, and those of textures not drawn for
// a while age out, so that no texture has to know of any canvas. A loading screen's backdrop, light and logo go as the
// machine that it covered comes in, where they held their places on the pages beside the machine's art for half a
// minute; they are painted again when it next covers the game.
void Canvas::releaseIdleUploads()
{
    const auto isIdle = [this](long lastFrame) {
        return m_frame - lastFrame > framesBeforeRelease || (m_frame == m_sceneStart && lastFrame < m_sceneStart)
            || (m_frame == m_coverEnd && lastFrame < m_coverEnd && lastFrame >= m_coverStart);
    };
    for (auto& [key, rasters] : m_uploads) {
        if (rasters.empty())
            continue;
        const long lastDrawn = std::ranges::max(rasters, {}, &Upload::lastFrame).lastFrame;
        const long passedUntil = sizesPassedUntil(rasters, lastDrawn);
        std::erase_if(rasters, [&](Upload& upload) {
            const bool isAnotherSize = upload.lastFrame < lastDrawn
                && (m_frame - upload.lastFrame > framesBeforeReleasingASize || upload.lastFrame <= passedUntil);
            const bool isUnused = !upload.source || isIdle(upload.lastFrame) || isAnotherSize;
            if (isUnused)
                letGo(upload);
            return isUnused;
        });
    }
    if (m_bands && isNewScreen())
        repackSparsePages();
    std::erase_if(m_uploads, [](const auto& entry) { return entry.second.empty(); });
    std::erase_if(m_bakedFields, [&](const BakedField& baked) { return isIdle(baked.lastFrame); });
    for (Page& page : m_pages) {
        if (page.isOpen() && page.users == 0)
            closePage(page);
        else if (page.isOpen())
            shrinkPage(page);
    }
}

// A sprite that grows over a dozen frames, as the rays behind a feature's name do, is painted at each step of its size,
// and each raster of 256 pixels and more takes rows of a page of its own height: the rays of a wild grown to 512 held
// 10 MiB of pages for the half second that the sizes passed were kept.
long Canvas::sizesPassedUntil(const std::vector<Upload>& rasters, long lastDrawn)
{
    if (rasters.size() < 2)
        return 0;
    const auto texels = [](const Upload& upload) { return int64_t{upload.raster.width} * upload.raster.height; };
    int64_t drawn = 0;
    std::vector<const Upload*> others;
    for (const Upload& upload : rasters) {
        if (upload.lastFrame == lastDrawn)
            drawn += texels(upload);
        else
            others.push_back(&upload);
    }
    std::ranges::sort(others, std::greater{}, &Upload::lastFrame);
    const int64_t room = std::max(drawn, leastTexelsOfSizesKept);
    int64_t kept = 0;
    for (size_t index = 0; index < others.size();) {
        const long frame = others[index]->lastFrame;
        for (; index < others.size() && others[index]->lastFrame == frame; ++index)
            kept += texels(*others[index]);
        if (kept > room)
            return frame;
    }
    return 0;
}

// Pictures placed as they come land in rows that others of an earlier screen still cross, and a memory page's stretch
// of a row is kept whole for the one small picture left in it: a page that held a lobby, the VIP room and a machine in
// turn covered twice the memory its pictures took. At the first frame of a new screen, once what the last screen alone
// drew has gone, a page whose covered memory is more than a quarter above what its pictures would cover packed afresh
// lets all of them go. The new screen draws those it still shows in the next frame, and they are placed again from the
// top, from their textures' own pixels where those are kept, with the page's memory given back first, so that the copy
// never adds to the peak.
void Canvas::repackSparsePages()
{
    std::vector<std::vector<PixelSize>> held(m_pages.size());
    for (const auto& [key, rasters] : m_uploads) {
        for (const Upload& upload : rasters) {
            if (upload.page >= 0)
                held[upload.page].push_back(
                    {upload.placed.area.width + 2 * gutter, upload.placed.area.height + 2 * gutter});
        }
    }
    std::vector<bool> isSparse(m_pages.size());
    bool isAny = false;
    for (size_t index = 0; index < m_pages.size(); ++index) {
        const Page& page = m_pages[index];
        if (!page.isOpen() || page.handle || !page.texels || held[index].empty())
            continue;
        const int64_t covered = std::ranges::count(coveredMemoryPages(page), true) * memoryPageSize();
        // What the same pictures would cover packed afresh, the tallest first: only a page that this wins back much
        // of is packed again, as one whose waste is the stretch beside a lone backdrop would come back as it was.
        std::vector<PixelSize>& sizes = held[index];
        std::ranges::sort(sizes, std::greater{}, &PixelSize::height);
        Page packed{
            .texelPitch = page.texelPitch, .side = page.side, .places = PagePlaces(page.side, page.places.stretch())};
        for (const PixelSize size : sizes) {
            if (const std::optional<PagePlaces::Fit> fit = packed.places.fit(size.width, size.height))
                packed.places.take(*fit, size.width, size.height);
        }
        packed.height = packed.places.rowsInUse();
        const int64_t afresh = std::ranges::count(coveredMemoryPages(packed), true) * memoryPageSize();
        isSparse[index] = covered > afresh + afresh / 4 + repackSlackBytes;
        isAny = isAny || isSparse[index];
    }
    if (!isAny)
        return;
    for (auto& [key, rasters] : m_uploads) {
        std::erase_if(rasters, [&](Upload& upload) {
            const bool isMoved = upload.page >= 0 && isSparse[upload.page];
            if (isMoved)
                letGo(upload);
            return isMoved;
        });
    }
}

// A page that the canvas keeps itself gives back to the system the memory pages that no picture covers: those below
// its last picture, those of rows that the pictures of a scene gone have left, and those beside the pictures that
// stay, wherever a memory page's stretch of a row holds none. A page that once held a whole scene's pictures and
// still holds a few of the next kept every row that scene had filled, and a row that one small picture still crossed
// kept its whole width. Its height still goes by steps, as it grows.
void Canvas::shrinkPage(Page& page)
{
    if (page.handle || !page.texels || !page.hasLeft)
        return;
    page.hasLeft = false;
    const std::vector<bool> covered = coveredMemoryPages(page);
    const size_t texelsPerPage = static_cast<size_t>(memoryPageSize()) / sizeof(uint32_t);
    for (size_t first = 0; first < covered.size();) {
        if (covered[first]) {
            ++first;
            continue;
        }
        size_t end = first;
        while (end < covered.size() && !covered[end])
            ++end;
        madvise(page.texels + first * texelsPerPage, (end - first) * texelsPerPage * sizeof(uint32_t), MADV_DONTNEED);
        first = end;
    }
    const int needed = (page.places.rowsInUse() + smallestPageHeight - 1) / smallestPageHeight * smallestPageHeight;
    page.height = std::min(page.height, std::clamp(needed, smallestPageHeight, page.side));
}

// The page's room was mapped whole, so it starts on a memory page, and its rows are whole memory pages. Those up to
// the foot of its rows are told apart.
std::vector<bool> Canvas::coveredMemoryPages(const Page& page)
{
    const int64_t texelsPerPage = memoryPageSize() / static_cast<int64_t>(sizeof(uint32_t));
    const int64_t texels = int64_t{page.texelPitch} * page.height;
    std::vector<bool> covered(static_cast<size_t>((texels + texelsPerPage - 1) / texelsPerPage));
    for (const PagePlaces::Area& area : page.places.taken()) {
        for (int row = area.y; row < std::min(area.y + area.height, page.height); ++row) {
            const int64_t from = int64_t{row} * page.texelPitch + area.x;
            const int64_t to = from + area.width;
            std::fill(covered.begin() + from / texelsPerPage, covered.begin() + (to - 1) / texelsPerPage + 1, true);
        }
    }
    return covered;
}

void Canvas::letGo(Upload& upload)
{
    if (upload.page >= 0)
        leavePage(upload.page, upload.placed.area);
    else if (upload.placed.handle)
        SDL_DestroyTexture(upload.placed.handle);
    upload = {};
}

// A loading screen comes over a scene that is about to go, and its backdrop and light would otherwise be painted
// beside all that scene's art: over a lobby scrolled through a few rows of tiles, 6 MiB more of pages for the two or
// three frames before the next scene lets the lobby's go. What the cover hides is readied again beneath it, within
// the time that readying has in a frame, and the cover's own pictures take the rows that are given back.
void Canvas::letGoOfEverything()
{
    for (auto& [key, rasters] : m_uploads) {
        for (Upload& upload : rasters)
            letGo(upload);
    }
    m_uploads.clear();
    m_bakedFields.clear();
    for (Page& page : m_pages) {
        if (page.isOpen())
            closePage(page);
    }
}

void Canvas::closePage(Page& page)
{
    if (page.handle)
        SDL_DestroyTexture(page.handle);
    else if (page.texels)
        munmap(page.texels, size_t{sizeof(uint32_t)} * page.texelPitch * page.side);
    page = {};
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
