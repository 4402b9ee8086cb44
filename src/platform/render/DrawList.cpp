/*
 * Gathers a frame's geometry into one vertex and one index array, and describes each stretch of
 * indices by items. addTriangles and addQuads place the vertices through addVertices, append
 * indices shifted to match, and call addItem, which adds the layer and owner set beforehand. Its
 * items pass through addPasses when there is a material, and end in addPass, which drops what
 * cannot be seen. clear empties the arrays but keeps their memory, which reviewRoom trims from
 * time to time.
 */
#include "platform/render/DrawList.h"

#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace platform {

namespace {

/// Room for `size`, and a quarter more when it has to grow, rather than the vector's doubling: what a busy frame leaves
/// behind stays close to what it took.
template <typename Vector>
void makeRoom(Vector& vector, size_t size)
{
    constexpr size_t smallest = 64;
    // A size of 100 reserves 125 and a size of 10 reserves 64. Called before each resize or
    // push_back, so that the vector does not choose its own growth.
    if (size > vector.capacity())
        vector.reserve(std::max(size + size / 4, smallest));
}

} // namespace

void DrawList::addTriangles(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const int> indices)
{
    // Eight indices make two triangles; the last two are dropped before the check and not looked
    // at. Checking all the others before anything is appended keeps a bad index from leaving half
    // a lot behind.
    const std::span<const int> whole = indices.first(indices.size() / 3 * 3);
    for (const int index : whole) {
        if (index < 0 || index >= std::ssize(vertices))
            throwIndexFault(index, std::ssize(vertices));
    }
    const int firstIndex = static_cast<int>(m_indices.size());
    const int base = addVertices(style.toWorld, vertices);
    makeRoom(m_indices, m_indices.size() + whole.size());
    m_indices.resize(m_indices.size() + whole.size());
    // Taken after the resize, which may move the array. firstIndex is an offset and survives that.
    int* added = m_indices.data() + firstIndex;
    for (const int index : whole)
        *added++ = base + index;
    addItem(style, firstIndex);
}

void DrawList::addQuads(const DrawStyle& style, std::span<const Vertex> vertices)
{
    const int firstIndex = static_cast<int>(m_indices.size());
    const int base = addVertices(style.toWorld, vertices);
    // Vertices beyond the last four are copied as well, but no index refers to them.
    const int quadCount = static_cast<int>(vertices.size() / 4);
    makeRoom(m_indices, m_indices.size() + 6 * quadCount);
    m_indices.resize(m_indices.size() + 6 * quadCount);
    int* added = m_indices.data() + firstIndex;
    for (int quad = 0; quad < quadCount; ++quad) {
        // Two triangles that share the diagonal from corner 0 to corner 2. For the second quad of
        // a lot with base 10 the indices are 14, 15, 16, 14, 16, 17.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            *added++ = base + 4 * quad + corner;
    }
    addItem(style, firstIndex);
}

void DrawList::addRectangle(const DrawStyle& style, Rect area, Rect uvArea)
{
    // Clockwise from the top left, with y pointing up, which gives addQuads the order around the
    // quad that it needs.
    const Vertex corners[] = {
        {{area.xMin(), area.yMax()}, {uvArea.xMin(), uvArea.yMax()}},
        {{area.xMax(), area.yMax()}, {uvArea.xMax(), uvArea.yMax()}},
        {{area.xMax(), area.yMin()}, {uvArea.xMax(), uvArea.yMin()}},
        {{area.xMin(), area.yMin()}, {uvArea.xMin(), uvArea.yMin()}},
    };
    addQuads(style, corners);
}

void DrawList::clear()
{
    // The sizes have to be noted before the arrays are emptied, since capacity tells what was
    // reserved, not what was used.
    m_mostVertices = std::max(m_mostVertices, m_vertices.size());
    m_mostIndices = std::max(m_mostIndices, m_indices.size());
    m_mostItems = std::max(m_mostItems, m_items.size());
    m_vertices.clear();
    m_indices.clear();
    m_items.clear();
    if (++m_framesSinceReview >= framesBetweenReviews)
        reviewRoom();
}

size_t DrawList::reservedBytes() const
{
    return m_vertices.capacity() * sizeof(Vertex) + m_indices.capacity() * sizeof(int)
        + m_items.capacity() * sizeof(Item);
}

namespace {

/// Gives back the room of an empty vector when it holds a quarter more than is still wanted, keeping an eighth over
/// that, so that frames a little larger than the last do not have to grow it again.
template <typename Vector>
void shrinkEmpty(Vector& vector, size_t wanted)
{
    // With 1000 wanted, up to 1250 is kept and anything larger is replaced by 1125. The limit
    // matches makeRoom's quarter, so a vector that grew for exactly this size is left alone.
    if (vector.capacity() <= wanted + wanted / 4)
        return;
    Vector smaller;
    smaller.reserve(wanted + wanted / 8);
    // The old memory is freed with the local vector. The contents would go with it, so this may
    // run only on vectors just cleared.
    vector.swap(smaller);
}

} // namespace

void DrawList::reviewRoom()
{
    shrinkEmpty(m_vertices, m_mostVertices);
    shrinkEmpty(m_indices, m_mostIndices);
    shrinkEmpty(m_items, m_mostItems);
    // Starts a new period, so one busy frame holds its memory until a later review finds that no
    // frame since has needed it.
    m_mostVertices = m_mostIndices = m_mostItems = 0;
    m_framesSinceReview = 0;
}

std::span<const int> DrawList::indicesOf(const Item& item) const
{
    // The span points into m_indices and is valid only until more is added or the list is cleared.
    return std::span(m_indices).subspan(item.firstIndex, item.indexCount);
}

int DrawList::addVertices(const Mat4& toWorld, std::span<const Vertex> vertices)
{
    const size_t base = m_vertices.size();
    makeRoom(m_vertices, base + vertices.size());
    m_vertices.resize(base + vertices.size());
    Vertex* added = m_vertices.data() + base;
    for (const Vertex& vertex : vertices)
        *added++ = {toWorld.transformPoint(vertex.position), vertex.uv, vertex.color};
    // The place of the lot's first vertex, which callers add to their own indices, as these count
    // from 0 within the lot.
    return static_cast<int>(base);
}

void DrawList::addItem(const DrawStyle& style, int firstIndex)
{
    Item item{
        .firstIndex = firstIndex,
        .indexCount = static_cast<int>(m_indices.size()) - firstIndex,
        .texture = style.texture,
        .field = style.field,
        .tint = style.tint,
        .clip = style.clip,
        .layer = m_layer,
        .owner = m_owner,
        .sortingOrder = style.sortingOrder,
        .sortPoint = style.sortPoint.value_or(style.toWorld.transformPoint({})),
        .depth = style.depth,
    };
    // The style's queue comes first, 0 included, then the material's. With neither, the item keeps
    // its default, the transparent queue.
    if (style.renderQueue >= 0)
        item.renderQueue = style.renderQueue;
    else if (style.material)
        item.renderQueue = style.material->renderQueue();

    if (style.material)
        addPasses(std::move(item), *style.material);
    else
        addPass(std::move(item), 1);
}

// Effects that mix two pictures are drawn as two passes, one over the other.
void DrawList::addPasses(Item item, const Material& material)
{
    const Shader& shader = *material.shader();
    if (!item.texture)
        item.texture = material.mainTexture();
    item.blending = shader.blending;
    item.isGrey = shader.isMonochrome;
    item.hidesBackFaces = shader.hidesBackFaces;
    item.tint = item.tint * material.tint();
    item.uvScale = material.mainTextureScale;
    item.uvOffset = material.mainTextureOffset;

    if (material.hasProperty("_Fade")) {
        // At 0.25 the start picture has opacity 1 and the end picture 0.25 over it; at 0.75 they
        // have 0.5 and 0.75. At 0 and at 1 one of the two gets opacity 0 and addPass drops it. A
        // material with _Fade does not reach the _Saturation branch.
        const float fade = clamp01(material.getFloat("_Fade"));
        Item start = item;
        start.texture = material.getTexture("_StartTex");
        if (const Shared<Texture> end = material.getTexture("_EndTex"))
            item.texture = end;
        // The first picture stays opaque for half the way, or the background would show through the pair.
        if (start.texture)
            addPass(std::move(start), clamp01(2 * (1 - fade)));
        addPass(std::move(item), fade);
    } else if (material.hasProperty("_Saturation") && material.getFloat("_Saturation") < 0) {
        // At -0.3 the colours lie at 0.7 over a full grey picture. At -1 and below the colour pass
        // is dropped and grey alone remains; 0 and above give one plain pass.
        Item grey = item;
        grey.isGrey = true;
        addPass(std::move(grey), 1);
        addPass(std::move(item), 1 + material.getFloat("_Saturation"));
    } else {
        addPass(std::move(item), 1);
    }
}

void DrawList::addPass(Item item, float opacity)
{
    item.tint.a *= opacity;
    // Skipped passes cost no draw, though their vertices and indices stay in the arrays until
    // clear.
    if (item.tint.a > 0 && item.indexCount > 0) {
        makeRoom(m_items, m_items.size() + 1);
        m_items.push_back(std::move(item));
    }
}

} // namespace platform
