#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Rect.h"
#include "platform/render/FieldLook.h"
#include "platform/render/Shader.h"

#include <span>

namespace platform {

class Camera;
class Material;
class Texture;

/// A corner of a triangle. The texture point (0, 0) is the picture's bottom left.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// How one lot of triangles is placed, painted and ordered.
///
/// Within a camera, lots are drawn by sorting order, then render queue, then from far to near, then by depth, and
/// last in the order of the scene tree.
struct DrawStyle {
    Mat4 toWorld;
    /// Without one, the texture is blended by its opacity.
    Shared<Material> material;
    /// Takes the place of the material's main texture. With neither, only the colours are drawn.
    Shared<Texture> texture;
    /// For a texture that holds a distance field.
    FieldLook field;
    Color tint;
    /// Only what lies within this rectangle of world x and y is drawn.
    std::optional<Rect> clip;

    int sortingOrder = 0;
    /// A negative queue stands for the material's.
    int renderQueue = -1;
    /// The world point whose distance from the camera counts, when that is not the origin of `toWorld`.
    std::optional<Vec3> sortPoint;
    int depth = 0;
};

/// Collects the triangles of one frame in world space. Whatever is added is copied at once.
///
/// Kept from frame to frame, it keeps the room of its frames: the room a busy frame took (a big win's) is given back
/// once two seconds of frames have all needed less, and looked at no more often than that, so that frames of changing
/// sizes do not allocate again and again. It grows by a quarter at a time, so that what it keeps stays close to what
/// recent frames took.
class DrawList {
public:
    /// One pass of one lot, with its material worked out.
    struct Item {
        int firstIndex = 0;
        int indexCount = 0;
        Shared<Texture> texture;
        FieldLook field;
        Blending blending = Blending::Alpha;
        bool isGrey = false;
        bool hidesBackFaces = false;
        Color tint;
        Vec2 uvScale = Vec2::one();
        Vec2 uvOffset;
        std::optional<Rect> clip;
        int layer = 0;
        /// The one camera that draws it; without one, any that shows its layer.
        const Camera* owner = nullptr;
        int sortingOrder = 0;
        int renderQueue = Shader::transparentQueue;
        Vec3 sortPoint;
        int depth = 0;
    };

    /// Three indices to a triangle.
    void addTriangles(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Four vertices to a quad, in order around it.
    void addQuads(const DrawStyle& style, std::span<const Vertex> vertices);
    void addRectangle(const DrawStyle& style, Rect area, Rect uvArea = {0, 0, 1, 1});

    /// The layer of what is added from now on.
    void setLayer(int layer) { m_layer = layer; }
    void setOwner(const Camera* owner) { m_owner = owner; }
    /// Empties the list for the next frame.
    void clear();

    /// The memory held for vertices, indices and items, used or not.
    size_t reservedBytes() const;

    /// Frames between two looks at whether the room kept is more than recent frames took.
    static constexpr int framesBetweenReviews = 120;

    const List<Item>& items() const { return m_items; }
    std::span<const Vertex> vertices() const { return m_vertices; }
    std::span<const int> indicesOf(const Item& item) const;

private:
    int addVertices(const Mat4& toWorld, std::span<const Vertex> vertices);
    void addItem(const DrawStyle& style, int firstIndex);
    void addPasses(Item item, const Material& material);
    void addPass(Item item, float opacity);
    void reviewRoom();

    int m_layer = 0;
    const Camera* m_owner = nullptr;
    std::vector<Vertex> m_vertices;
    std::vector<int> m_indices;
    List<Item> m_items;

    /// The most of each that one frame took since the last review.
    size_t m_mostVertices = 0;
    size_t m_mostIndices = 0;
    size_t m_mostItems = 0;
    int m_framesSinceReview = 0;
};

} // namespace platform
