/*
 * Declares the lobby's 3D scene together with the camera and curtain positions and the times that
 * its trips use. The idle methods jump to an end state, while the two routines have to be run as
 * coroutines and pass through the same positions step by step. Other code reaches the scene
 * through instance().
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/StaticHeld.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class MeshRenderer;
} // namespace platform

namespace casino {

/// The hall behind the lobby, whose camera travels to the VIP room's curtain and through it.
class Lobby3DEnvironmentJXT : public Component {
public:
    static void describe(Description<Lobby3DEnvironmentJXT>& type);

    static constexpr const char* COLUMN_PATH = "lobby_3d/column.png";
    static constexpr Vec3 CAMERA_IDLE_MAIN{0, 12.2f, -89.1f};
    // Shares x with the VIP position and y and z with the main one, so a trip is a sideways move
    // of 48.5 followed by a straight move of 15.1 inwards.
    static constexpr Vec3 CAMERA_OUTSIDE_VIP{48.5f, 12.2f, -89.1f};
    static constexpr Vec3 CAMERA_IDLE_VIP{48.5f, 12.2f, -74};
    static constexpr Vec3 VIP_CURTAIN_DOWN{0, 17.1f, 1};
    static constexpr Vec3 VIP_CURTAIN_UP{0, 41.5f, 1};
    static constexpr float TIME_MAIN_TO_VIP = 1.25f;
    static constexpr float TIME_CURTAIN_SLIDE = 0.75f;
    // Used for entering and for leaving; with the other two times a whole trip takes 1.25 + 0.75 +
    // 0.75 = 2.75 seconds.
    static constexpr float TIME_VIP_OUTSIDE_TO_INSIDE = 0.75f;

    static Held<Lobby3DEnvironmentJXT> instance() { return current; }

    void idleInMain();
    void idleInVIP();
    Routine mainToVIP();
    Routine vipToMain();
    void setVisibility(bool isForMainLobby);

    Ref<SceneObject> lobbyCamera;
    Ref<SceneObject> mainLobbyParent;
    Ref<SceneObject> vipBackground;
    Ref<SceneObject> vipCurtain;
    Ref<SceneObject> vipTable;
    Ref<MeshRenderer> columnLeft;
    Ref<MeshRenderer> columnRight;

protected:
    void onCreate() override;

private:
    static Routine moveAndWait(Ref<SceneObject> go, Vec3 pos, float time);

    static inline StaticHeld<Lobby3DEnvironmentJXT> current;
};

} // namespace casino
