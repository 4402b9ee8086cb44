/*
 * Lays out a slot machine's frame, side wings and backdrop. onCreate finds the enclosing ReelGame,
 * makes the wings and picks the edition to lay out for; update then does a full pass whenever
 * keepUpdating is set. A pass settles gameSize first, because the lookup of the frame's size and
 * the spacing factor read it back from the object. Sizes come from the edition table under an
 * orthographic camera and from the constants otherwise, and an empty result leaves the previous
 * placement standing. Wings can also be moved outside a pass, at once or by a tween.
 */
#include "slots/display/ReelGameBackground.h"

#include "bonus/BonusGameWings.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/CommonTransform.h"
#include "media/edition/SkuResources.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "slots/display/ReelGameWings.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(ReelGameBackground, RuxoCoroutineBehaviour);

namespace {

using GameType = BackgroundSizeData::GameType;
using SizeData = BackgroundSizeData::SizeData;

constexpr float ORTHO_CAMERA_SIZE = 4.1f;

// The fixed sizes. Art with its wings baked in is wider.
constexpr float BASE_SCALE_BAKED_WINGS_X = 31;
constexpr float BASE_SCALE_X = 22.3f;
constexpr float BASE_SCALE_Y = 11.84f;
constexpr float BASE_POS_Y_OLD_CENTERING = 1.14f;
constexpr float FS_SCALE_BAKED_WINGS_X = 31;
constexpr float FS_SCALE_X = 22.3f;
constexpr float FS_SCALE_Y = 13.1f;
constexpr float FS_POS_Y_OLD_CENTERING = 1.75f;
constexpr float CHALLENGE_SCALE_BAKED_WINGS_X = 31;
constexpr float CHALLENGE_SCALE_X = 22.1f;
constexpr float CHALLENGE_SCALE_Y = 16.6f;
constexpr float CHALLENGE_POS_Y = 0.04f;
constexpr float POS_Z = 10;

// One table serves every background, and the first lookup fills it.
OrderedMap<SkuId, Shared<BackgroundSizeData>> skuToBackgroundSizeData;

void addEdition(SkuId sku, float baseY, float baseHeight, float freeSpinsY, float freeSpinsHeight)
{
    const auto sizes = makeShared<BackgroundSizeData>();
    sizes->specialOverlaySize = 0.5765625f;
    sizes->addGameTypeData(GameType::Basegame, baseY, baseHeight);
    sizes->addGameTypeData(GameType::Freespins, freeSpinsY, freeSpinsHeight);
    sizes->addGameTypeData(GameType::Fullscreen, 0, BackgroundSizeData::fullscreenYSize);
    skuToBackgroundSizeData[sku] = sizes;
}

std::nullopt_t giveUpOn(std::string_view size)
{
    logError(formatText("Not sure what to do with the size {0}. Giving up.", size));
    return std::nullopt;
}

/// The right wing of a game area of that size.
SizeData wingBeside(float width, float height, float y)
{
    // The wing's height sets its width, and its centre lies half of both widths from the middle.
    // For an area 20 wide and a wing 4 wide, x is 12: the wing runs from 10 to 14 and starts where
    // the area ends.
    const float wingWidth = height * BackgroundSizeData::wingsAspectRatio;
    return {{(width + wingWidth) / 2, y}, {wingWidth, height}};
}

void placeWing(const Ref<MeshRenderer>& wing, float x, Vec2 scale)
{
    wing->transform()->setLocalScale({scale.x, scale.y, 1});
    wing->transform()->setLocalPosition({x, 0, 0});
}

void tweenWing(const Ref<MeshRenderer>& wing, float x, Vec2 scale, const TweenOptions& options)
{
    Tween::scaleTo(wing->sceneObject(), Vec3{scale.x, scale.y, 1}, options);
    Tween::moveTo(wing->sceneObject(), Vec3{x, 0, 0}, options);
}

} // namespace

void ReelGameBackground::describe(Description<ReelGameBackground>& type)
{
    type.field("gameBackground", &ReelGameBackground::gameBackground)
        .field("background", &ReelGameBackground::background)
        .field("mask", &ReelGameBackground::mask)
        .field("isFreeSpins", &ReelGameBackground::isFreeSpins)
        .field("wingsTemplate", &ReelGameBackground::wingsTemplate)
        .field("wings", &ReelGameBackground::wings)
        .field("wingRenderQueueAdjust", &ReelGameBackground::wingRenderQueueAdjust)
        .field("wingsZOffset", &ReelGameBackground::wingsZOffset)
        .field("layerID", &ReelGameBackground::layerID)
        .field("skuOfOriginalArt", &ReelGameBackground::skuOfOriginalArt)
        .field("gameSize", &ReelGameBackground::gameSize)
        .field("wingType", &ReelGameBackground::wingType)
        .field("backgroundCamera", &ReelGameBackground::backgroundCamera)
        .field("hasStaticReelArea", &ReelGameBackground::hasStaticReelArea);
}

bool ReelGameBackground::isNewCentering() const
{
    return parentGame && parentGame->isNewCentering;
}

bool ReelGameBackground::isUsingOrthoCameras() const
{
    return backgroundCamera && backgroundCamera->orthographic;
}

// Compares gameSize as stored, so Default does not count as the base game. updateGameSize stores
// the resolved size before this is asked.
bool ReelGameBackground::shouldAccountForSpecialOverlay() const
{
    return SpinPanel::instance() && SpinPanel::instance()->isShowingSpecialWinOverlay()
        && gameSize == GameSizeOverrideEnum::Basegame && !hasStaticReelArea;
}

// An edition without an entry gets that of MVL, with a warning, so setBackgroundSizeData must
// always add MVL.
Shared<BackgroundSizeData> ReelGameBackground::getBackgroundSizeDataForSku(SkuId sku) const
{
    if (skuToBackgroundSizeData.empty())
        setBackgroundSizeData();
    if (skuToBackgroundSizeData.contains(sku))
        return skuToBackgroundSizeData.at(sku);
    const Ref<SceneObject> named = ReelGame::activeGame() ? ReelGame::activeGame()->sceneObject() : sceneObject();
    logWarning(formatText("Size for SKU isn't set up yet for {0}. Defaulting to MVL", named->name()));
    return skuToBackgroundSizeData.at(SkuId::MVL);
}

// Divides the height shown by the height that the art's own edition has in the table: 5.4 shown
// for art of 6 gives 0.9. The result is 1 under other cameras, whose sizes do not depend on the
// edition, and also when a size is missing.
float ReelGameBackground::getVerticalSpacingModifier() const
{
    if (!isUsingOrthoCameras())
        return 1;
    const std::optional<SizeData> shown = tableGameSize();
    const std::optional<SizeData> art =
        getBackgroundSizeDataForSku(skuOfOriginalArt)->getGameTypeSizeData(gameTypeOf(gameSize));
    if (shown && art)
        return shown->scale.y / art->scale.y;
    logError("ReelGameBackground.getVerticalSpacingModifier() has null to/from data.");
    return 1;
}

void ReelGameBackground::updateGameSize(GameSizeOverrideEnum size)
{
    // Stored before the lookups, which read gameSize and not the parameter. It stays changed even
    // if no size is found.
    gameSize = resolved(size);
    const std::optional<SizeData> area = isUsingOrthoCameras() ? tableGameSize() : fixedGameSize();
    if (!area)
        return;
    gameScaleX = area->scale.x;
    gameScaleY = area->scale.y;
    gamePosY = area->position.y;
    transform()->setLocalPosition({0, gamePosY, depth()});
    transform()->setLocalScale({gameScaleX, gameScaleY, 1});
    if (parentGame) {
        parentGame->updateVerticalSpacingWorld();
        // Works from the starting size, so that repeated passes do not compound the factor: 2 at
        // 0.9 stays 1.8 and does not go on to 1.62.
        parentGame->payBoxSize = parentGame->startingPayBoxSize * getVerticalSpacingModifier();
    }
}

void ReelGameBackground::setWingsTo(WingTypeOverrideEnum type, Layers::LayerID layer)
{
    if (!wings)
        return;
    type = resolved(type);
    const std::optional<SizeData> wing = isUsingOrthoCameras() ? tableWingSize(type) : fixedWingSize(type);
    if (!wing)
        return;
    wingScaleX = wing->scale.x;
    wingScaleY = wing->scale.y;
    wingPosX = wing->position.x;
    wingPosY = wing->position.y;
    // The wings mirror each other about x 0 of the wings object, which carries the height and
    // depth for both.
    placeWing(wings->rightMeshFilter, wingPosX, wing->scale);
    placeWing(wings->leftMeshFilter, -wingPosX, wing->scale);
    wings->transform()->setLocalPosition({0, wingPosY, depth() + wingsZOffset});

    // The resolved type is kept, so Default is decided at the first placement. A later change of
    // isFreeSpins does not by itself change the wings.
    wingType = type;
    wings->sceneObject()->setName(
        formatText("{0} - {1} Size", wingsTemplate ? wingsTemplate->name() : "Reel Game Wings", enumName(type)));
    setWingLayer(layer);
}

// The tweens run on their own while the routine waits for their duration. Without wings it ends at
// once, but with wings and no size for the type it still waits. A later layout pass puts the wings
// back to wingType.
Routine ReelGameBackground::tweenWingsTo(WingTypeOverrideEnum type, float duration, Ease easeType)
{
    if (!wings)
        co_return;
    const std::optional<SizeData> wing = isUsingOrthoCameras() ? tableWingSize(type) : fixedWingTweenTarget(type);
    if (wing) {
        const TweenOptions options{.time = duration, .ease = easeType, .local = true};
        tweenWing(wings->rightMeshFilter, wing->position.x, wing->scale, options);
        tweenWing(wings->leftMeshFilter, -wing->position.x, wing->scale, options);
        Tween::moveTo(wings->sceneObject(), Axes::y(wing->position.y), options);
    }
    co_yield RuxoWaitForSeconds(duration);
}

// Any variant other than 1 or 2, 0 included, loads the third set.
void ReelGameBackground::forceShowFreeSpinWings(int wingVariant)
{
    if (!wings)
        return;
    if (wingVariant == 1)
        BonusGameWings::forceLoadFreeSpinTextures(wings->leftMeshFilter, wings->rightMeshFilter);
    else if (wingVariant == 2)
        BonusGameWings::forceLoadFreeSpinVariantTwoTextures(wings->leftMeshFilter, wings->rightMeshFilter);
    else
        BonusGameWings::forceLoadFreeSpinVariantThreeTextures(wings->leftMeshFilter, wings->rightMeshFilter);
}

// The layer is not stored, so the next layout pass applies layerID again.
void ReelGameBackground::setWingLayer(Layers::LayerID layer)
{
    if (wings)
        CommonSceneObject::setLayerRecursively(wings->sceneObject(), layer);
}

// With no scale or offset of its own, a child of this object gets exactly the size that
// updateGameSize set.
void ReelGameBackground::enforceDefaultTransform(const Ref<Transform>& part)
{
    if (!part)
        return;
    part->setLocalScale(Vec3::one());
    part->setLocalPosition({});
}

void ReelGameBackground::onCreate()
{
    if (!background)
        logError("background property is not assigned!");
    if (!mask && SlotBaseGame::instance() && !SlotBaseGame::instance()->isPlopGame)
        logError("mask property is not assigned!");
    attachToGame();
    if (wingsTemplate)
        createWings();
    // When art is being set up, the frame is laid out for the edition that the art was made for.
    const bool isArtSetup = Scenes::currentName().find("Art Setup") != std::string::npos;
    currentSkuOverride = isArtSetup ? skuOfOriginalArt : SkuResources::currentSku;
}

void ReelGameBackground::update()
{
    // Reads and clears the flag in one step, so a request made during this pass still holds for
    // the next frame.
    if (!std::exchange(keepUpdating, false))
        return;
    // Must come before updateGameSize, which converts from the art's edition to this one. The
    // table's wing sizes follow it too.
    if (hasStaticReelArea)
        currentSkuOverride = skuOfOriginalArt;
    updateGameSize(isFreeSpins ? GameSizeOverrideEnum::Freespins : gameSize);
    enforceDefaultTransform(background);
    enforceDefaultTransform(mask);
    if (gameBackground)
        fitGameBackground();
    setWingsTo(wingType, layerID);
    if (wings && parentGame)
        wings->transform()->setParent(parentGame->transform());
    if (isUsingOrthoCameras())
        backgroundCamera->orthographicSize = ORTHO_CAMERA_SIZE;
}

void ReelGameBackground::setBackgroundSizeData()
{
    addEdition(SkuId::MVL, 0.559578f, 5.840364f, 0.8701822f, 6.459635f);
    addEdition(SkuId::JXT, 0.3391928f, 6.448958f, 0.6085938f, 6.982812f);
}

// parentGame has to be set before isNewCentering is asked, which is false without it. With no
// ReelGame the layout still runs, but leaves symbol spacing and pay boxes alone.
void ReelGameBackground::attachToGame()
{
    parentGame = componentInParents<ReelGame>();
    if (!parentGame)
        return logError("Couldn't find a ReelGame to attach this background to.");
    parentGame->reelGameBackground = this;
    if (isNewCentering())
        CommonTransform::setY(transform(), 0);
}

void ReelGameBackground::createWings()
{
    // The wings become a sibling, because a child would be stretched by this object's scale, which
    // is the size of the game area.
    wings = instantiate(wingsTemplate, transform()->parent())->component<ReelGameWings>();
    wings->transform()->setLocalScale(Vec3::one());
    for (const Ref<MeshRenderer>& wing : {wings->leftMeshFilter, wings->rightMeshFilter}) {
        // Adds to the queue that the material already has, so a second run on the same materials
        // would shift them again.
        for (const Shared<Material>& material : wing->materials())
            material->setRenderQueue(material->renderQueue() + wingRenderQueueAdjust);
    }
}

// As a child, the art would have this object's scale applied on top of its own fullscreen size.
// Its z is left as it was set.
void ReelGameBackground::fitGameBackground()
{
    if (gameBackground->parent() != transform()) {
        gameBackground->setLocalPosition({0, 0, gameBackground->localPosition().z});
        gameBackground->setLocalScale({BackgroundSizeData::fullscreenXSize, BackgroundSizeData::fullscreenYSize, 1});
        return;
    }
    logWarning("The game background should not be a child of the ReelGameBackground script. Attaching to ReelGame.");
    if (!parentGame)
        return logError("Couldn't attach gameBackround to reelGame.");
    gameBackground->setParent(parentGame->transform());
    logInfo("Attached gameBackground to ReelGame");
}

float ReelGameBackground::BASE_POS_Y() const
{
    return isNewCentering() ? 0 : BASE_POS_Y_OLD_CENTERING;
}

float ReelGameBackground::FS_POS_Y() const
{
    return isNewCentering() ? 0 : FS_POS_Y_OLD_CENTERING;
}

// An orthographic camera keeps the z that the object already has; any other gets a fixed depth.
float ReelGameBackground::depth() const
{
    return isUsingOrthoCameras() ? transform()->localPosition().z : POS_Z;
}

// Converts from the art's edition to the one shown. gameTypeOf casts by number, so the override
// enums must keep the same order as GameType.
std::optional<ReelGameBackground::SizeData> ReelGameBackground::tableGameSize() const
{
    return getBackgroundSizeDataForSku(skuOfOriginalArt)
        ->getSKUConvertedBackgroundSizeData(
            getBackgroundSizeDataForSku(currentSkuOverride), gameTypeOf(gameSize), shouldAccountForSpecialOverlay());
}

// Takes the size straight from the shown edition, whatever edition the art was made for.
std::optional<ReelGameBackground::SizeData> ReelGameBackground::tableWingSize(WingTypeOverrideEnum type) const
{
    return getBackgroundSizeDataForSku(currentSkuOverride)->getWingTypeSizeData(gameTypeOf(type));
}

// Without a wings template the wings are part of the art, so the frame is 31 wide and not 22.3.
// Fullscreen has no fixed size here: it is logged, and the frame stays where it was.
std::optional<ReelGameBackground::SizeData> ReelGameBackground::fixedGameSize() const
{
    if (gameSize == GameSizeOverrideEnum::Basegame)
        return SizeData{{0, BASE_POS_Y()}, {wingsTemplate ? BASE_SCALE_X : BASE_SCALE_BAKED_WINGS_X, BASE_SCALE_Y}};
    if (gameSize == GameSizeOverrideEnum::Freespins)
        return SizeData{{0, FS_POS_Y()}, {wingsTemplate ? FS_SCALE_X : FS_SCALE_BAKED_WINGS_X, FS_SCALE_Y}};
    return giveUpOn(enumName(gameSize));
}

// Expects a resolved type, as setWingsTo passes; Default is logged and gives no size.
std::optional<ReelGameBackground::SizeData> ReelGameBackground::fixedWingSize(WingTypeOverrideEnum type) const
{
    if (type == WingTypeOverrideEnum::Basegame)
        return wingBeside(BASE_SCALE_X, BASE_SCALE_Y, BASE_POS_Y());
    if (type == WingTypeOverrideEnum::Freespins)
        return wingBeside(FS_SCALE_X, FS_SCALE_Y, FS_POS_Y());
    if (type != WingTypeOverrideEnum::Fullscreen)
        return giveUpOn(enumName(type));
    const float width = wingsTemplate ? CHALLENGE_SCALE_X : CHALLENGE_SCALE_BAKED_WINGS_X;
    return SizeData{{(width + CHALLENGE_SCALE_Y) / 2, CHALLENGE_POS_Y}, {width, CHALLENGE_SCALE_Y}};
}

// Default means the base game here, even in free spins, whereas tableWingSize resolves it by
// isFreeSpins.
std::optional<ReelGameBackground::SizeData> ReelGameBackground::fixedWingTweenTarget(WingTypeOverrideEnum type) const
{
    switch (type) {
    case WingTypeOverrideEnum::Default:
    case WingTypeOverrideEnum::Basegame:
        return fixedWingSize(WingTypeOverrideEnum::Basegame);
    case WingTypeOverrideEnum::Freespins:
        return fixedWingSize(type);
    case WingTypeOverrideEnum::Fullscreen:
        return wingBeside(CHALLENGE_SCALE_X, CHALLENGE_SCALE_Y, CHALLENGE_POS_Y);
    }
    // Reached only by a value outside the enum. The result is not empty, so the tween still runs,
    // to unit scale.
    logError("WingTypeOverrideEnum unreconized.");
    return SizeData{{1, 0}, Vec2::one()};
}

} // namespace casino
