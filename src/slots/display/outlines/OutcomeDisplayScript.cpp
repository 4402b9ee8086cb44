/*
 * Carries what the outlines of wins share: placing boxes over reel cells, merging them into one
 * mesh, and colouring and fading the result. A subclass sets the game and paylineIndex, adds its
 * boxes, calls combineMeshes and then sets the colour. Each box yields a part for each of three
 * layers, and those layers stay apart up to the final mesh so that each has its own material. show
 * and hide then work on the alpha alone.
 */
#include "slots/display/outlines/OutcomeDisplayScript.h"

#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelSetData.h"
#include "slots/display/outlines/DrawerCache.h"
#include "slots/display/outlines/PaylineBoxDrawer.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(OutcomeDisplayScript, RuxoCoroutineBehaviour);

namespace {
// Each layer has its own range of 1000 keys in the material pool, so index 7 uses 1007, 2007 and
// 3007. An index of 1000 or more would run into the next layer's range.
constexpr int LAYER_KEYS[] = {DrawerCache::OUTLINE_KEY, DrawerCache::INLINE_KEY, DrawerCache::HIGHLIGHT_KEY};
// Higher queues are drawn later, which puts the inline over the outline and the highlight over
// both.
constexpr int LAYER_QUEUES[] = {3100, 3200, 3300};
} // namespace

void OutcomeDisplayScript::describe(Description<OutcomeDisplayScript>& type)
{
    type.field("meshFilter", &OutcomeDisplayScript::meshFilter)
        .field("lineMaterial", &OutcomeDisplayScript::lineMaterial)
        .field("outlineColor", &OutcomeDisplayScript::outlineColor)
        .field("highlightColor", &OutcomeDisplayScript::highlightColor)
        .field("disableCachedMaterials", &OutcomeDisplayScript::disableCachedMaterials);
}

// The alpha of the given colour is ignored and the current one kept, so recolouring does not
// disturb a fade.
void OutcomeDisplayScript::setColor(Color value)
{
    _color = value.withAlpha(_alpha);
    updateColors();
}

void OutcomeDisplayScript::setAlpha(float value)
{
    _alpha = value;
    _color.a = value;
    updateColors();
}

void OutcomeDisplayScript::updateColors()
{
    if (meshFilter)
        meshFilter->setMaterials(getMaterials(false, _color));
}

// With seconds at 0 or below, the outline stays up until hide is called.
Routine OutcomeDisplayScript::show(float seconds, float delay)
{
    if (delay > 0)
        co_yield RuxoWaitForSeconds(delay);

    // The latest of show and hide has its way: one that a later one overtakes stops where it is, so that a hide's end
    // does not mark as hidden a box that a show has brought back meanwhile.
    const int own = ++latestFade;
    isShowing = true;
    for (float elapsed = 0; elapsed < FADE_DURATION;) {
        co_yield nextFrame;
        if (own != latestFade)
            co_return;
        elapsed += Time::delta();
        setAlpha(elapsed / FADE_DURATION);
    }

    if (seconds > 0) {
        co_yield RuxoWaitForSeconds(seconds);
        // A show or hide that began during the wait has raised latestFade, and this older one must
        // then leave the outline alone.
        if (own == latestFade)
            co_yield StartCoroutine(hide());
    }
}

Routine OutcomeDisplayScript::hide()
{
    const int own = ++latestFade;
    for (float elapsed = 0; elapsed < FADE_DURATION;) {
        co_yield nextFrame;
        if (own != latestFade)
            co_return;
        elapsed += Time::delta();
        // Never brightens the outline. If a show was overtaken at alpha 0.4, the alpha holds at
        // 0.4 until the falling value drops below it.
        setAlpha(std::min(_alpha, 1 - elapsed / FADE_DURATION));
    }
    isShowing = false;
}

// Boxes are counted from the bottom, and the result lies that many cells above the reel's root.
// With independent reels the root belongs to one smaller reel, so the count starts again within
// it. Without a root the result is the zero vector.
Vec3 OutcomeDisplayScript::getReelCenterPosition(const Reels& reelArray, int reelIndex, int boxIndex, int layer) const
{
    const auto& engine = _gameInstance->engine;
    const int cellsUp = engine->reelSetData()->isIndependentReels
        ? getIndependentReelCenterPositionOffset(reelIndex, boxIndex)
        : boxIndex;
    const auto root = reelRootOf(reelArray, reelIndex, boxIndex, layer);
    return root ? positionAbove(root, cellsUp) : Vec3::zero();
}

float OutcomeDisplayScript::getReelCellScale(const Reels& reelArray, int reelIndex, int boxIndex, int layer) const
{
    const auto root = reelRootOf(reelArray, reelIndex, boxIndex, layer);
    return root ? cellScaleOf(root) : 1;
}

Ref<SceneObject> OutcomeDisplayScript::reelRootOf(const Reels& reelArray, int reelIndex, int boxIndex, int layer) const
{
    const auto& engine = _gameInstance->engine;
    // Turns a box counted from the bottom into a row counted from the top: with 5 visible symbols,
    // box 0 is row 4 and box 4 is row 0.
    const int row = engine->getVisibleSymbolsCountAt(reelArray, reelIndex, -1) - 1 - boxIndex;
    // A layer whose reels start further along the machine numbers them by the columns they cover, so its roots are
    // found by the id of that layer's own reel rather than by the reel's place, whichever game's reels were given.
    const Reels layerReels = layer > 0 ? engine->getReelArrayByLayer(layer) : reelArray;
    const bool isByColumn = !engine->reelSetData()->isIndependentReels && layerReels.hasIndex(reelIndex);
    // Reel ids start at 1 and roots at 0, hence the subtraction. Independent reels, and an index
    // outside the layer's reels, use the index as it is.
    return _gameInstance->getReelRootsAt(isByColumn ? layerReels[reelIndex]->reelID - 1 : reelIndex, row, layer);
}

float OutcomeDisplayScript::cellScaleOf(const Ref<SceneObject>& root)
{
    // Nothing but a reel that grows scales the reel's own object: it keeps to the window by drawing its cells smaller.
    return root->transform()->localScale().y;
}

// Walks from the last reel of the column, which is the lowest, and takes off each height until the
// box fits. With heights of 2, 3 and 1 from the top, box 2 passes the lowest, becomes 1 and is box
// 1 of the middle reel. A box above them all gives 0.
int OutcomeDisplayScript::getIndependentReelCenterPositionOffset(int reelIndex, int boxIndex) const
{
    const Reels subReels = _gameInstance->engine->independentReelArray()[reelIndex];
    for (int i = subReels.count() - 1; i >= 0; --i) {
        const int height = subReels[i]->visibleSymbols.count();
        if (boxIndex < height)
            return boxIndex;
        boxIndex -= height;
    }
    return 0;
}

Vec3 OutcomeDisplayScript::getReelCenterPositionWhileApplicationNotRunning(
    int reelIndex, int boxIndex, const ReelSetup::LayerInformation& info)
{
    // Looked up on first use and then kept for later cells.
    if (!reelSetup)
        reelSetup = _gameInstance->sceneObject()->component<ReelSetup>();
    if (!reelSetup) {
        logError("OutcomeDisplayScript.getReelCenterPosition() - Couldn't find ReelSetup script attached to game!");
        return Vec3::zero();
    }

    const auto& cellHeights = info.independentReelVisibleSymbolSizes;
    Ref<SceneObject> root;
    // A layer beyond the set-up ones leaves the root null, which ends in the error below.
    if (info.layer < reelSetup->layerInformation.count())
        root = _gameInstance->getReelRootsAtWhileApplicationNotRunning(reelIndex, boxIndex, info.layer, cellHeights);
    if (!root) {
        logError("OutcomeDisplayScript.getReelCenterPosition() - reel was null!");
        return Vec3::zero();
    }
    if (reelSetup->isIndpendentReelGame)
        return positionAbove(root, ReelSetup::getIndependentReelCenterPositionOffset(reelIndex, boxIndex, cellHeights));
    return positionAbove(root, boxIndex);
}

// A part's place in the list is its layer, so a drawer must return its parts in layer order.
void OutcomeDisplayScript::prepareCombineParts(const List<MeshPart>& parts)
{
    for (int i = 0; i < parts.count(); ++i)
        combineInstances[i].push_back(parts[i]);
}

void OutcomeDisplayScript::addBox(Vec3 center, Vec2 halfSize, Vec2 centerOffset)
{
    PaylineBoxDrawer box(center, _gameInstance);
    box.boxSize = halfSize;
    box.boxCenterOffset = centerOffset;
    prepareCombineParts(box.refreshShape());
}

// The box is centred on the middle of the symbol, not on its top cell. With cells 2 high and a
// symbol of 3 cells, the centre moves down by 2 and the half height is 3. A single cell does not
// move.
void OutcomeDisplayScript::addTallBox(Vec3 topCell, Vec2 cellSize, int cells)
{
    const auto height = static_cast<float>(cells);
    addBox(topCell - Vec3::up() * (cellSize.y * (height - 1) / 2), cellSize * Vec2{1, height} / 2);
}

// Merges twice. First the parts of each layer become one mesh, then the three results are joined
// but kept apart as submeshes, in the same order as the materials from getMaterials.
void OutcomeDisplayScript::combineMeshes()
{
    List<MeshPart> layers;
    for (const List<MeshPart>& parts : combineInstances) {
        const auto merged = makeShared<Mesh>();
        merged->combine(parts, true, false);
        layers.push_back(createCombineInstance(merged));
    }
    meshFilter->mesh()->combine(layers, false, false);
    // Must follow the merging, because a mesh that is back in the pool is cleared when it is next
    // lent out.
    DrawerCache::releaseUsedMeshes();
}

OutcomeDisplayScript::Materials OutcomeDisplayScript::getMaterials(bool isForLineOnly, Color newColor)
{
    return disableCachedMaterials ? getInstanceMaterials(newColor) : getCachedMaterials(isForLineOnly, newColor);
}

// On a null game this destroys the outline's own object, so the caller has to stop when it gets
// false.
bool OutcomeDisplayScript::attachTo(const Ref<ReelGame>& gameInstance)
{
    _gameInstance = gameInstance;
    if (gameInstance)
        return true;
    logError("ReelGame instance is null");
    destroy(sceneObject());
    return false;
}

// Without a holder the outline keeps its present parent and is only renamed.
void OutcomeDisplayScript::joinActivePaylines(const std::string& name)
{
    if (const auto& holder = _gameInstance->activePaylinesSceneObject)
        transform()->setParent(holder->transform());
    sceneObject()->setName(name);
}

Vec3 OutcomeDisplayScript::positionAbove(const Ref<SceneObject>& root, int cells) const
{
    // The spacing shrinks with the root's scale: a spacing of 2 at scale 0.5 puts 3 cells 3 units
    // up.
    return root->transform()->position()
        + Vec3::up() * (_gameInstance->symbolVerticalSpacingWorld * cellScaleOf(root) * static_cast<float>(cells));
}

// Outlines with the same index share these materials, so a tint or a fade set by one also changes
// the pooled materials of the others. Set disableCachedMaterials where an outline needs its own.
OutcomeDisplayScript::Materials OutcomeDisplayScript::getCachedMaterials(bool isForLineOnly, Color newColor) const
{
    const int index = paylineIndex + (isForLineOnly ? LINE_ONLY_OFFSET : 0);
    Materials materials;
    for (int i = 0; i < LAYER_COUNT; ++i) {
        // Taken by reference, so that a material made here is stored in the pool for the next
        // caller.
        Shared<Material>& pooled = DrawerCache::materialPool()[LAYER_KEYS[i] + index];
        if (!pooled)
            pooled = createLayerMaterial(i);
        materials.push_back(pooled);
    }
    tint(materials, newColor);
    return materials;
}

OutcomeDisplayScript::Materials OutcomeDisplayScript::getInstanceMaterials(Color newColor)
{
    // Filled on the first call. Later calls, such as each step of a fade, only tint what is there.
    while (instanceMaterials.count() < LAYER_COUNT)
        instanceMaterials.push_back(createLayerMaterial(instanceMaterials.count()));
    tint(instanceMaterials, newColor);
    return instanceMaterials;
}

Shared<Material> OutcomeDisplayScript::createLayerMaterial(int layer) const
{
    // Works on a copy, which leaves the queue and colour of lineMaterial as they were.
    const auto material = lineMaterial->copy();
    material->setRenderQueue(LAYER_QUEUES[layer]);
    return material;
}

// The outline and the highlight multiply their own alpha by the inline's, so the three fade
// together in proportion: 0.8 with an inline at 0.5 gives 0.4.
void OutcomeDisplayScript::tint(const Materials& materials, Color inlineColor) const
{
    materials[0]->setColor(outlineColor.withAlpha(outlineColor.a * inlineColor.a));
    materials[1]->setColor(inlineColor);
    materials[2]->setColor(highlightColor.withAlpha(highlightColor.a * inlineColor.a));
}

} // namespace casino
