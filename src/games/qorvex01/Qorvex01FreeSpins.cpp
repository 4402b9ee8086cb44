/*
 * Spreads win-doubling marks over the reels after a cascade has landed. onPloppingFinished reads
 * the outcome's mutations, and doSpreadMultiplierDrops then flies one drop after another from the
 * well to the target symbols, adding a suffix to each target's name. A landing drop starts a
 * splash routine that raises finishedMoveDropCount, and the spreading routine waits for that count
 * before it puts the symbols' own drops in place. mutatedSymbols keeps the unmarked names until a
 * symbol is removed or the next spin starts, and flying drops are reused through the used and free
 * lists.
 */
#include "games/qorvex01/Qorvex01FreeSpins.h"

#include "core/animation/CommonAnimation.h"
#include "core/animation/Spline.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "games/qorvex01/Qorvex01WaterwellSymbolAnimator.h"
#include "media/audio/Audio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/modules/triggerwild/TriggerGrid.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(Qorvex01FreeSpins, PlopFreeSpinGame);

namespace {

constexpr float BUCKET_SWING_TIME = 2.25f;
constexpr float TIME_AFTER_SPREAD = 1.0f;

void setDropShown(const Shared<SlotSymbol>& symbol, bool isShown)
{
    if (!symbol || !symbol->animator())
        return;
    if (const Ref<SceneObject> drop = symbol->animator()->sceneObject()->findDescendant("Waterdrop"))
        drop->setActive(isShown);
}

} // namespace

void Qorvex01FreeSpins::describe(Description<Qorvex01FreeSpins>& type)
{
    describeFarm(type);
    type.field("reelCamera", &Qorvex01FreeSpins::reelCamera)
        .field("waterDropTemplate", &Qorvex01FreeSpins::waterDropTemplate)
        .field("waterDropCollection", &Qorvex01FreeSpins::waterDropCollection);
}

void Qorvex01FreeSpins::initFreespins()
{
    PlopFreeSpinGame::initFreespins();
    levelUpMinors(1);
    widgetCamera = WidgetExt::getObjectCamera(sceneObject());
    // A game drawn by no camera of the interface flies its drops where the camera of their own layer draws them.
    if (!widgetCamera && waterDropCollection)
        widgetCamera = CommonSceneObject::getCameraByBitMask(1 << waterDropCollection->layer());
    // Each cascade's marks replace the last ones read.
    mutationManager->isLingering = false;
}

// The marks are undone before the spin starts, so that its symbols begin with their plain names.
// The qualified call goes straight to TumbleFreeSpinGame, past any override in the classes
// between.
void Qorvex01FreeSpins::startNextFreespin()
{
    hideAllMultiMarkers();
    resetMutatedSymbols();
    TumbleFreeSpinGame::startNextFreespin();
}

// Compares the symbols themselves and not their names, since two cells can hold symbols of the
// same name.
bool Qorvex01FreeSpins::isMarked(const Shared<SlotSymbol>& symbol) const
{
    for (const auto& [marked, name] : mutatedSymbols) {
        if (marked == symbol)
            return true;
    }
    return false;
}

// Gives a marked symbol its plain name back and forgets the mark. The search can stop at the first
// match because doSpreadMultiplierDrops enters a symbol only once. The drop is hidden whether or
// not a mark was found.
void Qorvex01FreeSpins::onWinningSymbolRemoved(const Shared<SlotSymbol>& symbolRemoved)
{
    for (int i = 0; i < mutatedSymbols.count(); ++i) {
        if (mutatedSymbols[i].first != symbolRemoved)
            continue;
        symbolRemoved->name = mutatedSymbols[i].second;
        mutatedSymbols.removeAt(i);
        break;
    }
    setDropShown(symbolRemoved, false);
}

// The base routine has to finish first, so that the drops fly to symbols that have landed. The
// test for an empty list also guards doSpreadMultiplierDrops, which takes the front mutation
// without asking.
Routine Qorvex01FreeSpins::onPloppingFinished(bool useTumbleOutcome)
{
    co_yield StartCoroutine(PlopFreeSpinGame::onPloppingFinished(useTumbleOutcome));
    if (outcome)
        mutationManager->setMutationsFromOutcome(outcome->getJsonObject(), false);
    if (!mutationManager->mutations.empty())
        co_yield StartCoroutine(doSpreadMultiplierDrops());
}

// Finds the point that the interface's camera shows at the same place on the screen as the reel
// camera shows the given one. The caller chooses the depth of the result. With either camera
// missing, x and y pass through unchanged.
Vec3 Qorvex01FreeSpins::onWidgetCamera(Vec3 world, float z) const
{
    if (!reelCamera || !widgetCamera)
        return {world.x, world.y, z};
    Vec3 viewport = reelCamera->worldToViewportPoint(world);
    viewport.z = 0;
    const Vec3 point = widgetCamera->viewportToWorldPoint(viewport);
    return {point.x, point.y, z};
}

// Reuses the drop that was put back last, and makes a new one only when none is free. The result
// is null without a template, and the caller then skips that target.
Ref<SceneObject> Qorvex01FreeSpins::takeDrop()
{
    if (!freeMultiMarkers.empty())
        return freeMultiMarkers.takeAt(freeMultiMarkers.count() - 1);
    return waterDropTemplate ? instantiate(waterDropTemplate) : nullptr;
}

Routine Qorvex01FreeSpins::doSpreadMultiplierDrops()
{
    // This is null when the mutation is of another kind. The well still splashes then, but there
    // are no targets.
    const Shared<StandardMutation> mutation = mutationManager->mutations.front().as<StandardMutation>();

    Shared<SlotSymbol> well;
    if (engine->getSymbolCount("TW") > 0) {
        if (const auto reels = engine->getReelArray(); reels.hasIndex(WELL_REEL)) {
            for (const Shared<SlotSymbol>& symbol : reels[WELL_REEL]->visibleSymbols) {
                // A part of the name is enough, so a well whose name carries a suffix is found
                // too.
                if (symbol && symbol->name.find("TW") != std::string::npos) {
                    well = symbol;
                    break;
                }
            }
        }
    }
    // Without a well on its reel nothing is marked and no time is spent.
    if (!well || !well->animator())
        co_return;

    if (const auto bucket = well->animator()->componentInChildren<Qorvex01WaterwellSymbolAnimator>())
        bucket->PlayBucketSplashAnimation();
    co_yield RuxoWaitForSeconds(BUCKET_SWING_TIME);

    Audio::play(WELL_SPLASH);
    const Vec3 wellPoint = onWidgetCamera(well->animator()->transform()->position(), 0);
    // The random offset is rolled once for the whole spread, so all of its drops leave from the
    // same point.
    const Vec3 start{wellPoint.x + Random::range(-0.25f, 0.25f), wellPoint.y + Random::range(0.0f, 0.25f), 0};
    numDropsSpawned = 0;
    finishedMoveDropCount = 0;

    const List<TriggerGrid::Target> targets =
        mutation ? TriggerGrid::targetsOf(Ref<ReelGame>(this), mutation) : List<TriggerGrid::Target>();
    for (const TriggerGrid::Target& target : targets) {
        const Ref<SceneObject> drop = takeDrop();
        if (!drop || !target.symbol || !target.symbol->animator())
            continue;
        if (waterDropCollection)
            drop->transform()->setParent(waterDropCollection->transform(), Keep::Local);
        // The scale and position are reset only after the drop has its parent, because both are
        // relative to it. The world depth read below is then the collection's own, and only x and
        // y come from the well.
        drop->transform()->setLocalScale(Vec3::one());
        drop->transform()->setLocalPosition({});
        usedMultiMarkers.push_back(drop);
        const float z = drop->transform()->position().z;
        drop->transform()->setPosition({start.x, start.y, z});
        drop->setActive(true);

        const Vec3 from{start.x, start.y, z};
        const Vec3 end = onWidgetCamera(target.symbol->animator()->transform()->position(), z);
        // The pair must be listed before the flight starts, since onDropReachedTarget finds the
        // symbol through it.
        targetedSymbols.push_back({drop, target.symbol});
        // A symbol hit twice keeps its first entry. A second one would store the name with the
        // suffix as the plain name, and resetting would then leave the mark on.
        if (!isMarked(target.symbol)) {
            mutatedSymbols.push_back({target.symbol, target.symbol->name});
            target.symbol->name += MARK_SUFFIX;
        }

        // The middle keys stand at a quarter, a half and three quarters of the way, lifted by 0.3,
        // 0.5 and 0.3. A flight from (0, 0) to (4, 0) passes (1, 0.3), (2, 0.5) and (3, 0.3).
        // Their frames 5, 10 and 15 are quarters of SPLINE_FRAME_TOTAL and have to change with it.
        const Vec3 q = (end - from) / 4.0f;
        const auto arc = makeShared<Spline>();
        arc->addKeyframe(0, 0, 0, from);
        arc->addKeyframe(5, 0.5f, 0, Vec3{from.x + q.x, from.y + q.y + 0.3f, from.z});
        arc->addKeyframe(10, 1, 0, Vec3{from.x + 2 * q.x, from.y + 2 * q.y + 0.5f, from.z});
        arc->addKeyframe(15, 0.5f, 0, Vec3{from.x + 3 * q.x, from.y + 3 * q.y + 0.3f, from.z});
        arc->addKeyframe(SPLINE_FRAME_TOTAL, 0, 0, end);
        arc->update();
        StartCoroutine(CommonAnimation::splineTo(
            arc, ARC_PATH_TIME, SPLINE_FRAME_TOTAL, drop, {this, &Qorvex01FreeSpins::onDropReachedTarget}));

        co_yield RuxoWaitForSeconds(DELAY_BETWEEN_DROPS);
        // Skipped targets never get here, so the count covers launched drops only.
        ++numDropsSpawned;
    }

    // Every launched drop has to pass through onDropReachedTarget and playSplashAnimOnSymbol, or
    // this loop does not end.
    while (finishedMoveDropCount < numDropsSpawned)
        co_yield nextFrame;
    replaceWaterDropsWithSymbolVersions();
    co_yield RuxoWaitForSeconds(TIME_AFTER_SPREAD);
}

void Qorvex01FreeSpins::onDropReachedTarget(Ref<SceneObject> splinningObj)
{
    if (splinningObj)
        splinningObj->setActive(false);
    for (int i = 0; i < targetedSymbols.count(); ++i) {
        if (targetedSymbols[i].first != splinningObj)
            continue;
        const Shared<SlotSymbol> target = targetedSymbols[i].second;
        // The entry goes at once, so that a reused drop cannot match the target of an earlier
        // flight.
        targetedSymbols.removeAt(i);
        StartCoroutine(playSplashAnimOnSymbol(target));
        return;
    }
}

Routine Qorvex01FreeSpins::playSplashAnimOnSymbol(Shared<SlotSymbol> symbol)
{
    const Ref<SceneObject> art = symbol && symbol->animator() ? symbol->animator()->sceneObject() : nullptr;
    const Ref<SceneObject> splash = art ? art->findDescendant(SPLASH_NAME) : nullptr;
    const Ref<ClipPlayer> animation = splash ? splash->component<ClipPlayer>() : nullptr;
    Audio::play(SPARKLY_DROP);
    if (splash) {
        splash->setActive(true);
        if (animation)
            animation->play();
    }
    // Art without a splash has nothing to wait for, and its drop still counts as landed.
    while (animation && animation->isPlaying())
        co_yield nextFrame;
    if (splash)
        splash->setActive(false);
    if (art) {
        if (const Ref<SceneObject> drop = art->findDescendant(WATER_DROP_NAME)) {
            adjustSymbolWaterDrop(symbol, drop);
            drop->setActive(true);
        }
    }
    // Every path through the routine must reach this line, even with no symbol or art, because the
    // spreading routine waits for it.
    ++finishedMoveDropCount;
}

void Qorvex01FreeSpins::adjustSymbolWaterDrop(const Shared<SlotSymbol>& symbol, const Ref<SceneObject>& waterdrop)
{
    if (!symbol || !symbol->animator() || !waterdrop)
        return;
    const Ref<Transform> drop = waterdrop->transform();
    // Without a parent the local scale is the world scale, so the drop gets the same size on every
    // symbol. Under a symbol scaled by 2 it ends with a local scale of 2 and still measures 4 in
    // the world.
    drop->setParent(nullptr, Keep::World);
    drop->setLocalScale(Vec3::one() * WATER_DROP_GLOBAL_SCALE);
    drop->setParent(symbol->animator()->transform(), Keep::World);
    drop->setPosition(getGlobalSymbolLowerRightCornerPos(symbol));
    Vec3 local = drop->localPosition();
    // Only the depth is reset, which leaves the drop at the corner but level with its symbol's
    // origin.
    local.z = 0;
    drop->setLocalPosition(local);
}

// Works the corner out from the reel's root and the box size, so an offset of the symbol within
// its cell does not matter. visibleSymbols runs from the top down and boxes are counted from the
// bottom: of four symbols, index 1 lies 4 - 1 - 1 = 2 boxes above the root. Half a box right and
// down then leads from the centre to the corner. A symbol found on no reel gives its own position.
Vec3 Qorvex01FreeSpins::getGlobalSymbolLowerRightCornerPos(const Shared<SlotSymbol>& symbol)
{
    const auto reels = engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        const auto& symbols = reels[reel]->visibleSymbols;
        const int index = symbols.indexOf(symbol);
        if (index < 0)
            continue;
        const int count = symbols.count();
        const Vec3 centre = getReelCenterPosition(reels[reel]->reelID - 1, 0)
            + Vec3(0, payBoxSize.y * static_cast<float>(count - index - 1), 0);
        return {centre.x + payBoxSize.x * 0.5f, centre.y - payBoxSize.y * 0.5f, centre.z};
    }
    return symbol->animator()->transform()->position();
}

Vec3 Qorvex01FreeSpins::getReelCenterPosition(int reelIndex, int boxIndex)
{
    const Ref<SceneObject> root = getReelRootsAt(reelIndex);
    if (!root)
        return {};
    return root->transform()->position() + Vec3(0, 1, 0) * symbolVerticalSpacingWorld * static_cast<float>(boxIndex);
}

// Goes through all the marks still held, including those of earlier cascades in the same spin, and
// then puts the flying drops back for reuse.
void Qorvex01FreeSpins::replaceWaterDropsWithSymbolVersions()
{
    for (const auto& [symbol, name] : mutatedSymbols) {
        if (!symbol || !symbol->animator())
            continue;
        if (const Ref<SceneObject> drop = symbol->animator()->sceneObject()->findDescendant(WATER_DROP_NAME)) {
            adjustSymbolWaterDrop(symbol, drop);
            drop->setActive(true);
        }
    }
    hideAllMultiMarkers();
}

void Qorvex01FreeSpins::hideAllMultiMarkers()
{
    for (const Ref<SceneObject>& drop : usedMultiMarkers) {
        if (!drop)
            continue;
        drop->setActive(false);
        // The drop moves from one list to the other and is never in both, so takeDrop cannot hand
        // out one that is still in use.
        freeMultiMarkers.push_back(drop);
    }
    usedMultiMarkers.clear();
}

void Qorvex01FreeSpins::resetMutatedSymbols()
{
    for (const auto& [symbol, name] : mutatedSymbols) {
        if (!symbol)
            continue;
        symbol->name = name;
        setDropShown(symbol, false);
    }
    mutatedSymbols.clear();
    // A drop still in the air finds no target when it lands after this, and is only hidden.
    targetedSymbols.clear();
}

// Called by growAnimal once the symbol has its new art, whose own drop has to be placed and shown
// afresh.
void Qorvex01FreeSpins::placeWaterDropAfterLevelChange(const Shared<SlotSymbol>& symbol, bool wasDropShown)
{
    if (!wasDropShown || !symbol->animator())
        return;
    if (const Ref<SceneObject> drop = symbol->animator()->sceneObject()->findDescendant(WATER_DROP_NAME)) {
        adjustSymbolWaterDrop(symbol, drop);
        drop->setActive(true);
    }
}

} // namespace casino
