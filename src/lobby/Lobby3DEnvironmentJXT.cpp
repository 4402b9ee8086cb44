/*
 * Moves the lobby's 3D scene between the main hall and the VIP room, either at once through the
 * idle methods or as an animated trip. Each trip chains moveAndWait() steps, so one movement ends
 * before the next begins, and finishes in the same state as the matching idle method. The swap of
 * hall and room happens while the camera stands outside and the curtain is down.
 */
#include "lobby/Lobby3DEnvironmentJXT.h"

#include "media/assets/DisplayAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace casino {

REGISTER_COMPONENT(Lobby3DEnvironmentJXT, Component);

void Lobby3DEnvironmentJXT::describe(Description<Lobby3DEnvironmentJXT>& type)
{
    type.field("lobbyCamera", &Lobby3DEnvironmentJXT::lobbyCamera)
        .field("mainLobbyParent", &Lobby3DEnvironmentJXT::mainLobbyParent)
        .field("vipBackground", &Lobby3DEnvironmentJXT::vipBackground)
        .field("vipCurtain", &Lobby3DEnvironmentJXT::vipCurtain)
        .field("vipTable", &Lobby3DEnvironmentJXT::vipTable)
        .field("columnLeft", &Lobby3DEnvironmentJXT::columnLeft)
        .field("columnRight", &Lobby3DEnvironmentJXT::columnRight);
}

void Lobby3DEnvironmentJXT::idleInMain()
{
    setVisibility(true);
    lobbyCamera->transform()->setLocalPosition(CAMERA_IDLE_MAIN);
    vipCurtain->transform()->setLocalPosition(VIP_CURTAIN_DOWN);
}

void Lobby3DEnvironmentJXT::idleInVIP()
{
    setVisibility(false);
    lobbyCamera->transform()->setLocalPosition(CAMERA_IDLE_VIP);
    vipCurtain->transform()->setLocalPosition(VIP_CURTAIN_UP);
}

Routine Lobby3DEnvironmentJXT::mainToVIP()
{
    co_yield startRoutine(moveAndWait(lobbyCamera, CAMERA_OUTSIDE_VIP, TIME_MAIN_TO_VIP));
    // The curtain is still down here; swapping after it rises would show the room popping in.
    setVisibility(false);
    co_yield startRoutine(moveAndWait(vipCurtain, VIP_CURTAIN_UP, TIME_CURTAIN_SLIDE));
    co_yield startRoutine(moveAndWait(lobbyCamera, CAMERA_IDLE_VIP, TIME_VIP_OUTSIDE_TO_INSIDE));
}

Routine Lobby3DEnvironmentJXT::vipToMain()
{
    co_yield startRoutine(moveAndWait(lobbyCamera, CAMERA_OUTSIDE_VIP, TIME_VIP_OUTSIDE_TO_INSIDE));
    co_yield startRoutine(moveAndWait(vipCurtain, VIP_CURTAIN_DOWN, TIME_CURTAIN_SLIDE));
    // Waits until the curtain has closed on the room, and comes before the camera travels back so
    // that the hall is there to be seen.
    setVisibility(true);
    co_yield startRoutine(moveAndWait(lobbyCamera, CAMERA_IDLE_MAIN, TIME_MAIN_TO_VIP));
}

// Hall and room are never both active. The curtain is left out, since it is in use on both sides
// of the swap.
void Lobby3DEnvironmentJXT::setVisibility(bool isForMainLobby)
{
    mainLobbyParent->setActive(isForMainLobby);
    vipBackground->setActive(!isForMainLobby);
    vipTable->setActive(!isForMainLobby);
}

void Lobby3DEnvironmentJXT::onCreate()
{
    // From here on instance() returns this object; one created later replaces it.
    current = this;
    DisplayAsset::loadTextureToRenderer(columnLeft, COLUMN_PATH);
    DisplayAsset::loadTextureToRenderer(columnRight, COLUMN_PATH);
}

Routine Lobby3DEnvironmentJXT::moveAndWait(Ref<SceneObject> go, Vec3 pos, float time)
{
    // The tween runs by itself, so the wait below must have the same length for callers to
    // continue on arrival.
    Tween::moveTo(go, pos, {.time = time, .ease = Ease::InOutQuad, .local = true});
    co_yield WaitSeconds(time);
}

} // namespace casino
