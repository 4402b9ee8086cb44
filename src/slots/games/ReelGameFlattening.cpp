/*
 * Merges symbol templates into single mesh renderers and hangs each result on its SymbolInfo. The
 * work can be done in one call, spread over frames, or run by tooling while the game isn't
 * running, and all three routes end in createFlattenedSymbolInfoForSymbol. The flat objects are
 * kept inactive under a storage child of the game. Only the route that spreads the work validates
 * the symbol pool and adds pool keys.
 */
#include "slots/games/ReelGame.h"

#include "app/Glb.h"
#include "core/scene/Layers.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolName.h"
#include "slots/games/SymbolFlattener.h"

namespace casino {

namespace {

constexpr const char* STORAGE_NAME = "FlattenedSymbolTemplates";
constexpr const char* TOOL_STORAGE_NAME = "Symbol Templates";

/// An outcome template is only ever seen animating.
bool isWorthFlattening(const SymbolInfo& info)
{
    // The null test comes first, so canFlatten and instantiate never get an empty template from
    // the loops below. The marker test keeps a flat symbol from being flattened again.
    return info.symbolTemplate && !containsText(info.name, SymbolName::OUTCOME_MARKER)
        && !containsText(info.name, SymbolName::FLATTENED_MARKER);
}

Ref<SceneObject> restingCopyOf(const SymbolInfo& info)
{
    const Ref<SceneObject> copy = instantiate(info.symbolTemplate);
    copy->setName(info.name);
    // The animator is switched off before the copy is activated, so activation can't start it
    // moving the parts that are about to be merged.
    if (const Ref<Animator> animator = copy->component<Animator>())
        animator->setEnabled(false);
    copy->transform()->setPosition({});
    copy->transform()->setLocalScale(Vec3::one());
    copy->setActive(true);
    return copy;
}

} // namespace

bool ReelGame::isGameUsingOptimizedFlattenedSymbols() const
{
    return SlotResourceMap::isGameUsingOptimizedFlattenedSymbols(currentGameKey());
}

bool ReelGame::areSymbolTemplatesAlreadyFlattened() const
{
    for (const Shared<SymbolInfo>& info : symbolTemplates) {
        if (containsText(info->name, SymbolName::FLATTENED_MARKER))
            return true;
    }
    return false;
}

// Goes by the field that createFlattenedSymbolInfoForSymbol fills, whereas
// areSymbolTemplatesAlreadyFlattened goes by names. One filled entry is enough.
bool ReelGame::hasAlreadyPreflattendSymbols() const
{
    for (const Shared<SymbolInfo>& info : symbolTemplates) {
        if (info->flattenedSymbolTemplate)
            return true;
    }
    return false;
}

void ReelGame::flattenSymbolsIfWanted()
{
    if (!Glb::allowOptimizedFlatSymbols || !isGameUsingOptimizedFlattenedSymbols() || alreadyPreflattend)
        return;

    logInfo("Game: " + currentGameKey() + " is using Optimized Flattend symbols!");
    if (Glb::loadOptimizedFlatSymbolsOvertime)
        RoutineRunner::instance()->StartCoroutine(createFlattenedSymbolTemplatesOverTime());
    else
        createFlattenedSymbolTemplates();
}

// Returns null and leaves the info untouched if the template can't be flattened. Otherwise it
// returns the same info it was given, now pointing at its flat object.
Shared<SymbolInfo> ReelGame::createFlattenedSymbolInfoForSymbol(
    const Ref<SceneObject>& storage, const Shared<SymbolInfo>& info)
{
    if (!SymbolFlattener::canFlatten(info->symbolTemplate))
        return nullptr;

    const Ref<SceneObject> flattened = SceneObject::create(flattenedKeyOf(info->name), storage->transform());
    flattened->setLayer(Layers::ID_SLOT_REELS);
    flattened->setActive(false);

    const Ref<SceneObject> copy = restingCopyOf(*info);
    SymbolFlattener(copy).mergeInto(flattened->addComponent<MeshRenderer>(), info->name + "_flattened");
    if (isRunning())
        destroy(copy);
    else
        destroyNow(copy);

    info->flattenedSymbolTemplate = flattened;
    return info;
}

void ReelGame::flattenTemplatesInto(const Ref<SceneObject>& storage)
{
    for (const Shared<SymbolInfo>& info : symbolTemplates) {
        if (isWorthFlattening(*info))
            createFlattenedSymbolInfoForSymbol(storage, info);
    }
}

void ReelGame::createFlattenedSymbolTemplates()
{
    if (areSymbolTemplatesAlreadyFlattened())
        logWarning("Symbols already flattened!");
    else
        flattenTemplatesInto(SceneObject::create(STORAGE_NAME, transform()));
}

Routine ReelGame::createFlattenedSymbolTemplatesOverTime()
{
    if (areSymbolTemplatesAlreadyFlattened())
        co_return;

    validateSymbolPool();
    const Ref<SceneObject> storage = SceneObject::create(STORAGE_NAME, transform());
    // The loop walks a local list because it yields between symbols, and code run in those frames
    // may touch symbolTemplates.
    const List<Shared<SymbolInfo>> templates = symbolTemplates;
    for (const Shared<SymbolInfo>& info : templates) {
        // This runs on the routine runner, and the player may leave the machine before it is through.
        if (!storage)
            co_return;
        if (!isWorthFlattening(*info))
            continue;
        if (createFlattenedSymbolInfoForSymbol(storage, info)) {
            validateSymbolPool();
            addPoolKey(flattenedKeyOf(info->name), info);
        }
        // Only an attempted symbol costs a frame: of 10 templates with 3 not worth flattening, 7
        // reach this yield.
        co_yield nextFrame;
    }
}

void ReelGame::createFlattenedSymbolTemplatesWhileNotRunning()
{
    // Looked up before the new storage is made, since both carry the same name and a later search
    // could find the new one.
    const Ref<SceneObject> oldStorage = sceneObject()->find(TOOL_STORAGE_NAME);
    const Ref<SceneObject> storage = SceneObject::create(TOOL_STORAGE_NAME, transform());
    flattenTemplatesInto(storage);
    // The old storage goes last, after the infos flattened above have been pointed at their new
    // objects.
    if (oldStorage)
        destroyNow(oldStorage);
    storage->setActive(false);
}

} // namespace casino
