/*
 * Lends symbol objects to the reels and keeps the returned ones for reuse. Two maps share the same
 * keys: _symbolMap leads to a symbol's template data and _symbolPool to its idle animators.
 * validateSymbolPool fills both on first use, getSymbolInstance takes an idle animator or creates
 * one, and releaseSymbolInstance puts it back or destroys it. currentCacheSize has to match the
 * number of idle animators over all stacks, so whatever adds or removes one must change it too.
 */
#include "slots/games/ReelGame.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/templates/Templates.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/engine/symbols/SymbolName.h"
#include "slots/games/SlotModule.h"

namespace casino {

namespace {

constexpr int UNBOUNDED_CACHE = -1;

/// Such as "M1-3A" or "M1-2A-3A" for the stem "M1".
bool isTopOfLargeSymbol(const std::string& name, const std::string& stem)
{
    const List<std::string> parts = split(name, '-');
    // Looks at the second character of the size part, so "M1-3A" passes for the stem "M1", while
    // "M1-3B" and plain "M1" do not.
    return parts.count() > 1 && parts[0] == stem && parts[1].size() > 1 && parts[1][1] == 'A';
}

} // namespace

std::string ReelGame::flattenedKeyOf(const std::string& name)
{
    const Vec2 size = SlotSymbol::getWidthAndHeightOfSymbolFromName(name);
    // The marker joins the short name, ahead of the size, rather than the end of the full name.
    const std::string stem = SlotSymbol::getShortNameFromName(name) + SymbolName::FLATTENED_MARKER;
    return SlotSymbol::constructNameFromDimensions(stem, static_cast<int>(size.x), static_cast<int>(size.y));
}

void ReelGame::validateSymbolPool()
{
    // Reads and sets the flag in one step, so the maps are built once until clearSymbolCache
    // resets it.
    if (std::exchange(isSymbolPoolBuilt, true))
        return;

    for (const Shared<SymbolInfo>& info : symbolTemplates) {
        if (_symbolMap.contains(info->name)) {
            logError(formatText(
                "Duplicate symbol {0} found in symbol template for game {1}!", info->name, currentGameKey()));
            // The first template of a name wins, and the flattened key of the later one is skipped
            // as well.
            continue;
        }
        addPoolKey(info->name, info);
        // The flattened key leads to the same template data but has a stack of its own, so
        // flattened and plain animators are not mixed.
        if (info->flattenedSymbolTemplate)
            addPoolKey(flattenedKeyOf(info->name), info);
    }
}

void ReelGame::addPoolKey(const std::string& key, const Shared<SymbolInfo>& info)
{
    if (_symbolMap.contains(key))
        return;
    _symbolMap.add(key, info);
    _symbolPool.add(key, {});
}

Shared<SymbolInfo> ReelGame::findSymbolInfo(const std::string& key, bool canSearchForMegaIfNotFound)
{
    validateSymbolPool();
    if (const Shared<SymbolInfo>* info = _symbolMap.find(key))
        return *info;

    // An exact key has priority. Failing that, "M1" may find the first template such as "M1-3A";
    // null means that neither exists.
    if (canSearchForMegaIfNotFound) {
        for (const Shared<SymbolInfo>& info : symbolTemplates) {
            if (isTopOfLargeSymbol(info->name, key))
                return info;
        }
    }
    return nullptr;
}

Shared<SymbolInfo> ReelGame::findBaseSymbolInfo(const std::string& key)
{
    const List<std::string> parts = split(key, '-');
    const bool hasHeight = parts.count() > 1 && !parts[1].empty() && parts[1][0] >= '0' && parts[1][0] <= '9';
    if (!hasHeight)
        return findSymbolInfo(parts[0]);

    // Drops the row letter and asks for the top row instead: "M1-3C" gives the height "3" and so
    // the key "M1-3A". A name with no digit after its dash is looked up by its stem.
    const std::string height = parts[1].substr(0, parts[1].size() - 1);
    return findSymbolInfo(parts[0] + "-" + height + "A");
}

// Reads the templates themselves, so flattened keys are not listed and the pool need not be built.
// Repeated names appear once, in the order of the templates.
List<std::string> ReelGame::getListOfSymbolTemplateNames() const
{
    List<std::string> names;
    for (const Shared<SymbolInfo>& info : symbolTemplates) {
        if (!names.contains(info->name))
            names.push_back(info->name);
    }
    return names;
}

Ref<SymbolAnimator> ReelGame::getSymbolInstance(const std::string& name, int, bool forceNewInstance)
{
    validateSymbolPool();
    Ref<SymbolAnimator> animator = forceNewInstance ? nullptr : takePooledSymbol(name);
    if (!animator)
        animator = createSymbolInstance(name);
    if (!animator)
        return nullptr;

    // Applied on every loan, to reused animators too, since the game's wild look may have changed
    // while they lay idle.
    applyWildLook(*animator);
    animator->activate(containsText(name, SymbolName::FLATTENED_MARKER));
    // Despite its name, this also runs for an animator that comes from the pool.
    handleSymbolAnimatorCreated(animator);
    return animator;
}

Ref<SymbolAnimator> ReelGame::takePooledSymbol(const std::string& key)
{
    List<Ref<SymbolAnimator>>* stack = _symbolPool.find(key);
    if (!stack || stack->empty())
        return nullptr;
    --currentCacheSize;
    // The last one returned is the first lent again.
    return stack->takeAt(stack->count() - 1);
}

Ref<SymbolAnimator> ReelGame::createSymbolInstance(const std::string& name)
{
    const Shared<SymbolInfo> info = _symbolMap.valueOr(name);
    if (!info)
        return nullptr;

    const bool is3d = static_cast<bool>(info->symbol3d);
    // The 2D template is shared by all flat symbols and loaded when the first of them is created;
    // a 3D symbol brings its own object.
    if (!is3d && !_symbolTemplate)
        _symbolTemplate = Templates::load(SYMBOL_TEMPLATE_PATH2D);
    const Ref<SceneObject> original = is3d ? info->symbol3d : _symbolTemplate;
    // A 3D symbol cannot get here without an object, so the message names the 2D path.
    if (!original) {
        logError(formatText("Unable to find symbol template: {0}", SYMBOL_TEMPLATE_PATH2D));
        return nullptr;
    }

    const Ref<SceneObject> object = instantiate(original);
    const Ref<SymbolAnimator> animator = object->component<SymbolAnimator>();
    if (!animator) {
        const char* path = is3d ? SYMBOL_TEMPLATE_PATH3D : SYMBOL_TEMPLATE_PATH2D;
        logWarning(formatText("Symbol template is missing SymbolAnimator: {0}", path));
        // The copy already exists in the scene and would stay there unused.
        destroy(object);
        return nullptr;
    }
    // applyWildLook and releaseSymbolInstance read this without a check, so it must be set before
    // the animator is handed out.
    animator->info = info;
    object->setName("Symbol " + name + (is3d ? " 3D" : ""));
    return animator;
}

void ReelGame::applyWildLook(SymbolAnimator& animator) const
{
    const SymbolInfo& info = *animator.info;
    const bool hasOwnOverlay = static_cast<bool>(info.wildOverlaySceneObject);
    // Texture and overlay fall back separately: a symbol with its own texture can still take the
    // game's overlay.
    animator.wildTexture = info.wildTexture ? info.wildTexture : wildTexture;
    animator.wildOverlaySceneObjectTemplate = hasOwnOverlay ? info.wildOverlaySceneObject : wildOverlaySceneObject;
    // Whoever supplies the overlay also says whether it hides the symbol.
    animator.wildHidesSymbol = hasOwnOverlay ? info.wildHidesSymbol : wildHidesSymbol;
    animator.disableWildOverlaySceneObject = info.disableWildOverlaySceneObject;
}

void ReelGame::releaseSymbolInstance(const Ref<SymbolAnimator>& animator)
{
    if (!animator)
        return;

    // The modules see the animator before it is deactivated and its loan ends.
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnReleaseSymbolInstance))
        module->executeOnReleaseSymbolInstance(animator);
    animator->deactivate();
    animator->endLease();

    // The cache may have been cleared while this animator was on loan, so the maps are rebuilt if
    // need be before its stack is looked up.
    validateSymbolPool();
    const std::string& name = animator->info->name;
    // Has to be the key under which the animator was lent, or a flattened symbol would turn up
    // among the plain ones.
    const std::string key = animator->isFlattened ? flattenedKeyOf(SlotSymbol::getServerNameFromName(name)) : name;
    List<Ref<SymbolAnimator>>* stack = _symbolPool.find(key);
    if (!stack || animator->skipSymbolCaching) {
        destroy(animator->sceneObject());
        return;
    }
    // Pooled twice, it would be lent to two cells at once.
    if (stack->contains(animator))
        return;

    // With a limit of 20 and 20 idle, one is evicted and this one takes its place.
    if (symbolCacheMax >= 0 && currentCacheSize >= symbolCacheMax)
        evictPooledSymbol();
    // Checked again because one eviction may not make room: at a limit of 0 there is nothing to
    // evict, and with 30 idle under a limit lowered to 20, 29 are still too many. The returned
    // symbol is then destroyed.
    if (symbolCacheMax != UNBOUNDED_CACHE && currentCacheSize >= symbolCacheMax) {
        destroy(animator->sceneObject());
        return;
    }

    ++currentCacheSize;
    stack->push_back(animator);
    if (symbolCacheSceneObject)
        animator->transform()->setParent(symbolCacheSceneObject->transform(), Keep::Local);
}

void ReelGame::evictPooledSymbol()
{
    const int keyCount = _symbolPool.count();
    // Starts at a random key and goes round to the first stack that holds something: with 5 keys
    // and a start of 3 the order is 3, 4, 0, 1, 2.
    const int start = Random::range(0, keyCount);
    for (int offset = 0; offset < keyCount; ++offset) {
        const auto& [key, stack] = _symbolPool.entryAt((start + offset) % keyCount);
        if (stack.empty())
            continue;
        // takePooledSymbol also lowers currentCacheSize, even when the entry it takes is null.
        if (const Ref<SymbolAnimator> evicted = takePooledSymbol(key))
            destroy(evicted->sceneObject());
        return;
    }
}

void ReelGame::cacheSymbolsToPool(const std::string& name, int count, bool useCoroutineVersion)
{
    if (useCoroutineVersion)
        StartCoroutine(cacheSymbolsToPoolCoroutine(name, count));
    else if (const std::string key = keyToCache(name); !key.empty())
        addNewSymbolsToPool(key, count);
}

// The name is a copy, since the caller has moved on by the time later batches run.
Routine ReelGame::cacheSymbolsToPoolCoroutine(std::string name, int count, int numberOfSymbolsAtOnce)
{
    if (count < 1)
        co_return;

    // Below 1, the whole count is made in one frame. A count of 10 in batches of 5 takes two
    // frames.
    const int batchSize = numberOfSymbolsAtOnce < 1 ? count : numberOfSymbolsAtOnce;
    const std::string key = keyToCache(name);
    for (int made = 0; !key.empty() && made < count; made += batchSize) {
        addNewSymbolsToPool(key, batchSize);
        co_yield nextFrame;
    }
}

/// The key that the reels will ask for; empty, with a warning, when there is no such template.
std::string ReelGame::keyToCache(const std::string& name)
{
    // The flattened key is chosen only if the game uses such symbols and this one has a template
    // for it; otherwise the plain name is tried.
    if (isGameUsingOptimizedFlattenedSymbols() && findSymbolInfo(flattenedKeyOf(name)))
        return flattenedKeyOf(name);
    if (findSymbolInfo(name))
        return name;
    logWarning("Unable to cache: " + name + " because there isn't a symbol template for it!");
    return {};
}

void ReelGame::addNewSymbolsToPool(const std::string& key, int count)
{
    for (int made = 0; made < count; ++made)
        releaseSymbolInstance(getSymbolInstance(key, -1, true));
}

List<Ref<SymbolAnimator>> ReelGame::getAllCachedSymbolAnimators()
{
    validateSymbolPool();
    List<Ref<SymbolAnimator>> animators;
    // Each stack is read from its end, the order in which its animators would be lent. They stay
    // in the pool.
    for (const auto& [key, stack] : _symbolPool)
        animators.insert(animators.end(), stack.rbegin(), stack.rend());
    return animators;
}

void ReelGame::clearSymbolCache()
{
    // Destroys idle animators only; those on loan live on and may join the rebuilt pool when they
    // are released.
    for (const Ref<SymbolAnimator>& animator : getAllCachedSymbolAnimators()) {
        if (animator)
            destroy(animator->sceneObject());
    }
    _symbolMap.clear();
    _symbolPool.clear();
    isSymbolPoolBuilt = false;
    currentCacheSize = 0;
}

void ReelGame::logPoolInfo()
{
    // This first figure counts keys, not idle animators, and is 0 until the pool has been built.
    std::string text = "_symbolPool.Count = " + std::to_string(_symbolPool.count()) + "\n{";
    for (const auto& [key, stack] : _symbolPool)
        text += formatText("   {0} Count = {1}\n", key, stack.count());
    logInfo(text + "}");
}

} // namespace casino
