#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class MeshRenderer;
} // namespace platform

namespace casino {

/// Tells a mesh's material the two curves between which a symbol on a curved reel is to be bent.
class EllipticalMeshWarp : public Component {
public:
    static void describe(Description<EllipticalMeshWarp>& type);

    /// Does nothing while the object stands still.
    void warp();
    void forceWarp();

    float a_left = 0;
    float b_left = 20;
    float xbound_left = -10;
    float xoffset_left = 0;
    float a_right = 0;
    float b_right = 20;
    float xbound_right = 10;
    float xoffset_right = 0;
    float world_y_center = 0;
    bool alwaysUpdate = false;

protected:
    void onCreate() override;

    void onEnable() override { warp(); }
    void update() override { warp(); }

private:
    Ref<MeshRenderer> warpMeshRenderer;
    std::optional<Vec3> lastWorldPos;
};

} // namespace casino
