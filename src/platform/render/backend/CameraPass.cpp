#include "platform/render/backend/CameraPass.h"

#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/render/MotionBlur.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/Polygon.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <tuple>

namespace platform {

using Point = CameraPass::Point;

static Point blend(const Point& from, const Point& to, float t)
{
    return {mix(from.position, to.position, t), mix(from.uv, to.uv, t), mix(from.color, to.color, t)};
}

namespace {

/// Distances closer than this count as equal, so that rounding errors do not overrule depth.
constexpr float distanceStep = 1e-5f;
constexpr float farthestPixel = 1e6f;
constexpr float textureEdgeTolerance = 1e-4f;
constexpr float mostRepeats = 4096;
/// The canvas maps textures flat, which looks right while a triangle's far end is at most this much farther away.
constexpr float flatDistanceRatio = 1.04f;
constexpr int mostSplits = 3;
/// Pixels closer than this count as one place.
constexpr float positionTolerance = 0.01f;

Color toGrey(Color color)
{
    const float luma = color.r * 0.3f + color.g * 0.59f + color.b * 0.11f;
    return {luma, luma, luma, color.a};
}

int roundedPixel(float value)
{
    return static_cast<int>(std::lround(clampTo(value, -farthestPixel, farthestPixel)));
}

/// The first and the last repeat of a texture that three coordinates span.
std::pair<float, float> repeatRange(std::initializer_list<float> coordinates)
{
    const auto [low, high] = std::minmax(coordinates);
    const float first = std::floor(low + textureEdgeTolerance);
    return {first, std::max(first, std::floor(high - textureEdgeTolerance))};
}

bool isOutside(const CanvasRect& area, const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c)
{
    const auto [left, right] = std::minmax({a.x, b.x, c.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
    return right < area.x || left > area.x + area.width || bottom < area.y || top > area.y + area.height;
}

/// Whether every pixel of a texture is opaque. Asked of the few pictures that fill a view, so a short memory does.
/// Pixels painted only to be looked at are kept for the upload that follows, unless the canvas holds them already:
/// painting a large drawing twice in one frame is what would otherwise slow the first showing of a cover.
bool isOpaque(const Texture& texture, bool isUploaded)
{
    struct Answer {
        uint64_t id = 0;
        int revision = -1;
        bool isOpaque = false;
    };
    static std::array<Answer, 8> answers;
    static size_t next = 0;

    for (const Answer& answer : answers) {
        if (answer.id == texture.id() && answer.revision == texture.revision())
            return answer.isOpaque;
    }
    // Pixels let go after their upload are painted again to be looked at, and let go again after.
    const bool wereKept = texture.hasPixels();
    const std::span<const Pixel> pixels = texture.image().pixels();
    const bool isOpaque = std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
    if (!wereKept && isUploaded)
        texture.releasePixels();
    answers[next++ % answers.size()] = {texture.id(), texture.revision(), isOpaque};
    return isOpaque;
}

/// Whether two triangles make an upright rectangle that contains the area.
bool coversRectangle(std::span<const CanvasVertex, 6> corners, const CanvasRect& area)
{
    const auto [left, right] = std::ranges::minmax(corners, {}, &CanvasVertex::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &CanvasVertex::y);
    if (left.x > area.x || top.y > area.y || right.x < area.x + area.width || bottom.y < area.y + area.height)
        return false;

    // Each triangle leaves out one corner, and the two left out must be opposite, or the halves would overlap.
    int missing[2] = {};
    for (int triangle = 0; triangle < 2; ++triangle) {
        int seen = 0;
        for (const CanvasVertex& vertex : corners.subspan(triangle * 3, 3)) {
            const bool isLeft = std::abs(vertex.x - left.x) <= positionTolerance;
            const bool isTop = std::abs(vertex.y - top.y) <= positionTolerance;
            if (!isLeft && std::abs(vertex.x - right.x) > positionTolerance)
                return false;
            if (!isTop && std::abs(vertex.y - bottom.y) > positionTolerance)
                return false;
            seen |= 1 << ((isLeft ? 0 : 1) + (isTop ? 0 : 2));
        }
        if (std::popcount(static_cast<unsigned>(seen)) != 3)
            return false;
        missing[triangle] = 0b1111 & ~seen;
    }
    return (missing[0] | missing[1]) == 0b1001 || (missing[0] | missing[1]) == 0b0110;
}

} // namespace

CameraPass::CameraPass(const Camera& camera, Canvas& canvas, const DrawList& list)
    : m_camera(camera)
    , m_canvas(canvas)
    , m_list(list)
    , m_canvasHeight(canvas.size().height)
    , m_worldToView(camera.worldToView())
    , m_pixelRect(camera.pixelRect())
    , m_viewport(toCanvas(m_pixelRect).intersection({0, 0, canvas.size().width, canvas.size().height}))
{
    if (m_viewport.isEmpty())
        return;
    m_items = sortedItems(list);
    m_cover = topmostCover();
    if (const Ref<MotionBlur> blur = camera.sceneObject()->component<MotionBlur>(); blur && blur->isActiveAndEnabled())
        m_blur = &*blur;
}

bool CameraPass::coversCanvas() const
{
    const PixelSize size = m_canvas.size();
    return m_cover >= 0 && m_viewport.x == 0 && m_viewport.y == 0 && m_viewport.width == size.width
        && m_viewport.height == size.height;
}

void CameraPass::paint()
{
    if (m_viewport.isEmpty())
        return;
    readyTexturesBelow(m_cover);
    if (m_cover < 0 && m_camera.backgroundColor.a > 0)
        m_canvas.fill(m_viewport, Pixel::from(m_camera.backgroundColor));
    for (int i = std::max(m_cover, 0); i < m_items.count(); ++i) {
        if (m_blur && i > m_cover)
            paintTrail(*m_items[i]);
        paintItem(m_list, *m_items[i]);
    }
}

// The copies go behind the picture, the farthest and faintest first. What covers the whole view has nothing to smear.
void CameraPass::paintTrail(const DrawList::Item& item)
{
    const int copies = std::max(m_blur->copies, 0);
    for (int copy = copies; copy >= 1; --copy) {
        const float share = static_cast<float>(copy) / static_cast<float>(copies);
        m_trailOffset = -share * m_blur->trailLength * m_pixelRect.height;
        m_trailAlpha = clampTo(m_blur->blurAmount, 0.0f, 1.0f) * (1 - copy / (copies + 1.0f));
        paintItem(m_list, item);
    }
    m_trailOffset = 0;
    m_trailAlpha = 1;
}

void CameraPass::readyTextures()
{
    readyTexturesBelow(m_items.count());
}

// What is covered now shows as soon as its cover goes, and must not make that frame slower. Only what would be
// painted is readied: a picture off the screen waits until it comes on.
void CameraPass::readyTexturesBelow(int end)
{
    m_isReadying = true;
    for (int i = 0; i < end; ++i) {
        if (!m_items[i]->texture)
            continue;
        m_readied.clear();
        paintItem(m_list, *m_items[i]);
        if (!m_readied.empty())
            m_canvas.ready(*m_items[i]->texture, m_items[i]->isGrey, m_readied, m_items[i]->field);
    }
    m_isReadying = false;
}

int CameraPass::topmostCover() const
{
    for (int i = m_items.count() - 1; i >= 0; --i) {
        if (isCover(*m_items[i]))
            return i;
    }
    return -1;
}

// Only a plain rectangle over the whole view counts: two triangles on its four corners, in one colour, within the
// depth range, blended over what is beneath with nothing of it showing through.
bool CameraPass::isCover(const DrawList::Item& item) const
{
    if (item.blending != Blending::Alpha || item.indexCount != 6 || item.hidesBackFaces)
        return false;
    const CanvasRect clip = clipOf(item);
    if (clip.x != m_viewport.x || clip.y != m_viewport.y || clip.width != m_viewport.width
        || clip.height != m_viewport.height)
        return false;

    std::array<CanvasVertex, 6> corners;
    const std::span<const int> indices = m_list.indicesOf(item);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex& vertex = m_list.vertices()[indices[i]];
        const Vec3 position = m_worldToView.transformPoint(vertex.position);
        if (position.z < m_camera.nearDistance() || position.z > m_camera.farClipPlane)
            return false;
        corners[i] = project({position, {}, vertex.color * item.tint});
        if (corners[i].color.a != 255 || corners[i].color != corners[0].color)
            return false;
    }
    return coversRectangle(corners, m_viewport)
        && (!item.texture || isOpaque(*item.texture, m_canvas.hasCurrentUpload(*item.texture, item.isGrey)));
}

List<const DrawList::Item*> CameraPass::sortedItems(const DrawList& list) const
{
    // The item's address comes last, which keeps equals in the order in which they were added.
    std::vector<std::tuple<int, int, float, int, const DrawList::Item*>> keys;
    for (const DrawList::Item& item : list.items()) {
        const float distance = std::round(m_worldToView.transformPoint(item.sortPoint).z / distanceStep);
        const bool isSeen = item.owner ? item.owner == &m_camera : m_camera.shows(item.layer);
        if (isSeen && std::isfinite(distance))
            keys.emplace_back(item.sortingOrder, item.renderQueue, -distance, item.depth, &item);
    }
    std::ranges::sort(keys);

    List<const DrawList::Item*> items;
    for (const auto& key : keys)
        items.push_back(std::get<const DrawList::Item*>(key));
    return items;
}

void CameraPass::paintItem(const DrawList& list, const DrawList::Item& item)
{
    const CanvasRect clip = clipOf(item);
    if (clip.isEmpty())
        return;
    m_item = &item;
    if (!m_isReadying)
        m_canvas.setBrush({item.texture.get(), item.isGrey, item.blending, clip, item.field});

    const auto pointAt = [&](int index) {
        const Vertex& vertex = list.vertices()[index];
        Color color = (item.isGrey ? toGrey(vertex.color) : vertex.color) * item.tint;
        color.a *= m_trailAlpha;
        return Point{m_worldToView.transformPoint(vertex.position), vertex.uv * item.uvScale + item.uvOffset, color};
    };
    const std::span<const int> indices = list.indicesOf(item);
    for (size_t i = 0; i < indices.size(); i += 3)
        paintInDepthRange(pointAt(indices[i]), pointAt(indices[i + 1]), pointAt(indices[i + 2]));
}

void CameraPass::paintInDepthRange(const Point& a, const Point& b, const Point& c)
{
    const auto [nearest, farthest] = std::minmax({a.position.z, b.position.z, c.position.z});
    if (nearest >= m_camera.nearDistance() && farthest <= m_camera.farClipPlane)
        return paintRepeating(a, b, c);

    Polygon<Point>(a, b, c)
        .between(m_camera.nearDistance(), m_camera.farClipPlane, [](const Point& point) { return point.position.z; })
        .forEachTriangle([this](const auto&... corners) { paintRepeating(corners...); });
}

// The canvas takes texture points from 0 to 1 only, so a triangle is cut wherever its texture starts over.
void CameraPass::paintRepeating(const Point& a, const Point& b, const Point& c)
{
    if (!m_item->texture || !m_item->texture->repeats)
        return paintForeshortened(a, b, c, mostSplits);

    const auto [firstColumn, lastColumn] = repeatRange({a.uv.x, b.uv.x, c.uv.x});
    const auto [firstRow, lastRow] = repeatRange({a.uv.y, b.uv.y, c.uv.y});
    const float columns = lastColumn - firstColumn + 1;
    const float rows = lastRow - firstRow + 1;
    const auto paintFrom = [this](Vec2 origin, Point a, Point b, Point c) {
        for (Point* corner : {&a, &b, &c})
            corner->uv -= origin;
        paintForeshortened(a, b, c, mostSplits);
    };
    if (!(columns * rows > 1 && columns * rows <= mostRepeats))
        return paintFrom({firstColumn, firstRow}, a, b, c);

    for (int cell = 0; cell < columns * rows; ++cell) {
        const Vec2 origin{firstColumn + cell % static_cast<int>(columns), firstRow + cell / static_cast<int>(columns)};
        Polygon<Point>(a, b, c)
            .between(origin.x, origin.x + 1, [](const Point& point) { return point.uv.x; })
            .between(origin.y, origin.y + 1, [](const Point& point) { return point.uv.y; })
            .forEachTriangle([&](const auto&... corners) { paintFrom(origin, corners...); });
    }
}

void CameraPass::paintForeshortened(const Point& a, const Point& b, const Point& c, int splitsLeft)
{
    const auto [nearest, farthest] = std::minmax({a.position.z, b.position.z, c.position.z});
    if (m_camera.orthographic || !m_item->texture || splitsLeft == 0 || farthest <= nearest * flatDistanceRatio)
        return paintFlat(a, b, c);

    const Point ab = blend(a, b, 0.5f);
    const Point bc = blend(b, c, 0.5f);
    const Point ca = blend(c, a, 0.5f);
    paintForeshortened(a, ab, ca, splitsLeft - 1);
    paintForeshortened(ab, b, bc, splitsLeft - 1);
    paintForeshortened(ca, bc, c, splitsLeft - 1);
    paintForeshortened(ab, bc, ca, splitsLeft - 1);
}

void CameraPass::paintFlat(const Point& a, const Point& b, const Point& c)
{
    const CanvasVertex first = project(a);
    const CanvasVertex second = project(b);
    const CanvasVertex third = project(c);
    const float clockwiseArea = (second.x - first.x) * (third.y - first.y) - (second.y - first.y) * (third.x - first.x);
    if (!std::isfinite(clockwiseArea) || clockwiseArea == 0 || (m_item->hidesBackFaces && clockwiseArea < 0))
        return;
    if (isOutside(m_viewport, first, second, third))
        return;
    if (m_isReadying)
        m_readied.insert(m_readied.end(), {first, second, third});
    else
        m_canvas.addTriangle(first, second, third);
}

CanvasRect CameraPass::clipOf(const DrawList::Item& item) const
{
    if (!item.clip)
        return m_viewport;
    const Vec3 a = m_camera.worldToScreenPoint({item.clip->xMin(), item.clip->yMin(), item.sortPoint.z});
    const Vec3 b = m_camera.worldToScreenPoint({item.clip->xMax(), item.clip->yMax(), item.sortPoint.z});
    return toCanvas(Rect::between(a.xy(), b.xy())).intersection(m_viewport);
}

CanvasRect CameraPass::toCanvas(Rect screenRect) const
{
    const int left = roundedPixel(screenRect.xMin());
    const int top = roundedPixel(m_canvasHeight - screenRect.yMax());
    return {left, top, roundedPixel(screenRect.xMax()) - left, roundedPixel(m_canvasHeight - screenRect.yMin()) - top};
}

CanvasVertex CameraPass::project(const Point& point) const
{
    const float pixelsPerUnit = m_pixelRect.height / 2 / m_camera.halfHeightAt(point.position.z);
    const Vec2 onScreen = m_pixelRect.center() + point.position.xy() * pixelsPerUnit;
    const auto withinTexture = [](float value) { return value > 0 ? clamp01(value) : 0; };
    return {onScreen.x, m_canvasHeight - onScreen.y + m_trailOffset, Pixel::from(point.color),
        withinTexture(point.uv.x), 1 - withinTexture(point.uv.y)};
}

} // namespace platform
