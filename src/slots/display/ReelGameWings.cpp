/*
 * Gives a pair of side wings their meshes and textures when created, and removes the whole object
 * once the main lobby is showing. Both renderers must be assigned beforehand, as onCreate uses
 * them unchecked.
 */
#include "slots/display/ReelGameWings.h"

#include "app/GameState.h"
#include "bonus/BonusGameWings.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ReelGameWings, RuxoCoroutineBehaviour);

void ReelGameWings::describe(Description<ReelGameWings>& type)
{
    type.field("leftMeshFilter", &ReelGameWings::leftMeshFilter)
        .field("rightMeshFilter", &ReelGameWings::rightMeshFilter);
}

void ReelGameWings::onCreate()
{
    leftMeshFilter->setMesh(BonusGameWings::leftWingMesh());
    rightMeshFilter->setMesh(BonusGameWings::rightWingMesh());
    // With no current game the wings get their meshes but no textures from here.
    if (GameState::game())
        BonusGameWings::loadTextures(leftMeshFilter, rightMeshFilter, isBigWin());
}

void ReelGameWings::update()
{
    if (GameState::isMainLobby())
        destroy(sceneObject());
}

} // namespace casino
