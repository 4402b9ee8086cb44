#pragma once

#include "core/math/Vector2int.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace platform {
class MeshRenderer;
}

namespace casino {

/// Gives its object's mesh renderer a centred rectangle with any of its corners rounded.
class RoundedRectangle : public Component {
public:
    static void describe(Description<RoundedRectangle>& type);

    /// Builds the mesh anew, first raising the radius to zero and the size to twice the radius where they fall short.
    void createMesh();

    Vector2int size = Vector2int::one();
    int cornerRadius = 0;
    bool topLeft = true;
    bool topRight = true;
    bool bottomLeft = true;
    bool bottomRight = true;

protected:
    void onCreate() override;
    void update() override;
    void onDestroy() override;

private:
    /// The fan of one corner: the top right one, turned clockwise by `rotation` degrees.
    struct RoundedCorner {
        RoundedCorner(float radius, int rotation, Vector2int innerSize);

        Shared<Mesh> mesh = makeShared<Mesh>();
    };

    List<MeshPart> createBands() const;
    List<MeshPart> createCorners() const;
    Shared<Mesh> createQuad(float left, float right, float top, float bottom) const;
    void addQuadVertex(List<Vec3>& vertices, List<Vec2>& uvs, float x, float y) const;
    Vector2int innerSize() const;

    Ref<MeshRenderer> meshFilter;
};

} // namespace casino
