/*
 * Draws the two side panels beside a bonus screen, each a small mesh showing its half of one
 * shared texture. onCreate() gives both quads their meshes, and show() or one of the forced
 * variants sets the depth, requests the art and makes the wings visible. The loaders all go
 * through load(), whose callbacks put a material on both quads or fall back to a default picture.
 */
#include "bonus/BonusGameWings.h"

#include "app/GameState.h"
#include "bonus/ChallengeGame.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotResourceMap.h"

namespace casino {

REGISTER_COMPONENT(BonusGameWings, RuxoCoroutineBehaviour);

namespace {

constexpr float WING_DEPTH = 500;

/// A quad with its half of the texture, and a thin strip behind the inner edge that hides the seam.
Shared<Mesh> buildWingMesh(bool isLeft)
{
    struct Column {
        float x, z, uFromMiddle;
    };
    // The columns describe the right wing, and side mirrors them. On the right, u runs from 1 at
    // the outer edge to 0.501 at the inner one; on the left, from 0 to 0.499. Neither quad samples
    // the exact middle of the texture.
    const float side = isLeft ? -1 : 1;
    auto mesh = makeShared<Mesh>();
    for (const Column& column : {Column{0.5f, 0, 0.5f}, Column{-0.5f, 0, 0.001f}, Column{-0.501f, 0.01f, 0.0005f}}) {
        for (const float v : {1.0f, 0.0f}) {
            mesh->vertices.push_back({column.x * side, v - 0.5f, column.z});
            mesh->uvs.push_back({0.5f + column.uFromMiddle * side, v});
            mesh->normals.push_back({0, 0, 1});
        }
    }
    // Each column adds its top vertex and then its bottom one, so 0 and 1 are the outer edge, 2
    // and 3 the inner edge, and 4 and 5 the strip. Mirroring x would turn the left wing's faces
    // round, so its list is the right one's read backwards.
    mesh->setTriangles(
        isLeft ? List<int>{3, 2, 4, 4, 5, 3, 3, 1, 2, 2, 1, 0} : List<int>{0, 1, 2, 2, 1, 3, 3, 5, 4, 4, 2, 3});
    mesh->setBounds({Vec3::zero(), Vec3::one()});
    return mesh;
}

void wingLoadedHandler(Shared<Texture> texture, const Shared<Dict>& data)
{
    // A failed request and a load that brought no texture both arrive here as null, so the wings
    // get the default picture either way.
    if (!texture) {
        logWarning("failed to load wings");
        texture = Texture::find("Images/wings/default_wing");
    }
    // Both wings share one material; the halves differ only in their meshes' texture coordinates.
    const Shared<Material> material = Material::create("Unlit/GUI Texture", texture);
    for (const D side : {D::OPTION1, D::OPTION2}) {
        if (const auto quad = data->get<Ref<MeshRenderer>>(side))
            quad->setMaterial(material);
    }
}

void loadWingsCallback(std::string asset, Value loaded, Shared<Dict> data)
{
    wingLoadedHandler(loaded.valueOr(Shared<Texture>()), data);
}

void failWingsCallback(std::string asset, Shared<Dict> data)
{
    wingLoadedHandler(nullptr, data);
}

// All the art requests must have the signature of getWings. The quads travel in the Dict, left as
// OPTION1 and right as OPTION2, which is how wingLoadedHandler() finds them again. The game key is
// read at the time of the request.
void load(decltype(&SlotResourceMap::getWings) request, BonusGameWings::Quad left, BonusGameWings::Quad right)
{
    request(
        GameState::gameKey(), loadWingsCallback, failWingsCallback, Dict::create(D::OPTION1, left, D::OPTION2, right));
}

} // namespace

void BonusGameWings::describe(Description<BonusGameWings>& type)
{
    type.field("leftMeshFilter", &BonusGameWings::leftMeshFilter)
        .field("rightMeshFilter", &BonusGameWings::rightMeshFilter);
}

// Built on first use and then kept, so later calls return the same mesh.
Shared<Mesh> BonusGameWings::leftWingMesh()
{
    if (!_leftWingMesh)
        _leftWingMesh = buildWingMesh(true);
    return _leftWingMesh;
}

Shared<Mesh> BonusGameWings::rightWingMesh()
{
    if (!_rightWingMesh)
        _rightWingMesh = buildWingMesh(false);
    return _rightWingMesh;
}

void BonusGameWings::show()
{
    // Without a challenge game the wings keep the depth they last had, and are still loaded and
    // shown.
    if (ChallengeGame::instance())
        adjustWingZDepth(ChallengeGame::instance()->wingsInForeground);
    else
        logWarning("Wings should have a challenge game instance to check, but this one does not!");
    loadTextures(leftMeshFilter, rightMeshFilter, false);
    sceneObject()->setActive(true);
}

void BonusGameWings::hide()
{
    sceneObject()->setActive(false);
}

void BonusGameWings::adjustWingZDepth(bool wingsInForeground)
{
    // The foreground is at -500 and the background at 500, so a smaller z is nearer the viewer.
    // This is also why the strip at z 0.01 lies behind its wing.
    CommonTransform::setZ(transform(), wingsInForeground ? -WING_DEPTH : WING_DEPTH);
}

void BonusGameWings::forceShowFreeSpinWings(bool inForeground, int wingVariant)
{
    // Any variant other than 1 or 2 gets the third set, so 0 and 7 do as well.
    if (wingVariant == 1)
        forceShow(inForeground, forceLoadFreeSpinTextures);
    else
        forceShow(inForeground,
            wingVariant == 2 ? forceLoadFreeSpinVariantTwoTextures : forceLoadFreeSpinVariantThreeTextures);
}

void BonusGameWings::loadTextures(Quad left, Quad right, bool isBigWin)
{
    // Big win art needs both the request and a game that has such art; otherwise the ordinary
    // wings are loaded, without an error.
    const bool hasBigWinArt = isBigWin && SlotResourceMap::isGameUsingBigWinWings(GameState::gameKey());
    load(hasBigWinArt ? SlotResourceMap::getBigWinWings : SlotResourceMap::getWings, left, right);
}

// This loader and the forced ones after it each ask for one fixed set, and change neither depth
// nor visibility. forceShow() takes such a loader to do all three.
void BonusGameWings::forceLoadBaseTextures(Quad left, Quad right)
{
    load(SlotResourceMap::getNormalWings, left, right);
}

void BonusGameWings::forceLoadPortalTextures(Quad left, Quad right)
{
    load(SlotResourceMap::getPortalWings, left, right);
}

void BonusGameWings::forceLoadChallengeTextures(Quad left, Quad right)
{
    load(SlotResourceMap::getChallengeWings, left, right);
}

void BonusGameWings::forceLoadSecondaryChallengeTextures(Quad left, Quad right)
{
    load(SlotResourceMap::getChallengeWingsVariant, left, right);
}

void BonusGameWings::forceLoadThirdChallengeTextures(Quad left, Quad right)
{
    load(SlotResourceMap::getChallengeWingsVariantTwo, left, right);
}

void BonusGameWings::forceLoadFourthChallengeTextures(Quad left, Quad right)
{
    load(SlotResourceMap::getChallengeWingsVariantThree, left, right);
}

void BonusGameWings::forceLoadFreeSpinIntroTextures(Quad left, Quad right)
{
    load(SlotResourceMap::getFreeSpinIntroWings, left, right);
}

void BonusGameWings::forceLoadFreeSpinTextures(Quad left, Quad right)
{
    load(SlotResourceMap::getFreeSpinWings, left, right);
}

void BonusGameWings::forceLoadFreeSpinVariantTwoTextures(Quad left, Quad right)
{
    load(SlotResourceMap::getFreeSpinWingsVariantTwo, left, right);
}

void BonusGameWings::forceLoadFreeSpinVariantThreeTextures(Quad left, Quad right)
{
    load(SlotResourceMap::getFreeSpinWingsVariantThree, left, right);
}

Bounds BonusGameWings::getWingBounds(Quad wingFilter)
{
    return CommonSceneObject::getObjectBounds(wingFilter->sceneObject());
}

Vec3 BonusGameWings::getWingLocalPosition(WingSideEnum side) const
{
    return quadOn(side)->transform()->localPosition();
}

// Both filters must be set by now, as they are used without a check.
void BonusGameWings::onCreate()
{
    current = this;
    leftMeshFilter->setMesh(leftWingMesh());
    rightMeshFilter->setMesh(rightWingMesh());
}

// Catches wings still showing when the player reaches the main lobby, beyond the hiding that a
// bonus does in its own cleanup.
void BonusGameWings::update()
{
    if (GameState::isMainLobby())
        hide();
}

// Unlike show(), this takes depth and art from the caller and so needs no challenge game. It does
// not wait for the art: the material is set by the load's callback.
void BonusGameWings::forceShow(bool inForeground, void (*loadArt)(Quad, Quad))
{
    adjustWingZDepth(inForeground);
    loadArt(leftMeshFilter, rightMeshFilter);
    sceneObject()->setActive(true);
}

} // namespace casino
